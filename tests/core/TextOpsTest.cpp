/*
 * Tests the text helpers the glossary search rests on: accent folding, lowering, trimming, bracket
 * cutting, hex decoding, incoming-text normalisation and the match rule. The match rule has two
 * halves. PrepareSearchText turns what was typed into a search text, CandidatePreparer composes
 * and prepares a row's fields, and TextFinder looks for the one inside the other. Two exhaustive
 * tests compare the preparer and the finder with rules::PrepareCandidateText and
 * rules::TextContains from support/TextRules, over every pairing of sample texts, parts and
 * options.
 */
#include "text/TextOps.h"

#include "support/Fixtures.h"
#include "support/TextRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One input and its expected output for a one-argument text function; name labels the generated
// test.
struct UnaryCase {
    const char* name;
    QString input;
    QString expected;
};

void PrintTo(const UnaryCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceAccentsTest : public testing::TestWithParam<UnaryCase> {};

TEST_P(ReplaceAccentsTest, Folds) {
    EXPECT_EQ(ReplaceAccents(GetParam().input), GetParam().expected);
}

// ReplaceAccents maps characters through a fixed table. The small letters and a few capitals have
// rows, while capital Œ, capital Â, small ú and other characters without a row pass unchanged. The
// ligatures œ and æ each lengthen the text by one character.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAccentsTest,
    testing::Values(UnaryCase{"oe ligature folds to two letters", u"cœur"_s, u"coeur"_s},
                    UnaryCase{"ae ligature folds to two letters", u"ex æquo"_s, u"ex aequo"_s},
                    UnaryCase{"capital OE has no row", u"Œil"_s, u"Œil"_s},
                    UnaryCase{"o grave has no row", u"però"_s, u"però"_s},
                    UnaryCase{"capitals fold to capitals", u"ÉTÉ"_s, u"ETE"_s},
                    UnaryCase{"mixed case keeps case", u"Été"_s, u"Ete"_s},
                    UnaryCase{"every small letter of the table", u"åâáàãçèéêëîìíïñôóöùûš"_s,
                              u"aaaaaceeeeiiiinooouus"_s},
                    UnaryCase{"every capital of the table", u"ÅÀÉÈÎÙ"_s, u"AAEEIU"_s},
                    UnaryCase{"capitals without a row stay", u"ÂÊÇÔŠúüäÿ"_s, u"ÂÊÇÔŠúüäÿ"_s},
                    UnaryCase{"empty text", QString(), QString()},
                    UnaryCase{"plain text is unchanged", u"bilan"_s, u"bilan"_s}),
    [](const auto& info) { return caseName(info); });

// Positions are one-based and 0 means not found, so the first c in abcabc is at 3.
TEST(TextPos, FindsFirstOccurrenceOneBased) {
    EXPECT_EQ(TextPos(u"abcabc"_s, u"c"_s), 3);
    EXPECT_EQ(TextPos(u"abcabc"_s, u"abc"_s), 1);
    EXPECT_EQ(TextPos(u"abcabc"_s, u"x"_s), 0);
    EXPECT_EQ(TextPos(u"ab"_s, u"abc"_s), 0) << "a longer text to find is never found";
    EXPECT_EQ(TextPos(u"ABC"_s, u"b"_s), 0) << "the search is case-sensitive";
}

// An empty search text matches nothing, not even empty text.
TEST(TextFinder, EmptyFindIsNeverContained) {
    EXPECT_FALSE(TextFinder(QString()).foundIn(u"abc"_s));
    EXPECT_FALSE(TextFinder(QString()).foundIn(QString()));
    EXPECT_FALSE(TextFinder(u"a"_s).foundIn(QString()));
    // A padded search text such as " col " finds a word standing between spaces, the form the
    // whole-words rule produces.
    EXPECT_TRUE(TextFinder(u" col "_s).foundIn(u" col de x "_s));
}

// A count beyond the length keeps the whole text, and zero gives empty text.
TEST(LeftChars, CutsOrKeeps) {
    EXPECT_EQ(LeftChars(u"abc"_s, 5), u"abc"_s);
    EXPECT_EQ(LeftChars(u"abc"_s, 0), QString());
    EXPECT_EQ(LeftChars(u"abc"_s, 2), u"ab"_s);
}

