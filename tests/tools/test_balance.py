"""The batch planner: optional additions and retirements chosen so that every first-letter run keeps its
length, with the greatest gain."""
import itertools
import os
import random
import tempfile
import unittest
from collections import Counter

from toolscripts import load_script
import termlist  # from tools/, which toolscripts puts on the path

balance = load_script("balance-changes.py", "balance_changes")
Option = balance.Option


def add(a, b, value):
    return Option(1, a, b, value)


def retire(a, b, value):
    return Option(-1, a, b, value)


def net(fixed_a, fixed_b, chosen):
    """Each run's change once the chosen options are taken, zeros left out."""
    da, db = Counter(fixed_a), Counter(fixed_b)
    for o in chosen:
        da[o.key_a] += o.sign
        db[o.key_b] += o.sign
    return {k: v for k, v in da.items() if v}, {k: v for k, v in db.items() if v}


class Balance(unittest.TestCase):
    def test_cases(self):
        decoy = retire("a", "b", -5)
        cases = [
            ("a pair replaced by one with the same letters", {}, {},
             [add("a", "b", 10), retire("a", "b", -1)], [0, 1]),
            ("two additions freed across the indexes", {}, {},
             [add("a", "b", 10), add("c", "d", 10), retire("a", "d", -1), retire("c", "b", -1), decoy], [0, 1, 2, 3]),
            ("a general word retired only with a partner", {}, {}, [retire("x", "y", 5)], []),
            ("a loss greater than the gain", {}, {}, [add("a", "b", 3), retire("a", "b", -5)], []),
            ("the better of two additions for one slot", {}, {},
             [add("a", "b", 4), add("a", "b", 9), retire("a", "b", 0)], [1, 2]),
            ("a mend that moves an Italian term forces a retirement at a loss", {}, {"t": -1, "i": 1},
             [add("x", "t", 1), retire("x", "i", -2), retire("x", "z", 3)], [0, 1]),
            ("a gain taken first and given back", {}, {},
             [add("a", "b", 6), retire("c", "d", 6), retire("a", "b", -1)], [0, 2]),
        ]
        for name, fa, fb, options, expected in cases:
            with self.subTest(name):
                chosen = balance.balance(fa, fb, options)
                self.assertEqual(chosen, [options[i] for i in expected])
                self.assertEqual(net(fa, fb, chosen), ({}, {}))

    def test_unbalanced_names_the_letters(self):
        with self.assertRaisesRegex(balance.Unbalanced, r"French 'q'|Italian 'q'"):
            balance.balance({"q": 1}, {"q": 1}, [retire("q", "r", -1)])
        with self.assertRaisesRegex(balance.Unbalanced, "different number"):
            balance.balance({"a": 1}, {}, [])

    def test_optimum_matches_exhaustive_search(self):
        rng = random.Random(7)
        letters = "abcd"
        for trial in range(60):
            options = [Option(rng.choice((1, -1)), rng.choice(letters), rng.choice(letters), rng.randint(-6, 8))
                       for _ in range(rng.randint(1, 9))]
            fa = Counter({rng.choice(letters): 1}) if trial % 3 == 0 else Counter()
            fb = Counter({rng.choice(letters): 1}) if fa else Counter()
            best = None
            for mask in itertools.product((0, 1), repeat=len(options)):
                taken = [o for o, m in zip(options, mask) if m]
                if net(fa, fb, taken) == ({}, {}):
                    value = sum(o.value for o in taken)
                    best = value if best is None else max(best, value)
            with self.subTest(trial=trial, options=options):
                if best is None:
                    with self.assertRaises(balance.Unbalanced):
                        balance.balance(fa, fb, options)
                else:
                    chosen = balance.balance(fa, fb, options)
                    self.assertEqual(net(fa, fb, chosen), ({}, {}))
                    self.assertEqual(sum(o.value for o in chosen), best)


class Plan(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.path = os.path.join(tmp.name, "changes.tsv")

    def write(self, text):
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(text)
        return self.path

    def test_mends_count_their_letter_moves(self):
        path = self.write("# batch\n"
                          "mend\ttaxe\ttassa\t\timposta\tmust\n"
                          "add\ttaux de TVA\taliquota IVA\t\t\t5\n"
                          "add\ttransfert\ttrasferimento\t\t\t5\n"
                          "retire\ttaxer\ttassare\t\t\t1\n"
                          "retire\ttaxe foncière\timposta fondiaria\t\t\t-1\n")
        changes = balance.read_changes(path)
        first = lambda term: term[0].lower()  # noqa: E731
        chosen, required = balance.plan(changes, first, first)
        self.assertEqual([c.french for c in required], ["taxe"])
        self.assertEqual(required[0].italian_after, "imposta")
        # The mend moves one Italian term from "t" to "i": adding "transfert" and retiring "taxe foncière"
        # move it back at a small loss; "taux de TVA" and "taxer" have no partner.
        self.assertEqual(sorted(c.french for c in chosen), ["taxe foncière", "transfert"])

    def test_malformed_lines_name_the_line(self):
        cases = [
            ("five columns", "add\ta\tb\t\t5\n", "expected 6 tab-separated columns, found 5"),
            ("unknown action", "swap\ta\tb\t\t\t5\n", 'unknown action "swap"'),
            ("value", "add\ta\tb\t\t\tmuch\n", 'the value "much" is neither'),
            ("optional mend", "mend\ta\tb\tc\t\t3\n", 'its value is "must"'),
            ("empty mend", "mend\ta\tb\t\t\tmust\n", "changes the French or the Italian term"),
            ("blank edge", "add\ta \tb\t\t\t1\n", "begins or ends with a blank"),
        ]
        for name, line, message in cases:
            with self.subTest(name):
                path = self.write("# c\n" + line)
                with self.assertRaises(termlist.TermListError) as e:
                    balance.read_changes(path)
                self.assertTrue(str(e.exception).startswith(f"{path}:2: "), str(e.exception))
                self.assertIn(message, str(e.exception))


if __name__ == "__main__":
    unittest.main()
