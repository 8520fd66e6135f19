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

using namespace Qt::StringLiterals;

namespace {

class TypingTest : public WindowTest {
public:
    template <typename T> T* findControl(const char* name) const { return control<T>(name); }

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

// Text that does not begin with the listed run's letter (pasted, or its first letter corrected)
// lists that letter's run at once; the row search then selects the row as it does for typed text.
struct RelistCase {
    const char* name;
    void (*edit)(TypingTest&);
    QStringList listedAtOnce;
    QString selected;
};

class RelistTest : public TypingTest, public ::testing::WithParamInterface<RelistCase> {
public:
    using TypingTest::paste;
    using WindowTest::type;
};

TEST_P(RelistTest, TheRunOfTheTextsFirstLetterIsListedThenItsRowSelected) {
    const RelistCase& c = GetParam();
    c.edit(*this);
    EXPECT_EQ(captions(), c.listedAtOnce);
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(captions(), c.listedAtOnce);
    EXPECT_EQ(selectedCaption(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RelistTest,
    ::testing::Values(RelistCase{"pasted_word_of_another_letter",
                                 [](TypingTest& t) { static_cast<RelistTest&>(t).paste(u"bou"_s); },
                                 {u"bilan"_s, u"bon de commande"_s, u"bourse"_s},
                                 u"bourse"_s},
                      RelistCase{"pasted_word_of_the_listed_letter",
                                 [](TypingTest& t) { static_cast<RelistTest&>(t).paste(u"aco"_s); },
                                 {u"achat"_s, u"acompte"_s, u"action (titre)"_s},
                                 u"acompte"_s},
                      RelistCase{"first_letter_corrected",
                                 [](TypingTest& t) {
                                     auto& test = static_cast<RelistTest&>(t);
                                     test.type(u"vilan"_s); // no run of "v"
                                     auto* box = t.findControl<QLineEdit>("EditSearch");
                                     QTest::keyClick(box, Qt::Key_Home);
                                     QTest::keyClick(box, Qt::Key_Delete);
                                     QTest::keyClick(box, Qt::Key_B);
                                 },
                                 {u"bilan"_s, u"bon de commande"_s, u"bourse"_s},
                                 u"bilan"_s},
                      RelistCase{"a_full_searchs_rows_stay_listed",
                                 [](TypingTest& t) {
                                     auto& test = static_cast<RelistTest&>(t);
                                     test.type(u"col"_s);
                                     QTest::keyClick(t.findControl<QLineEdit>("EditSearch"), Qt::Key_Return);
                                     test.paste(u"haut"_s);
                                 },
                                 {u"col de cygne"_s, u"École de commerce"_s, u"haut-col"_s},
                                 u"haut-col"_s}),
    [](const auto& info) { return caseName(info); });

// The row search runs while the user edits the text: the caret and the selection stay where the user
// put them, and the focus stays in the box.
TEST_F(TypingTest, TheRowSearchLeavesTheCaretAndTheSelectionWhereTheUserPutThem) {
    auto* box = control<QLineEdit>("EditSearch");
    box->setFocus();
    type(u"factrue"_s);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    ASSERT_EQ(box->text(), u"factue"_s);
    ASSERT_TRUE(control<QTimer>("timerListViewSearch")->isActive());
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(box->cursorPosition(), 4);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_R);
    EXPECT_EQ(box->text(), u"facture"_s) << "the next key lands where the caret was left";

    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Backspace); // "cture": the timer runs again
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(box->selectedText(), u"e"_s);
    EXPECT_TRUE(box->hasFocus());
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
    const char* selected; ///< nullptr: the selection does not move
};

class RowSearchTest : public TypingTest, public ::testing::WithParamInterface<RowSearchCase> {};

// Over the whole table (whole-list mode, which never relists by first letter), the row search compares
// the lowered key with the captions folded as the options say.
TEST_P(RowSearchTest, ComparesAsTheCaptionsAreFolded) {
    const RowSearchCase& c = GetParam();
    open(configWith([](ProductConfig& config) { config.strStartLetter = config.strWildcard; }));
    shortTimers();
    if (!c.ignoreAccents)
        clickButton(control<QCheckBox>("chkIgnoreAccents"));
    ASSERT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    const QString before = selectedCaption();
    paste(QString::fromUtf8(c.pasted));
    ASSERT_TRUE(waitUntil([&] { return rowSearchDone(); }));
    EXPECT_EQ(selectedCaption(), c.selected ? QString::fromUtf8(c.selected) : before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RowSearchTest,
    ::testing::Values(RowSearchCase{"lower_accented_key_misses_capital", false, "éco", nullptr},
                      RowSearchCase{"capital_key_matches_when_accents_count", false, "Éco",
                                    "École de commerce"},
                      RowSearchCase{"accented_key_folds", true, "éco", "École de commerce"},
                      RowSearchCase{"plain_key_matches_folded_caption", true, "eco", "École de commerce"},
                      RowSearchCase{"folded_capital_key_matches_nothing", true, "Éco", nullptr}),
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