// Tab, CR, LF, space and the controls U+0001 and U+001F are all trimmed from both ends.
TEST(TrimText, RemovesBlanksAndControlsAtBothEnds) {
    EXPECT_EQ(TrimText(u"\t ab c\r\n"_s), u"ab c"_s);
    EXPECT_EQ(TrimText(u" \t\r\n"_s), QString());
    EXPECT_EQ(TrimText(QString(u"\x01x\x1f"_s)), u"x"_s);
    EXPECT_EQ(TrimText(u"\u00A0x\u00A0"_s), u"\u00A0x\u00A0"_s) << "a no-break space is not a blank here";
}

// LowerCaseAscii moves only A to Z, so É stays capital. LowerCaseFull also lowers accented
// capitals, Œ and Š.
TEST(LowerCase, FullAndAsciiDiffer) {
    EXPECT_EQ(LowerCaseAscii(u"ÉCOLE"_s), u"École"_s);
    EXPECT_EQ(LowerCaseFull(u"ÉCOLE"_s), u"école"_s);
    EXPECT_EQ(LowerCaseFull(u"ÀŒŠ"_s), u"àœš"_s);
    EXPECT_EQ(LowerCaseAscii(u"AZaz@[`{"_s), u"azaz@[`{"_s) << "only A to Z move";
}

TEST(LowerCase, FullKeepsOneCodeUnitPerCodeUnit) {
    // U+0130 has a two-character full lower case; the simple mapping keeps the length.
    const QString dotted = QString(QChar(0x0130)) + u"STANBUL"_s;
    EXPECT_EQ(LowerCaseFull(dotted).size(), dotted.size());
    EXPECT_EQ(LowerCaseFull(dotted), u"istanbul"_s);
    // Latin-1 and Latin Extended-A capitals are all lowered.
    for (char16_t c = 0x00C0; c <= 0x017F; ++c) {
        const QChar ch(c);
        // Only characters Qt reports as upper case are checked, because the range also holds small
        // letters and non-letters.
        if (ch.isUpper()) {
            EXPECT_NE(LowerCaseFull(QString(ch)), QString(ch)) << "U+" << std::hex << int(c);
        }
    }
    // A character outside the basic plane is two code units. With no lowering of its own, it must
    // pass through whole.
    const QString surrogates = u"\U0001F600"_s;
    EXPECT_EQ(LowerCaseFull(surrogates), surrogates);
}

