// What a screen reader user and a keyboard user meet: the roles the window is read by, the events it
// sends while it is used (no focus from the list while typing, the search's outcome, the row the first
// Down lands on), the columns' names, and the keys that reach every part of the window.

#include "WindowFixture.h"

#include "ui/widgets/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest/QTest>

#include <vector>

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

    /// What the count's notification says now: the name a screen reader reads when it shows.
    QString notificationName() const {
        return QAccessible::queryAccessibleInterface(control("lblResultsCount"))->text(QAccessible::Name);
    }

    /// The key pressed where the focus is, as a user presses it.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

TEST_F(ScreenReaderTest, ARoleBelongsToTheWidgetThatAsksForItWhateverItsClass) {
    accessibility::installRoles();
    struct Case {
        const char* what;
        accessibility::Role asked;
        QAccessible::Role read;
    };
    const Case cases[] = {
        {"a pane", accessibility::Role::Pane, QAccessible::Pane},
        {"a notification", accessibility::Role::Notification, QAccessible::Notification},
        {"a picture", accessibility::Role::Picture, QAccessible::Graphic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame of Qt's own class, which Qt alone would read as a window's border.
        QFrame frame;
        accessibility::setRole(frame, c.asked);
        ASSERT_NE(QAccessible::queryAccessibleInterface(&frame), nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->role(), c.read);
    }
    QFrame unmarked;
    EXPECT_NE(QAccessible::queryAccessibleInterface(&unmarked)->role(), QAccessible::Pane);
}

TEST_F(ScreenReaderTest, EveryRoomOfTheWindowIsReadAsAPanelOrANotification) {
    // A room that lost its role would be read as a window of its own, and screen readers would drop
    // the focus events of every control in it.
    open();
    int rooms = 0;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        ++rooms;
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(child)->role();
        EXPECT_TRUE(role == QAccessible::Pane || role == QAccessible::Notification)
            << child->objectName().toStdString() << " is read as " << role;
    }
    EXPECT_GE(rooms, 5);
}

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
        EXPECT_EQ(cell->role(), QAccessible::Cell);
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
        {"Shift+F10, term", Qt::Key_F10, Qt::ShiftModifier, "miResultsCopyTerm", u"action"_s},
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

namespace {

TEST_F(ScreenReaderTest, TheListIsATableOfRowsNotATree) {
    open();
    search(u"facture"_s);
    QAccessibleInterface* list = face("lvResults");
    EXPECT_EQ(list->role(), QAccessible::Table);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnCount(), 2);
    QAccessibleInterface* cell = table->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), u"fattura"_s);
    EXPECT_EQ(cell->parent(), list);
    EXPECT_GE(list->indexOfChild(cell), 0);
    EXPECT_EQ(list->child(list->indexOfChild(cell)), cell);
}

TEST_F(ScreenReaderTest, NoCellOfAListingThatIsGoneIsHandedOut) {
    open();
    type(u"b"_s);
    QAccessibleTableInterface* table = face("lvResults")->tableInterface();
    QAccessibleInterface* old = table->cellAt(2, 0);
    ASSERT_NE(old, nullptr);
    const QAccessible::Id oldId = QAccessible::uniqueId(old);
    clearByKeys();
    type(u"c"_s); // the run of "c" has one row: the third row of "b" is gone
    EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr)
        << "a cell of the old listing is still handed out";
    EXPECT_EQ(table->cellAt(2, 0), nullptr);
    ASSERT_NE(table->cellAt(0, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), u"col de cygne"_s);
    // The list's scroll bar is not a cell of the table.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(control("scrResults"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(face("lvResults")->indexOfChild(bar->parent()), -1);
}

TEST_F(ScreenReaderTest, TheInformationButtonIsAButtonThatOpensTheAboutPanel) {
    open();
    QAccessibleInterface* button = face("imgInfo");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(control("pAbout")->isVisible());
    EXPECT_FALSE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << "disabled under the panel, it offers no press";
}

TEST_F(ScreenReaderTest, TheLanguageTickedAgainIsSaidInTheInterfacesLanguage) {
    struct Case {
        const char* interface;
        const char* first; ///< unticked first, then the other
        const char* other;
        QString said;
    };
    const Case cases[] = {
        {"rbIntLang1", "chkSearchInLang1", "chkSearchInLang2",
         u"Français coché de nouveau : une langue au moins est cherchée"_s},
        {"rbIntLang1", "chkSearchInLang2", "chkSearchInLang1",
         u"Italien coché de nouveau : une langue au moins est cherchée"_s},
        {"rbIntLang2", "chkSearchInLang2", "chkSearchInLang1",
         u"Italiano di nuovo spuntato: almeno una lingua viene cercata"_s},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        clickButton(control(c.interface));
        clickButton(control(c.first));
        EXPECT_NE(notificationName(), c.said) << "nothing changed unseen yet";
        clickButton(control(c.other));
        EXPECT_TRUE(control<QCheckBox>(c.first)->isChecked());
        EXPECT_FALSE(control<QCheckBox>(c.other)->isChecked());
        EXPECT_EQ(notificationName(), c.said);
        EXPECT_EQ(countLabel(), QString()) << "the count label shows nothing of it";
        clickButton(control(c.other));
    }
}

TEST_F(ScreenReaderTest, ACopyIsConfirmedOnceThroughTheCountsNotification) {
    open();
    search(u"action"_s);
    const QString count = countLabel();
    ASSERT_FALSE(count.isEmpty());
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
    for (const char* interface : {"rbIntLang1", "rbIntLang2"}) {
        SCOPED_TRACE(interface);
        clickButton(control(interface));
        QTest::keyClick(control("lvResults"), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = control<QMenu>("menuResults");
        ASSERT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Return);
        const bool italian = QByteArray(interface) == "rbIntLang2";
        const QString confirmation = italian ? u"Copiato"_s : u"Copié"_s;
        ASSERT_TRUE(waitUntil([&] { return notificationName() == confirmation; }));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(control("lblResultsCount"))
                        ->text(QAccessible::Description)
                        .isEmpty())
            << "the count's description is not read with the confirmation";
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"action"_s);
        // Through the count's notification, which still shows the count and reads it again after.
        EXPECT_EQ(countLabel(),
                  italian ? count.section(u' ', 0, 0) + u' ' + m_config.intB.strMatchWord : count);
        search(u"action"_s);
        EXPECT_EQ(notificationName(), countLabel()) << "the count is read again after the next search";
        QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Down);
    }
}

} // namespace
