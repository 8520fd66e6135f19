/*
 * Tests the term-list pipeline from parsing to content building, module writing and store
 * checking. Tab-separated text goes through parseTermList, which returns pairs and issues.
 * buildContent then sorts the pairs into two linked dictionaries and may add issues of its own.
 * writeContentModule and makeContentModule turn the built content into source text or a loadable
 * module, and checkStore compares a loaded GlossaryStore with it. Parameterised tables feed
 * malformed lines and awkward file names through shared test bodies, while plain tests pin down
 * key derivation, ordering and the emitted routine layout.
 */
#include "contentbuild/TermList.h"
#include "contentbuild/ContentWriter.h"
#include "glossary/GlossaryStore.h"

#include <algorithm>

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// One malformed term list, with the line its first issue must name and a fragment that issue's
// message must contain; name labels the generated test.
struct BadLineCase {
    const char* name;
    QByteArray text;
    int line;
    const char* messagePart;
};

// Lets gtest print a case by its name alone, not by the raw bytes of its text.
void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedTermList : public testing::TestWithParam<BadLineCase> {};

TEST_P(MalformedTermList, IsReportedWithItsLineNumber) {
    const BadLineCase& c = GetParam();
    ParsedTermList parsed = parseTermList(c.text);
    std::vector<TermListIssue> issues = parsed.issues;
    // Faults the parser lets through can still be found by buildContent, so the build runs only
    // when parsing reported nothing. A parse fault is therefore checked on its own.
    if (issues.empty())
        buildContent(parsed.pairs, issues);
    ASSERT_FALSE(issues.empty());
    // Only the first issue is checked, so a text that breaks several rules passes as long as the
    // earliest issue names the expected line.
    EXPECT_EQ(issues.front().line, c.line);
    EXPECT_TRUE(issues.front().message.contains(QString::fromUtf8(c.messagePart)))
        << issues.front().message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTermList,
    testing::Values(BadLineCase{"too few columns", "id\tfr\tit\n0\tachat\n", 2, "columns"},
                    BadLineCase{"too many columns", "0\ta\tb\t\t\t\tx\n", 1, "columns"},
                    BadLineCase{"id not a number", "x1\tachat\tacquisto\n", 1, "whole number"},
                    BadLineCase{"negative id", "-1\tachat\tacquisto\n", 1, "whole number"},
                    BadLineCase{"empty term", "0\t\tacquisto\n", 1, "empty"},
                    BadLineCase{"blank at the end of a term", "0\tachat \tacquisto\n", 1, "blank"},
                    BadLineCase{"line break inside a term", "0\ta\\nb\tacquisto\n", 1, "line break"},
                    BadLineCase{"unknown escape", "0\tachat\tacquisto\tnote \\q\n", 1, "escape"},
                    BadLineCase{"invalid UTF-8", "0\tach\xff\tacquisto\n", 1, "UTF-8"},
                    BadLineCase{"key of two letters", "0\tachat\tacquisto\t\tab\n", 1, "one lower-case"},
                    BadLineCase{"capital key", "0\tachat\tacquisto\t\tA\n", 1, "one lower-case"},
                    BadLineCase{"repeated id", "0\tachat\tacquisto\n0\tvente\tvendita\n", 2, "already used"},
                    BadLineCase{"id out of range", "0\tachat\tacquisto\n5\tvente\tvendita\n", 2, "outside"},
                    BadLineCase{"repeated pair", "0\tachat\tacquisto\n1\tachat\tacquisto\n", 2, "twice"},
                    BadLineCase{"no key derivable", "0\t(achat)\tacquisto\n", 1, "no first-letter key"}),
    [](const auto& info) { return caseName(info); });

TEST(ParseTermList, ReadsCommentsHeaderEscapesAndCrLf) {
    const QByteArray text = "\xEF\xBB\xBF# comment\r\nid\tfrench\titalian\tnote\tkey_fr\tkey_it\r\n\r\n"
                            "1\t(x) achat\tacquisto\tl1\\nl2\\t\\\\\ta\r\n0\tvente\tvendita\r\n";
    const ParsedTermList parsed = parseTermList(text);
    ASSERT_TRUE(parsed.issues.empty()) << parsed.issues.front().message.toStdString();
    ASSERT_EQ(parsed.pairs.size(), 2u);
    EXPECT_EQ(parsed.pairs[0].id, 1);
    EXPECT_EQ(parsed.pairs[0].note, u"l1\r\nl2\t\\"_s);
    EXPECT_EQ(parsed.pairs[0].keyA, u"a"_s);
    EXPECT_EQ(parsed.pairs[0].line, 4);
    EXPECT_EQ(parsed.pairs[1].termB, u"vendita"_s);
}

