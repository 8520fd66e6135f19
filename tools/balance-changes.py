#!/usr/bin/env python3
"""Plans a batch of changes to the term list that keeps both first-letter indexes as they are: every
French run and every Italian run keeps its length. The French runs and the Italian runs are two separate
indexes, so a pair need not be replaced by one with the same two letters; only the whole batch must
leave each language's letter counts unchanged.

The candidates file has the columns

    action<TAB>french<TAB>italian<TAB>french_after<TAB>italian_after<TAB>value

with action "add" (a new pair), "retire" (a pair taken out) or "mend" (a pair whose terms change: the
after columns give the new terms, an empty one keeps its term). The value is "must" for a change the
batch makes in any case (every mend is one), or a whole number: what the change gains (a core term
added, a general word retired) or, when negative, what it costs (a sound pair retired only to free a
slot). Lines starting with "#" are ignored. The tool picks the optional changes that, with the required
ones, keep every run's length and gain the most, and prints the plan: the changes chosen, then each
letter's balance.

    tools/balance-changes.py [--compiler PATH] CANDIDATES.tsv

The choice is a minimum-cost flow: an addition is an arc from its French letter to its Italian letter, a
retirement an arc back, and the letters' surpluses left by the required changes are the supplies. Arcs
that gain are taken first and may be given back at their gain, so every cost is positive and the flow's
optimum is the batch's. First-letter keys come from the content compiler, as for tools/select-terms.py.
"""
import importlib.machinery
import os
import sys
import types
from collections import Counter, defaultdict
from typing import NamedTuple

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mincostflow import MinCostFlow  # noqa: E402
from termlist import TermListError, term_fault, unescape  # noqa: E402

ACTIONS = ("add", "retire", "mend")
USAGE = "usage: tools/balance-changes.py [--compiler PATH] CANDIDATES.tsv"


class Change(NamedTuple):
    line: int
    action: str
    french: str
    italian: str
    french_after: str
    italian_after: str
    value: object  # "must" or an int


class Option(NamedTuple):
    """One optional change as the solver sees it: an addition (+1) or a retirement (-1) at a French and
    an Italian key, with its gain."""
    sign: int
    key_a: str
    key_b: str
    value: int
    item: object = None


class Unbalanced(Exception):
    """No choice of the optional changes keeps every run's length; the message names the letters."""


def letter_deltas(changes_keys):
    """The change of each French and each Italian run's length made by the given (sign, key_a, key_b)."""
    da, db = Counter(), Counter()
    for sign, ka, kb in changes_keys:
        da[ka] += sign
        db[kb] += sign
    return da, db


def balance(fixed_a, fixed_b, options):
    """The options to take, in their given order, so that the fixed changes of each French and Italian
    key (fixed_a, fixed_b: key -> change of the run's length) plus the chosen options change no run, with
    the greatest total value. Raises Unbalanced when no choice does."""
    if sum(fixed_a.values()) != sum(fixed_b.values()):
        raise Unbalanced("the required changes add a different number of French and Italian terms")
    # Node supplies: an addition leaves its French node for its Italian node, a retirement goes back, and
    # what the required changes did must be undone: supply(A k) = -fixed_a[k], supply(B k) = fixed_b[k].
    supply = Counter()
    for k, d in fixed_a.items():
        supply[("A", k)] -= d
    for k, d in fixed_b.items():
        supply[("B", k)] += d
    flow = MinCostFlow()
    arcs = []
    for o in options:
        u, v = (("A", o.key_a), ("B", o.key_b)) if o.sign > 0 else (("B", o.key_b), ("A", o.key_a))
        if o.value > 0:
            # Taken in advance; sending flow back along the reversed arc gives it up at its gain.
            supply[u] -= 1
            supply[v] += 1
            arcs.append((True, flow.add(v, u, 1, o.value)))
        else:
            arcs.append((False, flow.add(u, v, 1, -o.value)))
    need, sinks = 0, []
    for node, s in sorted(supply.items()):
        if s > 0:
            flow.add("S", node, s, 0)
            need += s
        elif s < 0:
            sinks.append((node, -s, flow.add(node, "T", -s, 0)))
    if flow.run("S", "T")[0] != need:
        short = []
        for (side, key), s, handle in sinks:
            if s - flow.flow_on(handle):
                short.append(f"{'French' if side == 'A' else 'Italian'} '{key}'")
        raise Unbalanced("no choice of the candidates keeps every run; short at " + ", ".join(short))
    chosen = []
    for o, (taken_first, handle) in zip(options, arcs):
        if taken_first != bool(flow.flow_on(handle)):
            chosen.append(o)
    return chosen


