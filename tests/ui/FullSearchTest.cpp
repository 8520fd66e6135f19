#include "WindowFixture.h"

#include "ui/panes/ResultsView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

using FullSearchTest = WindowTest;

// The options a row leaves out are those of a fresh window: accents ignored, both languages searched,
// A - B order.
struct SearchCase {
    const char* name;
    const char* text;
    bool wholeWords = false;
    bool caseSensitive = false;
    bool ignoreAccents = true;
    bool langA = true;
    bool langB = true;
    bool orderBA = false;
    QStringList captions = {};
    QStringList subItems = {};
};

class FullSearchOptionsTest : public WindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FullSearchOptionsTest, ListsTheMatchesWithTheirCount) {
    const SearchCase& c = GetParam();
    open();
    if (c.wholeWords)
        clickButton(control<QCheckBox>("chkWholeWordsOnly"));
    if (c.caseSensitive)
        clickButton(control<QCheckBox>("chkCaseSensitive"));
    if (!c.ignoreAccents)
        clickButton(control<QCheckBox>("chkIgnoreAccents"));
    if (!c.langA)
        clickButton(control<QCheckBox>("chkSearchInLang1"));
    if (!c.langB)
        clickButton(control<QCheckBox>("chkSearchInLang2"));
    if (c.orderBA)
        clickButton(control<QRadioButton>("rbDisplayOrder2"));
    type(QString::fromUtf8(c.text));
    clickSearch();

    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(subItems(), c.subItems);
    EXPECT_EQ(columnCount(), 2);
    const qsizetype n = c.captions.size();
    EXPECT_EQ(countLabel(), QString::number(n) + (n == 1 ? QStringLiteral(" correspondance")
                                                         : QStringLiteral(" correspondances")));
    EXPECT_EQ(selectedRow(), n > 0 ? 0 : -1);
    // Each listed row records the pair it shows.
    const std::vector<qint32> ids = rowPairIds();
    ASSERT_EQ(ids.size(), size_t(n));
    for (qsizetype r = 0; r < n; ++r) {
        const FixturePair& pair = smallGlossary()[size_t(ids[size_t(r)])];
        EXPECT_EQ(c.orderBA ? pair.termB : pair.termA, c.captions[r]);
    }
    // The focus is back in the search box, the caret after the text, nothing selected.
    EXPECT_TRUE(control<QLineEdit>("EditSearch")->hasFocus());
    EXPECT_FALSE(control<QLineEdit>("EditSearch")->hasSelectedText());
    EXPECT_EQ(control<QLineEdit>("EditSearch")->cursorPosition(),
              control<QLineEdit>("EditSearch")->text().size());
    EXPECT_TRUE(control<QPushButton>("btnSearch1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Options, FullSearchOptionsTest,
    ::testing::Values(
        SearchCase{.name = "substring_in_either_language",
                   .text = "col",
                   .captions = {"col de cygne", "École de commerce", "haut-col"},
                   .subItems = {"collo d'oca", "scuola di commercio", "collo alto"}},
        SearchCase{.name = "inside_words_without_whole_words",
                   .text = "oci",
                   .captions = {"œuvres sociales", "société anonyme"},
                   .subItems = {"opere sociali", "società per azioni"}},
        SearchCase{.name = "whole_words_do_not_match_inside_words", .text = "oci", .wholeWords = true},
        SearchCase{.name = "whole_words_match_across_a_hyphen",
                   .text = "haut col",
                   .wholeWords = true,
                   .captions = {"haut-col"},
                   .subItems = {"collo alto"}},
        SearchCase{.name = "case_insensitive_one_match",
                   .text = "eco",
                   .captions = {"École de commerce"},
                   .subItems = {"scuola di commercio"}},
        SearchCase{.name = "case_sensitive_keeps_capitals_apart", .text = "eco", .caseSensitive = true},
        SearchCase{.name = "case_sensitive_capital_with_accents_ignored",
                   .text = "Eco",
                   .caseSensitive = true,
                   .captions = {"École de commerce"},
                   .subItems = {"scuola di commercio"}},
        SearchCase{.name = "accents_ignored_fold_both_sides",
                   .text = "che",
                   .captions = {"échéance", "zone franche"},
                   .subItems = {"scadenza", "zona franca"}},
        SearchCase{.name = "accents_kept",
                   .text = "che",
                   .ignoreAccents = false,
                   .captions = {"zone franche"},
                   .subItems = {"zona franca"}},
        SearchCase{.name = "only_language_b",
                   .text = "collo",
                   .langA = false,
                   .captions = {"col de cygne", "haut-col"},
                   .subItems = {"collo d'oca", "collo alto"}},
        SearchCase{.name = "only_language_a", .text = "collo", .langB = false},
        SearchCase{.name = "no_match", .text = "xyz"},
        SearchCase{.name = "b_a_order_lists_language_b_first",
                   .text = "col",
                   .orderBA = true,
                   .captions = {"collo alto", "collo d'oca", "scuola di commercio"},
                   .subItems = {"haut-col", "col de cygne", "École de commerce"}},
        SearchCase{
            .name = "b_a_order_searching_only_language_a", .text = "acq", .langB = false, .orderBA = true},
        SearchCase{.name = "b_a_order_searching_only_language_b",
                   .text = "acq",
                   .langA = false,
                   .orderBA = true,
                   .captions = {"acquisto"},
                   .subItems = {"achat"}}),
    [](const auto& info) { return caseName(info); });

// "nota" is the translation of "remarque", the last of the four rows it lists; the row search that
// typing starts would pick "nota bene", the first caption beginning with it.
const std::vector<FixturePair>& notaGlossary() {
    static const std::vector<FixturePair> pairs = {{"annotation", "annotazione"},
                                                   {"nota bene", "nota bene"},
                                                   {"note de débit", "nota di addebito"},
                                                   {"remarque", "nota"}};
    return pairs;
}

TEST_F(FullSearchTest, TheBestRowIsSelectedWhateverTheTypingPace) {
    for (const bool rowSearchFirst : {false, true}) {
        SCOPED_TRACE(rowSearchFirst ? "the row search ran before Enter" : "Enter before the row search");
        open(fixtureConfig(), notaGlossary());
        auto* timer = control<QTimer>("timerListViewSearch");
        timer->setInterval(150);
        type("nota");
        if (rowSearchFirst) {
            ASSERT_TRUE(waitUntil([&] { return !timer->isActive(); }));
            ASSERT_EQ(selectedCaption(), "nota bene");
        } else {
            ASSERT_TRUE(timer->isActive()) << "the row search is still due when Enter is pressed";
        }
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !timer->isActive(); }));
        QTest::qWait(20);
        EXPECT_EQ(captions(), QStringList({"annotation", "nota bene", "note de débit", "remarque"}));
        EXPECT_EQ(selectedCaption(), "remarque");
        EXPECT_EQ(countLabel(), "4 correspondances") << "Enter still says the count";
        // The first Down goes into the list on the selected row, which a screen reader then reads.
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
        EXPECT_TRUE(control<ResultsView>("lvResults")->hasFocus());
        EXPECT_EQ(selectedCaption(), "remarque");
        EXPECT_EQ(control<ResultsView>("lvResults")->currentIndex().row(), 3);
    }
}

