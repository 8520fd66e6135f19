#include "PaneFixture.h"

#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "ui/panes/ResultsPane.h"
#include "ui/panes/ResultsView.h"

#include <QSignalSpy>

namespace {

std::vector<ResultRow> rowsOf(std::initializer_list<const char16_t*> captions) {
    std::vector<ResultRow> rows;
    qint32 id = 10;
    for (const char16_t* caption : captions)
        rows.push_back(ResultRow{QString::fromUtf16(caption), QStringLiteral("x"), id++});
    return rows;
}

class ResultsPaneContract : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        pane = new ResultsPane(2, host());
        pane->setEntryCount(20);
        pane->retranslate(interfaceTexts(fixtureConfig(), Interface::A));
        showHost();
    }

    ResultsView* list() const { return child<ResultsView>("lvResults"); }

    ResultsPane* pane = nullptr;
};

TEST_F(ResultsPaneContract, ShowingRowsSelectsTheFirstAndRecordsTheirPairs) {
    QSignalSpy selected(pane, &ResultsPane::rowSelected);
    EXPECT_TRUE(pane->showRows(rowsOf({u"achat", u"acompte", u"bilan"})));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(pane->rowCount(), 3);
    EXPECT_EQ(pane->selectedId(), 10);
    EXPECT_EQ(pane->selectedCaption(), u"achat");
    pane->selectRow(2);
    EXPECT_EQ(pane->selectedId(), 12);
    EXPECT_EQ(pane->selectedCaption(), u"bilan");

    pane->clear(true);
    EXPECT_FALSE(pane->showRows({}));
    EXPECT_EQ(pane->selectedId(), -1);
    EXPECT_TRUE(pane->selectedCaption().isEmpty());
}

TEST_F(ResultsPaneContract, AClickOnARowSelectsIt) {
    pane->showRows(rowsOf({u"achat", u"acompte", u"bilan"}));
    QSignalSpy selected(pane, &ResultsPane::rowSelected);
    const QRect third = list()->visualRect(list()->model()->index(2, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(pane->selectedId(), 12);
}

TEST_F(ResultsPaneContract, TheDownArrowFromTheSearchBoxEntersTheList) {
    pane->addRows(rowsOf({u"achat", u"acompte"}));
    pane->addColumns();
    ASSERT_EQ(pane->selectedId(), -1);
    QSignalSpy selected(pane, &ResultsPane::rowSelected);
    pane->enterFromSearchBox();
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(pane->selectedId(), 10);
}

struct RowSearchCase {
    const char* name;
    QString findText;
    bool ignoreAccents;
    bool passedOver; ///< what the search returns
    int selected;    ///< the selected row afterwards (row 0 was selected before)
};

class ResultsRowSearch : public ResultsPaneContract, public ::testing::WithParamInterface<RowSearchCase> {};

TEST_P(ResultsRowSearch, SelectsTheFirstRowBeginningWithTheText) {
    const RowSearchCase& c = GetParam();
    pane->showRows(rowsOf({u"achat", u"acompte", u"École de commerce", u"Bilan"}));
    QSignalSpy selected(pane, &ResultsPane::rowSelected);
    EXPECT_EQ(pane->selectRowBeginningWith(c.findText, c.ignoreAccents), c.passedOver);
    EXPECT_EQ(list()->itemIndex(), c.selected);
    EXPECT_EQ(selected.count(), c.selected == 0 ? 0 : 1) << "a signal only when the selection moves";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultsRowSearch,
    ::testing::Values(RowSearchCase{"a match in the first row", QStringLiteral("ach"), false, false, 0},
                      RowSearchCase{"a match further down", QStringLiteral("aco"), false, true, 1},
                      RowSearchCase{"capitals of the captions lowered", QStringLiteral("bil"), false, true,
                                    3},
                      RowSearchCase{"accents folded when ignored", QStringLiteral("eco"), true, true, 2},
                      RowSearchCase{"accents kept otherwise", QStringLiteral("eco"), false, true, 0},
                      RowSearchCase{"no match leaves the selection", QStringLiteral("zz"), false, true, 0}),
    [](const auto& info) { return caseName(info); });

TEST_F(ResultsPaneContract, RowSearchInAnEmptyListPassesOverNothing) {
    EXPECT_FALSE(pane->selectRowBeginningWith(QStringLiteral("a"), false));
}

TEST_F(ResultsPaneContract, NamesItsControlsInTheInterface) {
    for (const Interface intLang : {Interface::B, Interface::A}) {
        const InterfaceTable& T = interfaceTexts(fixtureConfig(), intLang).table;
        pane->retranslate(interfaceTexts(fixtureConfig(), intLang));
        EXPECT_EQ(pane->accessibleName(), T.strAccResultsPane);
        EXPECT_EQ(list()->accessibleName(), T.strAccResultsList);
        EXPECT_EQ(list()->accessibleDescription(), T.strAccResultsListDesc);
        EXPECT_EQ(child("scrResults")->accessibleName(), T.strAccListScroll);
        EXPECT_EQ(child("menuResults")->accessibleName(), T.strAccResultsMenu);
    }
}

} // namespace
