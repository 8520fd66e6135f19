// What people outside the window meet: every caption fits its control in both interfaces, a screen
// reader finds a name (never an identifier) for every control in the interface's language, and the
// keyboard closes the About panel.

#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

/// Why a shown text does not fit its control; empty when it fits.
QString misfit(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    auto tooNarrow = [&](const QString& text, const QRect& room) -> QString {
        const int need = fm.horizontalAdvance(text);
        if (need > room.width())
            return u"\"%1\" needs %2 px, has %3"_s.arg(text).arg(need).arg(room.width());
        if (fm.height() > room.height())
            return u"\"%1\" needs %2 px of height, has %3"_s.arg(text).arg(fm.height()).arg(room.height());
        return {};
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return tooNarrow(label->text(), room);
        const QRect used = fm.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (used.height() > room.height() || used.width() > room.width())
            return u"\"%1\" needs %2x%3 px, has %4x%5"_s.arg(label->text())
                .arg(used.width())
                .arg(used.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<const QRadioButton*>(w)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents;
        return tooNarrow(button->text(), w->style()->subElementRect(contents, &option, w));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        // The title's trailing padding is meant to run under the frame's end; its words must not.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title().trimmed();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        const QRect room(label.topLeft(), QPoint(group->width() - 1, label.bottom()));
        return tooNarrow(option.text, room);
    }
    return {};
}

class AccessibilityTest : public WindowTest {
protected:
    template <typename W = QWidget> W* control(const char* name) const {
        W* found = w->findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    /// Checks every shown caption of the window; returns how many were checked.
    int expectEveryShownTextFits(const char* where) {
        int checked = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(w.get()) || widget->objectName().isEmpty())
                continue;
            const bool hasText =
                (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty()) ||
                (qobject_cast<QAbstractButton*>(widget) &&
                 !static_cast<QAbstractButton*>(widget)->text().isEmpty()) ||
                (qobject_cast<QGroupBox*>(widget) && !static_cast<QGroupBox*>(widget)->title().isEmpty());
            if (!hasText)
                continue;
            ++checked;
            EXPECT_EQ(misfit(widget), QString()) << where << ": " << widget->objectName().toStdString();
        }
        return checked;
    }

    void switchInterface(const char* radio) {
        clickButton(control(radio));
        ASSERT_TRUE(control<QRadioButton>(radio)->isChecked());
    }

    void openAbout() {
        QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
        ASSERT_TRUE(control("pAbout")->isVisible());
    }

    static QString accessibleName(QObject* o) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(o);
        return face ? face->text(QAccessible::Name) : QString();
    }
};

TEST_F(AccessibilityTest, EveryShownTextFitsItsControlInBothInterfaces) {
    open(fixtureConfig(), smallGlossary(), /*closeAbout=*/false);
    EXPECT_GT(expectEveryShownTextFits("interface A with the About panel"), 0);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    switchInterface("rbIntLang2");
    EXPECT_GT(expectEveryShownTextFits("interface B"), 0);
    openAbout();
    EXPECT_GT(expectEveryShownTextFits("interface B with the About panel"), 0);
    QTest::mouseClick(control("pAbout"), Qt::LeftButton, {}, QPoint(4, 4));
    switchInterface("rbIntLang1");
    EXPECT_GT(expectEveryShownTextFits("interface A again"), 0);
}

TEST_F(AccessibilityTest, NoControlIsNamedByItsIdentifier) {
    open();
    for (const char* radio : {"rbIntLang1", "rbIntLang2"}) {
        switchInterface(radio);
        SCOPED_TRACE(radio);
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            const QString id = widget->objectName();
            if (id.isEmpty() || id.startsWith(u"qt_"_s))
                continue;
            const QString name = accessibleName(widget);
            EXPECT_NE(name, id) << id.toStdString();
            EXPECT_FALSE(name.endsWith(u' ')) << id.toStdString() << ": padding is not spoken";
        }
    }
}

TEST_F(AccessibilityTest, NamesFollowTheInterface) {
    struct Row {
        const char* id;
        QString french;
        QString italian;
    };
    const Row rows[] = {
        {"EditSearch", u"Texte à rechercher"_s, u"Testo da cercare"_s},
        {"btnSearch1", u"Rechercher"_s, u"Cercare"_s},
        {"lvResults", u"Liste des termes"_s, u"Elenco dei termini"_s},
        {"gbSearchOptions", u"Options de recherche"_s, u"Opzioni di ricerca"_s},
        {"chkWholeWordsOnly", u"Mots entiers uniquement"_s, u"Solo parole intere"_s},
        {"rbDisplayOrder1", u"Français-Italien"_s, u"Francese-Italiano"_s},
        {"pAbout", u"À propos du programme"_s, u"Informazioni sul programma"_s},
        {"menuSystem", u"Menu de la fenêtre"_s, u"Menu della finestra"_s},
    };
    open();
    for (const char* radio : {"rbIntLang2", "rbIntLang1", "rbIntLang2"}) {
        switchInterface(radio);
        const bool italian = QByteArray(radio) == "rbIntLang2";
        for (const Row& row : rows)
            EXPECT_EQ(accessibleName(control(row.id)), italian ? row.italian : row.french)
                << radio << ": " << row.id;
    }
}

TEST_F(AccessibilityTest, EscapeClosesTheAboutPanelAndTypingGoesOn) {
    open(fixtureConfig(), smallGlossary(), /*closeAbout=*/false);
    ASSERT_TRUE(control("pAbout")->isVisible());
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(control("pAbout")->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), control("EditSearch"));
    QTest::keyClicks(QApplication::focusWidget(), u"bil"_s);
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), u"bil"_s);

    // Escape with the panel closed changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(control("pAbout")->isVisible());
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), u"bil"_s);
}

} // namespace