// A key is the lowered, accent-folded first character. A leading digit stays as it is, a letter
// whose fold would take two letters keeps its own key, and text opening with a quotation mark
// yields an empty key.
TEST(DeriveKey, LowersAndFoldsToOneLetter) {
    EXPECT_EQ(deriveKey(u"Échéance"_s), u"e"_s);
    EXPECT_EQ(deriveKey(u"à terme"_s), u"a"_s);
    EXPECT_EQ(deriveKey(u"être"_s), u"e"_s) << "ê is filed under e unless the list says otherwise";
    EXPECT_EQ(deriveKey(u"œuvre"_s), u"œ"_s) << "œ folds to two letters, so it keeps its own key";
    EXPECT_EQ(deriveKey(u"4 P"_s), u"4"_s);
    EXPECT_EQ(deriveKey(u"TVA"_s), u"t"_s);
    EXPECT_EQ(deriveKey(u"«x»"_s), QString());
}

// Digits sort before letters, and an accented or ligature key sorts right after its base letter.
// Terms compare after folding case and accents, and a prefix sorts before its longer form.
TEST(Ordering, RunsAndTerms) {
    EXPECT_TRUE(keyLess(u"4"_s, u"a"_s));
    EXPECT_TRUE(keyLess(u"e"_s, u"ê"_s));
    EXPECT_TRUE(keyLess(u"ê"_s, u"f"_s));
    EXPECT_TRUE(keyLess(u"o"_s, u"œ"_s));
    EXPECT_TRUE(keyLess(u"œ"_s, u"p"_s));
    EXPECT_TRUE(termLess(u"échéance"_s, u"effet"_s)) << "accents fold before comparing";
    EXPECT_TRUE(termLess(u"Bilan"_s, u"bon"_s)) << "case folds before comparing";
    EXPECT_TRUE(termLess(u"bon"_s, u"bon de commande"_s));
}

// dictA sorts as achat, échéance, être en faillite, vente, and the third entry keeps the explicit
// key ê given by its pair. The first letters on the A side are a, e, ê and v. notes[2] holds the
// note of the third pair, whose id is also 2.
TEST(BuildContent, SortsLinksAndIndexes) {
    std::vector<TermPair> pairs = {{0, u"vente"_s, u"vendita"_s, {}, {}, {}, 1},
                                   {1, u"achat"_s, u"acquisto"_s, {}, {}, {}, 2},
                                   {2, u"échéance"_s, u"scadenza"_s, u"n"_s, {}, {}, 3},
                                   {3, u"être en faillite"_s, u"fallire"_s, {}, u"ê"_s, {}, 4}};
    std::vector<TermListIssue> issues;
    const BuiltContent c = buildContent(pairs, issues);
    ASSERT_TRUE(issues.empty());
    ASSERT_EQ(c.dictA.size(), 4u);
    EXPECT_EQ(c.dictA[0].term, u"achat"_s);
    EXPECT_EQ(c.dictA[1].term, u"échéance"_s);
    EXPECT_EQ(c.dictA[2].key, u"ê"_s);
    EXPECT_EQ(c.firstLettersA.size(), 4u);
    EXPECT_EQ(c.firstLettersB.size(), 4u); // a, f, s, v
    EXPECT_EQ(c.notes[2], u"n"_s);
    // Each entry's pair field indexes its partner in the other dictionary. The partner carries the
    // same id and points back to this index.
    for (size_t i = 0; i < c.dictA.size(); ++i) {
        const auto& partner = c.dictB[size_t(c.dictA[i].pair)];
        EXPECT_EQ(partner.id, c.dictA[i].id);
        EXPECT_EQ(size_t(partner.pair), i);
    }
}

// The French terms are zero-padded to three digits, so their sort order matches id order. The
// Italian terms are not padded, so termine 10 sorts before termine 2. Line numbers are one-based,
// as in a parsed file.
BuiltContent numberedContent(int count) {
    std::vector<TermPair> pairs;
    for (int i = 0; i < count; ++i)
        pairs.push_back(
            {i, u"terme %1"_s.arg(i, 3, 10, QLatin1Char('0')), u"termine %1"_s.arg(i), {}, {}, {}, i + 1});
    std::vector<TermListIssue> issues;
    return buildContent(pairs, issues);
}

