// What a screen reader user and a keyboard user meet: the roles the window is read by, the events it
// sends while it is used (no focus from the list while typing, the search's outcome, the row the first
// Down lands on), the columns' names, and the keys that reach every part of the window.

#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

class ScreenReaderTest : public WindowTest {
protected:
    QAccessibleInterface* face(const char* name) const {
        return QAccessible::queryAccessibleInterface(control(name));
    }

    void search(const QString& text) {
        clearByKeys();
        type(text);
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Return);
    }

    /// The key pressed where the focus is, as a user presses it.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

TEST_F(ScreenReaderTest, TheWindowIsAWindowAndThePanesArePanels) {
    open();
    ASSERT_NE(QAccessible::queryAccessibleInterface(w.get()), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.get())->role(), QAccessible::Window);
    for (const char* pane : {"pResults", "pSearch", "pOptions", "pNotes"}) {
        ASSERT_NE(face(pane), nullptr) << pane;
        EXPECT_EQ(face(pane)->role(), QAccessible::Pane) << pane;
    }
    // Read when they show, wherever the focus is.
    EXPECT_EQ(face("pAbout")->role(), QAccessible::Notification);
    EXPECT_EQ(face("lblResultsCount")->role(), QAccessible::Notification);
}

// The events themselves are sent only while a screen reader listens, which the offscreen platform
// never has: the desktop check (desktop_session.py keyboard) hears them on the accessibility bus, and
// these tests read the state a screen reader reads when it hears them.
TEST_F(ScreenReaderTest, TheSearchOutcomeIsAnnouncedAndTheFocusStaysInTheBox) {
    const ProductConfig config = fixtureConfig();
    struct Case {
        const char* what;
        const char* interface;
        QString text;
        QString outcome;
    };
    const Case cases[] = {
        {"one match, interface A", "rbIntLang1", u"bilan"_s, u"1 "_s + config.intA.strMatchWord},
        {"no match, interface A", "rbIntLang1", u"zzzz"_s, u"0 "_s + config.intA.strMatchesWord},
        {"one match, interface B", "rbIntLang2", u"bilan"_s, u"1 "_s + config.intB.strMatchWord},
        {"no match, interface B", "rbIntLang2", u"zzzz"_s, u"0 "_s + config.intB.strMatchesWord},
        {"near terms, interface A", "rbIntLang1", u"bilans"_s,
         u"Aucune correspondance pour \"bilans\" ; 1 terme proche"_s},
        {"near terms, interface B", "rbIntLang2", u"bilans"_s,
         u"Nessuna concordanza per \"bilans\"; 1 termine simile"_s},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickButton(control(c.interface));
        search(c.text);
        ASSERT_EQ(countLabel(), c.outcome);
        // Announced as a notification that shows: its name is what is spoken.
        QAccessibleInterface* count = face("lblResultsCount");
        EXPECT_EQ(count->role(), QAccessible::Notification);
        EXPECT_EQ(count->text(QAccessible::Name), c.outcome);
        EXPECT_EQ(QApplication::focusWidget(), control("EditSearch"));
    }
}

TEST_F(ScreenReaderTest, TheFirstDownFromTheBoxFocusesTheCurrentRow) {
    // A match by its term, a match by its translation, and a near term.
    const struct {
        QString text;
        QString row;
    } cases[] = {{u"bilan"_s, u"bilan"_s}, {u"offerta"_s, u"offre"_s}, {u"bilans"_s, u"bilan"_s}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        control("EditSearch")->setFocus();
        search(c.text);
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), control("lvResults"));
        QAccessibleInterface* cell = face("lvResults")->focusChild();
        ASSERT_NE(cell, nullptr) << "the list took the focus, but no row holds it";
        // A tree view's cells are tree items, which the accessibility bus calls table cells.
        EXPECT_TRUE(cell->role() == QAccessible::TreeItem || cell->role() == QAccessible::Cell)
            << cell->role();
        EXPECT_EQ(cell->text(QAccessible::Name), c.row);
    }
}

