#include "WindowFixture.h"

#include "ui/panes/ResultsView.h"
#include "ui/widgets/TextDragDrop.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

using DisplayOrderTest = WindowTest;

TEST_F(DisplayOrderTest, AfterAFullSearchTheSwitchSearchesAgain) {
    open();
    type("col");
    clickSearch();
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions(), QStringList({"collo alto", "collo d'oca", "scuola di commercio"}));
    EXPECT_EQ(subItems(), QStringList({"haut-col", "col de cygne", "École de commerce"}));
    EXPECT_EQ(countLabel(), "3 correspondances");
}

TEST_F(DisplayOrderTest, AfterASearchWithoutMatchTheSwitchSearchesAgain) {
    open();
    type("xyz");
    clickSearch();
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(countLabel(), "0 correspondances");
    EXPECT_EQ(columnCount(), 2) << "a relisting by the letter x would leave no columns";
}

TEST_F(DisplayOrderTest, AfterALetterListingTheSwitchRelistsThatLetter) {
    open();
    type("b");
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions(), QStringList({"bilancio", "borsa", "buono d'ordine"}));
    EXPECT_EQ(countLabel(), "");
}

TEST_F(DisplayOrderTest, WithAnEmptyBoxTheSwitchListsTheStartLetter) {
    open();
    type("  ");
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions(), QStringList({"acconto", "acquisto", "azione"}));
    clickButton(control<QRadioButton>("rbDisplayOrder1"));
    EXPECT_EQ(captions(), QStringList({"achat", "acompte", "action (titre)"}));
}

TEST_F(DisplayOrderTest, WithLongerTextTheSwitchRelistsAndSelectsTheMatchingRow) {
    open();
    shortTimers();
    type("acq");
    ASSERT_TRUE(waitUntil([&] { return !control<QTimer>("timerListViewSearch")->isActive(); }));
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions(), QStringList({"acconto", "acquisto", "azione"}));
    EXPECT_EQ(selectedCaption(), "acquisto");
}

TEST_F(DisplayOrderTest, WithAnEmptyListTheSwitchListsNothing) {
    open();
    type("x");
    ASSERT_TRUE(captions().isEmpty());
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(columnCount(), 0);
}

TEST_F(DisplayOrderTest, WholeListModeListsTheWholeTableAgainInTheNewOrder) {
    open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }));
    clickButton(control<QRadioButton>("rbDisplayOrder2"));
    EXPECT_EQ(captions().size(), qsizetype(smallGlossary().size()));
    EXPECT_EQ(captions().front(), "acconto");
    EXPECT_TRUE(allDataShown());
}

// Two rows whose texts carry brackets, listed whole.
const std::vector<FixturePair>& bracketGlossary() {
    static const std::vector<FixturePair> pairs = {
        {"abc (x)", "abc traduction (y)", "", "a", "a"},
        {"abd", "(y) xyz", "", "a", "x"},
    };
    return pairs;
}

class CopyTest : public WindowTest {
protected:
    void SetUp() override {
        open(configWith([](ProductConfig& c) { c.strStartLetter = c.strWildcard; }), bracketGlossary());
    }
    QPoint rowCentre(int row, int x) const {
        const QRect r = control<ResultsView>("lvResults")
                            ->visualRect(control<ResultsView>("lvResults")->model()->index(row, 0));
        return QPoint(x, r.center().y());
    }
    void moveOver(int row, int x) {
        QTest::mouseMove(control<ResultsView>("lvResults")->viewport(), rowCentre(row, x));
    }
    void rightPress(int row, int x) {
        QTest::mousePress(control<ResultsView>("lvResults")->viewport(), Qt::RightButton, {},
                          rowCentre(row, x));
        QTest::mouseRelease(control<ResultsView>("lvResults")->viewport(), Qt::RightButton, {},
                            rowCentre(row, x));
    }
};

struct CopyCase {
    const char* name;
    int row;
    int pointerX; ///< 0: the pointer never moved over the list
    const char* copied;
};

