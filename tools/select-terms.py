#!/usr/bin/env python3
"""Chooses the glossary's pairs from a pool of authored pairs so that both languages' first-letter runs
have exactly the lengths the product's first-letter indexes give, and writes the term list.

    tools/select-terms.py [--compiler PATH] [--keep LIST.tsv] [--exclude PAIRS.tsv] POOL.tsv [POOL.tsv ...] \
        > data/glossary.tsv

--keep: a term list (data/glossary.tsv format) or pool file whose pairs are chosen whenever the counts
allow, so that a reviewed list changes only where a pair must be replaced. --exclude: pairs (French<TAB>
Italian, further columns such as the reason ignored) that are never chosen.

Each pool line is "French<TAB>Italian". The choice is a minimum-cost flow:
source -> French key -> French text -> Italian text -> Italian key -> sink, with the run lengths as
capacities of the key arcs and 1 on the text arcs (a text is used once, save an Italian text that several
kept pairs share), preferring short terms.
Pair identifiers follow the product's established numbering (see PAIR_NUMBERING below). First-letter keys
and the glossary's order come from the content compiler (--compiler, else $GLOSSARY_COMPILER, else
build/tools/glossary-compiler), which owns those rules.
"""
import os
import subprocess
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mincostflow import MinCostFlow  # noqa: E402
from termlist import TermListError, read_any  # noqa: E402

TARGET_A = dict(zip(
    ["4", "a", "b", "c", "d", "e", "ê", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "œ", "p", "q", "r",
     "s", "t", "u", "v", "z"],
    [1, 122, 66, 154, 64, 80, 5, 71, 57, 39, 18, 11, 3, 30, 74, 51, 18, 1, 158, 5, 83, 127, 61, 6, 39, 4]))
TARGET_B = dict(zip(
    ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
     "v", "z"],
    [145, 62, 130, 40, 31, 83, 55, 2, 41, 2, 2, 33, 79, 49, 26, 159, 9, 78, 200, 61, 9, 40, 12]))

# Keys the French side files under a letter of their own instead of the folded base letter.
OWN_KEYS_A = {"ê"}

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class GlossaryOrder:
    """First-letter keys and glossary order, as the content compiler gives them (glossary-compiler keys):
    the compiler owns the rules, this tool only asks."""

    def __init__(self, compiler):
        self.compiler = compiler
        self.cache = {}

    def ask(self, items):
        """(key, first character lowered, rank) of each (term, key or "") item, ranked among the items."""
        text = "".join(f"{t}\t{k}\n" if k else f"{t}\n" for t, k in items)
        try:
            done = subprocess.run([self.compiler, "keys"], input=text.encode("utf-8"), capture_output=True,
                                  check=False)
        except OSError as e:
            sys.exit(f"{self.compiler}: {e.strerror} (build the project first, or name the compiler with "
                     "--compiler or GLOSSARY_COMPILER)")
        if done.returncode != 0:
            sys.exit(done.stderr.decode("utf-8", "replace").strip() or f"{self.compiler} keys failed")
        rows = []
        for line in done.stdout.decode("utf-8").splitlines():
            rank, key, first, _term = line.split("\t", 3)
            rows.append((key, first, int(rank)))
        return rows

    def learn(self, terms):
        """Derived key and lowered first character of every term, asked once for all."""
        todo = sorted(set(terms) - self.cache.keys())
        for t, (key, first, _rank) in zip(todo, self.ask([(t, "") for t in todo])):
            self.cache[t] = (key, first)

    def derive_key(self, term):
        return self.cache[term][0]

    def key_a(self, term):
        first = self.cache[term][1]
        return first if first in OWN_KEYS_A else self.derive_key(term)

    def sort(self, items):
        """The (term, key) items in glossary order: by first-letter run, then alphabetically."""
        ranks = [r for _k, _f, r in self.ask(items)]
        return [item for _r, item in sorted(zip(ranks, items), key=lambda x: x[0])]


def pair_numbering(n):
    """DEID of the entry at each index of the language-A table: the index itself except at the places
    where the product's numbering differs from its listing order."""
    ids = list(range(n))
    ids[158], ids[159] = 159, 158
    ids[345], ids[346] = 346, 345
    for i in range(477, 487):
        ids[i] = i + 5
    for i in range(487, 492):
        ids[i] = i - 10
    for i in range(849, 864):
        ids[i] = i + 1
    ids[864] = 849
    return ids


