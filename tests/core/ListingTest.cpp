/*
 * Tests the listing functions that turn a loaded GlossaryStore into ResultRow lists.
 * FirstLetterRows lists one first-letter run and AllRows the whole table, in either display order.
 * FullSearchRows matches a text under SearchOptions, with a row limit and an optional progress
 * callback. SearchCaptions finds a prefix among listed captions. firstLetterText and
 * progressStepSize are the smaller helpers these build on. In A - B order the caption is the
 * language A term and subItem its translation; B - A order swaps them and follows DictB.
 * Table-driven cases use caseName for their test names.
 */
#include "search/Listing.h"
#include "glossary/GlossaryStore.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Loads the small fixture glossary before each test, as the store tests do.
class ListingTest : public testing::Test {
protected:
    void SetUp() override {
        content = fixtureContent(smallGlossary());
        store.LoadGlossary(fixtureConfig().contentKey(), *content);
    }
    // Reduces rows to their captions so whole listings compare as one QStringList.
    static QStringList captions(const std::vector<ResultRow>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.caption;
        return out;
    }
    std::unique_ptr<ContentModule> content;
    GlossaryStore store;
};

// The same run key lists the language A run from DictA in A - B order and the language B run from
// DictB in B - A order. Here "acquisto" is the second B - A row and carries "achat" as its
// subItem; it has the same id as the first A - B row because both come from one pair.
TEST_F(ListingTest, FirstLetterRunInEitherOrder) {
    const auto a = FirstLetterRows(store, DisplayOrder::AB, u"a"_s, 2);
    EXPECT_EQ(captions(a), (QStringList{u"achat"_s, u"acompte"_s, u"action (titre)"_s}));
    EXPECT_EQ(a[0].subItem, u"acquisto"_s);
    const auto b = FirstLetterRows(store, DisplayOrder::BA, u"a"_s, 2);
    EXPECT_EQ(captions(b), (QStringList{u"acconto"_s, u"acquisto"_s, u"azione"_s}));
    EXPECT_EQ(b[1].subItem, u"achat"_s);
    EXPECT_EQ(b[1].id, a[0].id) << "a pair keeps its identifier in either order";
}

// The "e" run also holds terms that begin with é or É, ends before the separate "ê" run, and the
// "z" run ends where the table ends.
TEST_F(ListingTest, RunEndsAtTheNextKeyAndAtTheTableEnd) {
    EXPECT_EQ(captions(FirstLetterRows(store, DisplayOrder::AB, u"e"_s, 2)),
              (QStringList{u"échéance"_s, u"École de commerce"_s, u"entrepôt"_s}));
    EXPECT_EQ(captions(FirstLetterRows(store, DisplayOrder::AB, u"ê"_s, 2)),
              QStringList{u"être en faillite"_s});
    EXPECT_EQ(captions(FirstLetterRows(store, DisplayOrder::AB, u"z"_s, 2)), QStringList{u"zone franche"_s});
}

// No run is keyed "w". The digit run exists only on the language A side. "É" is never a run key
// because accented initials fall in the plain letter's run. With 0 as its last argument
// GetFirstLetterIndexPos returns -1.
TEST_F(ListingTest, LettersWithoutARunListNothing) {
    EXPECT_TRUE(FirstLetterRows(store, DisplayOrder::AB, u"w"_s, 2).empty());
    EXPECT_TRUE(FirstLetterRows(store, DisplayOrder::BA, u"4"_s, 2).empty());
    EXPECT_TRUE(FirstLetterRows(store, DisplayOrder::AB, u"É"_s, 2).empty());
    EXPECT_EQ(FirstLetterRows(store, DisplayOrder::AB, u"4"_s, 2).size(), 1u);
    EXPECT_EQ(GetFirstLetterIndexPos(store, DisplayOrder::AB, u"a"_s, 0), -1) << "an index of no rows";
}

// With 1 as the last argument every listed row has an empty subItem; the other tests pass 2 and
// get translations.
TEST_F(ListingTest, SingleLanguageRowsHaveNoTranslation) {
    for (const auto& r : FirstLetterRows(store, DisplayOrder::AB, u"b"_s, 1))
        EXPECT_TRUE(r.subItem.isEmpty());
}

// One row per entry, in DictB order when the display order is B - A.
TEST_F(ListingTest, AllRowsFollowTheTable) {
    const auto rows = AllRows(store, DisplayOrder::BA, 2);
    ASSERT_EQ(rows.size(), smallGlossary().size());
    for (size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].id, store.DictB[k].ID());
}

// Spaces, including a no-break space, are trimmed. With the second argument true the letter is
// folded: ê and É become "e" and œ becomes "oe". With it false, "W" is lowered to "w" while "É" is
// returned as typed.
TEST(FirstLetterText, FoldsLowersAndTrims) {
    EXPECT_EQ(firstLetterText(u" ê"_s, true), u"e"_s);
    EXPECT_EQ(firstLetterText(u"œ"_s, true), u"oe"_s);
    EXPECT_EQ(firstLetterText(u"É"_s, true), u"e"_s);
    EXPECT_EQ(firstLetterText(u"É"_s, false), u"É"_s);
    EXPECT_EQ(firstLetterText(u"W"_s, false), u"w"_s);
    EXPECT_EQ(firstLetterText(u"\u00A0bilan"_s, false), u"bilan"_s) << "a typed no-break space is trimmed";
}