class CopyColumnTest : public CopyTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyColumnTest, CopiesThePointedTextCutBeforeItsBracket) {
    const CopyCase& c = GetParam();
    QGuiApplication::clipboard()->setText("before");
    if (c.pointerX > 0)
        moveOver(c.row, c.pointerX);
    control<ResultsView>("lvResults")->selectRow(c.row);
    if (c.pointerX > 0) {
        rightPress(c.row, c.pointerX);
        EXPECT_TRUE(control<QMenu>("menuResults")->isVisible());
        control<QMenu>("menuResults")->close();
    }
    control<QAction>("miResultsCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
}

INSTANTIATE_TEST_SUITE_P(
    Columns, CopyColumnTest,
    ::testing::Values(CopyCase{"term_before_its_bracket_without_the_blank", 0, 20, "abc"},
                      CopyCase{"translation_before_its_bracket", 0, 300, "abc traduction"},
                      CopyCase{"text_beginning_with_a_bracket_unchanged", 1, 300, "(y) xyz"},
                      CopyCase{"text_without_bracket_unchanged", 1, 20, "abd"},
                      CopyCase{"column_width_itself_counts_as_column_one", 1, 245, "abd"},
                      CopyCase{"pointer_never_over_the_list_takes_column_one", 1, 0, "abd"}),
    [](const auto& info) { return caseName(info); });

TEST_F(CopyTest, WithoutSelectedRowNeitherMenuNorCopy) {
    QGuiApplication::clipboard()->setText("before");
    control<ResultsView>("lvResults")->clearSelection();
    const QPoint below(20, control<ResultsView>("lvResults")->viewport()->height() - 5);
    QTest::mousePress(control<ResultsView>("lvResults")->viewport(), Qt::RightButton, {}, below);
    EXPECT_FALSE(control<QMenu>("menuResults")->isVisible());
    QTest::mouseRelease(control<ResultsView>("lvResults")->viewport(), Qt::RightButton, {}, below);
    control<QAction>("miResultsCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(CopyTest, CopyShortcutCopiesWhatTheMenuWould) {
    QGuiApplication::clipboard()->setText("before");
    moveOver(0, 300);
    control<ResultsView>("lvResults")->selectRow(0);
    control<ResultsView>("lvResults")->setFocus();
    QTest::keySequence(control<ResultsView>("lvResults"), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc traduction");
}

// A move of the pointer over the list with `buttons` held, far enough from `start` to start a drag.
void moveBeyondDragDistance(QWidget* viewport, QPoint start, Qt::MouseButtons buttons) {
    const QPointF to(start + QPoint(QApplication::startDragDistance() + 2, 0));
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

TEST_F(CopyTest, APressReleasedStartsNoDragEvenWhenThePointerMovesOn) {
    QStringList offered;
    QObject::connect(control<TextDragSource>("DropTextSource1"), &TextDragSource::dragStarted,
                     [&](const QString& text) { offered << text; });
    QWidget* viewport = control<ResultsView>("lvResults")->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(1, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(1, 20));
    EXPECT_EQ(selectedCaption(), "abd");
    moveBeyondDragDistance(viewport, rowCentre(1, 20), Qt::NoButton);
    EXPECT_EQ(offered, QStringList());
}

TEST_F(CopyTest, ADragOffersWhatCopyWouldCopy) {
    QStringList offered;
    QObject::connect(control<TextDragSource>("DropTextSource1"), &TextDragSource::dragStarted,
                     [&](const QString& text) { offered << text; });
    const QPoint start = rowCentre(0, 300);
    QTest::mouseMove(control<ResultsView>("lvResults")->viewport(), start);
    QTest::mousePress(control<ResultsView>("lvResults")->viewport(), Qt::LeftButton, {}, start);
    moveBeyondDragDistance(control<ResultsView>("lvResults")->viewport(), start, Qt::LeftButton);
    ASSERT_EQ(offered, QStringList({"abc traduction"}));
    EXPECT_EQ(selectedCaption(), "abc (x)");
}

class DropTest : public WindowTest {
protected:
    /// Drops text on the search box as a drag offering `actions` would; returns whether it was accepted.
    bool drop(const QString& text, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
        QMimeData data;
        data.setText(text);
        const QPoint pos(10, 5);
        QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<QLineEdit>("EditSearch"), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropEvent(QPointF(pos), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<QLineEdit>("EditSearch"), &dropEvent);
        return dropEvent.isAccepted();
    }
};

TEST_F(DropTest, FiftyCharactersAreCutToFortyAndSearched) {
    open();
    const QString text = "col" + QString(47, QLatin1Char('z'));
    ASSERT_TRUE(drop(text));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), text.left(40));
    EXPECT_EQ(countLabel(), "0 correspondances");
}

TEST_F(DropTest, DroppedWordIsSearchedForAtOnce) {
    open();
    ASSERT_TRUE(drop("bilan", Qt::LinkAction));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), "bilan");
    EXPECT_EQ(captions(), QStringList({"bilan"}));
}

TEST_F(DropTest, TwoCharactersEndWithTheTooShortMessage) {
    open();
    ModalCloser closer;
    ASSERT_TRUE(drop("ab"));
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0], "Le texte à rechercher doit comporter au moins 3 caractères.");
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), "ab");
}

TEST_F(DropTest, ACharacterOfTwoCodeUnitsAtTheCutIsDroppedWhole) {
    open();
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 code units
    const QString text = QString(39, QLatin1Char('k')) + face + "tail";
    ASSERT_TRUE(drop(text));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), QString(39, QLatin1Char('k')));
    const QString fits = QString(38, QLatin1Char('k')) + face + "tail";
    ASSERT_TRUE(drop(fits));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), QString(38, QLatin1Char('k')) + face);
}

TEST_F(DropTest, AMoveOnlyDragIsRefused) {
    open();
    EXPECT_FALSE(drop("bilan", Qt::MoveAction));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), "");
}

} // namespace