def read_pairs(path):
    """(French, Italian) of each pair of a pool file or of a term list."""
    return [(p.french, p.italian) for p in read_any(path)]


def main(argv):
    keep, exclude, paths = set(), set(), []
    compiler = os.environ.get("GLOSSARY_COMPILER") or os.path.join(ROOT, "build", "tools", "glossary-compiler")
    while argv:
        a = argv.pop(0)
        if a == "--compiler":
            compiler = argv.pop(0)
        elif a == "--keep":
            keep.update(read_pairs(argv.pop(0)))
        elif a == "--exclude":
            exclude.update(read_pairs(argv.pop(0)))
        else:
            paths.append(a)
    pairs = []
    seen = set(exclude)
    for fr, it in sorted(keep):
        if (fr, it) not in seen:
            seen.add((fr, it))
            pairs.append((fr, it))
    for path in paths:
        for fr, it in read_pairs(path):
            if (fr, it) in seen:
                continue
            seen.add((fr, it))
            pairs.append((fr, it))

    order = GlossaryOrder(compiler)
    order.learn([t for p in pairs for t in p])
    key_a, derive_key = order.key_a, order.derive_key
    flow = MinCostFlow()
    for k, n in TARGET_A.items():
        flow.add("S", ("KA", k), n, 0)
    for k, n in TARGET_B.items():
        flow.add(("KB", k), "T", n, 0)
    texts_a, texts_b = set(), set()
    # An Italian text serves one pair, or as many as the kept list gives it: a reviewed list may render
    # two distinct French terms with one Italian word ("crédit" and "créance": "credito").
    uses_b = defaultdict(int)
    for fr, it in keep:
        uses_b[it] += 1
    for fr, it in pairs:
        ka, kb = key_a(fr), derive_key(it)
        if ka not in TARGET_A or kb not in TARGET_B:
            continue
        if fr not in texts_a:
            texts_a.add(fr)
            flow.add(("KA", ka), ("TA", fr), 1, 0)
        if it not in texts_b:
            texts_b.add(it)
            flow.add(("TB", it), ("KB", kb), max(1, uses_b[it]), 0)
        # Short terms are preferred: the list is meant for quick look-ups. Kept pairs come first.
        cost = len(fr) + len(it) + (0 if (fr, it) in keep else 1000)
        flow.add(("TA", fr), ("TB", it), 1, cost)
    got, _ = flow.run("S", "T")
    total = sum(TARGET_A.values())
    if got != total:
        report_shortfall(flow)
        sys.exit(f"only {got} of {total} pairs can be chosen from the pool")

    chosen = []
    for fr in texts_a:
        for v, cap, cost, _ in flow.graph[("TA", fr)]:
            if isinstance(v, tuple) and v[0] == "TB" and cap == 0 and cost > 0:  # a used forward arc
                chosen.append((fr, v[1]))

    by_french = {fr: it for fr, it in chosen}
    order_a = [fr for fr, _k in order.sort(sorted((fr, key_a(fr)) for fr in by_french))]
    ids = pair_numbering(len(order_a))
    rows = sorted(((ids[i], fr, by_french[fr]) for i, fr in enumerate(order_a)))
    out = sys.stdout
    out.write("# Glossaire du commerce: French–Italian term list. See data/README.md for the format.\n")
    out.write("id\tfrench\titalian\tnote\tkey_fr\tkey_it\n")
    for pid, fr, it in rows:
        extra = ""
        if key_a(fr) != derive_key(fr):
            extra = "\t\t" + key_a(fr)
        out.write(f"{pid}\t{fr}\t{it}{extra}\n")


def report_shortfall(flow):
    for k, n in TARGET_A.items():
        left = [e[1] for e in flow.graph["S"] if e[0] == ("KA", k)][0]
        if left:
            print(f"French '{k}': {left} more pairs needed", file=sys.stderr)
    for k, n in TARGET_B.items():
        left = [e[1] for e in flow.graph[("KB", k)] if e[0] == "T"][0]
        if left:
            print(f"Italian '{k}': {left} more pairs needed", file=sys.stderr)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except TermListError as e:
        sys.exit(str(e))