def read_changes(path):
    """The changes of a candidates file; a malformed line raises TermListError."""
    out = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 6:
                raise TermListError(path, n, f"expected 6 tab-separated columns, found {len(fields)}")
            action, fr, it, fr2, it2, value = fields
            if action not in ACTIONS:
                raise TermListError(path, n, f'unknown action "{action}" (add, retire or mend)')
            try:
                fr, it, fr2, it2 = (unescape(x) for x in (fr, it, fr2, it2))
            except ValueError as e:
                raise TermListError(path, n, str(e)) from None
            for name, term in (("French term", fr), ("Italian term", it)):
                fault = term_fault(term)
                if fault:
                    raise TermListError(path, n, f"the {name} {fault}")
            if value != "must":
                try:
                    value = int(value)
                except ValueError:
                    raise TermListError(path, n, f'the value "{value}" is neither "must" nor a whole '
                                                 "number") from None
            if action == "mend" and value != "must":
                raise TermListError(path, n, 'a mend is always made: its value is "must"')
            if action == "mend" and not (fr2 or it2):
                raise TermListError(path, n, "a mend changes the French or the Italian term")
            out.append(Change(n, action, fr, it, fr2 or fr, it2 or it, value))
    return out


def plan(changes, key_a, key_b):
    """(optional changes chosen, required changes), given each language's key function."""
    keyed = []
    for c in changes:
        if c.action == "mend":
            keyed += [(-1, key_a(c.french), key_b(c.italian)), (1, key_a(c.french_after), key_b(c.italian_after))]
        elif c.value == "must":
            keyed.append((1 if c.action == "add" else -1, key_a(c.french), key_b(c.italian)))
    fixed_a, fixed_b = letter_deltas(keyed)
    options = [Option(1 if c.action == "add" else -1, key_a(c.french), key_b(c.italian), c.value, c)
               for c in changes if c.value != "must"]
    chosen = [o.item for o in balance(fixed_a, fixed_b, options)]
    required = [c for c in changes if c.value == "must"]
    return chosen, required


def _compiler_keys(compiler, terms):
    """(French key function, Italian key function) from the content compiler's rules."""
    loader = importlib.machinery.SourceFileLoader("select_terms", os.path.join(HERE, "select-terms.py"))
    module = types.ModuleType(loader.name)
    module.__file__ = loader.path
    loader.exec_module(module)
    order = module.GlossaryOrder(compiler)
    order.learn(terms)
    return order.key_a, order.derive_key


def main(argv):
    compiler = os.environ.get("GLOSSARY_COMPILER") or os.path.join(os.path.dirname(HERE), "build", "tools",
                                                                    "glossary-compiler")
    if len(argv) == 3 and argv[0] == "--compiler":
        compiler = argv[1]
        argv = argv[2:]
    if len(argv) != 1:
        sys.exit(USAGE)
    try:
        changes = read_changes(argv[0])
    except TermListError as e:
        sys.exit(str(e))
    terms = {t for c in changes for t in (c.french, c.italian, c.french_after, c.italian_after)}
    key_a, key_b = _compiler_keys(compiler, sorted(terms))
    try:
        chosen, required = plan(changes, key_a, key_b)
    except Unbalanced as e:
        sys.exit(f"{argv[0]}: {e}")
    taken = required + chosen
    gain = sum(c.value for c in chosen)
    counts = Counter(c.action for c in taken)
    print(f"# {len(taken)} changes: {counts['add']} added, {counts['retire']} retired, {counts['mend']} mended; "
          f"gain of the optional changes chosen: {gain}")
    for c in sorted(taken, key=lambda c: c.line):
        print("\t".join((c.action, c.french, c.italian,
                         c.french_after if c.action == "mend" else "",
                         c.italian_after if c.action == "mend" else "", str(c.value))))
    moves_a, moves_b = defaultdict(list), defaultdict(list)
    for c in taken:
        pairs = ([(-1, c.french, c.italian), (1, c.french_after, c.italian_after)] if c.action == "mend"
                 else [(1 if c.action == "add" else -1, c.french, c.italian)])
        for sign, fr, it in pairs:
            moves_a[key_a(fr)].append(sign)
            moves_b[key_b(it)].append(sign)
    for side, moves in (("French", moves_a), ("Italian", moves_b)):
        rows = [f"{k}: +{m.count(1)} -{m.count(-1)}" for k, m in sorted(moves.items()) if m.count(1) or m.count(-1)]
        print(f"# {side} runs, each kept: " + "; ".join(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