// One row of the full-search table; name labels the case in printed output and in the generated
// test name.
struct SearchCase {
    const char* name;
    QString text;
    SearchOptions options;
    DisplayOrder order;
    QStringList expected;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs each table case on the loaded small glossary of ListingTest.
class FullSearchTest : public ListingTest, public testing::WithParamInterface<SearchCase> {};

// Each case runs with a limit of 2000, far above the glossary size, so the limit must not be
// reached, and every match must carry its translation.
TEST_P(FullSearchTest, ListsMatchesInTableOrder) {
    const SearchCase& c = GetParam();
    const auto result = FullSearchRows(store, c.text, c.options, c.order, 2, 2000);
    EXPECT_EQ(captions(result.rows), c.expected);
    EXPECT_FALSE(result.limitReached);
    for (const auto& r : result.rows)
        EXPECT_FALSE(r.subItem.isEmpty());
}

// The arguments fill SearchOptions in its member order, the two language flags default to on, and
// the sixth flag is left false.
SearchOptions opts(bool whole, bool cs, bool acc, bool a = true, bool b = true) {
    return SearchOptions{whole, cs, acc, a, b, false};
}

// The cases show that, with whole words on, a hyphen is a word boundary, so "col" finds "haut-col"
// but not "École". Restricting to language B finds Italian words listed under their French
// captions. In B - A order, restricting to language A still searches French while showing Italian
// captions. Keeping accents makes "ecole" miss "École". A phrase never matches across the two
// fields. The typographic and modifier-letter apostrophes match the glossary's plain one, and a
// no-break space counts as a space, including when it is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Table, FullSearchTest,
    testing::Values(SearchCase{"substring inside words",
                               u"col"_s,
                               opts(false, false, true),
                               DisplayOrder::AB,
                               {u"col de cygne"_s, u"École de commerce"_s, u"haut-col"_s}},
                    SearchCase{"whole words stop at a hyphen",
                               u"col"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {u"col de cygne"_s, u"haut-col"_s}},
                    SearchCase{"whole words exclude longer words",
                               u"bon"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {u"bon de commande"_s}},
                    SearchCase{"only language B",
                               u"collo"_s,
                               opts(false, false, true, false, true),
                               DisplayOrder::AB,
                               {u"col de cygne"_s, u"haut-col"_s}},
                    SearchCase{"only language A finds no Italian word",
                               u"collo"_s,
                               opts(false, false, true, true, false),
                               DisplayOrder::AB,
                               {}},
                    SearchCase{"B - A order lists Italian captions in DictB order",
                               u"col"_s,
                               opts(false, false, true),
                               DisplayOrder::BA,
                               {u"collo alto"_s, u"collo d'oca"_s, u"scuola di commercio"_s}},
                    SearchCase{"language A only in B - A order still searches French",
                               u"comm"_s,
                               opts(false, false, true, true, false),
                               DisplayOrder::BA,
                               {u"buono d'ordine"_s, u"scuola di commercio"_s}},
                    SearchCase{"accents ignored",
                               u"ecole"_s,
                               opts(false, false, true),
                               DisplayOrder::AB,
                               {u"École de commerce"_s}},
                    SearchCase{"accents kept", u"ecole"_s, opts(false, false, false), DisplayOrder::AB, {}},
                    SearchCase{"case-sensitive",
                               u"École"_s,
                               opts(false, true, false),
                               DisplayOrder::AB,
                               {u"École de commerce"_s}},
                    SearchCase{"two words never span the two fields",
                               u"franche zona"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {}},
                    SearchCase{"two words next to each other",
                               u"zone franche"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {u"zone franche"_s}},
                    SearchCase{"typed typographic apostrophe finds the glossary's",
                               u"d\u2019ordine"_s,
                               opts(false, false, true),
                               DisplayOrder::AB,
                               {u"bon de commande"_s}},
                    SearchCase{"modifier letter apostrophe, whole words, B - A order",
                               u"collo d\u02BCoca"_s,
                               opts(true, false, true),
                               DisplayOrder::BA,
                               {u"collo d'oca"_s}},
                    SearchCase{"typed no-break space between words",
                               u"bon\u00A0de"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {u"bon de commande"_s}},
                    SearchCase{"trailing no-break space is trimmed as a space is",
                               u"col\u00A0"_s,
                               opts(true, false, true),
                               DisplayOrder::AB,
                               {u"col de cygne"_s, u"haut-col"_s}}),
    [](const auto& info) { return caseName(info); });

