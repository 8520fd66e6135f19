#include "WindowFixture.h"

#include "ui/panes/AboutPanel.h"
#include "ui/panes/ResultsView.h"
#include "ui/panes/SearchRowLayout.h"
#include "ui/style/SvgIcon.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QtTest/QTest>

namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, ProductStartsNarrowWithTheStartLetterListed) {
    open();
    EXPECT_EQ(w->objectName(), "fMain");
    EXPECT_EQ(w->size(), QSize(827 - 310, 411));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the window is not resizable";
    EXPECT_EQ(w->windowTitle(), m_config.strProductTitle_IntA);
    EXPECT_FALSE(control("pNotes")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("chkIgnoreAccents")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("chkIgnoreAccents")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkSearchInLang1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkSearchInLang2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkWholeWordsOnly")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkCaseSensitive")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkSearchInNotes")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("chkSearchInNotes")->isChecked())
        << "starts ticked, hidden, with no effect";
    for (QWidget* c : {static_cast<QWidget*>(control<QRadioButton>("rbIntLang1")),
                       static_cast<QWidget*>(control<QRadioButton>("rbIntLang2")),
                       static_cast<QWidget*>(control<QRadioButton>("rbDisplayOrder1")),
                       static_cast<QWidget*>(control<QRadioButton>("rbDisplayOrder2"))})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(control<QRadioButton>("rbDisplayOrder1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("rbIntLang1")->isChecked());

    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    EXPECT_EQ(subItems(), QStringList({"acquisto", "acconto", "azione"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(columnCount(), 2);
    EXPECT_EQ(control<ResultsView>("lvResults")->columnWidth(0), 245);
    EXPECT_EQ(control<ResultsView>("lvResults")->columnWidth(1), 255);
    EXPECT_EQ(countLabel(), "");
    EXPECT_EQ(control<QLineEdit>("EditSearch")->maxLength(), 40);
    EXPECT_EQ(rowPairIds(), std::vector<qint32>({1, 2, 3})) << "each row records its pair";
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(control<QProgressBar>("progressSearch")->isVisible());
    EXPECT_EQ(control<QProgressBar>("progressSearch")->geometry(), QRect(8, 248, 500, 17));
}

TEST_F(StartupTest, WindowIconIsTheProgramPictureAtEverySize) {
    open();
    const QIcon icon = w->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 48, 256}) {
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        QSvgRenderer(QStringLiteral(":/images/glossary.svg")).render(&painter, QRectF(expected.rect()));
        painter.end();
        const QImage drawn =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(drawn.size(), expected.size()) << side;
        EXPECT_TRUE(drawn == expected) << "the picture drawn at " << side << " pixels";
    }
    EXPECT_FALSE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage() ==
                 icon.pixmap(QSize(32, 32)).toImage())
        << "the disabled form is derived, not the same picture";
    EXPECT_TRUE(svgIcon(QStringLiteral(":/images/no-such-picture.svg")).isNull());
}

TEST_F(StartupTest, ControlsSitWhereTheyAreDesigned) {
    open();
    const struct {
        QWidget* control;
        QRect geometry;
    } rows[] = {
        {control("pResults"), QRect(8, 8, 500, 198)},
        {control<ResultsView>("lvResults"), QRect(0, 0, 500, 198)},
        {control("pSearch"), QRect(8, 212, 500, 35)},
        {control<QLabel>("lblResultsCount"), QRect(8, 249, 74, 13)},
        {control("pOptions"), QRect(8, 266, 500, 112)},
        {control<QGroupBox>("gbSearchOptions"), QRect(13, 10, 152, 91)},
        {control<QCheckBox>("chkWholeWordsOnly"), QRect(1, 20, 148, 25)},
        {control<QCheckBox>("chkCaseSensitive"), QRect(1, 41, 148, 25)},
        {control<QCheckBox>("chkIgnoreAccents"), QRect(1, 62, 148, 25)},
        {control<QGroupBox>("gbSearchIn"), QRect(175, 10, 152, 91)},
        {control<QCheckBox>("chkSearchInLang1"), QRect(1, 20, 148, 25)},
        {control<QCheckBox>("chkSearchInLang2"), QRect(1, 41, 148, 25)},
        {control<QGroupBox>("gbInterface"), QRect(336, 10, 152, 91)},
        {control<QRadioButton>("rbIntLang1"), QRect(1, 20, 148, 25)},
        {control<QRadioButton>("rbIntLang2"), QRect(1, 41, 148, 25)},
        {control<QCheckBox>("chkOnTop"), QRect(1, 62, 148, 25)},
        {control("imgInfo"), QRect(517 - 23, 389, 15, 15)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.control->geometry(), row.geometry) << row.control->objectName().toStdString();
    // The rights line keeps its designed distance to the right and bottom edges.
    EXPECT_EQ(control<QLabel>("lblCopyright")->geometry().right() + 1, 517 - 28);
    EXPECT_EQ(control<QLabel>("lblCopyright")->y(), 390);
    // The list's vertical bar is 19 pixels wide at its right edge; there is never a horizontal bar.
    EXPECT_EQ(control<QScrollBar>("scrResults")->objectName(), "scrResults");
    EXPECT_EQ(control<QScrollBar>("scrResults")->width(), 19);
    EXPECT_FALSE(control<ResultsView>("lvResults")->horizontalScrollBar()->isVisible());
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
    QWidget* c = control<ResultsView>("lvResults");
    do {
        if (expected.contains(c->objectName()) && !order.contains(c->objectName()))
            order << c->objectName();
        c = c->nextInFocusChain();
    } while (c != control<ResultsView>("lvResults"));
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
        clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->geometry(), g.editSearch);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->geometry(), g.btnSearch1);
    EXPECT_EQ(control<QRadioButton>("rbDisplayOrder1")->geometry(), g.rbDisplayOrder1);
    EXPECT_EQ(control<QRadioButton>("rbDisplayOrder2")->geometry(), g.rbDisplayOrder2);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, SearchRowTest,
                         ::testing::Values(RowCase{"interface_A", Interface::A, 209, 215, 292, 102, 394, 102},
                                           RowCase{"interface_B", Interface::B, 189, 195, 384, 112, 272,
                                                   112}),
                         [](const auto& info) { return caseName(info); });

TEST_F(StartupTest, OneLanguageHasOneWideColumnAndNoLanguageControls) {
    open(configWith([](ProductConfig& c) { c.iNumbOfLanguages = 1; }));
    EXPECT_EQ(columnCount(), 1);
    EXPECT_EQ(control<ResultsView>("lvResults")->columnWidth(0), 490);
    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
    for (QWidget* c : {static_cast<QWidget*>(control<QCheckBox>("chkSearchInLang1")),
                       static_cast<QWidget*>(control<QCheckBox>("chkSearchInLang2")),
                       static_cast<QWidget*>(control<QRadioButton>("rbIntLang1")),
                       static_cast<QWidget*>(control<QRadioButton>("rbIntLang2")),
                       static_cast<QWidget*>(control<QRadioButton>("rbDisplayOrder1")),
                       static_cast<QWidget*>(control<QRadioButton>("rbDisplayOrder2"))})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(control<QLineEdit>("EditSearch")->width(), 500 - 73 - 10);
}

TEST_F(StartupTest, WholeListModeListsEveryEntry) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    EXPECT_TRUE(allDataShown());
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(countLabel(), "");
}

