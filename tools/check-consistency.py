#!/usr/bin/env python3
"""Checks that the list translates a term the same way wherever it reappears, in both directions: when
the French term of a one-word pair ("salaire | salario") stands as a word inside a longer French term
("salaire net"), the longer term's Italian must hold the one-word pair's Italian ("salario netto", not
"stipendio netto"); and when the Italian term of a one-word pair ("magazzino | entrepôt") stands inside a
longer Italian term whose French has several words, the longer term's French must hold the one-word
pair's French. Words are compared with case, apostrophes and each word's number ending set aside
(French: a final -s or -x; Italian: a final -io or unaccented vowel, so the gender and number of an
agreeing word do not matter). Of a translation of several words the head word counts ("canone" of
"canone di locazione"), and a word derived from it does too ("dogana" in "dazio doganale", "assicurazione"
in "premio assicurativo"). Brackets hold qualifiers, synonyms and abbreviations: the words of a term are
those before its first "(", and a term given several senses ("mercato; appalto (appalti pubblici)") is
met by any of them.

A longer term that rightly says it another way ("compte rendu | resoconto" is not an account) is named
with the one-word term in the reviewed allow list, data/consistency-allow.txt for the French side and
data/consistency-allow-it.txt for the Italian side, with the reason. Prints each finding as FILE:LINE:
message and exits 1 when there is any that the lists do not name, or when a list names a finding that no
longer occurs (so they stay short).

    tools/check-consistency.py data/glossary.tsv
"""
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from termcheck import fold, read_list_and_allow, stem_fr, stem_it  # noqa: E402
from termlist import TermListError  # noqa: E402

ALLOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "consistency-allow.txt")
ALLOW_IT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "consistency-allow-it.txt")
ALLOW_NAMES = {"fr": "consistency-allow.txt", "it": "consistency-allow-it.txt"}
# Italian articles and prepositions, which a longer term may add or change around the translation.
SMALL_WORDS_IT = {"a", "ad", "al", "all", "alla", "alle", "agli", "ai", "con", "d", "da", "dal", "dalla", "dei",
                  "degli", "del", "dell", "della", "delle", "dello", "di", "e", "il", "in", "l", "la", "le", "lo",
                  "nel", "nell", "nella", "per", "su", "sul", "sull", "sulla", "un", "una"}


# French articles and prepositions, the same for the French side.
SMALL_WORDS_FR = {"à", "au", "aux", "d", "de", "des", "du", "en", "et", "l", "la", "le", "les", "par", "pour", "sans",
                  "sur", "un", "une"}
# Each side of the check: the term read, the translation read, how a word loses its number ending, and the
# small words a translation's head word skips.
SIDES = {"fr": ("french", "italian", stem_fr, stem_it, SMALL_WORDS_IT),
         "it": ("italian", "french", stem_it, stem_fr, SMALL_WORDS_FR)}


def words(term):
    """The words of a term: blanks, apostrophes, brackets and the separators of senses separate words, a
    hyphen joins them ("crédit-bail")."""
    return [w for w in re.split(r"[\s'(),;]+", fold(term)) if w]


def clean(term):
    """The term itself, without its bracketed qualifiers, synonyms and further senses: the part before the
    first "(" or "; "."""
    return re.split(r"\(|; ", term, maxsplit=1)[0].strip()


def senses(translation):
    """The translations a term is given: each sense after "; ", cut before its brackets ("franchigia
    (assicurazione); franchising (distribuzione)" gives "franchigia" and "franchising")."""
    return [h for h in (re.split(r"\(", s, maxsplit=1)[0].strip() for s in translation.split("; ")) if h]


def contains(longer, single, stem):
    """Whether the one word stands as a word of the longer term (the term itself, not its brackets)."""
    return stem(single) in (stem(w) for w in words(clean(longer)))


def french_contains(longer, single):
    """Whether the one French word stands as a word of the longer French term."""
    return contains(longer, single, stem_fr)


def related(a, b):
    """Whether two stems are one word or words derived from one stem ("dogan" and "doganal",
    "assicurazion" and "assicurativ"): one begins the other, or they share all but a derivational ending."""
    if a.startswith(b) or b.startswith(a):
        return True
    common = len(os.path.commonprefix((a, b)))
    return common >= max(5, min(len(a), len(b)) - 4)