// With a limit of 3, "a" stops at exactly 3 rows and reports the limit. With a limit of 1, "4 P"
// also reports it even though only one row exists, so the flag is set once the row count reaches
// the limit.
TEST_F(ListingTest, LimitStopsAtTheLastAllowedRow) {
    const auto exact = FullSearchRows(store, u"a"_s, opts(false, false, true), DisplayOrder::AB, 2, 3);
    EXPECT_EQ(exact.rows.size(), 3u);
    EXPECT_TRUE(exact.limitReached);
    const auto all = FullSearchRows(store, u"4 P"_s, opts(false, false, true), DisplayOrder::AB, 2, 1);
    EXPECT_EQ(all.rows.size(), 1u);
    EXPECT_TRUE(all.limitReached) << "reaching the limit counts even when nothing more would match";
}

// A third string in a fixture pair becomes that entry's note. "aussi" appears only in a note, so
// it is found only once inNotes is set.
TEST_F(ListingTest, NotesAreSearchedOnlyWhenAsked) {
    auto withNotes =
        fixtureContent({{u"achat"_s, u"acquisto"_s, u"voir aussi vente"_s}, {u"vente"_s, u"vendita"_s}});
    GlossaryStore s;
    s.LoadGlossary(fixtureConfig().contentKey(), *withNotes);
    SearchOptions o = opts(false, false, true);
    EXPECT_EQ(FullSearchRows(s, u"aussi"_s, o, DisplayOrder::AB, 2, 10).rows.size(), 0u);
    o.inNotes = true;
    EXPECT_EQ(FullSearchRows(s, u"aussi"_s, o, DisplayOrder::AB, 2, 10).rows.size(), 1u);
}

// The step is the entry count divided by 100, rounded to nearest with halves to even: 1348 gives
// 13.48, hence 13; 1350 gives 13.5, hence 14; 1250 gives 12.5, hence 12. The small glossary rounds
// to a step of 0, and the callback then runs once for every entry even when nothing matches.
TEST_F(ListingTest, ProgressStepsEveryHundredth) {
    EXPECT_EQ(progressStepSize(1348), 13);
    EXPECT_EQ(progressStepSize(1350), 14) << "halves go to the even neighbour";
    EXPECT_EQ(progressStepSize(1250), 12);
    int calls = 0;
    FullSearchRows(store, u"xyz"_s, opts(false, false, true), DisplayOrder::AB, 2, 10, [&] { ++calls; });
    EXPECT_EQ(calls, int(smallGlossary().size())) << "a step of 0 advances on every entry";
}

// One case for SearchCaptions: captions to list, the text typed, whether accents are folded, and
// the expected row or -1.
struct RowCase {
    const char* name;
    QStringList captions;
    QString find;
    bool ignoreAccents;
    int row;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchCaptionsTest : public testing::TestWithParam<RowCase> {};

// Builds rows that share a subItem and id 0, so only the caption can decide the row.
TEST_P(SearchCaptionsTest, FindsFirstRowBeginningWithText) {
    const RowCase& c = GetParam();
    std::vector<ResultRow> rows;
    for (const QString& caption : c.captions)
        rows.push_back({caption, u"sub"_s, 0});
    EXPECT_EQ(SearchCaptions(rows, c.find, c.ignoreAccents), c.row);
}

// An empty key selects row 0. Without folding, the accented initial must match as typed, so "éc"
// misses "École" while "Éc" finds it. With folding, the caption is folded, so "éc" and "ec" find
// it but a capital "Éc" never does. The subItem is never searched. A typographic apostrophe and a
// no-break space match the caption's plain ones, and a trailing no-break space is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchCaptionsTest,
    testing::Values(RowCase{"plain prefix", {u"bilan"_s, u"bon"_s, u"bourse"_s}, u"bo"_s, false, 1},
                    RowCase{"no match", {u"bilan"_s}, u"bo"_s, false, -1},
                    RowCase{"empty key selects row 0", {u"bilan"_s, u"bon"_s}, QString(), false, 0},
                    RowCase{"small accent does not match capital", {u"École"_s}, u"éc"_s, false, -1},
                    RowCase{"capital accent matches as typed", {u"École"_s}, u"Éc"_s, false, 0},
                    RowCase{"folded key matches folded caption", {u"École"_s}, u"éc"_s, true, 0},
                    RowCase{"plain key matches folded caption", {u"École"_s}, u"ec"_s, true, 0},
                    RowCase{"capital key never matches when folding", {u"École"_s}, u"Éc"_s, true, -1},
                    RowCase{"only the caption is searched", {u"achat"_s}, u"acq"_s, false, -1},
                    RowCase{"typed apostrophe", {u"bilan"_s, u"d'acompte"_s}, u"d\u2019a"_s, false, 1},
                    RowCase{"typed no-break space", {u"bon"_s, u"bon de"_s}, u"bon\u00A0d"_s, true, 1},
                    RowCase{"trailing no-break space trimmed", {u"bon"_s}, u"bo\u00A0"_s, false, 0}),
    [](const auto& info) { return caseName(info); });

} // namespace
