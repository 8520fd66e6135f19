// The product's own glossary: the counts, first-letter indexes and pair numbering it must have, and
// every invariant of loaded content, checked on the content module compiled into the program.

#include "contentbuild/TermList.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/FullSearch.h"
#include "support/LibraryDecipher.h"

#include <gtest/gtest.h>

#include <QFile>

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
        store->LoadGlossary(thisProduct().contentKey(), productContent());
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

TEST_F(ProductContent, EveryStoredTextDeciphersAsTheLibraryReadsIt) {
    const QString prefix = thisProduct().strPassPhrasePrefix;
    for (const auto* table : {&store->DictA, &store->DictB})
        for (const TDictionaryEntry& e : *table)
            ASSERT_EQ(store->DecryptThis(e.LanguageA()),
                      libraryDecrypt(e.LanguageA(), store->strContentKey, prefix))
                << e.LanguageA().toStdString();
    for (const QString& note : store->NotesList)
        ASSERT_EQ(store->DecryptThis(note), libraryDecrypt(note, store->strContentKey, prefix));
}

// The compiled module and the term list read, built and enciphered at run time fill the same store,
// text for text: whatever shape the generated source takes, the program loads the same content.
TEST_F(ProductContent, CompiledModuleLoadsTheSameStoreAsTheTermList) {
    QFile f(QStringLiteral(GLOSSARY_TERM_LIST));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ParsedTermList parsed = parseTermList(f.readAll());
    ASSERT_TRUE(parsed.issues.empty());
    std::vector<TermListIssue> issues;
    const BuiltContent built = buildContent(parsed.pairs, issues);
    ASSERT_TRUE(issues.empty());
    const auto module = makeContentModule(built, store->strContentKey, thisProduct().strPassPhrasePrefix);
    GlossaryStore fromList;
    fromList.LoadGlossary(thisProduct().contentKey(), *module);

    ASSERT_EQ(fromList.iNumbOfEntries, store->iNumbOfEntries);
    ASSERT_EQ(fromList.iNumbOfFLA, store->iNumbOfFLA);
    ASSERT_EQ(fromList.iNumbOfFLB, store->iNumbOfFLB);
    const auto sameEntries = [](const TDictionaryTable& a, const TDictionaryTable& b, const char* name) {
        ASSERT_EQ(a.size(), b.size()) << name;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].LanguageA(), b[i].LanguageA()) << name << " " << i;
            EXPECT_EQ(a[i].LanguageB(), b[i].LanguageB()) << name << " " << i;
            EXPECT_EQ(a[i].SortIndex(), b[i].SortIndex()) << name << " " << i;
            EXPECT_EQ(a[i].ID(), b[i].ID()) << name << " " << i;
        }
    };
    sameEntries(fromList.DictA, store->DictA, "DictA");
    sameEntries(fromList.DictB, store->DictB, "DictB");
    EXPECT_EQ(fromList.NotesList, store->NotesList);
    const auto sameRows = [](const TFirstLetterTable& a, const TFirstLetterTable& b, const char* name) {
        ASSERT_EQ(a.size(), b.size()) << name;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Letter(), b[i].Letter()) << name << " " << i;
            EXPECT_EQ(a[i].IndexPosition(), b[i].IndexPosition()) << name << " " << i;
        }
    };
    sameRows(fromList.FirstLettersA, store->FirstLettersA, "FirstLettersA");
    sameRows(fromList.FirstLettersB, store->FirstLettersB, "FirstLettersB");
}

// Look-ups as translators type or paste them, on the product's glossary: what kind of list they give
// and which row is selected for the first Down.
struct LookUp {
    const char* name;
    QString text;
    SearchKind kind;
    NearStep step;
    QString selected;
};

void PrintTo(const LookUp& c, std::ostream* os) {
    *os << c.name;
}

class TranslatorLookUp : public ProductContent, public testing::WithParamInterface<LookUp> {};

TEST_P(TranslatorLookUp, ListsAndSelects) {
    const LookUp& c = GetParam();
    SearchRequest request;
    request.boxText = c.text;
    request.options.ignoreAccents = true;
    const SearchOutcome o = SearchGlossary(*store, request);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.nearStep, c.step);
    ASSERT_GE(o.bestRow, 0);
    EXPECT_EQ(o.rows[size_t(o.bestRow)].caption.toStdString(), c.selected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TranslatorLookUp,
    testing::Values(LookUp{"the term among terms that hold it", u"taxe"_s, SearchKind::Matches,
                           NearStep::None, u"taxe"_s},
                    LookUp{"a hyphenated term typed with a space", u"main d'oeuvre"_s, SearchKind::Matches,
                           NearStep::None, u"main-d'œuvre"_s},
                    LookUp{"an abbreviation with its full stop", u"OPCVM."_s, SearchKind::Matches,
                           NearStep::None, u"OPCVM"_s},
                    LookUp{"a plural phrase", u"marges brutes"_s, SearchKind::NearTerms, NearStep::Forms,
                           u"marge brute"_s},
                    LookUp{"an Italian plural", u"quote di mercato"_s, SearchKind::NearTerms, NearStep::Forms,
                           u"part de marché"_s},
                    LookUp{"a pasted phrase", u"le taux d\u2019imposition applicable"_s,
                           SearchKind::NearTerms, NearStep::HeldTerms, u"taux d'imposition"_s},
                    LookUp{"a letter left out", u"affranchisement"_s, SearchKind::NearTerms, NearStep::Typos,
                           u"affranchissement"_s}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')))
                ch = '_';
        return n;
    });

} // namespace
