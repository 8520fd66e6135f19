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


def found(*rows, lang="fr"):
    """(one-word term, longer term) of every finding, in the language checked."""
    side = "french" if lang == "fr" else "italian"
    return [(getattr(s, side), getattr(l, side)) for s, l in consistency.find_breaks(pairs(*rows), lang)]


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
            ("a second sense after a semicolon",
             [("marché", "mercato; appalto (appalti pubblici)"), ("marché public", "appalto pubblico")], []),
            ("a qualifier in brackets is no translation",
             [("annexe", "nota integrativa (bilancio)"), ("annexe au contrat", "bilancio allegato")],
             [("annexe", "annexe au contrat")]),
            ("brackets of the longer French term hold no word of it",
             [("transport", "trasporto"), ("transitaire (commissionnaire de transport)", "spedizioniere")], []),
            ("the one-word term's own brackets",
             [("taxe", "imposta; tassa (servizio pubblico)"), ("taxe foncière (TF)", "imposta fondiaria")], []),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                self.assertEqual(found(*rows), expected)

    def test_italian_side(self):
        cases = [
            ("the French keeps the one-word term's translation",
             [("commande", "ordine"), ("numéro de commande", "numero d'ordine")], []),
            ("the French says it another way",
             [("stock", "giacenza"), ("stock moyen", "giacenza media"), ("entrepôt", "magazzino"),
              ("sortie de stock", "scarico di magazzino")], [("magazzino", "scarico di magazzino")]),
            ("accents set aside in a derived French word",
             [("douane", "dogana"), ("régime douanier", "regime doganale")], []),
            ("a longer Italian term rendered by one French word", [("navire", "nave"), ("cargo", "nave da carico")],
             []),
            ("a French article before the head word", [("paga", "paie"), ("livre de la paie", "libro paga")], []),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                self.assertEqual(found(*rows, lang="it"), expected)


class TempFiles(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.dir = tmp.name
        self.use_allow("")
        self.use_allow("", "ALLOW_IT")

    def write(self, text, name="list.tsv"):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def use_allow(self, text, which="ALLOW"):
        """Points the command at a fixture allow list (the French one, or ALLOW_IT) instead of the
        product's."""
        self.addCleanup(setattr, consistency, which, getattr(consistency, which))
        setattr(consistency, which, self.write(text, which.lower() + ".txt"))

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
        self.assertIn("French one-word terms inside longer terms: 1 translated otherwise; 0 allowed", out)

    def test_allow_list_entry_with_reason_passes(self):
        self.use_allow("# reviewed\nSalaire net\tsalaire  # the payslip's phrase\n")
        rc, out = self.run_main(self.write(self.LIST))
        self.assertEqual(rc, 0, out)
        self.assertIn("French one-word terms inside longer terms: 0 translated otherwise; 1 allowed", out)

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

    def test_italian_findings_and_their_allow_list(self):
        text = HEADER + "0\tentrepôt\tmagazzino\n1\tsortie de stock (sortie)\tscarico di magazzino\n"
        path = self.write(text)
        rc, out = self.run_main(path)
        self.assertEqual(rc, 1)
        self.assertIn(f'{path}:3: "sortie de stock (sortie) | scarico di magazzino" does not use "entrepôt", the '
                      f'translation of "magazzino" (line 2)', out)
        self.assertIn("consistency-allow-it.txt with the reason", out)
        self.use_allow("scarico di magazzino\tmagazzino  # a stock issue: sortie de stock\n"
                       "fondo cassa\tcassa  # gone\n", "ALLOW_IT")
        rc, out = self.run_main(path)
        self.assertEqual(rc, 1)
        self.assertIn("Italian one-word terms inside longer terms: 0 translated otherwise; 1 allowed", out)
        self.assertIn("fondo cassa / cassa no longer occurs", out)

    def test_malformed_list_names_file_and_line(self):
        short = self.write(HEADER + "0\tsalaire\n")
        with self.assertRaises(SystemExit) as e:
            consistency.main([short])
        self.assertEqual(str(e.exception), f"{short}:2: expected 3 to 6 tab-separated columns, found 2")


if __name__ == "__main__":
    unittest.main()
