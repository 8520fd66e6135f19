// What deciphered text leaves behind: after searches and listings whose rows are then dropped, the
// process's own writable memory (live and freed heap blocks alike) holds no term of the glossary.

#include "glossary/ContentModule.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/FullSearch.h"
#include "search/Listing.h"
#include "support/HeapScanner.h"
#include "text/TextOps.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using heapscan::sample;
using heapscan::TermScanner;

class HeapScan : public testing::Test {
protected:
    void SetUp() override {
        m_store.LoadGlossary(thisProduct().contentKey(), productContent());
        for (const TDictionaryTable* table : {&m_store.DictA, &m_store.DictB}) {
            for (const TDictionaryEntry& e : *table) {
                QString term = m_store.DecryptThis(e.LanguageA());
                m_scanner.add(term);
            }
        }
        ASSERT_GT(m_scanner.termCount(), 2000u);
    }

    GlossaryStore m_store;
    TermScanner m_scanner;
};

// The scan sees a term held in memory, and no longer sees it once the text is wiped.
TEST_F(HeapScan, FindsATermUntilItIsWiped) {
    std::vector<ResultRow> rows = FirstLetterRows(m_store, DisplayOrder::AB, QStringLiteral("b"), 2);
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(m_scanner.scan().empty()) << "the rows on show are in memory";
    WipeRows(rows);
    const std::set<size_t> found = m_scanner.scan();
    EXPECT_TRUE(found.empty()) << found.size() << " terms left:" << sample(m_scanner, found);
}

TEST_F(HeapScan, LeavesNoTermAfterSearchesAndClearedLists) {
    SearchOptions options;
    options.inLangB = true;
    for (const DisplayOrder order : {DisplayOrder::AB, DisplayOrder::BA}) {
        for (const bool accents : {false, true}) {
            options.ignoreAccents = accents;
            options.wholeWords = accents;
            FullSearchResult result =
                FullSearchRows(m_store, QStringLiteral("vente"), options, order, 2, 2000);
            EXPECT_FALSE(result.rows.empty());
            WipeRows(result.rows);
        }
        std::vector<ResultRow> all = AllRows(m_store, order, 2);
        EXPECT_GE(SearchCaptions(all, QStringLiteral("vent"), true), 0);
        WipeRows(all);
        for (const QString& letter : {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("s")}) {
            std::vector<ResultRow> rows = FirstLetterRows(m_store, order, letter, 2);
            WipeRows(rows);
        }
    }
    // Texts without match: near terms by their forms, by the terms they hold, by typing errors, and
    // none. Each step deciphers every entry and stems or measures its words.
    for (const QString& text :
         {QStringLiteral("commerçante"), QStringLiteral("la facture pro forma ci-jointe"),
          QStringLiteral("amortisement"), QStringLiteral("xyzzyq")}) {
        SearchRequest request;
        request.boxText = text;
        request.options.ignoreAccents = true;
        SearchOutcome outcome = SearchGlossary(m_store, request);
        EXPECT_EQ(outcome.kind, text == QStringLiteral("xyzzyq") ? SearchKind::None : SearchKind::NearTerms)
            << text.toStdString();
        WipeRows(outcome.rows);
        WipeText(outcome.searchedText);
    }
    // The search text stands in the search box, on screen: it may spell a term.
    std::set<size_t> found;
    for (size_t t : m_scanner.scan())
        if (m_scanner.term(t) != QStringLiteral("vente"))
            found.insert(t);
    EXPECT_TRUE(found.empty()) << found.size() << " of " << m_scanner.termCount()
                               << " distinct terms readable in memory:" << sample(m_scanner, found);
}

// The store's content key, decoded from its hex digits, is wiped when the store goes: the memory it
// stood in, read back through /proc/self/mem once the store is destroyed, no longer holds it.
TEST(HeapScanOfTheKey, TheStoreWipesItsContentKeyWhenDestroyed) {
    auto store = std::make_unique<GlossaryStore>();
    store->LoadGlossary(thisProduct().contentKey(), productContent());
    const qsizetype units = store->strContentKey.size();
    ASSERT_EQ(units, 10);
    const std::u16string key(reinterpret_cast<const char16_t*>(store->strContentKey.constData()),
                             size_t(units));
    const auto where = reinterpret_cast<std::uintptr_t>(store->strContentKey.constData());
    const auto readBack = [&] {
        std::u16string now(size_t(units), u'\0');
        const int fd = ::open("/proc/self/mem", O_RDONLY);
        const ssize_t got = fd < 0 ? -1 : ::pread(fd, now.data(), now.size() * 2, off_t(where));
        if (fd >= 0)
            ::close(fd);
        return got == ssize_t(now.size() * 2) ? now : std::u16string();
    };
    ASSERT_EQ(readBack(), key) << "the live store's key is read back";
    store.reset();
    EXPECT_NE(readBack(), key) << "the destroyed store left its key in memory";
}

} // namespace
