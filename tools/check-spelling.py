#!/usr/bin/env python3
"""Spell-checks a term list: every word of every French term against Hunspell's French dictionary and
every word of every Italian term against the Italian one, except the words of the reviewed allow lists
data/spelling-allow-fr.txt and data/spelling-allow-it.txt. Prints the figures and each unknown word
with the lines that use it; exits 1 when there is any.

    tools/check-spelling.py data/glossary.tsv
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from termlist import TermListError, read_term_list  # noqa: E402

DATA = os.path.join(HERE, "..", "data")
# Elided articles and prepositions written before an apostrophe.
ELISIONS = {
    "fr": {"d", "l", "j", "n", "s", "c", "qu", "jusqu", "lorsqu", "puisqu"},
    "it": {"d", "l", "all", "dell", "dall", "nell", "sull", "coll", "un", "quest", "sant", "tutt"},
}
DICTS = {"fr": "fr_FR", "it": "it_IT"}


def words(term, lang):
    for token in re.split(r"[\s/()\[\],;:.«»\"+&%]+", term):
        if not token:
            continue
        while "'" in token:
            head, _, token = token.partition("'")
            if head.lower() not in ELISIONS[lang]:
                yield head
        if token and not token.isdigit():
            yield token


def allowed(lang):
    path = os.path.join(DATA, f"spelling-allow-{lang}.txt")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {l.split("#")[0].strip() for l in f if l.split("#")[0].strip()}


def unknown(words_, lang):
    out = subprocess.run(["hunspell", "-d", DICTS[lang], "-l"], input="\n".join(words_), capture_output=True,
                         text=True, check=True).stdout
    return set(out.split())


def main(path):
    uses = {"fr": defaultdict(list), "it": defaultdict(list)}
    try:
        pairs = read_term_list(path)
    except TermListError as e:
        sys.exit(str(e))
    for p in pairs:
        for lang, term in (("fr", p.french), ("it", p.italian)):
            for w in words(term, lang):
                uses[lang][w].append(p.line)
    failed = False
    for lang in ("fr", "it"):
        allow = allowed(lang)
        bad = unknown(sorted(uses[lang]), lang)
        used_allowed = sorted(w for w in bad if w in allow)
        missing = sorted(w for w in bad if w not in allow)
        total = sum(len(v) for v in uses[lang].values())
        print(f"{lang}: {total} words ({len(uses[lang])} distinct) checked; {len(used_allowed)} allowed "
              f"by the list; {len(missing)} unknown")
        for w in missing:
            print(f"  {lang} unknown: {w} (lines {', '.join(map(str, uses[lang][w][:5]))})")
        failed |= bool(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
