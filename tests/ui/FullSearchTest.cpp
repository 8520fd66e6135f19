#include "WindowFixture.h"

#include "ui/ResultsView.h"
#include "ui/platform/SkinControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

using FullSearchTest = WindowTest;

struct SearchCase {
    const char* name;
    const char* text;
    bool wholeWords;
    bool caseSensitive;
    bool ignoreAccents;
    bool langA;
    bool langB;
    bool orderBA;
    QStringList captions;
    QStringList subItems;
};

class FullSearchOptionsTest : public WindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FullSearchOptionsTest, ListsTheMatchesWithTheirCount) {
    const SearchCase& c = GetParam();
    open();
    if (c.wholeWords)
        clickButton(w->chkWholeWordsOnly);
    if (c.caseSensitive)
        clickButton(w->chkCaseSensitive);
    if (!c.ignoreAccents)
        clickButton(w->chkIgnoreAccents);
    if (!c.langA)
        clickButton(w->chkSearchInLang1);
    if (!c.langB)
        clickButton(w->chkSearchInLang2);
    if (c.orderBA)
        clickButton(w->rbDisplayOrder2);
    type(QString::fromUtf8(c.text));
    clickSearch();

    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(subItems(), c.subItems);
    EXPECT_EQ(columnCount(), 2);
    const qsizetype n = c.captions.size();
    EXPECT_EQ(countLabel(), QString::number(n) + (n == 1 ? QStringLiteral(" corréspondance")
                                                         : QStringLiteral(" corréspondances")));
    EXPECT_EQ(selectedRow(), n > 0 ? 0 : -1);
    // Each listed row's pair identifier is recorded at the row's index, the rest stays 0.
    const std::vector<qint32>& ids = w->store().ResultIDs;
    ASSERT_EQ(ids.size(), smallGlossary().size());
    for (qsizetype r = 0; r < n; ++r) {
        const FixturePair& pair = smallGlossary()[size_t(ids[size_t(r)])];
        EXPECT_EQ(c.orderBA ? pair.termB : pair.termA, c.captions[r]);
    }
    for (size_t r = size_t(n); r < ids.size(); ++r)
        EXPECT_EQ(ids[r], 0);
    // The focus is back in the search box, the caret after the text, nothing selected.
    EXPECT_TRUE(w->EditSearch->hasFocus());
    EXPECT_FALSE(w->EditSearch->hasSelectedText());
    EXPECT_EQ(w->EditSearch->cursorPosition(), w->EditSearch->text().size());
    EXPECT_TRUE(w->btnSearch1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Options, FullSearchOptionsTest,
    ::testing::Values(
        SearchCase{"substring_in_either_language",
                   "col",
                   false,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"col de cygne", "École de commerce", "haut-col"},
                   {"collo d'oca", "scuola di commercio", "collo alto"}},
        SearchCase{"inside_words_without_whole_words",
                   "oci",
                   false,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"œuvres sociales", "société anonyme"},
                   {"opere sociali", "società per azioni"}},
        SearchCase{
            "whole_words_do_not_match_inside_words", "oci", true, false, true, true, true, false, {}, {}},
        SearchCase{"whole_words_match_across_a_hyphen",
                   "haut col",
                   true,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"haut-col"},
                   {"collo alto"}},
        SearchCase{"case_insensitive_one_match",
                   "eco",
                   false,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"École de commerce"},
                   {"scuola di commercio"}},
        SearchCase{
            "case_sensitive_keeps_capitals_apart", "eco", false, true, true, true, true, false, {}, {}},
        SearchCase{"case_sensitive_capital_with_accents_ignored",
                   "Eco",
                   false,
                   true,
                   true,
                   true,
                   true,
                   false,
                   {"École de commerce"},
                   {"scuola di commercio"}},
        SearchCase{"accents_ignored_fold_both_sides",
                   "che",
                   false,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"échéance", "zone franche"},
                   {"scadenza", "zona franca"}},
        SearchCase{
            "accents_kept", "che", false, false, false, true, true, false, {"zone franche"}, {"zona franca"}},
        SearchCase{"only_language_b",
                   "collo",
                   false,
                   false,
                   true,
                   false,
                   true,
                   false,
                   {"col de cygne", "haut-col"},
                   {"collo d'oca", "collo alto"}},
        SearchCase{"only_language_a", "collo", false, false, true, true, false, false, {}, {}},
        SearchCase{"no_match", "xyz", false, false, true, true, true, false, {}, {}},
        SearchCase{"b_a_order_lists_language_b_first",
                   "col",
                   false,
                   false,
                   true,
                   true,
                   true,
                   true,
                   {"collo alto", "collo d'oca", "scuola di commercio"},
                   {"haut-col", "col de cygne", "École de commerce"}},
        SearchCase{
            "b_a_order_searching_only_language_a", "acq", false, false, true, true, false, true, {}, {}},
        SearchCase{"b_a_order_searching_only_language_b",
                   "acq",
                   false,
                   false,
                   true,
                   false,
                   true,
                   true,
                   {"acquisto"},
                   {"achat"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullSearchTest, EnterSearchesFromTheSearchBox) {
    open();
    type("bilan");
    QTest::keyClick(w->EditSearch, Qt::Key_Return);
    EXPECT_EQ(captions(), QStringList({"bilan"}));
    EXPECT_EQ(countLabel(), "1 corréspondance");
}

struct ShortCase {
    const char* name;
    const char* text;
    bool interfaceB;
};

class TooShortTest : public WindowTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(TooShortTest, ShowsTheMessageAndChangesNothing) {
    const ShortCase& c = GetParam();
    open();
    if (c.interfaceB)
        clickButton(w->rbIntLang2);
    w->EditSearch->setText(QString::fromUtf8(c.text));
    const QStringList before = captions();
    ModalCloser closer;
    clickSearch();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0],
              c.interfaceB ? QStringLiteral("Il testo di ricerca minimo è 3 caratteri.")
                           : QStringLiteral("Le texte à rechercher doit être au moins 3 caractères."));
    EXPECT_EQ(closer.titles[0],
              c.interfaceB ? w->config().strProductTitle_IntB : w->config().strProductTitle_IntA);
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(countLabel(), "");
    EXPECT_TRUE(w->btnSearch1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Texts, TooShortTest,
                         ::testing::Values(ShortCase{"two_letters", "ab", false},
                                           ShortCase{"two_letters_between_blanks", "  ab  ", false},
                                           ShortCase{"empty", "", false},
                                           ShortCase{"two_letters_interface_b", "ab", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    int maxResults;
    bool interfaceB;
    QStringList captions;
};

class ResultLimitTest : public WindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ResultLimitTest, ReachingTheLimitShowsTheMessageAndListsTheFirstMatches) {
    const LimitCase& c = GetParam();
    ProductConfig config = fixtureConfig();
    config.iMaxResults = c.maxResults;
    open(config);
    if (c.interfaceB)
        clickButton(w->rbIntLang2);
    type("col");
    ModalCloser closer;
    clickSearch();
    ASSERT_EQ(closer.texts.size(), 1);
    const QString n = QString::number(c.maxResults);
    EXPECT_EQ(closer.texts[0],
              c.interfaceB ? "Troppe concordanze. Solo le prime " + n + " saranno mostrate."
                           : "Trop de corréspondances. Seul les premières " + n + " seront affichées.");
    EXPECT_EQ(closer.titles[0], w->windowTitle());
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(countLabel().section(QLatin1Char(' '), 0, 0), n);
    EXPECT_EQ(selectedRow(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ResultLimitTest,
    ::testing::Values(
        LimitCase{"exactly_the_limit", 3, false, {"col de cygne", "École de commerce", "haut-col"}},
        LimitCase{"more_than_the_limit", 2, false, {"col de cygne", "École de commerce"}},
        LimitCase{"more_than_the_limit_interface_b", 1, true, {"col de cygne"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullSearchTest, WithoutMatchTheListStaysEmptyWithItsColumns) {
    open();
    type("xyz");
    clickSearch();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(columnCount(), 2);
    EXPECT_EQ(countLabel(), "0 corréspondances");
    EXPECT_FALSE(w->blnAllDataShown);
}

TEST_F(FullSearchTest, WholeListModeWithoutMatchListsEverythingWithTheNoMatchLabel) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    type("  xyz ");
    clickSearch();
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    EXPECT_EQ(countLabel(), "Aucune corréspondance pour \"xyz\"");
    EXPECT_TRUE(w->blnAllDataShown);
    type("col");
    EXPECT_EQ(countLabel(), "");
}

TEST_F(FullSearchTest, OptionClicksEmptyTheCountLabel) {
    open();
    for (SkinCheckBox* box : {w->chkWholeWordsOnly, w->chkCaseSensitive, w->chkIgnoreAccents,
                              w->chkSearchInLang1, w->chkSearchInLang2}) {
        w->EditSearch->setText("col");
        clickSearch();
        ASSERT_FALSE(countLabel().isEmpty());
        clickButton(box);
        EXPECT_EQ(countLabel(), "") << box->objectName().toStdString();
    }
}

TEST_F(FullSearchTest, AtLeastOneLanguageIsAlwaysSearched) {
    open();
    clickButton(w->chkSearchInLang1);
    EXPECT_FALSE(w->chkSearchInLang1->isChecked());
    clickButton(w->chkSearchInLang2);
    EXPECT_FALSE(w->chkSearchInLang2->isChecked());
    EXPECT_TRUE(w->chkSearchInLang1->isChecked()) << "unticking the last language ticks the other";
    clickButton(w->chkSearchInLang1);
    EXPECT_TRUE(w->chkSearchInLang2->isChecked());
}

} // namespace