TEST_F(FullSearchTest, ATextWithoutMatchListsItsNearTermsAsRowsLikeAnyOther) {
    open();
    type("bilans");
    clickSearch();
    EXPECT_EQ(captions(), QStringList({"bilan"}));
    EXPECT_EQ(subItems(), QStringList({"bilancio"}));
    EXPECT_EQ(selectedCaption(), "bilan");
    EXPECT_EQ(countLabel(), "Aucune correspondance pour \"bilans\" ; 1 terme proche");
    EXPECT_FALSE(allDataShown());
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(countLabel(), "Nessuna concordanza per \"bilans\"; 1 termine simile");
    // The display order searches again, as after matches.
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions(), QStringList({"bilancio"}));
    EXPECT_EQ(countLabel(), "Nessuna concordanza per \"bilans\"; 1 termine simile");
    // The row is copied as a matching row is.
    control<ResultsView>("lvResults")->setFocus();
    QTest::keyClick(control<ResultsView>("lvResults"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bilancio");
    // Typing again forgets the search, as after matches.
    type("x");
    EXPECT_EQ(countLabel(), "");
}

TEST_F(FullSearchTest, EnterSearchesFromTheSearchBox) {
    open();
    type("bilan");
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Return);
    EXPECT_EQ(captions(), QStringList({"bilan"}));
    EXPECT_EQ(countLabel(), "1 correspondance");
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
        clickButton(control<QRadioButton>("rbIntLang2"));
    control<QLineEdit>("EditSearch")->setText(QString::fromUtf8(c.text));
    const QStringList before = captions();
    ModalCloser closer;
    clickSearch();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0],
              c.interfaceB ? QStringLiteral("Il testo di ricerca minimo è 3 caratteri.")
                           : QStringLiteral("Le texte à rechercher doit comporter au moins 3 caractères."));
    EXPECT_EQ(closer.titles[0], c.interfaceB ? m_config.strProductTitle_IntB : m_config.strProductTitle_IntA);
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(countLabel(), "");
    EXPECT_TRUE(control<QPushButton>("btnSearch1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Texts, TooShortTest,
                         ::testing::Values(ShortCase{"two_letters", "ab", false},
                                           ShortCase{"two_letters_between_blanks", "  ab  ", false},
                                           ShortCase{"empty", "", false},
                                           ShortCase{"two_letters_interface_b", "ab", true}),
                         [](const auto& info) { return caseName(info); });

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
        clickButton(control<QRadioButton>("rbIntLang2"));
    type("col");
    ModalCloser closer;
    clickSearch();
    ASSERT_EQ(closer.texts.size(), 1);
    const QString n = QString::number(c.maxResults);
    EXPECT_EQ(closer.texts[0],
              c.interfaceB ? "Troppe concordanze. Solo le prime " + n + " saranno mostrate."
                           : "Trop de correspondances. Seules les premières " + n + " seront affichées.");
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
    [](const auto& info) { return caseName(info); });

