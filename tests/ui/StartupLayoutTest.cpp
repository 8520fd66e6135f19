#include "WindowFixture.h"

#include "ui/AboutPanel.h"
#include "ui/ResultsView.h"
#include "ui/SearchRowLayout.h"
#include "ui/platform/SkinControls.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest/QTest>

namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, ProductStartsNarrowWithTheStartLetterListed) {
    open();
    EXPECT_EQ(w->objectName(), "fMain");
    EXPECT_EQ(w->size(), QSize(827 - 310, 411));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the window is not resizable";
    EXPECT_EQ(w->windowTitle(), w->config().strProductTitle_IntA);
    EXPECT_FALSE(w->pNotes->isVisible());
    EXPECT_TRUE(w->chkIgnoreAccents->isVisible());
    EXPECT_TRUE(w->chkIgnoreAccents->isChecked());
    EXPECT_TRUE(w->chkSearchInLang1->isChecked());
    EXPECT_TRUE(w->chkSearchInLang2->isChecked());
    EXPECT_FALSE(w->chkWholeWordsOnly->isChecked());
    EXPECT_FALSE(w->chkCaseSensitive->isChecked());
    EXPECT_FALSE(w->chkSearchInNotes->isVisible());
    EXPECT_TRUE(w->chkSearchInNotes->isChecked()) << "starts ticked, hidden, with no effect";
    for (QWidget* c : {static_cast<QWidget*>(w->rbIntLang1), static_cast<QWidget*>(w->rbIntLang2),
                       static_cast<QWidget*>(w->rbDisplayOrder1), static_cast<QWidget*>(w->rbDisplayOrder2)})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(w->rbDisplayOrder1->isChecked());
    EXPECT_TRUE(w->rbIntLang1->isChecked());

    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    EXPECT_EQ(subItems(), QStringList({"acquisto", "acconto", "azione"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(columnCount(), 2);
    EXPECT_EQ(w->lvResults->columnWidth(0), 245);
    EXPECT_EQ(w->lvResults->columnWidth(1), 255);
    EXPECT_EQ(countLabel(), "");
    EXPECT_EQ(w->EditSearch->maxLength(), 40);
    EXPECT_EQ(w->store().ResultIDs.size(), size_t(w->store().iNumbOfEntries));
    EXPECT_FALSE(w->progressSearch->isVisible());
    EXPECT_EQ(w->progressSearch->geometry(), QRect(8, 248, 500, 17));
}

TEST_F(StartupTest, ControlsSitWhereTheyAreDesigned) {
    open();
    const struct {
        QWidget* control;
        QRect geometry;
    } rows[] = {
        {w->pResults, QRect(8, 8, 500, 198)},          {w->lvResults, QRect(0, 0, 500, 198)},
        {w->pSearch, QRect(8, 212, 500, 35)},          {w->lblResultsCount, QRect(8, 249, 74, 13)},
        {w->pOptions, QRect(8, 266, 500, 112)},        {w->gbSearchOptions, QRect(13, 10, 152, 91)},
        {w->chkWholeWordsOnly, QRect(1, 20, 148, 25)}, {w->chkCaseSensitive, QRect(1, 41, 148, 25)},
        {w->chkIgnoreAccents, QRect(1, 62, 148, 25)},  {w->gbSearchIn, QRect(175, 10, 152, 91)},
        {w->chkSearchInLang1, QRect(1, 20, 148, 25)},  {w->chkSearchInLang2, QRect(1, 41, 148, 25)},
        {w->gbInterface, QRect(336, 10, 152, 91)},     {w->rbIntLang1, QRect(1, 20, 148, 25)},
        {w->rbIntLang2, QRect(1, 41, 148, 25)},        {w->chkOnTop, QRect(1, 62, 148, 25)},
        {w->imgInfo, QRect(517 - 23, 389, 15, 15)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.control->geometry(), row.geometry) << row.control->objectName().toStdString();
    // The rights line keeps its designed distance to the right and bottom edges.
    EXPECT_EQ(w->lblCopyright->geometry().right() + 1, 517 - 28);
    EXPECT_EQ(w->lblCopyright->y(), 390);
    // The list's vertical bar is 19 pixels wide at its right edge; there is never a horizontal bar.
    EXPECT_EQ(w->scrResults->objectName(), "scrResults");
    EXPECT_EQ(w->scrResults->width(), 19);
    EXPECT_FALSE(w->lvResults->horizontalScrollBar()->isVisible());
}

TEST_F(StartupTest, EveryControlHasANameForScreenReaders) {
    open();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The name a screen reader receives: the control's own caption unless it is given another.
        // Only a label that shows nothing (the count before a search) has nothing to say.
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c);
        ASSERT_NE(face, nullptr) << c->objectName().toStdString();
        const auto* label = qobject_cast<QLabel*>(c);
        if (label && label->text().isEmpty())
            continue;
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << c->objectName().toStdString();
    }
}

TEST_F(StartupTest, TabOrderFollowsTheDesign) {
    open();
    const QStringList expected = {
        "lvResults",         "EditSearch",       "btnSearch1",       "rbDisplayOrder1",  "rbDisplayOrder2",
        "chkWholeWordsOnly", "chkCaseSensitive", "chkIgnoreAccents", "chkSearchInLang1", "chkSearchInLang2",
        "rbIntLang1",        "rbIntLang2",       "chkOnTop"};
    QStringList order;
    QWidget* c = w->lvResults;
    do {
        if (expected.contains(c->objectName()) && !order.contains(c->objectName()))
            order << c->objectName();
        c = c->nextInFocusChain();
    } while (c != w->lvResults);
    EXPECT_EQ(order, expected);
}

struct RowCase {
    const char* name;
    Interface intLang;
    int edit, buttonLeft, order1Left, order1Width, order2Left, order2Width;
};

class SearchRowTest : public WindowTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SearchRowTest, SearchRowIsComputedFromTheInterfaceWidths) {
    const RowCase& c = GetParam();
    const SearchRowGeometry g = searchRowLayout(fixtureConfig(), c.intLang, 500);
    EXPECT_EQ(g.editSearch, QRect(3, 6, c.edit, 19));
    EXPECT_EQ(g.btnSearch1, QRect(c.buttonLeft, 2, 73, 19));
    EXPECT_EQ(g.rbDisplayOrder1, QRect(c.order1Left, 5, c.order1Width, 25));
    EXPECT_EQ(g.rbDisplayOrder2, QRect(c.order2Left, 5, c.order2Width, 25));
    EXPECT_EQ(std::max(g.rbDisplayOrder1.right(), g.rbDisplayOrder2.right()) + 1, 496);

    open();
    if (c.intLang == Interface::B)
        clickButton(w->rbIntLang2);
    EXPECT_EQ(w->EditSearch->geometry(), g.editSearch);
    EXPECT_EQ(w->btnSearch1->geometry(), g.btnSearch1);
    EXPECT_EQ(w->rbDisplayOrder1->geometry(), g.rbDisplayOrder1);
    EXPECT_EQ(w->rbDisplayOrder2->geometry(), g.rbDisplayOrder2);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, SearchRowTest,
                         ::testing::Values(RowCase{"interface_A", Interface::A, 209, 215, 292, 102, 394, 102},
                                           RowCase{"interface_B", Interface::B, 189, 195, 384, 112, 272,
                                                   112}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, OneLanguageHasOneWideColumnAndNoLanguageControls) {
    open(configWith([](ProductConfig& c) { c.iNumbOfLanguages = 1; }));
    EXPECT_EQ(columnCount(), 1);
    EXPECT_EQ(w->lvResults->columnWidth(0), 490);
    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    for (QWidget* c : {static_cast<QWidget*>(w->chkSearchInLang1), static_cast<QWidget*>(w->chkSearchInLang2),
                       static_cast<QWidget*>(w->rbIntLang1), static_cast<QWidget*>(w->rbIntLang2),
                       static_cast<QWidget*>(w->rbDisplayOrder1), static_cast<QWidget*>(w->rbDisplayOrder2)})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(w->EditSearch->width(), 500 - 73 - 10);
}

TEST_F(StartupTest, WholeListModeListsEveryEntry) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    EXPECT_TRUE(w->blnAllDataShown);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(countLabel(), "");
}

TEST_F(StartupTest, CompactLayoutIsOneOptionGroupNarrower) {
    open(configWith([](ProductConfig& c) { c.blnCompactLayout = true; }));
    EXPECT_EQ(w->size(), QSize(827 - 310 - 160, 411));
    EXPECT_EQ(w->lvResults->width(), 340);
    EXPECT_EQ(w->pSearch->width(), 340);
    EXPECT_EQ(w->pOptions->width(), 340);
    EXPECT_EQ(w->gbInterface->geometry(), QRect(175, 58, 152, 43));
    EXPECT_EQ(w->gbSearchIn->height(), 43);
    EXPECT_EQ(w->chkOnTop->y(), 17);
    EXPECT_EQ(w->imgInfo->geometry().topLeft(), QPoint(827 - 310 - 160 - 23, 389));
}

TEST_F(StartupTest, CompactSingleLanguageWithoutSearchInGroupIsAlsoLower) {
    open(configWith([](ProductConfig& c) {
        c.blnCompactLayout = true;
        c.blnKeepSearchInGroup = false;
        c.iNumbOfLanguages = 1;
    }));
    EXPECT_EQ(w->size(), QSize(827 - 310 - 160, 411 - 21));
    EXPECT_FALSE(w->gbSearchIn->isVisible());
    EXPECT_EQ(w->gbInterface->height(), 70);
    EXPECT_EQ(w->gbSearchOptions->height(), 70);
    EXPECT_EQ(w->pOptions->height(), 112 - 21);
    EXPECT_EQ(w->lvResults->columnWidth(0), 340);
    EXPECT_EQ(w->imgInfo->y(), 389 - 21);
}

TEST_F(StartupTest, SameNameForLanguageAHidesTheInterfaceButtons) {
    open(configWith([](ProductConfig& c) { c.strLangAName_IntB = c.intA.strOwnLangName; }));
    EXPECT_FALSE(w->rbIntLang1->isVisible());
    EXPECT_FALSE(w->rbIntLang2->isVisible());
    EXPECT_EQ(w->chkOnTop->y(), 20);
}

TEST_F(StartupTest, WithoutIgnoreAccentsOptionTheBoxIsHiddenAndUnticked) {
    open(configWith([](ProductConfig& c) { c.blnShowIgnoreAccents = false; }));
    EXPECT_FALSE(w->chkIgnoreAccents->isVisible());
    EXPECT_FALSE(w->chkIgnoreAccents->isChecked());
}

} // namespace
