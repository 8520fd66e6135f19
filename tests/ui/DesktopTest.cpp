// What the window takes from the desktop and gives back to it: the toolkit's own texts in the
// interface's language, a list that never scrolls sideways, typed text read as the glossary's forms,
// message boxes wide enough for their title, and a fixed-size window that survives being maximised.

#include "WindowFixture.h"

#include "ui/panes/ResultsView.h"
#include "ui/platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

using DesktopTest = WindowTest;

// The captions of the search box's own right-click menu, shortcuts left out.
QStringList editMenuCaptions(QLineEdit* box) {
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text().section(QLatin1Char('\t'), 0, 0);
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &request);
    return captions;
}

TEST_F(DesktopTest, SearchBoxMenuSpeaksTheInterfacesLanguageAfterEverySwitch) {
    open();
    const QStringList french = {u"&Annuler"_s, u"&Rétablir"_s, u"Co&uper"_s,          u"Cop&ier"_s,
                                u"Co&ller"_s,  u"Supprimer"_s, u"Tout sélectionner"_s};
    const QStringList italian = {u"Ann&ulla"_s, u"&Rifai"_s,  u"&Taglia"_s,        u"&Copia"_s,
                                 u"&Incolla"_s, u"Elimina"_s, u"Seleziona tutto"_s};
    auto* box = control<QLineEdit>("EditSearch");
    EXPECT_EQ(editMenuCaptions(box), french) << "the interface at start is French";
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(editMenuCaptions(box), italian);
    clickButton(control<QRadioButton>("rbIntLang1"));
    EXPECT_EQ(editMenuCaptions(box), french);
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(editMenuCaptions(box), italian);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Annulla"_s)
        << "the standard dialogs' buttons follow too";
}

struct SidewaysCase {
    const char* name;
    int column;      ///< the column clicked
    bool pressRight; ///< then Right is pressed in the list
};

class SidewaysTest : public WindowTest, public ::testing::WithParamInterface<SidewaysCase> {};

TEST_P(SidewaysTest, ColumnsNeverShift) {
    const SidewaysCase& c = GetParam();
    open();
    type(u"col"_s);
    clickSearch();
    auto* list = control<ResultsView>("lvResults");
    ASSERT_GT(list->model()->rowCount(), 1);
    const QModelIndex cell = list->model()->index(1, c.column);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
    if (c.pressRight) {
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Right);
    }
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).left(), 0) << "the terms keep their first letters";
    EXPECT_EQ(list->visualRect(list->model()->index(0, 1)).left(), list->columnWidth(0));
}

INSTANTIATE_TEST_SUITE_P(Clicks, SidewaysTest,
                         ::testing::Values(SidewaysCase{"term", 0, false},
                                           SidewaysCase{"translation", 1, false},
                                           SidewaysCase{"term_then_right", 0, true},
                                           SidewaysCase{"translation_then_right", 1, true}),
                         [](const auto& info) { return caseName(info); });

// A sideways turn of the wheel (or a touchpad's sideways swipe) over the list leaves the columns
// where they are.
TEST_F(DesktopTest, SidewaysWheelLeavesTheColumnsAlone) {
    open();
    type(u"col"_s);
    clickSearch();
    auto* list = control<ResultsView>("lvResults");
    QWidget* viewport = list->viewport();
    const QPointF at = QRectF(viewport->rect()).center();
    for (const int delta : {-240, 240, -480}) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(delta, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << "after a turn of " << delta;
        EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).left(), 0)
            << "the terms keep their first letters";
    }
}

struct TypedCase {
    const char* name;
    QString typed;
    QString found;
};

class TypedFormsTest : public WindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedFormsTest, TypedTextFindsWhatPastedTextFinds) {
    const TypedCase& c = GetParam();
    open();
    type(c.typed);
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), c.typed) << "typed text is shown as typed";
    clickSearch();
    EXPECT_EQ(countLabel(), u"1 correspondance"_s);
    EXPECT_EQ(captions(), QStringList{c.found});
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedFormsTest,
    ::testing::Values(TypedCase{"right_quotation_mark", u"d\u2019ordine"_s, u"bon de commande"_s},
                      TypedCase{"modifier_letter_apostrophe", u"d\u02BCoca"_s, u"col de cygne"_s},
                      TypedCase{"no_break_space", u"bon\u00A0de"_s, u"bon de commande"_s},
                      TypedCase{"narrow_no_break_space_at_the_end", u"cygne\u202F"_s, u"col de cygne"_s}),
    [](const auto& info) { return caseName(info); });

