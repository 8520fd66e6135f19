#include "PaneFixture.h"

#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "ui/panes/SearchRow.h"
#include "ui/panes/SearchRowLayout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

class SearchRowPane : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        row = new SearchRow(40, host());
        loadInterface(Interface::A);
        // The typing timers, shortened so that a test need not wait half a second.
        child<QTimer>("timerListViewSearch")->setInterval(60);
        child<QTimer>("timerFirstLetterSearch")->setInterval(80);
        showHost();
    }

    void loadInterface(Interface intLang) {
        row->retranslate(interfaceTexts(fixtureConfig(), intLang));
        row->layOut(searchRowLayout(fixtureConfig(), intLang, 500));
    }

    QLineEdit* box() const { return child<QLineEdit>("EditSearch"); }

    void type(const QString& text) const {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(box(), ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    /// Lets every typing timer that is due fire.
    static void settle() { QTest::qWait(250); }

    SearchRow* row = nullptr;
};

struct TypingCase {
    const char* name;
    QString typed;
    int firstLetters;  ///< firstLetterTyped raised
    int rowSearches;   ///< rowSearchDue raised once the timers have fired
    int emptySettled;  ///< emptyBoxSettled raised
    QString text;      ///< query().text
    QString rowSearch; ///< query().rowSearchText
};

class SearchRowTyping : public SearchRowPane, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(SearchRowTyping, RaisesTheSignalsOfWhatWasTypedAndHandsTheQuery) {
    const TypingCase& c = GetParam();
    QSignalSpy changed(row, &SearchRow::searchTextChanged);
    QSignalSpy firstLetter(row, &SearchRow::firstLetterTyped);
    QSignalSpy rowSearch(row, &SearchRow::rowSearchDue);
    QSignalSpy emptySettled(row, &SearchRow::emptyBoxSettled);
    QSignalSpy search(row, &SearchRow::searchRequested);

    type(c.typed);
    settle();

    EXPECT_EQ(changed.count(), c.typed.size()) << "one change per key";
    EXPECT_EQ(firstLetter.count(), c.firstLetters);
    EXPECT_EQ(rowSearch.count(), c.rowSearches) << "the row search timer runs once for a burst of keys";
    EXPECT_EQ(emptySettled.count(), c.emptySettled);
    EXPECT_EQ(search.count(), 0) << "typing alone never runs the full search";
    const SearchQuery q = row->query();
    EXPECT_EQ(q.text, c.text);
    EXPECT_EQ(q.rowSearchText, c.rowSearch);
    EXPECT_EQ(q.order, DisplayOrder::AB);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchRowTyping,
    ::testing::Values(
        TypingCase{"one letter asks for its letter", QStringLiteral("b"), 1, 0, 0, QStringLiteral("b"),
                   QStringLiteral("b")},
        TypingCase{"more letters ask for the row search", QStringLiteral("Bil"), 1, 1, 0,
                   QStringLiteral("Bil"), QStringLiteral("bil")},
        TypingCase{"blanks after the text are trimmed", QStringLiteral("bi  "), 1, 1, 0, QStringLiteral("bi"),
                   QStringLiteral("bi")},
        TypingCase{"a blank alone leaves the box empty", QStringLiteral(" "), 0, 0, 1, QString(), QString()},
        TypingCase{"only A to Z are lowered for the row search", QStringLiteral("ÉCO"), 1, 1, 0,
                   QStringLiteral("ÉCO"), QStringLiteral("Éco")},
        TypingCase{"typed apostrophe and no-break space in the glossary's forms",
                   QStringLiteral("D\u2019a\u00A0"), 1, 1, 0, QStringLiteral("D'a"), QStringLiteral("d'a")}),
    [](const auto& info) { return caseName(info); });

TEST_F(SearchRowPane, EmptyingTheBoxSettlesOnceTheTimerFires) {
    type(QStringLiteral("bi"));
    settle();
    QSignalSpy emptySettled(row, &SearchRow::emptyBoxSettled);
    QSignalSpy firstLetter(row, &SearchRow::firstLetterTyped);
    box()->selectAll();
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(emptySettled.count(), 0) << "not before the timer";
    settle();
    EXPECT_EQ(emptySettled.count(), 1);
    EXPECT_EQ(firstLetter.count(), 0);
}

TEST_F(SearchRowPane, TheButtonAsksForTheFullSearchWhileEnabled) {
    QSignalSpy search(row, &SearchRow::searchRequested);
    QTest::mouseClick(child<QPushButton>("btnSearch1"), Qt::LeftButton);
    EXPECT_EQ(search.count(), 1);
    EXPECT_TRUE(row->canSearch());

    row->setControlsEnabled(false);
    EXPECT_FALSE(row->canSearch());
    QTest::mouseClick(child<QPushButton>("btnSearch1"), Qt::LeftButton);
    EXPECT_EQ(search.count(), 1) << "a disabled row asks for nothing";
}

TEST_F(SearchRowPane, OnlyTheOtherDisplayOrderRaisesAChange) {
    QSignalSpy changed(row, &SearchRow::displayOrderChanged);
    clickButton(child("rbDisplayOrder1"));
    EXPECT_EQ(changed.count(), 0) << "the ticked order clicked again";
    clickButton(child("rbDisplayOrder2"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(row->query().order, DisplayOrder::BA);
    clickButton(child("rbDisplayOrder1"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(row->query().order, DisplayOrder::AB);
}

TEST_F(SearchRowPane, TheDownArrowAloneLeavesTheBox) {
    QSignalSpy down(row, &SearchRow::downPressed);
    QTest::keyClick(box(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(down.count(), 0);
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(down.count(), 1);
}

struct InterfaceCase {
    const char* name;
    Interface intLang;
    const char* leftOrder; ///< the display order button that follows the search button
};

class SearchRowInterface : public SearchRowPane, public ::testing::WithParamInterface<InterfaceCase> {};

TEST_P(SearchRowInterface, WritesItsTextsNamesAndTabOrder) {
    const InterfaceCase& c = GetParam();
    loadInterface(c.intLang);
    const InterfaceTexts texts = interfaceTexts(fixtureConfig(), c.intLang);
    const InterfaceTable& T = texts.table;
    EXPECT_EQ(child<QPushButton>("btnSearch1")->text(), T.strSearchButton);
    EXPECT_EQ(child<QRadioButton>("rbDisplayOrder1")->text(), texts.langAName + u'-' + texts.langBName);
    EXPECT_EQ(child<QRadioButton>("rbDisplayOrder2")->text(), texts.langBName + u'-' + texts.langAName);

    EXPECT_EQ(row->accessibleName(), T.strAccSearchPane);
    EXPECT_EQ(box()->accessibleName(), T.strAccSearchBox);
    EXPECT_EQ(box()->accessibleDescription(), T.strAccSearchBoxDesc);
    EXPECT_TRUE(child("btnSearch1")->accessibleName().isEmpty()) << "spoken by its caption";
    EXPECT_EQ(child("btnSearch1")->accessibleDescription(), T.strAccSearchButtonDesc);
    EXPECT_EQ(child("rbDisplayOrder2")->accessibleDescription(), T.strAccDisplayOrderDesc);

    QWidget* left = child(c.leftOrder);
    EXPECT_EQ(child("btnSearch1")->nextInFocusChain(), left);
    EXPECT_LT(left->x(),
              (left == child("rbDisplayOrder1") ? child("rbDisplayOrder2") : child("rbDisplayOrder1"))->x());
}

INSTANTIATE_TEST_SUITE_P(Table, SearchRowInterface,
                         ::testing::Values(InterfaceCase{"interface A", Interface::A, "rbDisplayOrder1"},
                                           InterfaceCase{"interface B", Interface::B, "rbDisplayOrder2"}),
                         [](const auto& info) { return caseName(info); });

TEST_F(SearchRowPane, RetranslatingLeavesTheLayoutAlone) {
    const QRect before = box()->geometry();
    row->retranslate(interfaceTexts(fixtureConfig(), Interface::B));
    EXPECT_EQ(box()->geometry(), before) << "laying out is a call of its own";
}

} // namespace