// CopiedTerm cuts at the first opening bracket that has text before it and drops the blanks before
// the cut, so "(TVA)" goes along with its leading space. Everything after the bracket goes too,
// including a second sense after a semicolon. A bracket at the very start leaves the term whole.
TEST(CopiedTerm, CutsBeforeTheBracketWithoutTheBlankBeforeIt) {
    const struct {
        const char* name;
        QString term;
        QString copied;
    } cases[] = {
        {"a qualifier in brackets", u"franchigia (assicurazione, dogana)"_s, u"franchigia"_s},
        {"an abbreviation in brackets", u"taxe sur la valeur ajoutée (TVA)"_s,
         u"taxe sur la valeur ajoutée"_s},
        {"a second sense after the bracket", u"franchigia (assicurazione); franchising"_s, u"franchigia"_s},
        {"no bracket", u"bilan"_s, u"bilan"_s},
        {"a bracket at the start stays", u"(x) abc"_s, u"(x) abc"_s},
        {"a bracket with no blank before it", u"abc(x)"_s, u"abc"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopiedTerm(c.term), c.copied) << c.name;
}

// Unlike CopiedTerm, the blank before the bracket stays. Only the first opening bracket counts,
// and a lone closing bracket is kept.
TEST(RemoveBracketed, CutsBeforeFirstOpeningBracket) {
    EXPECT_EQ(RemoveBracketed(u"abc (x)"_s), u"abc "_s);
    EXPECT_EQ(RemoveBracketed(u"a(b(c))d"_s), u"a"_s);
    EXPECT_EQ(RemoveBracketed(u"(x) abc"_s), u"(x) abc"_s);
    EXPECT_EQ(RemoveBracketed(u"abc"_s), u"abc"_s);
    EXPECT_EQ(RemoveBracketed(u"abc)"_s), u"abc)"_s);
    EXPECT_EQ(RemoveBracketed(QString()), QString());
}

// A search and a candidate under one combination of the three options, and whether the search must
// be found.
struct MatchCase {
    const char* name;
    QString search;
    QString candidate;
    bool wholeWords, caseSensitive, ignoreAccents;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class MatchRuleTest : public testing::TestWithParam<MatchCase> {};

// The full search's match rule: the prepared search text inside the prepared candidate, whose
// fields stand between spaces as the full search composes them.
TEST_P(MatchRuleTest, Matches) {
    const MatchCase& c = GetParam();
    const QString search = PrepareSearchText(c.search, c.wholeWords, c.caseSensitive, c.ignoreAccents);
    CandidatePreparer preparer(c.wholeWords, c.caseSensitive, c.ignoreAccents);
    const QStringView candidate = preparer.prepare({&c.candidate});
    EXPECT_EQ(TextFinder(search).foundIn(candidate), c.matches)
        << "search [" << search.toStdString() << "] candidate [" << candidate.toString().toStdString() << "]";
}

// With whole words on, hyphens, underscores, brackets, semicolons and a comma followed by a space
// count as word boundaries, while a full stop or a comma glued to the next letter does not. A
// hyphen and a space find each other in either mode. Folding comes after lowering, so É folds to E
// only when case counts.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchRuleTest,
    testing::Values(
        MatchCase{"whole word at a field start", u"col"_s, u"col de x"_s, true, false, false, true},
        MatchCase{"whole word after a hyphen", u"col"_s, u"haut-col"_s, true, false, false, true},
        MatchCase{"whole word before an underscore", u"col"_s, u"col_x"_s, true, false, false, true},
        MatchCase{"whole word before comma and space", u"col"_s, u"col, x"_s, true, false, false, true},
        MatchCase{"plural is another word", u"col"_s, u"cols"_s, true, false, false, false},
        MatchCase{"full stop is no boundary", u"col"_s, u"col."_s, true, false, false, false},
        MatchCase{"brackets are word boundaries", u"tva"_s, u"taxe (TVA)"_s, true, false, false, true},
        MatchCase{"a semicolon is a word boundary", u"franchising"_s, u"franchigia; franchising"_s, true,
                  false, false, true},
        MatchCase{"a bracketed qualifier is searched as typed", u"action (titre)"_s, u"action (titre)"_s,
                  true, false, false, true},
        MatchCase{"comma without space is no boundary", u"col"_s, u"col,x"_s, true, false, false, false},
        MatchCase{"hyphenated search text finds itself with whole words", u"haut-col"_s, u"haut-col"_s, true,
                  false, false, true},
        MatchCase{"underscore in the search text finds itself with whole words", u"col_x"_s, u"col_x"_s, true,
                  false, false, true},
        MatchCase{"comma and space in the search text find themselves with whole words", u"col, x"_s,
                  u"col, x"_s, true, false, false, true},
        MatchCase{"space finds a hyphen", u"arrière boutique"_s, u"arrière-boutique"_s, false, false, true,
                  true},
        MatchCase{"hyphen finds a space", u"arrière-boutique"_s, u"arrière boutique"_s, false, false, true,
                  true},
        MatchCase{"space finds a hyphen with whole words", u"arrière boutique"_s, u"arrière-boutique"_s, true,
                  false, true, true},
        MatchCase{"hyphen finds a space with whole words", u"arrière-boutique"_s, u"arrière boutique"_s, true,
                  false, true, true},
        MatchCase{"typographic apostrophe finds the straight one", u"taux d’intérêt"_s, u"taux d'intérêt"_s,
                  true, false, true, true},
        MatchCase{"substring without whole words", u"col"_s, u"cols"_s, false, false, false, true},
        MatchCase{"case ignored by default", u"BILAN"_s, u"bilan"_s, false, false, false, true},
        MatchCase{"case-sensitive search", u"BILAN"_s, u"bilan"_s, false, true, false, false},
        MatchCase{"accents folded after lowering", u"eco"_s, u"École"_s, false, false, true, true},
        MatchCase{"capital folds to capital when case counts", u"Eco"_s, u"École"_s, false, true, true, true},
        MatchCase{"small e does not match capital E when case counts", u"eco"_s, u"École"_s, false, true,
                  true, false},
        MatchCase{"accents kept apart when not ignored", u"ecole"_s, u"école"_s, false, false, false, false},
        MatchCase{"oe ligature matches two letters", u"coeur"_s, u"cœur"_s, false, false, true, true}),
    [](const auto& info) { return caseName(info); });

// With whole words, the prepared text gets one space on each side. Lowering runs before folding,
// so Été becomes ete. When case counts, É folds to E, and with accents kept the text stays as
// typed.
TEST(PrepareSearchText, PadsLowersThenFolds) {
    EXPECT_EQ(PrepareSearchText(u"Été"_s, true, false, true), u" ete "_s);
    EXPECT_EQ(PrepareSearchText(u"Été"_s, false, true, true), u"Ete"_s);
    EXPECT_EQ(PrepareSearchText(u"Été"_s, false, true, false), u"Été"_s);
}

// The full search prepares its candidates in one reused buffer; every option and every way of
// leaving parts out must give what preparing the composed candidate gives.
TEST(CandidatePreparer, GivesThePreparedComposedCandidate) {
    const std::vector<QString> texts = {
        u""_s,
        u"plain"_s,
        u"Chiffre d'Affaires"_s,
        u"a,b, c ,d,"_s,
        u",-x_y, ,, ,"_s,
        u"ÉTÉ çà œuvre Æ"_s,
        u"İstanbul ÀÅ"_s,
        u"a\U0001D400b Ω"_s,
        u"-,_ ,"_s,
        u",,"_s,
    };
    // There is one preparer per option mask: bit 0 is whole words, bit 1 case-sensitive and bit 2
    // ignore accents. Each preparer is reused across all candidates, as the full search reuses its
    // own.
    CandidatePreparer* preparers[8] = {};
    std::vector<std::unique_ptr<CandidatePreparer>> owned;
    for (int o = 0; o < 8; ++o)
        preparers[o] = owned.emplace_back(std::make_unique<CandidatePreparer>(o & 1, o & 2, o & 4)).get();
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            // The bits of parts choose which of the three slots are filled. A null slot is left
            // out entirely, and the third slot takes text a again.
            for (int parts = 0; parts < 8; ++parts) {
                const QString* pa = parts & 1 ? &a : nullptr;
                const QString* pb = parts & 2 ? &b : nullptr;
                const QString* pn = parts & 4 ? &a : nullptr;
                // Each present part is padded with a space on both sides, so two parts meet with
                // two spaces between them.
                QString composed;
                for (const QString* p : {pa, pb, pn})
                    if (p)
                        composed += QLatin1Char(' ') + *p + QLatin1Char(' ');
                for (int o = 0; o < 8; ++o) {
                    const QString expected = rules::PrepareCandidateText(composed, o & 1, o & 2, o & 4);
                    ASSERT_EQ(preparers[o]->prepare({pa, pb, pn}).toString(), expected)
                        << "[" << composed.toStdString() << "] options " << o;
                }
            }
        }
    }
}

