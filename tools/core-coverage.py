#!/usr/bin/env python3
"""Measures how much of the field's core terminology a term list holds: for each pair of the reference
list data/core-terms.tsv (French, Italian, area, source), whether the list has the French term, and
whether it gives it the reference's Italian. Prints the figures by area and overall, then, with -v, the
core terms the list lacks or translates otherwise. For review only: it always exits 0 on a readable list.

    tools/core-coverage.py [-v] [--core data/core-terms.tsv] data/glossary.tsv
"""
import os
import sys
import unicodedata
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termcheck import fold  # noqa: E402
from termlist import TermListError, read_pool, read_term_list  # noqa: E402

CORE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "core-terms.tsv")


def read_areas(path):
    """The area column of each line of the core list, by French term (the pool reader keeps two columns)."""
    areas = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) < 3:
                continue
            areas[unicodedata.normalize("NFC", fields[0])] = fields[2]
    return areas


def coverage(core, pairs):
    """(core pair, status) for each core pair: "same" when the list has the pair, "other" when it has the
    French term with another Italian, "missing" otherwise."""
    listed = defaultdict(set)
    for p in pairs:
        listed[fold(p.french)].add(fold(p.italian))
    out = []
    for c in core:
        its = listed.get(fold(c.french))
        out.append((c, "missing" if its is None else "same" if fold(c.italian) in its else "other"))
    return out


def main(argv):
    verbose = "-v" in argv
    argv = [a for a in argv if a != "-v"]
    core_path = CORE
    if len(argv) == 3 and argv[0] == "--core":
        core_path = argv[1]
        argv = argv[2:]
    if len(argv) != 1:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    try:
        core = read_pool(core_path)
        pairs = read_term_list(argv[0])
    except TermListError as e:
        sys.exit(str(e))
    areas = read_areas(core_path)
    result = coverage(core, pairs)
    by_area = defaultdict(lambda: [0, 0, 0])
    for c, status in result:
        row = by_area[areas.get(c.french, "")]
        row[0] += 1
        row[1] += status != "missing"
        row[2] += status == "same"
    print(f"{'area':<24} {'core':>5} {'French listed':>14} {'same pair':>10}")
    for area, (n, listed, same) in sorted(by_area.items()):
        print(f"{area:<24} {n:>5} {listed:>14} {same:>10}")
    total = len(result)
    listed = sum(s != "missing" for _, s in result)
    same = sum(s == "same" for _, s in result)
    print(f"{'all':<24} {total:>5} {listed:>14} {same:>10}")
    print(f"core terms listed: {listed} of {total} ({100 * listed / total:.0f} %); "
          f"with the reference translation: {same} ({100 * same / total:.0f} %)")
    if verbose:
        for c, status in result:
            if status != "same":
                print(f"  {status}: {c.french} | {c.italian}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