def head_word(translation, small=SMALL_WORDS_IT):
    """The word that carries a translation: its first word that is not an article or preposition
    ("canone" of "canone di locazione")."""
    ws = words(translation)
    return next((w for w in ws if w not in small), ws[0])


def bare(word):
    """The word without its accents ("chèque" and "chéquier" share "chequ")."""
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


def holds(longer, translation, stem=stem_it, small=SMALL_WORDS_IT):
    """Whether the longer term (brackets included) holds the translation's head word or a word derived
    from it, accents set aside."""
    need = bare(stem(head_word(translation, small)))
    return any(related(bare(stem(w)), need) for w in words(longer))


def italian_holds(longer, translation):
    """Whether the longer Italian term holds the translation's head word or a word derived from it."""
    return holds(longer, translation)


def find_breaks(pairs, lang="fr"):
    """(one-word pair, longer pair) for every longer term of the language ("fr" or "it") that holds a
    one-word term of that language while its translation lacks the one-word term's translation. A term
    listed with several translations, or several senses, is met by any of them."""
    side, other, stem, stem_other, small_other = SIDES[lang]
    singles = {}
    for p in pairs:
        ws = words(clean(getattr(p, side)))
        if len(ws) == 1:
            singles.setdefault(stem(ws[0]), []).append(p)
    found = []
    for longer in pairs:
        ws = words(clean(getattr(longer, side)))
        if len(ws) < 2 or (lang == "it" and len(words(clean(longer.french))) < 2):
            # A longer Italian term rendered by one French word ("nave da carico | cargo") cannot repeat
            # a word: the two languages build the term differently, and nothing is to agree.
            continue
        for st in dict.fromkeys(stem(w) for w in ws):
            group = singles.get(st, [])
            if group and not any(holds(getattr(longer, other), t, stem_other, small_other)
                                 for s in group for t in senses(getattr(s, other))):
                found.append((group[0], longer))
    return found


def read_allow(path):
    """The reviewed findings: "longer French term<TAB>one-word French term  # reason"; the reason is
    required."""
    allow = set()
    if not os.path.exists(path):
        return allow
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            body, hash_, reason = line.partition("#")
            body = body.strip()
            if not body:
                continue
            terms = [t.strip() for t in body.split("\t") if t.strip()]
            if len(terms) != 2:
                raise TermListError(path, n, "expected the longer term and the one-word term separated by a tab")
            if not hash_ or not reason.strip():
                raise TermListError(path, n, 'the entry gives no reason (write it after "#")')
            allow.add((fold(terms[0]), fold(terms[1])))
    return allow


def check_side(path, pairs, lang, allow, allow_path):
    """Prints the findings of one side that its allow list does not name, and the list's entries that no
    longer occur; returns (findings, allowed, stale entries)."""
    side, other = SIDES[lang][:2]
    kept, used = 0, set()
    breaks = find_breaks(pairs, lang)
    for single, longer in breaks:
        entry = (fold(clean(getattr(longer, side))), fold(clean(getattr(single, side))))
        if entry in allow:
            kept += 1
            used.add(entry)
            continue
        print(f'{path}:{longer.line}: "{longer.french} | {longer.italian}" does not use "{getattr(single, other)}", '
              f'the translation of "{getattr(single, side)}" (line {single.line}): use it, or name the two '
              f"{'French' if lang == 'fr' else 'Italian'} terms in data/{ALLOW_NAMES[lang]} with the reason")
    for longer, single in sorted(allow - used):
        print(f"{allow_path}: {longer} / {single} no longer occurs: take it off the list")
    return len(breaks), kept, len(allow - used)


def main(argv):
    path, pairs, allow = read_list_and_allow(argv, __doc__, ALLOW, read_allow)
    try:
        allow_it = read_allow(ALLOW_IT)
    except TermListError as e:
        sys.exit(str(e))
    failed = False
    for lang, name, side_allow, allow_path in (("fr", "French", allow, ALLOW), ("it", "Italian", allow_it, ALLOW_IT)):
        found, kept, stale = check_side(path, pairs, lang, side_allow, allow_path)
        print(f"{name} one-word terms inside longer terms: {found - kept} translated otherwise; "
              f"{kept} allowed by the list")
        failed = failed or found > kept or stale > 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