TEST_F(FullSearchTest, WithoutMatchTheListStaysEmptyWithItsColumns) {
    open();
    type("xyz");
    clickSearch();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(columnCount(), 2);
    EXPECT_EQ(countLabel(), "0 correspondances");
    EXPECT_FALSE(allDataShown());
}

TEST_F(FullSearchTest, WholeListModeWithoutMatchListsEverythingWithTheNoMatchLabel) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    type("  xyz ");
    clickSearch();
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    EXPECT_EQ(countLabel(), "Aucune correspondance pour \"xyz\"");
    EXPECT_TRUE(allDataShown());
    type("col");
    EXPECT_EQ(countLabel(), "");
}

TEST_F(FullSearchTest, OptionClicksEmptyTheCountLabel) {
    open();
    for (QCheckBox* box : {control<QCheckBox>("chkWholeWordsOnly"), control<QCheckBox>("chkCaseSensitive"),
                           control<QCheckBox>("chkIgnoreAccents"), control<QCheckBox>("chkSearchInLang1"),
                           control<QCheckBox>("chkSearchInLang2")}) {
        control<QLineEdit>("EditSearch")->setText("col");
        clickSearch();
        ASSERT_FALSE(countLabel().isEmpty());
        clickButton(box);
        EXPECT_EQ(countLabel(), "") << box->objectName().toStdString();
    }
}

TEST_F(FullSearchTest, AtLeastOneLanguageIsAlwaysSearched) {
    open();
    clickButton(control<QCheckBox>("chkSearchInLang1"));
    EXPECT_FALSE(control<QCheckBox>("chkSearchInLang1")->isChecked());
    clickButton(control<QCheckBox>("chkSearchInLang2"));
    EXPECT_FALSE(control<QCheckBox>("chkSearchInLang2")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkSearchInLang1")->isChecked())
        << "unticking the last language ticks the other";
    clickButton(control<QCheckBox>("chkSearchInLang1"));
    EXPECT_TRUE(control<QCheckBox>("chkSearchInLang2")->isChecked());
}

} // namespace