// The full search's finder answers as containment does for every pair of texts, empty ones included.
TEST(TextFinder, AgreesWithTextContains) {
    // Texts such as commercemerce and cocommerce hold partial matches followed by a real one,
    // which forces the search to restart correctly. Surrogate pairs appear at either end of a
    // text.
    const std::vector<QString> texts = {
        u""_s,           u"a"_s,     u" commerce "_s, u"e-commerce"_s,  u"commerc"_s,     u"commercemerce"_s,
        u"cocommerce"_s, u"aaaab"_s, u"ab"_s,         u"\U0001D400x"_s, u"x\U0001D400"_s, u"ÉtÉ"_s};
    for (const QString& find : texts) {
        const TextFinder finder(find);
        for (const QString& text : texts)
            EXPECT_EQ(finder.foundIn(text), rules::TextContains(text, find))
                << "[" << find.toStdString() << "] in [" << text.toStdString() << "]";
    }
}

// Four hundred copies of Œ- make 800 code units, and each Œ is lowered and folded to two letters,
// so the prepared text grows well past its input. The short text prepared afterwards must come out
// alone, with nothing left over from the long one.
TEST(CandidatePreparer, GrowsForLongParts) {
    CandidatePreparer preparer(true, false, true);
    const QString longText = QString(u"Œ-"_s).repeated(400);
    EXPECT_EQ(preparer.prepare({&longText}).toString(),
              rules::PrepareCandidateText(u" "_s + longText + u" "_s, true, false, true));
    const QString shortText = u"x"_s;
    EXPECT_EQ(preparer.prepare({&shortText}).toString(), u" x "_s);
}

