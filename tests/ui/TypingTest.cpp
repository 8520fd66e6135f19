#include "WindowFixture.h"

#include "ui/panes/ResultsView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class TypingTest : public WindowTest {
protected:
    void SetUp() override {
        open();
        shortTimers();
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        control<QLineEdit>("EditSearch")->selectAll();
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_V, Qt::ControlModifier);
    }
    bool rowSearchDone() const { return !control<QTimer>("timerListViewSearch")->isActive(); }
};

TEST_F(TypingTest, FirstLetterListsItsRunAtOnce) {
    type("b");
    EXPECT_EQ(captions(), QStringList({"bilan", "bon de commande", "bourse"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(control<QTimer>("timerListViewSearch")->isActive());
}

TEST_F(TypingTest, LeadingBlankDoesNotCount) {
    type(" b");
    EXPECT_EQ(captions(), QStringList({"bilan", "bon de commande", "bourse"}));
}

TEST_F(TypingTest, FurtherLettersSelectTheFirstMatchingRowWhenTheTimerFires) {
    type("bo");
    EXPECT_TRUE(control<QTimer>("timerListViewSearch")->isActive());
    EXPECT_EQ(selectedCaption(), "bilan") << "nothing moves before the timer fires";
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), "bon de commande");
    EXPECT_EQ(captions().size(), 3) << "the row search does not relist";
}

TEST_F(TypingTest, TypingWhileTheTimerRunsDoesNotPostponeIt) {
    control<QTimer>("timerListViewSearch")->setInterval(300);
    type("bo");
    QTest::qWait(100);
    const int before = control<QTimer>("timerListViewSearch")->remainingTime();
    type("u");
    EXPECT_LE(control<QTimer>("timerListViewSearch")->remainingTime(), before);
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), "bourse") << "the text of the moment the timer fires is searched";
}

TEST_F(TypingTest, PastedWordSearchesTheRowsAlreadyListed) {
    paste("bou");
    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), "achat");
}

TEST_F(TypingTest, ClearingTheBoxRelistsTheStartLetterLater) {
    type("bilan");
    clickSearch();
    ASSERT_EQ(countLabel(), "1 correspondance");
    clearByKeys();
    EXPECT_EQ(countLabel(), "") << "every change empties the count label at once";
    EXPECT_TRUE(control<QTimer>("timerFirstLetterSearch")->isActive());
    EXPECT_EQ(captions(), QStringList({"bilan"}));
    ASSERT_TRUE(waitUntil([&] { return !control<QTimer>("timerFirstLetterSearch")->isActive(); }));
    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(TypingTest, ALetterTypedBeforeTheRelistingWins) {
    type("b");
    clearByKeys();
    type("c");
    ASSERT_TRUE(waitUntil([&] { return !control<QTimer>("timerFirstLetterSearch")->isActive(); }));
    EXPECT_EQ(captions(), QStringList({"col de cygne"}));
}

struct LetterCase {
    const char* name;
    const char* typed;
    bool ignoreAccents;
    bool orderBA;
    QStringList expected;
};

class FirstLetterTest : public TypingTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(FirstLetterTest, ListsTheRunOfTheFoldedLetter) {
    const LetterCase& c = GetParam();
    if (!c.ignoreAccents)
        clickButton(control<QCheckBox>("chkIgnoreAccents"));
    if (c.orderBA)
        clickButton(control<QRadioButton>("rbDisplayOrder2"));
    ASSERT_EQ(control<QCheckBox>("chkIgnoreAccents")->isChecked(), c.ignoreAccents);
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(captions(), c.expected);
    if (c.expected.isEmpty()) {
        EXPECT_EQ(columnCount(), 0) << "a letter without run leaves the list without columns";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Letters, FirstLetterTest,
    ::testing::Values(
        LetterCase{"circumflex_folds_to_e", "ê", true, false, {"échéance", "École de commerce", "entrepôt"}},
        LetterCase{"circumflex_kept_when_accents_count", "ê", false, false, {"être en faillite"}},
        LetterCase{"oe_ligature_folds_to_o", "œ", true, false, {"offre"}},
        LetterCase{
            "capital_accented_e_folds", "É", true, false, {"échéance", "École de commerce", "entrepôt"}},
        LetterCase{"capital_accented_e_stays_a_capital", "É", false, false, {}},
        LetterCase{"capital_w_has_no_run", "W", true, false, {}},
        LetterCase{"digit_run_in_a_b_order", "4", true, false, {"4 P du marketing"}},
        LetterCase{"no_digit_run_in_b_a_order", "4", true, true, {}}),
    [](const auto& info) { return caseName(info); });

struct RowSearchCase {
    const char* name;
    bool ignoreAccents;
    const char* pasted;
    const char* selected;
};

class RowSearchTest : public TypingTest, public ::testing::WithParamInterface<RowSearchCase> {};

TEST_P(RowSearchTest, ComparesAsTheCaptionsAreFolded) {
    const RowSearchCase& c = GetParam();
    if (!c.ignoreAccents)
        clickButton(control<QCheckBox>("chkIgnoreAccents"));
    type("e");
    ASSERT_EQ(captions(), QStringList({"échéance", "École de commerce", "entrepôt"}));
    paste(QString::fromUtf8(c.pasted));
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), QString::fromUtf8(c.selected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RowSearchTest,
    ::testing::Values(RowSearchCase{"lower_accented_key_misses_capital", false, "éco", "échéance"},
                      RowSearchCase{"capital_key_matches_when_accents_count", false, "Éco",
                                    "École de commerce"},
                      RowSearchCase{"accented_key_folds", true, "éco", "École de commerce"},
                      RowSearchCase{"plain_key_matches_folded_caption", true, "eco", "École de commerce"},
                      RowSearchCase{"folded_capital_key_matches_nothing", true, "Éco", "échéance"}),
    [](const auto& info) { return caseName(info); });

TEST_F(TypingTest, PassingOverRowsGivesTheFocusToTheSearchBox) {
    auto* list = control<ResultsView>("lvResults");
    type("b");
    list->setFocus();
    type("ou");
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), "bourse");
    EXPECT_TRUE(control<QLineEdit>("EditSearch")->hasFocus());
    EXPECT_EQ(control<QLineEdit>("EditSearch")->cursorPosition(), 3);
    list->setFocus();
    paste("bil");
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), "bilan");
    EXPECT_TRUE(list->hasFocus()) << "a match in the first row leaves the focus alone";
}

TEST_F(TypingTest, DownArrowMovesIntoTheList) {
    type("b");
    control<QLineEdit>("EditSearch")->setFocus();
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
    EXPECT_TRUE(control<ResultsView>("lvResults")->hasFocus());
    QTest::keyClick(control<ResultsView>("lvResults"), Qt::Key_Down);
    EXPECT_EQ(selectedCaption(), "bon de commande");
}

TEST_F(TypingTest, TheBoxTakesAtMostFortyCharacters) {
    type(QString(45, QLatin1Char('x')));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text().size(), 40);
    paste(QString(50, QLatin1Char('y')));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text().size(), 40);
}

TEST_F(TypingTest, WholeListModeRowSearchesTheFirstLetterAndReselectsTheTopWhenCleared) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    shortTimers();
    type("f");
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size())) << "no relisting in whole-list mode";
    EXPECT_EQ(selectedCaption(), "facture");
    clearByKeys();
    ASSERT_TRUE(waitUntil([&] { return !control<QTimer>("timerFirstLetterSearch")->isActive(); }));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(allDataShown());
}

} // namespace
