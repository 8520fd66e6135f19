#!/usr/bin/env python3
"""Chooses the glossary's pairs from a pool of authored pairs so that both languages' first-letter runs
have exactly the lengths the product's first-letter indexes give, and writes the term list.

    tools/select-terms.py [--keep LIST.tsv] [--exclude PAIRS.tsv] POOL.tsv [POOL.tsv ...] > data/glossary.tsv

--keep: a term list (data/glossary.tsv format) or pool file whose pairs are chosen whenever the counts
allow, so that a reviewed list changes only where a pair must be replaced. --exclude: pairs (French<TAB>
Italian, further columns such as the reason ignored) that are never chosen.

Each pool line is "French<TAB>Italian". The choice is a minimum-cost flow:
source -> French key -> French text -> Italian text -> Italian key -> sink, with the run lengths as
capacities of the key arcs and 1 on the text arcs (a text is used once, save an Italian text that several
kept pairs share), preferring short terms.
Pair identifiers follow the product's established numbering (see PAIR_NUMBERING below).
"""
import os
import sys
from collections import defaultdict, deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termlist import TermListError, read_any  # noqa: E402

TARGET_A = dict(zip(
    ["4", "a", "b", "c", "d", "e", "ê", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "œ", "p", "q", "r",
     "s", "t", "u", "v", "z"],
    [1, 122, 66, 154, 64, 80, 5, 71, 57, 39, 18, 11, 3, 30, 74, 51, 18, 1, 158, 5, 83, 127, 61, 6, 39, 4]))
TARGET_B = dict(zip(
    ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
     "v", "z"],
    [145, 62, 130, 40, 31, 83, 55, 2, 41, 2, 2, 33, 79, 49, 26, 159, 9, 78, 200, 61, 9, 40, 12]))

ACCENTS = {"Å": "A", "À": "A", "å": "a", "â": "a", "á": "a", "à": "a", "ã": "a", "ç": "c", "É": "E", "È": "E",
           "è": "e", "é": "e", "ê": "e", "ë": "e", "Î": "I", "î": "i", "ì": "i", "í": "i", "ï": "i", "ñ": "n",
           "ô": "o", "ó": "o", "ö": "o", "Ù": "U", "ù": "u", "û": "u", "æ": "ae", "œ": "oe", "š": "s"}

# Keys the French side files under a letter of their own instead of the folded base letter.
OWN_KEYS_A = {"ê"}


def fold(s):
    return "".join(ACCENTS.get(c, c) for c in s)


def lower_full(s):
    return "".join(c.lower() if len(c.lower()) == 1 else c for c in s)


def derive_key(term):
    c = lower_full(term[0])
    f = fold(c)
    return f if len(f) == 1 else c


def key_a(term):
    c = lower_full(term[0])
    return c if c in OWN_KEYS_A else derive_key(term)


def key_order(k):
    return (fold(k), k)


def term_order(t):
    return (fold(lower_full(t)), t)


def utf16_key(s):
    return s.encode("utf-16-be")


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


class MinCostFlow:
    def __init__(self):
        self.graph = defaultdict(list)

    def add(self, u, v, cap, cost):
        self.graph[u].append([v, cap, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])

    def run(self, s, t):
        flow = cost = 0
        while True:
            dist = {s: 0}
            prev = {}
            inq = {s}
            q = deque([s])
            while q:
                u = q.popleft()
                inq.discard(u)
                for i, (v, cap, c, _) in enumerate(self.graph[u]):
                    if cap > 0 and dist[u] + c < dist.get(v, float("inf")):
                        dist[v] = dist[u] + c
                        prev[v] = (u, i)
                        if v not in inq:
                            inq.add(v)
                            q.append(v)
            if t not in dist:
                return flow, cost
            v = t
            while v != s:
                u, i = prev[v]
                e = self.graph[u][i]
                e[1] -= 1
                self.graph[v][e[3]][1] += 1
                v = u
            flow += 1
            cost += dist[t]


def read_pairs(path):
    """(French, Italian) of each pair of a pool file or of a term list."""
    return [(p.french, p.italian) for p in read_any(path)]


def main(argv):
    keep, exclude, paths = set(), set(), []
    while argv:
        a = argv.pop(0)
        if a == "--keep":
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

    order_a = sorted(chosen, key=lambda p: (key_order(key_a(p[0])), term_order(p[0]), utf16_key(p[0])))
    ids = pair_numbering(len(order_a))
    rows = sorted(((ids[i], fr, it) for i, (fr, it) in enumerate(order_a)))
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
