// The product's own glossary: the counts, first-letter indexes and pair numbering it must have, and
// every invariant of loaded content, checked on the content module compiled into the program.

#include "glossary/GlossaryStore.h"
#include "glossary/TermList.h"
#include "product/ProductConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    const char16_t* letter;
    qint32 position;
};

const Row kFirstLettersA[] = {
    {u"4", 0},    {u"a", 1},    {u"b", 123},  {u"c", 189},  {u"d", 343}, {u"e", 407},  {u"ê", 487},
    {u"f", 492},  {u"g", 563},  {u"h", 620},  {u"i", 659},  {u"j", 677}, {u"k", 688},  {u"l", 691},
    {u"m", 721},  {u"n", 795},  {u"o", 846},  {u"œ", 864},  {u"p", 865}, {u"q", 1023}, {u"r", 1028},
    {u"s", 1111}, {u"t", 1238}, {u"u", 1299}, {u"v", 1305}, {u"z", 1344}};
const Row kFirstLettersB[] = {{u"a", 0},    {u"b", 145},  {u"c", 207}, {u"d", 337},  {u"e", 377},
                              {u"f", 408},  {u"g", 491},  {u"h", 546}, {u"i", 548},  {u"j", 589},
                              {u"k", 591},  {u"l", 593},  {u"m", 626}, {u"n", 705},  {u"o", 754},
                              {u"p", 780},  {u"q", 939},  {u"r", 948}, {u"s", 1026}, {u"t", 1226},
                              {u"u", 1287}, {u"v", 1296}, {u"z", 1336}};

class ProductContent : public testing::Test {
protected:
    static void SetUpTestSuite() {
        store = new GlossaryStore;
        store->LoadGlossary(thisProduct(), productContent());
    }
    static void TearDownTestSuite() {
        delete store;
        store = nullptr;
    }
    static GlossaryStore* store;
};
GlossaryStore* ProductContent::store = nullptr;

TEST_F(ProductContent, Sizes) {
    EXPECT_EQ(store->iNumbOfEntries, 1348);
    EXPECT_EQ(store->iNumbOfFLA, 26);
    EXPECT_EQ(store->iNumbOfFLB, 23);
    EXPECT_EQ(store->strContentKey.size(), 10);
}

TEST_F(ProductContent, FirstLetterIndexesAreTheProductsOwn) {
    ASSERT_EQ(store->FirstLettersA.size(), std::size(kFirstLettersA));
    for (size_t r = 0; r < std::size(kFirstLettersA); ++r) {
        EXPECT_EQ(store->FirstLettersA[r].Letter(), QString::fromUtf16(kFirstLettersA[r].letter))
            << "row " << r;
        EXPECT_EQ(store->FirstLettersA[r].IndexPosition(), kFirstLettersA[r].position) << "row " << r;
    }
    ASSERT_EQ(store->FirstLettersB.size(), std::size(kFirstLettersB));
    for (size_t r = 0; r < std::size(kFirstLettersB); ++r) {
        EXPECT_EQ(store->FirstLettersB[r].Letter(), QString::fromUtf16(kFirstLettersB[r].letter))
            << "row " << r;
        EXPECT_EQ(store->FirstLettersB[r].IndexPosition(), kFirstLettersB[r].position) << "row " << r;
    }
}

TEST_F(ProductContent, EveryInvariantHolds) {
    for (const auto& issue : checkStore(*store))
        ADD_FAILURE() << issue.message.toStdString();
}

TEST_F(ProductContent, PairNumberingFollowsTheIndexSaveFourPlaces) {
    std::vector<qint32> expected(1348);
    for (qint32 i = 0; i < 1348; ++i)
        expected[size_t(i)] = i;
    std::swap(expected[158], expected[159]);
    std::swap(expected[345], expected[346]);
    for (qint32 i = 477; i <= 486; ++i)
        expected[size_t(i)] = i + 5;
    for (qint32 i = 487; i <= 491; ++i)
        expected[size_t(i)] = i - 10;
    for (qint32 i = 849; i <= 863; ++i)
        expected[size_t(i)] = i + 1;
    expected[864] = 849;
    for (qint32 i = 0; i < 1348; ++i)
        EXPECT_EQ(store->DictA[size_t(i)].ID(), expected[size_t(i)]) << "index " << i;
    for (const TDictionaryEntry& b : store->DictB)
        EXPECT_EQ(b.ID(), store->DictA[size_t(b.LanguageB())].ID());
}

TEST_F(ProductContent, TermsAndNotes) {
    for (const QString& note : store->NotesList)
        EXPECT_TRUE(note.isEmpty());
    struct Side {
        const TDictionaryTable& table;
        int maxLength;
    };
    for (const Side& s : {Side{store->DictA, 54}, Side{store->DictB, 59}}) {
        for (const TDictionaryEntry& e : s.table) {
            EXPECT_EQ(e.LanguageA().size() % 4, 0);
            const QString term = store->DecryptThis(e.LanguageA());
            EXPECT_GE(term.size(), 3) << term.toStdString();
            EXPECT_LE(term.size(), s.maxLength) << term.toStdString();
            EXPECT_EQ(term, term.trimmed());
        }
    }
    EXPECT_EQ(store->DictA[0].SortIndex(), u"4"_s);
    EXPECT_EQ(store->DictA[864].SortIndex(), u"œ"_s);
}

TEST(ProductContentSource, SeventeenRoutinesPerLanguageOfEightyEntries) {
    QFile f(QStringLiteral(GLOSSARY_CONTENT_SOURCE));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(f.readAll());
    for (const QString& table : {u"DictA"_s, u"DictB"_s}) {
        for (int k = 1; k <= 17; ++k) {
            const qsizetype start = source.indexOf(u"void Fill%1Part%2("_s.arg(table).arg(k));
            ASSERT_GE(start, 0) << "part " << k;
            const qsizetype end = source.indexOf(u"\n}\n"_s, start);
            const qsizetype entries = source.mid(start, end - start).count(u" = entry("_s);
            EXPECT_EQ(entries, k == 17 ? 68 : 80) << table.toStdString() << " part " << k;
        }
        EXPECT_LT(source.indexOf(u"void Fill%1Part18("_s.arg(table)), 0);
    }
}

} // namespace