// Hyphens become spaces in both modes. Underscores, and a comma followed by a space, become spaces
// only with whole words, and the pair ", " turns into one space, so "c, d" gives "c d". In "d,e"
// the comma stays, since no space follows it.
TEST(CandidatePreparer, ReplacesHyphensAlwaysAndOtherSeparatorsForWholeWords) {
    const QString text = u"a-b_c, d,e"_s;
    EXPECT_EQ(CandidatePreparer(true, true, false).prepare({&text}).toString(), u" a b c d,e "_s);
    EXPECT_EQ(CandidatePreparer(false, true, false).prepare({&text}).toString(), u" a b_c, d,e "_s);
}

// The search text takes the candidate's separator rule, without the outer padding when whole words
// are off.
TEST(PrepareSearchText, TakesTheCandidatesSeparatorRule) {
    EXPECT_EQ(PrepareSearchText(u"a-b_c, d,e"_s, true, true, false), u" a b c d,e "_s);
    EXPECT_EQ(PrepareSearchText(u"a-b_c, d,e"_s, false, true, false), u"a b_c, d,e"_s);
}

// Comparison folding applies lowering, accent and ligature folding and the straight apostrophe all
// at once, and each separator, brackets and semicolons included, becomes one space. That is why "
// (a);b" gives two spaces on each side of a.
TEST(FoldForComparison, FoldsCaseAccentsApostrophesAndSeparators) {
    EXPECT_EQ(FoldForComparison(u"Arrière-Boutique_X, Œuvre d’Été (a);b"_s),
              u"arriere boutique x oeuvre d'ete  a  b"_s);
}

// Each pair of hex digits gives one code unit below 0x100, and both cases of digit are read. A
// lone last digit is read by itself, and a pair that is not hex gives U+0000 instead of failing.
TEST(HexPairsToText, DecodesPairs) {
    EXPECT_EQ(HexPairsToText(u"616263"_s), u"abc"_s);
    EXPECT_EQ(HexPairsToText(u"6162636"_s), u"abc"_s + QChar(0x0006)) << "a lone last digit is read alone";
    EXPECT_EQ(HexPairsToText(u"00"_s), QString(QChar(0))) << "U+0000 stays inside the text";
    EXPECT_EQ(HexPairsToText(u"fFe9"_s), QString(QChar(0xFF)) + QChar(0xE9)) << "both cases of digit";
    EXPECT_EQ(HexPairsToText(QString()), QString());
    EXPECT_EQ(HexPairsToText(u"zz41"_s), QString(QChar(0)) + u"A"_s) << "a non-hex pair never crashes";
}

// Raw incoming text, the length limit in code units, and the normalised result.
struct IncomingCase {
    const char* name;
    QString input;
    int maxLength;
    QString expected;
};

void PrintTo(const IncomingCase& c, std::ostream* os) {
    *os << c.name;
}

class NormaliseIncomingTextTest : public testing::TestWithParam<IncomingCase> {};

// Any run of line breaks, tabs and controls becomes one space, together with the spaces and
// no-break spaces beside it. Other no-break spaces become spaces, and typographic apostrophes
// become the straight one. The text is then cut to maxLength code units without splitting a
// surrogate pair, and a limit of zero or less gives empty text. For example, ab CR LF CR LF cd
// becomes "ab cd", and a cut at four leaves "ab c".
TEST_P(NormaliseIncomingTextTest, GivesTheGlossarysForms) {
    EXPECT_EQ(NormaliseIncomingText(GetParam().input, GetParam().maxLength), GetParam().expected);
}

