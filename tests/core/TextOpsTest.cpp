#include "text/TextOps.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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

TEST(TextPos, FindsFirstOccurrenceOneBased) {
    EXPECT_EQ(TextPos(u"abcabc"_s, u"c"_s), 3);
    EXPECT_EQ(TextPos(u"abcabc"_s, u"abc"_s), 1);
    EXPECT_EQ(TextPos(u"abcabc"_s, u"x"_s), 0);
    EXPECT_EQ(TextPos(u"ab"_s, u"abc"_s), 0) << "a longer text to find is never found";
    EXPECT_EQ(TextPos(u"ABC"_s, u"b"_s), 0) << "the search is case-sensitive";
}

TEST(TextContains, EmptyFindIsNeverContained) {
    EXPECT_FALSE(TextContains(u"abc"_s, QString()));
    EXPECT_FALSE(TextContains(QString(), QString()));
    EXPECT_FALSE(TextContains(QString(), u"a"_s));
    EXPECT_TRUE(TextContains(u" col de x "_s, u" col "_s));
}

TEST(LeftChars, CutsOrKeeps) {
    EXPECT_EQ(LeftChars(u"abc"_s, 5), u"abc"_s);
    EXPECT_EQ(LeftChars(u"abc"_s, 0), QString());
    EXPECT_EQ(LeftChars(u"abc"_s, 2), u"ab"_s);
}

TEST(TrimText, RemovesBlanksAndControlsAtBothEnds) {
    EXPECT_EQ(TrimText(u"\t ab c\r\n"_s), u"ab c"_s);
    EXPECT_EQ(TrimText(u" \t\r\n"_s), QString());
    EXPECT_EQ(TrimText(QString(u"\x01x\x1f"_s)), u"x"_s);
    EXPECT_EQ(TrimText(u"\u00A0x\u00A0"_s), u"\u00A0x\u00A0"_s) << "a no-break space is not a blank here";
}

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
        if (ch.isUpper()) {
            EXPECT_NE(LowerCaseFull(QString(ch)), QString(ch)) << "U+" << std::hex << int(c);
        }
    }
    const QString surrogates = u"\U0001F600"_s;
    EXPECT_EQ(LowerCaseFull(surrogates), surrogates);
}

TEST(RemoveBracketed, CutsBeforeFirstOpeningBracket) {
    EXPECT_EQ(RemoveBracketed(u"abc (x)"_s), u"abc "_s);
    EXPECT_EQ(RemoveBracketed(u"a(b(c))d"_s), u"a"_s);
    EXPECT_EQ(RemoveBracketed(u"(x) abc"_s), u"(x) abc"_s);
    EXPECT_EQ(RemoveBracketed(u"abc"_s), u"abc"_s);
    EXPECT_EQ(RemoveBracketed(u"abc)"_s), u"abc)"_s);
    EXPECT_EQ(RemoveBracketed(QString()), QString());
}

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
    const QString candidate = PrepareCandidateText(QLatin1Char(' ') + c.candidate + QLatin1Char(' '),
                                                   c.wholeWords, c.caseSensitive, c.ignoreAccents);
    EXPECT_EQ(TextContains(candidate, search), c.matches)
        << "search [" << search.toStdString() << "] candidate [" << candidate.toStdString() << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchRuleTest,
    testing::Values(
        MatchCase{"whole word at a field start", u"col"_s, u"col de x"_s, true, false, false, true},
        MatchCase{"whole word after a hyphen", u"col"_s, u"haut-col"_s, true, false, false, true},
        MatchCase{"whole word before an underscore", u"col"_s, u"col_x"_s, true, false, false, true},
        MatchCase{"whole word before comma and space", u"col"_s, u"col, x"_s, true, false, false, true},
        MatchCase{"plural is another word", u"col"_s, u"cols"_s, true, false, false, false},
        MatchCase{"full stop is no boundary", u"col"_s, u"col."_s, true, false, false, false},
        MatchCase{"brackets are no boundary", u"col"_s, u"(col)"_s, true, false, false, false},
        MatchCase{"comma without space is no boundary", u"col"_s, u"col,x"_s, true, false, false, false},
        MatchCase{"search text with a hyphen never matches whole words", u"haut-col"_s, u"haut-col"_s, true,
                  false, false, false},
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

TEST(PrepareSearchText, PadsLowersThenFolds) {
    EXPECT_EQ(PrepareSearchText(u"Été"_s, true, false, true), u" ete "_s);
    EXPECT_EQ(PrepareSearchText(u"Été"_s, false, true, true), u"Ete"_s);
    EXPECT_EQ(PrepareSearchText(u"Été"_s, false, true, false), u"Été"_s);
}

TEST(PrepareCandidateText, ReplacesSeparatorsOnlyForWholeWords) {
    EXPECT_EQ(PrepareCandidateText(u"a-b_c, d,e"_s, true, true, false), u"a b c d,e"_s);
    EXPECT_EQ(PrepareCandidateText(u"a-b_c, d,e"_s, false, true, false), u"a-b_c, d,e"_s);
}

TEST(HexPairsToText, DecodesPairs) {
    EXPECT_EQ(HexPairsToText(u"616263"_s), u"abc"_s);
    EXPECT_EQ(HexPairsToText(u"6162636"_s), u"abc"_s + QChar(0x0006)) << "a lone last digit is read alone";
    EXPECT_EQ(HexPairsToText(u"00"_s), QString(QChar(0))) << "U+0000 stays inside the text";
    EXPECT_EQ(HexPairsToText(u"fFe9"_s), QString(QChar(0xFF)) + QChar(0xE9)) << "both cases of digit";
    EXPECT_EQ(HexPairsToText(QString()), QString());
    EXPECT_EQ(HexPairsToText(u"zz41"_s), QString(QChar(0)) + u"A"_s) << "a non-hex pair never crashes";
}

} // namespace
