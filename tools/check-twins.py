#!/usr/bin/env python3
"""Finds pairs of a term list that take two slots for one concept: singular/plural twins ("achat" and
"achats") and synonyms that share a translation ("accise | accisa" and "droits d'accise | accise").
Two terms match when they are equal once case, apostrophes, hyphens and each word's number ending are
set aside (French: a final -s or -x; Italian: a final -io or unaccented vowel); accents stay, as
"franchise" and "franchisé" are two terms. Prints each match as FILE:LINE: message and exits 1 when
there is any that the reviewed allow list data/twins-allow.txt does not name, or when the list names
two terms that no longer match (so it stays short).

    tools/check-twins.py data/glossary.tsv
"""
import os
import re
import sys
from itertools import combinations

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termcheck import fold, read_list_and_allow, stem_fr, stem_it  # noqa: E402
from termlist import TermListError  # noqa: E402

ALLOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "twins-allow.txt")


def number_key(term, lang):
    """The term with case, apostrophes, hyphens and each word's number ending set aside."""
    stem = stem_fr if lang == "fr" else stem_it
    words = re.split(r"[\s'\-]+", fold(term))
    return " ".join(stem(w) for w in words if w)


def read_allow(path):
    """Pairs of terms (either language) that are reviewed as distinct: "term<TAB>term  # reason"."""
    allow = set()
    if not os.path.exists(path):
        return allow
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            body = line.split("#", 1)[0].strip()
            if not body:
                continue
            terms = [t.strip() for t in body.split("\t") if t.strip()]
            if len(terms) != 2:
                raise TermListError(path, n, "expected two terms separated by a tab")
            allow.add(frozenset(terms))
    return allow


def find_twins(pairs):
    """(pair, later pair, sides) for every two pairs whose French or Italian terms match; sides names the
    languages that match ("french", "italian" or both), so a twin on both sides is reported once."""
    found = {}
    for lang, side in (("fr", "french"), ("it", "italian")):
        groups = {}
        for p in pairs:
            groups.setdefault(number_key(getattr(p, side), lang), []).append(p)
        for group in groups.values():
            for a, b in combinations(group, 2):
                found.setdefault((a, b), []).append(side)
    return [(a, b, tuple(sides)) for (a, b), sides in found.items()]


def allowed(a, b, allow):
    """The entry of the list that names the two French terms or the two Italian terms, or None."""
    for entry in (frozenset((a.french, b.french)), frozenset((a.italian, b.italian))):
        if entry in allow:
            return entry
    return None


def main(argv):
    path, pairs, allow = read_list_and_allow(argv, __doc__, ALLOW, read_allow)
    twins = find_twins(pairs)
    kept, used = 0, set()
    for a, b, sides in twins:
        entry = allowed(a, b, allow)
        if entry:
            kept += 1
            used.add(entry)
            continue
        what = "are singular/plural twins" if sides == ("french", "italian") else \
            "are one French term in two numbers" if sides == ("french",) else "share a translation"
        print(f'{path}:{a.line}: "{a.french} | {a.italian}" and "{b.french} | {b.italian}" (line {b.line}) '
              f"{what}: keep one, or name the two terms in data/twins-allow.txt with the reason")
    stale = sorted(" / ".join(sorted(e)) for e in allow - used)
    for entry in stale:
        print(f"{ALLOW}: {entry} no longer match: take them off the list")
    print(f"twins and shared translations: {len(twins) - kept} found; {kept} allowed by the list")
    return 1 if len(twins) > kept or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