// "😀" is one character of two code units (a surrogate pair).
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseIncomingTextTest,
    testing::Values(
        IncomingCase{"line feed between words becomes a space", u"facture\ncommerciale"_s, 40,
                     u"facture commerciale"_s},
        IncomingCase{"CR LF is one space", u"facture\r\ncommerciale"_s, 40, u"facture commerciale"_s},
        IncomingCase{"tab becomes a space", u"chef\td'entreprise"_s, 40, u"chef d'entreprise"_s},
        IncomingCase{"run of several breaks is one space", u"a\r\n\r\n\t\tb"_s, 40, u"a b"_s},
        IncomingCase{"spaces around a break join it", u"facture \r\n  commerciale"_s, 40,
                     u"facture commerciale"_s},
        IncomingCase{"line and paragraph separators", u"a\u2028b\u2029c"_s, 40, u"a b c"_s},
        IncomingCase{"other C0 and C1 controls", u"a\u0001b\u007Fc\u0085d\u009Fe"_s, 40, u"a b c d e"_s},
        IncomingCase{"NUL is a control like the others", u"a"_s + QChar(0) + u"b"_s, 40, u"a b"_s},
        IncomingCase{"trailing no-break space", u"bilan\u00A0"_s, 40, u"bilan "_s},
        IncomingCase{"narrow no-break space", u"bilan\u202F:"_s, 40, u"bilan :"_s},
        IncomingCase{"no-break space beside a break joins it", u"a\u00A0\nb"_s, 40, u"a b"_s},
        IncomingCase{"ordinary double space is kept", u"a  b"_s, 40, u"a  b"_s},
        IncomingCase{"right single quotation mark", u"chef d\u2019entreprise"_s, 40, u"chef d'entreprise"_s},
        IncomingCase{"left single quotation mark", u"\u2018bilan"_s, 40, u"'bilan"_s},
        IncomingCase{"modifier letter apostrophe", u"d\u02BCun"_s, 40, u"d'un"_s},
        IncomingCase{"accents and other letters are kept", u"Société à responsabilité"_s, 40,
                     u"Société à responsabilité"_s},
        IncomingCase{"cut at the maximum length", u"abcdef"_s, 4, u"abcd"_s},
        IncomingCase{"cut counts the text after normalising", u"ab\r\n\r\ncd"_s, 4, u"ab c"_s},
        IncomingCase{"cut never leaves half a surrogate pair", QString(39, u'a') + u"😀"_s, 40,
                     QString(39, u'a')},
        IncomingCase{"a whole pair that fits is kept", QString(38, u'a') + u"😀"_s, 40,
                     QString(38, u'a') + u"😀"_s},
        IncomingCase{"no room gives nothing", u"abc"_s, 0, QString()},
        IncomingCase{"negative room gives nothing", u"abc"_s, -3, QString()},
        IncomingCase{"empty text", QString(), 40, QString()}),
    [](const auto& info) { return caseName(info); });

// Typed text in the forms keyboards and input methods give: every search reads it as the same text
// pasted reads, so typed and pasted text find the same rows.
struct TypedCase {
    const char* name;
    QString typed;
    QString searched;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchTextOfTest : public testing::TestWithParam<TypedCase> {};

// The typed text must also search the same after NormaliseIncomingText, and InGlossaryForms swaps
// one code unit for one, so the length is kept.
TEST_P(SearchTextOfTest, ReadsTypedTextAsPastedText) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(SearchTextOf(c.typed), c.searched);
    EXPECT_EQ(SearchTextOf(c.typed), SearchTextOf(NormaliseIncomingText(c.typed, 40)));
    EXPECT_EQ(InGlossaryForms(c.typed).size(), c.typed.size());
}

// SearchTextOf maps the three apostrophe forms to the straight one and the no-break spaces to
// plain spaces, then trims the ends. A no-break space at either end therefore disappears, while
// guillemets are not apostrophes and stay.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchTextOfTest,
    testing::Values(
        TypedCase{"right single quotation mark", u"d\u2019acompte"_s, u"d'acompte"_s},
        TypedCase{"left single quotation mark", u"l\u2018offre"_s, u"l'offre"_s},
        TypedCase{"modifier letter apostrophe", u"d\u02BCun"_s, u"d'un"_s},
        TypedCase{"no-break space between words", u"bon\u00A0de"_s, u"bon de"_s},
        TypedCase{"narrow and figure no-break spaces", u"a\u202Fb\u2007c"_s, u"a b c"_s},
        TypedCase{"no-break spaces at both ends are trimmed", u"\u00A0 bilan\u202F"_s, u"bilan"_s},
        TypedCase{"glossary forms are kept", u" chef d'entreprise "_s, u"chef d'entreprise"_s},
        TypedCase{"other quotation marks are kept", u"\u00ABbilan\u00BB"_s, u"\u00ABbilan\u00BB"_s}),
    [](const auto& info) { return caseName(info); });

// The typographic apostrophe reads as the straight one whether or not accents are folded. With
// whole words and case ignored, the result is also lowered and padded.
TEST(PrepareSearchText, ReadsTypographicApostrophesAsTheGlossarys) {
    EXPECT_EQ(PrepareSearchText(u"D\u2019Acompte"_s, true, false, true), u" d'acompte "_s);
    EXPECT_EQ(PrepareSearchText(u"d\u2019a"_s, false, true, false), u"d'a"_s);
}

} // namespace
