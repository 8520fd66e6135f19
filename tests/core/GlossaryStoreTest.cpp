/*
 * Tests that loading fixture content into a GlossaryStore decodes the content key, builds the two
 * entry tables DictA and DictB so that each entry's partner points back to it, and groups DictA
 * into first-letter runs. checkStore is the shared invariant checker: the fixture tests expect it
 * to report nothing for freshly loaded content, and a standalone test expects it to report
 * something once an entry is changed by hand. LoadedFixture loads the small fixture glossary anew
 * for each test, while the standalone tests build their own content and config.
 */
#include "glossary/GlossaryStore.h"
#include "contentbuild/TermList.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Loads the small fixture glossary before each test; the content module is held as a member so it
// lives as long as the store for the whole test.
class LoadedFixture : public testing::Test {
protected:
    void SetUp() override {
        content = fixtureContent(smallGlossary());
        store.LoadGlossary(fixtureConfig().contentKey(), *content);
    }
    std::unique_ptr<ContentModule> content;
    GlossaryStore store;
};

TEST_F(LoadedFixture, DecodesTheContentKey) {
    // Checks only the decoded key's length and its first character.
    EXPECT_EQ(store.strContentKey.size(), 10);
    EXPECT_EQ(store.strContentKey.at(0), QChar(0x01));
}

TEST_F(LoadedFixture, EveryInvariantHolds) {
    const auto issues = checkStore(store);
    for (const auto& i : issues)
        ADD_FAILURE() << i.message.toStdString();
}

TEST_F(LoadedFixture, PairingIsMutualFromEitherTable) {
    // For every entry, the DictB index named by a DictA entry's LanguageB() must name that DictA
    // index again, and both entries must carry the same ID.
    for (qint32 i = 0; i < store.iNumbOfEntries; ++i) {
        const TDictionaryEntry& a = store.DictA[size_t(i)];
        const TDictionaryEntry& b = store.DictB[size_t(a.LanguageB())];
        EXPECT_EQ(b.LanguageB(), i);
        EXPECT_EQ(b.ID(), a.ID());
    }
}

// The first run is keyed by the digit "4" and starts at DictA index 0. Joining every run key gives
// the runs in glossary order, with ê and œ keyed apart from e and o.
TEST_F(LoadedFixture, DigitAndAccentedKeysHaveTheirOwnRuns) {
    ASSERT_GE(store.FirstLettersA.size(), 2u);
    EXPECT_EQ(store.FirstLettersA[0].Letter(), u"4"_s);
    EXPECT_EQ(store.FirstLettersA[0].IndexPosition(), 0);
    EXPECT_EQ(store.DecryptThis(store.DictA[0].LanguageA()), u"4 P du marketing"_s);
    QStringList keys;
    for (const auto& r : store.FirstLettersA)
        keys << r.Letter();
    EXPECT_EQ(keys.join(QString()), u"4abceêfhoœstz"_s) << "runs in glossary order, ê after e, œ after o";
}

TEST(GlossaryStore, PlainContentNeedsNoKey) {
    ProductConfig config = fixtureConfig();
    // With the hex key cleared the config yields an empty content key, and the content is built
    // with its plain flag set. The escaped "#13#10" in a term comes back from DecryptThis as CR
    // LF, while a note that already holds CR LF keeps it; NotesList is indexed like the entries,
    // so index 1 is the second pair's note.
    config.strContentKeyHex.clear();
    auto content =
        fixtureContent({{u"a#13#10b"_s, u"xyz"_s}, {u"note"_s, u"nota"_s, u"riga 1\r\nriga 2"_s}}, true);
    GlossaryStore store;
    store.LoadGlossary(config.contentKey(), *content);
    EXPECT_TRUE(store.strContentKey.isEmpty());
    EXPECT_EQ(store.DecryptThis(store.DictA[0].LanguageA()), u"a\r\nb"_s);
    EXPECT_EQ(store.DecryptThis(store.NotesList[1]), u"riga 1\r\nriga 2"_s);
}

TEST(GlossaryStore, CheckerFindsBrokenContent) {
    auto content = fixtureContent(smallGlossary());
    GlossaryStore store;
    store.LoadGlossary(fixtureConfig().contentKey(), *content);

    // Each broken store is loaded separately from the same content, so each kind of damage is
    // checked on its own.
    GlossaryStore broken;
    broken.LoadGlossary(fixtureConfig().contentKey(), *content);
    TDictionaryEntry e = broken.DictA[1];
    TDictionaryEntry moved;
    // A copy of entry 1 that keeps its text, partner and ID but takes the key "z", which sits
    // between other runs.
    moved.SetValues(e.LanguageA(), e.LanguageB(), u"z"_s, e.ID());
    broken.DictA[1] = moved; // a key that breaks its run
    EXPECT_FALSE(checkStore(broken).empty());

    GlossaryStore swapped;
    swapped.LoadGlossary(fixtureConfig().contentKey(), *content);
    // Swapping two DictA entries leaves their DictB partners pointing at the old indexes.
    std::swap(swapped.DictA[1], swapped.DictA[2]); // partners no longer point back
    EXPECT_FALSE(checkStore(swapped).empty());
}

} // namespace