TEST_F(StartupTest, CompactLayoutIsOneOptionGroupNarrower) {
    open(configWith([](ProductConfig& c) { c.blnCompactLayout = true; }));
    EXPECT_EQ(w->size(), QSize(827 - 310 - 160, 411));
    EXPECT_EQ(control<ResultsView>("lvResults")->width(), 340);
    EXPECT_EQ(control("pSearch")->width(), 340);
    EXPECT_EQ(control("pOptions")->width(), 340);
    EXPECT_EQ(control<QGroupBox>("gbInterface")->geometry(), QRect(175, 58, 152, 43));
    EXPECT_EQ(control<QGroupBox>("gbSearchIn")->height(), 43);
    EXPECT_EQ(control<QCheckBox>("chkOnTop")->y(), 17);
    EXPECT_EQ(control("imgInfo")->geometry().topLeft(), QPoint(827 - 310 - 160 - 23, 389));
}

TEST_F(StartupTest, CompactSingleLanguageWithoutSearchInGroupIsAlsoLower) {
    open(configWith([](ProductConfig& c) {
        c.blnCompactLayout = true;
        c.blnKeepSearchInGroup = false;
        c.iNumbOfLanguages = 1;
    }));
    EXPECT_EQ(w->size(), QSize(827 - 310 - 160, 411 - 21));
    EXPECT_FALSE(control<QGroupBox>("gbSearchIn")->isVisible());
    EXPECT_EQ(control<QGroupBox>("gbInterface")->height(), 70);
    EXPECT_EQ(control<QGroupBox>("gbSearchOptions")->height(), 70);
    EXPECT_EQ(control("pOptions")->height(), 112 - 21);
    EXPECT_EQ(control<ResultsView>("lvResults")->columnWidth(0), 340);
    EXPECT_EQ(control("imgInfo")->y(), 389 - 21);
}

TEST_F(StartupTest, SameNameForLanguageAHidesTheInterfaceButtons) {
    open(configWith([](ProductConfig& c) { c.strLangAName_IntB = c.intA.strOwnLangName; }));
    EXPECT_FALSE(control<QRadioButton>("rbIntLang1")->isVisible());
    EXPECT_FALSE(control<QRadioButton>("rbIntLang2")->isVisible());
    EXPECT_EQ(control<QCheckBox>("chkOnTop")->y(), 20);
}

TEST_F(StartupTest, WithoutIgnoreAccentsOptionTheBoxIsHiddenAndUnticked) {
    open(configWith([](ProductConfig& c) { c.blnShowIgnoreAccents = false; }));
    EXPECT_FALSE(control<QCheckBox>("chkIgnoreAccents")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("chkIgnoreAccents")->isChecked());
}

} // namespace
