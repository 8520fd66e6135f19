"""The core-term coverage report: which reference terms a list holds, and with which translation."""
import contextlib
import io
import os
import tempfile
import unittest

from toolscripts import load_script

coverage = load_script("core-coverage.py", "core_coverage")

CORE = ("# reference\n"
        "lettre de voiture\tlettera di vettura\ttransport documents\tCMR art. 4\n"
        "connaissement\tpolizza di carico\ttransport documents\tHague-Visby Rules\n"
        "fonds de roulement\tcapitale circolante netto\taccounting\tOIC 10\n")
LIST = ("id\tfrench\titalian\tnote\tkey_fr\tkey_it\n"
        "0\tLettre de voiture\tlettera di vettura\n"
        "1\tconnaissement\tbolla\n"
        "2\tvente\tvendita\n")


class Coverage(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.core = os.path.join(tmp.name, "core.tsv")
        self.list = os.path.join(tmp.name, "list.tsv")
        for path, text in ((self.core, CORE), (self.list, LIST)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

    def run_main(self, *args):
        buf = io.StringIO()
        with contextlib.redirect_stdout(buf):
            rc = coverage.main(list(args))
        return rc, buf.getvalue()

    def test_statuses_fold_case(self):
        result = coverage.coverage(coverage.read_pool(self.core), coverage.read_term_list(self.list))
        self.assertEqual([(c.french, s) for c, s in result],
                         [("lettre de voiture", "same"), ("connaissement", "other"),
                          ("fonds de roulement", "missing")])

    def test_forms_read_brackets_and_senses(self):
        cases = [
            ("plain term", "Fattura", {"fattura"}),
            ("abbreviation", "taxe sur la valeur ajoutée (TVA)", {"taxe sur la valeur ajoutée", "tva"}),
            ("synonyms", "crédit documentaire (accréditif, lettre de crédit)",
             {"crédit documentaire", "accréditif", "lettre de crédit"}),
            ("second sense", "franchigia (assicurazione, dogana); franchising (distribuzione)",
             {"franchigia", "assicurazione", "dogana", "franchising", "distribuzione"}),
            ("comma outside brackets stays", "coût, assurance et fret", {"coût, assurance et fret"}),
        ]
        for name, term, expected in cases:
            with self.subTest(name):
                self.assertEqual(coverage.forms(term), expected)

    def test_italian_side_and_bracketed_terms(self):
        core_it = os.path.join(os.path.dirname(self.core), "core-it.tsv")
        with open(core_it, "w", encoding="utf-8") as f:
            f.write("# ref\nIVA\tTVA\ttax\tD.P.R. 633/1972\nfranchising\tfranchise\ttrade\tL. 129/2004\n"
                    "cambiale\tlettre de change\tbanking\tR.D. 1669/1933\n")
        with open(self.list, "a", encoding="utf-8") as f:
            f.write("3\ttaxe sur la valeur ajoutée (TVA)\timposta sul valore aggiunto (IVA)\n"
                    "4\tfranchise\tfranchigia (assicurazione); franchising (distribuzione)\n")
        rc, out = self.run_main("-v", "--core", self.core, "--core-it", core_it, self.list)
        self.assertEqual(rc, 0)
        french, italian = out.split("\n\n")
        self.assertIn("core terms listed: 2 of 3 (67 %)", french)
        self.assertIn("Italian core terms (core-it.tsv):", italian)
        self.assertIn("core terms listed: 2 of 3 (67 %); with the reference translation: 2 (67 %)", italian)
        self.assertIn("  missing: cambiale | lettre de change", italian)

    def test_report_by_area_and_missing_terms(self):
        rc, out = self.run_main("-v", "--core", self.core, self.list)
        self.assertEqual(rc, 0)
        self.assertRegex(out, r"transport documents\s+2\s+2\s+1\n")
        self.assertRegex(out, r"accounting\s+1\s+0\s+0\n")
        self.assertIn("core terms listed: 2 of 3 (67 %); with the reference translation: 1 (33 %)", out)
        self.assertIn("  other: connaissement | polizza di carico", out)
        self.assertIn("  missing: fonds de roulement | capitale circolante netto", out)
        self.assertNotIn("lettre de voiture |", out)


if __name__ == "__main__":
    unittest.main()
