#!/usr/bin/env python3
"""Measures how much of the field's core terminology a term list holds, in both directions: for each pair
of the French reference list data/core-terms.tsv (French, Italian, area, source), whether the list has the
French term and whether it gives it the reference's Italian; and the same for each pair of the Italian
reference list data/core-terms-it.tsv (Italian, French, area, source), from the Italian side. A term
counts as held when it is a listed term or stands inside its brackets: "taxe sur la valeur ajoutée
(TVA)" holds "TVA", and "franchigia (assicurazione); franchising (distribuzione)" holds "franchising".
Prints the figures by area and overall, then, with -v, the core terms the list lacks or translates
otherwise. For review only: it always exits 0 on a readable list.

    tools/core-coverage.py [-v] [--core FRENCH.tsv] [--core-it ITALIAN.tsv] data/glossary.tsv
"""
import os
import sys
import unicodedata
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termcheck import fold  # noqa: E402
from termlist import TermListError, read_pool, read_term_list  # noqa: E402

CORE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "core-terms.tsv")
CORE_IT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "core-terms-it.tsv")


def forms(term):
    """The forms a user finds a listed term by: the term cut before its first "(", each further sense
    after "; " cut the same way, and each comma-separated item inside the brackets, all folded."""
    out = set()
    for sense in term.split("; "):
        head, _, rest = sense.partition("(")
        if head.strip():
            out.add(fold(head.strip()))
        while rest:
            inside, _, rest = rest.partition(")")
            out.update(fold(item.strip()) for item in inside.split(", ") if item.strip())
            _, _, rest = rest.partition("(")
    return out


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


def coverage(core, pairs, italian_first=False):
    """(core pair, status) for each core pair: "same" when the list has the pair, "other" when it has the
    core term with another translation, "missing" otherwise. The core pair's first column is French, or
    Italian when italian_first; the list's terms are read with their brackets (forms())."""
    listed = defaultdict(set)
    for p in pairs:
        term, translation = (p.italian, p.french) if italian_first else (p.french, p.italian)
        for f in forms(term):
            listed[f].update(forms(translation))
    out = []
    for c in core:
        its = listed.get(fold(c.french))
        out.append((c, "missing" if its is None else "same" if fold(c.italian) in its else "other"))
    return out


def main(argv):
    verbose = "-v" in argv
    argv = [a for a in argv if a != "-v"]
    paths = {"--core": CORE, "--core-it": CORE_IT}
    while len(argv) >= 3 and argv[0] in paths:
        paths[argv[0]] = argv[1]
        argv = argv[2:]
    if len(argv) != 1:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    try:
        pairs = read_term_list(argv[0])
        sides = [(paths["--core"], read_pool(paths["--core"]), False)]
        if os.path.exists(paths["--core-it"]):
            sides.append((paths["--core-it"], read_pool(paths["--core-it"]), True))
    except TermListError as e:
        sys.exit(str(e))
    for n, (core_path, core, italian_first) in enumerate(sides):
        if n:
            print()
        report(core_path, core, pairs, italian_first, verbose)
    return 0


def report(core_path, core, pairs, italian_first, verbose):
    """Prints one reference list's figures (and with verbose its terms not held as given)."""
    side, other = ("Italian", "French") if italian_first else ("French", "Italian")
    print(f"{side} core terms ({os.path.basename(core_path)}):")
    areas = read_areas(core_path)
    result = coverage(core, pairs, italian_first)
    by_area = defaultdict(lambda: [0, 0, 0])
    for c, status in result:
        row = by_area[areas.get(c.french, "")]
        row[0] += 1
        row[1] += status != "missing"
        row[2] += status == "same"
    print(f"{'area':<24} {'core':>5} {side + ' listed':>14} {'same pair':>10}")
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


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