// With 170 entries at eighty per routine, the writer emits three fill routines per dictionary,
// covering 0–79, 80–159 and 160–169. Part 3 therefore starts at 160 and holds the 10 remaining
// entries, counted by the lines that open an entry literal.
TEST(ContentWriter, WritesEightyEntriesARoutine) {
    const QString source =
        writeContentModule(numberedContent(170), QString(), QString(), u"fixture"_s, u"list.tsv"_s);
    EXPECT_TRUE(source.contains(u"void FillDictAPart3("_s));
    EXPECT_FALSE(source.contains(u"void FillDictAPart4("_s));
    EXPECT_TRUE(source.contains(u"fillEntries(DictB, 160, kDictBPart3);"_s));
    EXPECT_TRUE(source.startsWith(u"// Generated by glossary-compiler"_s));
    const qsizetype part3 = source.indexOf(u"constexpr EntryLiteral kDictAPart3[] = {"_s);
    const qsizetype part3End = source.indexOf(u"\n};\n"_s, part3);
    EXPECT_EQ(source.mid(part3, part3End - part3).count(u"\n    {u\""_s), 10);
}

struct SourceNameCase {
    const char* name;
    QString fileName;
};

class ContentWriterSourceName : public testing::TestWithParam<SourceNameCase> {};

// The term list's file name reaches the source only as one escaped literal: whatever it holds, it
// cannot close a comment or a literal, start a line, or splice lines.
TEST_P(ContentWriterSourceName, IsOneEscapedLiteral) {
    const QString source =
        writeContentModule(numberedContent(2), QString(), QString(), u"fixture"_s, GetParam().fileName);
    // Every piece of the literal holds printable ASCII other than quote, backslash and question mark,
    // or is one hex escape closing its piece.
    static const QRegularExpression line(
        uR"(^\[\[maybe_unused\]\] constexpr const char16_t\* kTermList = u"(?:[^"\\?\x00-\x1f\x{7f}-\x{ffff}]|\\x[0-9a-f]{4}" u")*";$)"_s,
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(source);
    ASSERT_TRUE(m.hasMatch()) << source.left(2000).toStdString();
    EXPECT_EQ(source.count(u"kTermList"_s), 2) << "named in the first line and defined once";
    // Once the matched line is removed, nothing of the name may remain. Each hostile case holds
    // the word evil, so any leak outside the literal is caught.
    QString rest = source;
    rest.remove(m.capturedStart(), m.capturedLength());
    EXPECT_FALSE(rest.contains(u"evil"_s)) << "nothing of the name outside its literal";
}

// The cases cover a quote that would end the literal, line breaks, a comment close with a trailing
// backslash, a trigraph, and characters beyond ASCII, including one outside the basic plane. The
// pattern requires all characters beyond ASCII to appear as four-digit hex escapes.
INSTANTIATE_TEST_SUITE_P(Names, ContentWriterSourceName,
                         testing::Values(SourceNameCase{"plain name", u"data/glossary.tsv"_s},
                                         SourceNameCase{"quote and code", u"a\"; int evil = 1; //.tsv"_s},
                                         SourceNameCase{"line break", u"a\nint evil;\n.tsv"_s},
                                         SourceNameCase{"comment close and backslash", u"*/ evil \\"_s},
                                         SourceNameCase{"trigraph", u"?\?/evil"_s},
                                         SourceNameCase{"accented and beyond",
                                                        u"gloss\u00e9\U0001F600.tsv"_s}),
                         [](const auto& info) { return caseName(info); });

TEST(CheckStore, NamesTheLineOfABrokenEntry) {
    std::vector<TermPair> pairs = {{0, u"vente"_s, u"vendita"_s, {}, {}, {}, 7},
                                   {1, u"achat"_s, u"acquisto"_s, {}, {}, {}, 9}};
    std::vector<TermListIssue> issues;
    const BuiltContent c = buildContent(pairs, issues);
    ASSERT_TRUE(issues.empty());
    GlossaryStore store;
    ProductConfig plain = fixtureConfig();
    plain.strContentKeyHex.clear();
    store.LoadGlossary(plain.contentKey(), *makeContentModule(c, QString(), QString()));
    std::swap(store.DictA[0], store.DictA[1]); // "vente" now stands before "achat"
    const auto found = checkStore(store, &c);
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const TermListIssue& i) { return i.line == 9; }));
    for (const TermListIssue& i : checkStore(store))
        EXPECT_EQ(i.line, 0) << "without the built content no line is known";
}

} // namespace