TEST_F(DesktopTest, MessageBoxIsWideEnoughForItsWholeTitle) {
    open();
    for (const bool italian : {false, true}) {
        if (italian)
            clickButton(control<QRadioButton>("rbIntLang2"));
        int width = 0;
        QString title;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            title = box->windowTitle();
            box->accept();
        });
        poll.start();
        type(u"ab"_s);
        clickSearch();
        clearByKeys();
        ASSERT_EQ(title, w->windowTitle());
        QFont bold = w->font();
        bold.setBold(true);
        // The title in bold beside a caption's icon and three buttons, at least 20 pixels each.
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 4 * 20) << title.toStdString();
        EXPECT_GE(width, platform::captionRoomFor(w.get(), title));
    }
}

// The lines of the memo's text that reach into its view, cut or whole, as "whole" or "cut: <text>".
QStringList linesInView(QPlainTextEdit* memo) {
    QStringList seen;
    const int bottom = memo->viewport()->height();
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            QTextCursor start(block);
            start.setPosition(block.position() + line.textStart());
            const QRect r = memo->cursorRect(start);
            if (r.bottom() < 0 || r.top() >= bottom)
                continue;
            const bool whole = r.top() >= 0 && r.bottom() < bottom;
            seen << (whole ? u"whole"_s : u"cut: "_s + block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return seen;
}

TEST_F(DesktopTest, AboutMemoNeverShowsALineCutThrough) {
    open();
    for (const bool italian : {false, true}) {
        if (italian)
            clickButton(control<QRadioButton>("rbIntLang2"));
        QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
        ASSERT_TRUE(control("pAbout")->isVisible());
        auto* memo = control<QPlainTextEdit>("memAboutExtraInfo");
        QScrollBar* bar = memo->verticalScrollBar();
        for (const int value : {0, bar->maximum()}) {
            bar->setValue(value);
            QApplication::processEvents();
            const QStringList seen = linesInView(memo);
            EXPECT_FALSE(seen.isEmpty());
            for (const QString& line : seen)
                EXPECT_EQ(line, u"whole"_s)
                    << "scrolled to " << value << (italian ? " in Italian" : " in French");
        }
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        EXPECT_LT(memo->cursorRect(end).bottom(), memo->viewport()->height()) << "the last line can be read";
        EXPECT_LE(memo->geometry().bottom(), control("pAbout")->contentsRect().bottom())
            << "the memo ends inside the panel's frame";
        QTest::mouseClick(control("pAbout"), Qt::LeftButton, {}, QPoint(control("pAbout")->width() - 4, 4));
    }
}

TEST_F(DesktopTest, WindowIsFixedAndOffersNoMaximise) {
    open();
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::CustomizeWindowHint)) << "no buttons but those asked for";
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    clickButton(control<QCheckBox>("chkOnTop"));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
        << "staying on top keeps the caption";
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

struct PlaceCase {
    const char* name;
    QRect available;
    QSize frame;
    QPoint topLeft;
};

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, CaptionStaysOnTheScreen) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(platform::placedFrameTopLeft(c.available, c.frame), c.topLeft);
}

// The window's frame is 517 x 411 plus its caption; screens in logical pixels, a 27-pixel panel on top.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(
        PlaceCase{"fits_and_is_centred", QRect(0, 27, 1366, 741), QSize(517, 441), QPoint(424, 177)},
        PlaceCase{"at_one_and_a_half", QRect(0, 18, 911, 494), QSize(517, 441), QPoint(197, 44)},
        PlaceCase{"at_two_too_tall_caption_at_the_top", QRect(0, 14, 683, 370), QSize(517, 441),
                  QPoint(83, 14)},
        PlaceCase{"too_wide_and_too_tall", QRect(100, 20, 400, 300), QSize(517, 441), QPoint(100, 20)},
        PlaceCase{"second_screen", QRect(1920, 0, 1920, 1080), QSize(517, 441), QPoint(2621, 319)}),
    [](const auto& info) { return caseName(info); });

} // namespace
