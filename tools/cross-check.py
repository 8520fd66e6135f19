#!/usr/bin/env python3
"""Cross-checks a term list against Debian's French-Italian FreeDict dictionary (dict-freedict-fra-ita):
for each pair whose French term is a headword there, reports whether the Italian term is among its
translations. The dictionary only checks; it is never a source of terms.

    tools/cross-check.py data/glossary.tsv [--disagreements FILE] [--dictionary PATH]

PATH names the dictionary's two files without their endings (.index, .dict.dz); by default Debian's.
"""
import argparse
import gzip
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termlist import TermListError, read_term_list  # noqa: E402

DICTIONARY = "/usr/share/dictd/freedict-fra-ita"
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64num(s):
    n = 0
    for c in s:
        n = n * 64 + B64.index(c)
    return n


def norm(s):
    s = s.replace("'", "").replace("’", "").strip().lower()
    # Numbered senses ("1. acquisto") count as their text.
    head, dot, rest = s.partition(". ")
    return rest if dot and head.isdigit() else s


def load_dictionary(path):
    if not (os.path.isfile(path + ".index") and os.path.isfile(path + ".dict.dz")):
        sys.exit("no dictionary at %s (.index, .dict.dz): install dict-freedict-fra-ita or name one with "
                 "--dictionary" % path)
    data = gzip.open(path + ".dict.dz").read()
    entries = {}
    with open(path + ".index", encoding="utf-8") as f:
        for line in f:
            head, off, length = line.rstrip("\n").split("\t")
            if head.startswith("00database"):
                continue
            text = data[b64num(off):b64num(off) + b64num(length)].decode("utf-8", "replace")
            items = set()
            for body_line in text.split("\n")[1:]:
                for item in body_line.split(","):
                    items.add(norm(item))
            entries.setdefault(norm(head), set()).update(items)
    return entries


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("termlist")
    ap.add_argument("--disagreements", help="write the pairs whose translation differs to this file")
    ap.add_argument("--dictionary", default=DICTIONARY,
                    help="the dictionary's files without their endings (default: %(default)s)")
    args = ap.parse_args()
    entries = load_dictionary(args.dictionary)
    found = agree = 0
    differ = []
    try:
        pairs = read_term_list(args.termlist)
    except TermListError as e:
        sys.exit(str(e))
    for p in pairs:
        items = entries.get(norm(p.french))
        if items is None:
            continue
        found += 1
        if norm(p.italian) in items:
            agree += 1
        else:
            shown = sorted(i for i in items if 0 < len(i) <= 40)[:8]
            differ.append(f"{p.pid}\t{p.french}\t{p.italian}\t{'; '.join(shown)}")
    print(f"pairs whose French term is a headword: {found}; the Italian term agrees: {agree}; "
          f"differs: {len(differ)}")
    if args.disagreements:
        with open(args.disagreements, "w", encoding="utf-8") as out:
            out.write("\n".join(differ) + "\n")


if __name__ == "__main__":
    main()