TEST_F(ScreenReaderTest, ColumnsAreNamedByLanguageAndCellsSpeakOnce) {
    struct Case {
        const char* interface;
        const char* order;
        QString first;
        QString second;
    };
    const Case cases[] = {
        {"rbIntLang1", "rbDisplayOrder1", u"Français"_s, u"Italien"_s},
        {"rbIntLang1", "rbDisplayOrder2", u"Italien"_s, u"Français"_s},
        {"rbIntLang2", "rbDisplayOrder2", u"Italiano"_s, u"Francese"_s},
        {"rbIntLang2", "rbDisplayOrder1", u"Francese"_s, u"Italiano"_s},
    };
    open();
    search(u"bilan"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " " + c.order);
        clickButton(control(c.interface));
        clickButton(control(c.order));
        QAccessibleTableInterface* table = face("lvResults")->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->columnCount(), 2);
        EXPECT_EQ(table->columnDescription(0), c.first);
        EXPECT_EQ(table->columnDescription(1), c.second);
        QAccessibleInterface* term = table->cellAt(0, 0);
        QAccessibleInterface* translation = table->cellAt(0, 1);
        ASSERT_TRUE(term && translation);
        EXPECT_FALSE(term->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(translation->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(term->text(QAccessible::Description).isEmpty())
            << "the translation is read with its own cell";
        EXPECT_TRUE(translation->text(QAccessible::Description).isEmpty());
    }
}

TEST_F(ScreenReaderTest, FindKeysPutTheFocusInTheBoxWithItsTextSelected) {
    open();
    search(u"bilan"_s);
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), control("lvResults"));
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), control("EditSearch"));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->selectedText(), u"bilan"_s);

    // F6 goes between the box and the list.
    press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), control("lvResults"));
    press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), control("EditSearch"));
    EXPECT_EQ(control<QLineEdit>("EditSearch")->selectedText(), u"bilan"_s);
}

TEST_F(ScreenReaderTest, F1OpensTheAboutPanelAndEscapeClosesIt) {
    open();
    press(Qt::Key_F1);
    ASSERT_TRUE(control("pAbout")->isVisible());
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(control("pAbout")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), control("EditSearch"));
}

TEST_F(ScreenReaderTest, MenuKeysInTheListOpenTheRowMenuWithBothCopies) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* entry;
        QString copied;
    };
    const Case cases[] = {
        {"Shift+F10, term", Qt::Key_F10, Qt::ShiftModifier, "miResultsCopyTerm", u"action "_s},
        {"Menu key, translation", Qt::Key_Menu, Qt::NoModifier, "miResultsCopyTranslation", u"azione"_s},
    };
    open();
    search(u"action"_s); // "action (titre)": the copy is cut before the bracket
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(u"before"_s);
        press(c.key, c.modifiers);
        auto* menu = control<QMenu>("menuResults");
        ASSERT_TRUE(menu->isVisible());
        EXPECT_FALSE(control<QAction>("miResultsCopy")->isVisible())
            << "the pointed column means nothing here";
        EXPECT_EQ(menu->activeAction(), control<QAction>("miResultsCopyTerm"));
        EXPECT_EQ(control<QAction>("miResultsCopyTerm")->text(), u"Copier le terme"_s);
        EXPECT_EQ(control<QAction>("miResultsCopyTranslation")->text(), u"Copier la traduction"_s);
        menu->close();
        control<QAction>(c.entry)->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
    }
}

TEST_F(ScreenReaderTest, MenuKeysOnAControlWithoutAMenuOpenTheSystemMenu) {
    open();
    auto* systemMenu = control<QMenu>("menuSystem");

    control("chkWholeWordsOnly")->setFocus();
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(systemMenu->isVisible()) << "Shift+F10 on a check box";
    EXPECT_EQ(systemMenu->activeAction(), control<QAction>("miAbout"));
    systemMenu->close();

    press(Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(systemMenu->isVisible()) << "Alt+Space";
    systemMenu->close();

    // The search box keeps its own edit menu for these keys; that menu runs its own event loop, so
    // the desktop check is where it is opened.
}

} // namespace
