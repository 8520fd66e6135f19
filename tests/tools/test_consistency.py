"""The consistency check: a one-word term's translation inside the longer terms that hold it."""
import contextlib
import io
import os
import tempfile
import unittest

from toolscripts import load_script
import termlist  # from tools/, which toolscripts puts on the path

consistency = load_script("check-consistency.py", "check_consistency")

HEADER = "id\tfrench\titalian\tnote\tkey_fr\tkey_it\n"


def pairs(*rows):
    return [termlist.Pair(n, n, fr, it) for n, (fr, it) in enumerate(rows, 1)]


def found(*rows):
    """(one-word French term, longer French term) of every finding."""
    return [(s.french, l.french) for s, l in consistency.find_breaks(pairs(*rows))]


class FindBreaks(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("another word for the translation", [("salaire", "salario"), ("salaire net", "stipendio netto")],
             [("salaire", "salaire net")]),
            ("the translation kept", [("salaire", "retribuzione"), ("salaire net", "retribuzione netta")], []),
            ("plural and agreement on both sides", [("crédit", "credito"), ("crédits bancaires", "crediti bancari")],
             []),
            ("a word derived from the translation", [("douane", "dogana"), ("droit de douane", "dazio doganale")],
             []),
            ("head word of a translation of several words",
             [("loyer", "canone di locazione"), ("hausse de loyer", "aumento del canone")], []),
            ("head word missing", [("loyer", "canone di locazione"), ("loyer impayé", "affitto non pagato")],
             [("loyer", "loyer impayé")]),
            ("a word after an apostrophe", [("impôt", "imposta"), ("crédit d'impôt", "credito fiscale")],
             [("impôt", "crédit d'impôt")]),
            ("a hyphen joins one word", [("crédit", "credito"), ("crédit-bail", "leasing")], []),
            ("a word that only begins the same", [("port", "porto"), ("portefeuille titres", "portafoglio titoli")],
             []),
            ("either of two translations", [("intérêt", "interesse"), ("intérêt", "interessi"),
                                            ("taux d'intérêt", "tasso di interesse")], []),
            ("a longer term alone is not a one-word term",
             [("coût fixe", "costo fisso"), ("coût fixe unitaire", "onere unitario")], []),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                self.assertEqual(found(*rows), expected)


class TempFiles(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.dir = tmp.name
        self.use_allow("")

    def write(self, text, name="list.tsv"):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def use_allow(self, text):
        """Points the command at a fixture allow list instead of the product's."""
        self.addCleanup(setattr, consistency, "ALLOW", consistency.ALLOW)
        consistency.ALLOW = self.write(text, "allow.txt")

    def run_main(self, path):
        buf = io.StringIO()
        with contextlib.redirect_stdout(buf):
            rc = consistency.main([path])
        return rc, buf.getvalue()


class Command(TempFiles):
    LIST = HEADER + "0\tsalaire\tretribuzione\n1\tsalaire net\tstipendio netto\n2\tsalaire brut\tretribuzione lorda\n"

    def test_reports_file_line_and_fails(self):
        path = self.write(self.LIST)
        rc, out = self.run_main(path)
        self.assertEqual(rc, 1)
        self.assertIn(f'{path}:3: "salaire net | stipendio netto" does not use "retribuzione", the translation of '
                      f'"salaire" (line 2)', out)
        self.assertIn("1 differ; 0 allowed", out)

    def test_allow_list_entry_with_reason_passes(self):
        self.use_allow("# reviewed\nSalaire net\tsalaire  # the payslip's phrase\n")
        rc, out = self.run_main(self.write(self.LIST))
        self.assertEqual(rc, 0, out)
        self.assertIn("0 differ; 1 allowed", out)

    def test_stale_allow_entry_fails(self):
        self.use_allow("salaire net\tsalaire  # reviewed\nprix net\tprix  # no longer in the list\n")
        rc, out = self.run_main(self.write(self.LIST))
        self.assertEqual(rc, 1)
        self.assertIn("prix net / prix no longer occurs", out)

    def test_malformed_allow_entries(self):
        for name, text, message in [
            ("no reason", "salaire net\tsalaire\n", "allow.txt:1: the entry gives no reason"),
            ("empty reason", "salaire net\tsalaire  #  \n", "allow.txt:1: the entry gives no reason"),
            ("one term", "\n# c\nsalaire net  # why\n", "allow.txt:3: expected the longer term and the one-word"),
        ]:
            with self.subTest(name):
                self.use_allow(text)
                with self.assertRaises(SystemExit) as e:
                    self.run_main(self.write(self.LIST))
                self.assertIn(message, str(e.exception))

    def test_malformed_list_names_file_and_line(self):
        short = self.write(HEADER + "0\tsalaire\n")
        with self.assertRaises(SystemExit) as e:
            consistency.main([short])
        self.assertEqual(str(e.exception), f"{short}:2: expected 3 to 6 tab-separated columns, found 2")


if __name__ == "__main__":
    unittest.main()
