"""The Python content tools: the one term-list reader and the twin check."""
import contextlib
import io
import os
import tempfile
import unittest

from toolscripts import load_script
import termlist  # from tools/, which toolscripts puts on the path

twins = load_script("check-twins.py", "check_twins")

HEADER = "id\tfrench\titalian\tnote\tkey_fr\tkey_it\n"


class TempFiles(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.dir = tmp.name

    def write(self, text, name="list.tsv"):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(text.encode("utf-8") if isinstance(text, str) else text)
        return path


class ReadTermList(TempFiles):
    def test_reads_columns_escapes_comments_and_header(self):
        path = self.write("\ufeff# comment\n\n" + HEADER + "0\tachat\tacquisto\r\n"
                          "1\têtre payé\tessere pagato\tune\\nnote \\\\ \\t\tê\n2\tvente\tvendita\t\t\tv\n")
        pairs = termlist.read_term_list(path)
        self.assertEqual([(p.pid, p.french, p.italian) for p in pairs],
                         [(0, "achat", "acquisto"), (1, "être payé", "essere pagato"), (2, "vente", "vendita")])
        self.assertEqual(pairs[1].note, "une\nnote \\ \t")
        self.assertEqual((pairs[1].key_fr, pairs[2].key_it), ("ê", "v"))
        self.assertEqual([p.line for p in pairs], [4, 5, 6])

    def test_malformed_lines_name_file_and_line(self):
        cases = [
            ("short line", "0\tachat\n", "expected 3 to 6 tab-separated columns, found 2"),
            ("too many columns", "0\ta\tb\t\t\t\tx\n", "found 7"),
            ("id not a number", "1x\tachat\tacquisto\n", 'the id "1x" is not a whole number'),
            ("non-ASCII digits", "١\tachat\tacquisto\n", "is not a whole number"),
            ("empty term", "0\t\tacquisto\n", "the French term is empty"),
            ("blank edge", "0\tachat \tacquisto\n", 'the French term "achat " begins or ends'),
            ("escaped tab in a term", "0\tachat\tac\\tquisto\n", "control character"),
            ("unknown escape", "0\tachat\tacquisto\tnote \\q\n", "the note has an unknown escape"),
            ("trailing backslash", "0\tachat\tacquisto\\\n", "the Italian term has an unknown escape"),
            ("bad key", "0\tachat\tacquisto\t\tAB\n", 'the French key "AB" must be one lower-case'),
            ("header only first", HEADER + HEADER, 'the id "id" is not a whole number'),
        ]
        for name, body, message in cases:
            with self.subTest(name):
                path = self.write("# list\n" + body)
                with self.assertRaises(termlist.TermListError) as e:
                    termlist.read_term_list(path)
                line = 3 if body.startswith(HEADER) else 2
                self.assertTrue(str(e.exception).startswith(f"{path}:{line}: "), str(e.exception))
                self.assertIn(message, str(e.exception))

    def test_invalid_utf8_is_reported(self):
        path = self.write(b"0\tachat\tacquisto\n1\tvente\tvend\xe9ta\n")
        with self.assertRaisesRegex(termlist.TermListError, r":2: not valid UTF-8"):
            termlist.read_term_list(path)

    def test_pool_and_list_are_told_apart(self):
        pool = self.write("# pool\n4 P du marketing\tmarketing mix\tsource\nachat\tacquisto\n", "pool.tsv")
        listed = self.write("0\tachat\tacquisto\n", "list.tsv")
        self.assertEqual([(p.french, p.italian, p.pid) for p in termlist.read_any(pool)],
                         [("4 P du marketing", "marketing mix", None), ("achat", "acquisto", None)])
        self.assertEqual([p.pid for p in termlist.read_any(listed)], [0])
        short = self.write("achat\n", "short.tsv")
        with self.assertRaisesRegex(termlist.TermListError, r"short.tsv:1: expected tab-separated"):
            termlist.read_pool(short)


def pairs(*rows):
    return [termlist.Pair(n, n, fr, it) for n, (fr, it) in enumerate(rows, 1)]


class FindTwins(TempFiles):
    def setUp(self):
        super().setUp()
        self.use_allow("")

    def use_allow(self, text):
        """Points the command at a fixture allow list instead of the product's."""
        self.addCleanup(setattr, twins, "ALLOW", twins.ALLOW)
        twins.ALLOW = self.write(text, "allow.txt")

    def test_matches_and_distinct_terms(self):
        cases = [
            ("plural on both sides", ("achat", "acquisto"), ("achats", "acquisti"), ("french", "italian")),
            ("plural of every word", ("coût fixe", "costo fisso"), ("coûts fixes", "costi fissi"),
             ("french", "italian")),
            ("-io plural", ("droit de douane", "dazio doganale"), ("droits de douane", "dazi doganali"),
             ("french", "italian")),
            ("-x plural, case", ("Bureau", "ufficio"), ("bureaux", "uffici"), ("french", "italian")),
            ("synonym sharing a translation", ("accise", "accisa"), ("droits d'accise", "accise"), ("italian",)),
            ("one French term, two translations", ("intérêt", "interesse"), ("intérêts", "interessi passivi"),
             ("french",)),
            ("accents make two terms", ("franchise", "franchigia"), ("franchisé", "affiliato"), None),
            ("short words keep their ending", ("or", "oro"), ("heure", "ora"), None),
            ("a longer term is another term", ("vente", "vendita"), ("vente en ligne", "vendita online"), None),
        ]
        for name, a, b, sides in cases:
            with self.subTest(name):
                found = twins.find_twins(pairs(a, b))
                self.assertEqual([s for _, _, s in found], [sides] if sides else [])

    def test_allow_list_names_either_language(self):
        allow_path = self.write("# reviewed\nsolde\tsoldes  # balance against sales\n\ncredito\tcrediti\n",
                                "named.txt")
        allow = twins.read_allow(allow_path)
        a, b, c, d = pairs(("solde", "saldo"), ("soldes", "saldi"), ("crédit", "credito"),
                           ("crédits", "crediti"))
        self.assertEqual(twins.allowed(a, b, allow), frozenset(("solde", "soldes")))
        self.assertEqual(twins.allowed(c, d, allow), frozenset(("credito", "crediti")))
        self.assertIsNone(twins.allowed(a, d, allow))
        bad = self.write("solde soldes\n", "bad.txt")
        with self.assertRaisesRegex(termlist.TermListError, r"bad.txt:1: expected two terms"):
            twins.read_allow(bad)

    def test_command_reports_file_line_and_fails(self):
        path = self.write(HEADER + "0\tachat\tacquisto\n1\tachats\tacquisti\n2\tvente\tvendita\n")
        out = self.run_main(path)
        self.assertEqual(out[0], 1)
        self.assertIn(f'{path}:2: "achat | acquisto" and "achats | acquisti" (line 3) are singular/plural '
                      f"twins", out[1])
        clean = self.write(HEADER + "0\tachat\tacquisto\n1\tvente\tvendita\n")
        self.assertEqual(self.run_main(clean)[0], 0)
        short = self.write(HEADER + "0\tachat\n")
        with self.assertRaises(SystemExit) as e:
            twins.main([short])
        self.assertEqual(str(e.exception), f"{short}:2: expected 3 to 6 tab-separated columns, found 2")

    def test_stale_allow_entry_fails(self):
        self.use_allow("achat\tachats  # reviewed\nvente\tventes  # no longer in the list\n")
        path = self.write(HEADER + "0\tachat\tacquisto\n1\tachats\tacquisti\n")
        rc, out = self.run_main(path)
        self.assertEqual(rc, 1)
        self.assertIn("vente / ventes no longer match", out)
        self.assertIn("0 found; 1 allowed by the list", out)

    def run_main(self, path):
        buf = io.StringIO()
        with contextlib.redirect_stdout(buf):
            rc = twins.main([path])
        return rc, buf.getvalue()


if __name__ == "__main__":
    unittest.main()
