// Text that reaches the search box from other programs: the clipboard (shortcut and context menu), a
// drop and an input method's commit all land in the glossary's own forms; typed text lands as typed.

#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Channel { PasteShortcut, PasteFromMenu, Drop, InputMethod };

const char* channelName(Channel c) {
    switch (c) {
    case Channel::PasteShortcut:
        return "PasteShortcut";
    case Channel::PasteFromMenu:
        return "PasteFromMenu";
    case Channel::Drop:
        return "Drop";
    case Channel::InputMethod:
        return "InputMethod";
    }
    return "";
}

struct IncomingCase {
    const char* name;
    QString incoming;
    QString landed; ///< what the box holds afterwards; each is a term of the fixture glossary
};

const IncomingCase kCases[] = {
    {"term broken over two lines", u"bon de\ncommande"_s, u"bon de commande"_s},
    {"CR LF with spaces around it", u"bon de \r\n commande"_s, u"bon de commande"_s},
    {"tab between words", u"bon\tde commande"_s, u"bon de commande"_s},
    {"paragraph separator", u"bon de\u2029commande"_s, u"bon de commande"_s},
    {"trailing no-break space", u"bilan\u00A0"_s, u"bilan "_s},
    {"narrow no-break space between words", u"zone\u202Ffranche"_s, u"zone franche"_s},
    {"typographic apostrophe", u"taux d\u2019intérêt"_s, u"taux d'intérêt"_s},
};

class IncomingTextTest : public WindowTest, public testing::WithParamInterface<Channel> {
protected:
    void SetUp() override { QApplication::clipboard()->clear(); }

    QLineEdit* searchBox() const { return w->findChild<QLineEdit*>(u"EditSearch"_s); }

    /// Brings text into the empty search box through `channel`, as a user of another program would.
    void bringIn(Channel channel, const QString& text) {
        QLineEdit* box = searchBox();
        switch (channel) {
        case Channel::PasteShortcut:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Channel::PasteFromMenu:
            QApplication::clipboard()->setText(text);
            pasteFromContextMenu(box);
            break;
        case Channel::Drop:
            drop(box, text);
            break;
        case Channel::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
        }
    }

    static void pasteFromContextMenu(QLineEdit* box) {
        bool clicked = false;
        QTimer::singleShot(0, [&clicked] {
            waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The paste entry is the one that shows the paste shortcut.
            const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* action : menu->actions()) {
                if (!shortcut.isEmpty() && action->text().endsWith(shortcut) && action->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    clicked = true;
                    return;
                }
            }
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &request);
        EXPECT_TRUE(clicked) << "the context menu has a paste entry";
    }

    static void drop(QLineEdit* box, const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint pos(10, 5);
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent dropEvent(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropEvent);
    }

    void emptyBox() {
        searchBox()->setFocus();
        QTest::keyClick(searchBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(searchBox(), Qt::Key_Delete);
    }
};

TEST_P(IncomingTextTest, LandsInTheGlossarysFormsAndIsFound) {
    open();
    for (const IncomingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        emptyBox();
        bringIn(GetParam(), c.incoming);
        EXPECT_EQ(searchBox()->text(), c.landed);
        if (GetParam() != Channel::Drop) // a drop searches by itself
            QTest::mouseClick(w->findChild<QPushButton*>(u"btnSearch1"_s), Qt::LeftButton);
        EXPECT_EQ(w->findChild<QLabel*>(u"lblResultsCount"_s)->text(), u"1 correspondance"_s);
    }
}

TEST_P(IncomingTextTest, CutAtTheMaximumLengthKeepsCharactersWhole) {
    open();
    const QString face = u"😀"_s; // two UTF-16 code units
    const QString letters(39, u'k');
    // What the box held, what comes in, what it holds afterwards; a drop replaces the whole text.
    struct Cut {
        QString already;
        QString incoming;
        QString landed;
        QString landedByDrop;
    };
    for (const Cut& c : {Cut{QString(), letters + face, letters, letters},
                         Cut{u"k"_s, QString(38, u'k') + face + u"tail"_s, letters, QString(38, u'k') + face},
                         Cut{u"kk"_s, QString(36, u'k') + face + u"tail"_s, QString(38, u'k') + face,
                             QString(36, u'k') + face + u"ta"_s}}) {
        SCOPED_TRACE(c.incoming.size());
        emptyBox();
        QTest::keyClicks(searchBox(), c.already);
        bringIn(GetParam(), c.incoming);
        EXPECT_EQ(searchBox()->text(), GetParam() == Channel::Drop ? c.landedByDrop : c.landed);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, IncomingTextTest,
                         testing::Values(Channel::PasteShortcut, Channel::PasteFromMenu, Channel::Drop,
                                         Channel::InputMethod),
                         [](const auto& info) { return std::string(channelName(info.param)); });

// Typed text is not changed, and a typed character that does not fit whole is not typed at all.
TEST_F(WindowTest, TypedTextLandsAsTyped) {
    open();
    auto* box = w->findChild<QLineEdit*>(u"EditSearch"_s);
    for (const QString& typed : {u"taux d’intérêt"_s, u"bilan "_s}) {
        SCOPED_TRACE(typed.toStdString());
        box->clear();
        for (const QChar ch : typed)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(box->text(), typed);
    }
    box->clear();
    QTest::keyClicks(box, QString(39, u'k'));
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"😀"_s, Qt::NoModifier);
    EXPECT_EQ(box->text(), QString(39, u'k'));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"😀"_s, Qt::NoModifier);
    EXPECT_EQ(box->text(), QString(38, u'k') + u"😀"_s);
}

} // namespace
