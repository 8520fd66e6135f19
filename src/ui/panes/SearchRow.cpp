/*
 * Builds the search row: the search box, the Search button and two radio buttons for display
 * order, and turns typing, drops, timers and the Down key into signals for the window to act on.
 * query() reads the box and the checked radio button into a SearchQuery. Each text change emits
 * searchTextChanged and then branches on the length of the search text. Empty starts
 * timerFirstLetterSearch, one character emits firstLetterTyped at once, and longer text starts
 * timerListViewSearch, which leads to rowSearchDue.
 */
#include "ui/panes/SearchRow.h"

#include "product/InterfaceTable.h"
#include "text/TextOps.h"
#include "ui/panes/SearchRowLayout.h"
#include "ui/platform/Platform.h"
#include "ui/style/Skin.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/SearchLineEdit.h"
#include "ui/widgets/TextDragDrop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using controls::named;

SearchRow::SearchRow(int maxTextLength, QWidget* parent) : QFrame(parent), m_maxTextLength(maxTextLength) {
    named(this, "pSearch");
    accessibility::setRole(*this, accessibility::Role::Pane);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setGeometry(8, 212, 500, 35);
    EditSearch = named(new SearchLineEdit(this), "EditSearch");
    EditSearch->setGeometry(3, 6, 121, 19);
    EditSearch->setFont(skin::searchBoxFont());
    // The box's text is always drawn black, whatever the skin's palette gives.
    QPalette p = EditSearch->palette();
    p.setColor(QPalette::Text, Qt::black);
    EditSearch->setPalette(p);
    EditSearch->setTextMargins(1, 0, 1, 0);
    // The same limit is applied to dropped text in DropTextTarget1Drop.
    EditSearch->setMaxLength(maxTextLength);
    btnSearch1 = named(new QPushButton(this), "btnSearch1");
    btnSearch1->setGeometry(130, 2, 57, 19);
    btnSearch1->setDefault(true);
    rbDisplayOrder1 = controls::makeRadio(this, "rbDisplayOrder1", QRect(208, 5, 113, 25));
    // rbDisplayOrder1 starts checked, so query() gives AB until the user changes the order.
    rbDisplayOrder1->setChecked(true);
    rbDisplayOrder2 = controls::makeRadio(this, "rbDisplayOrder2", QRect(347, 5, 113, 25));

    DropTextTarget1 = new TextDropTarget(EditSearch, this);
    DropTextTarget1->setObjectName(QStringLiteral("DropTextTarget1"));
    timerFirstLetterSearch = controls::makeTimer(this, "timerFirstLetterSearch", 500);
    timerListViewSearch = controls::makeTimer(this, "timerListViewSearch", 400);

    connect(EditSearch, &QLineEdit::textChanged, this, &SearchRow::EditSearchxChange);
    // btnSearch1Click, rbDisplayOrder1Click and rbDisplayOrder2Click are the window's to run.
    connect(btnSearch1, &QPushButton::clicked, this, &SearchRow::searchRequested);
    controls::whenTicked(rbDisplayOrder1, this, &SearchRow::displayOrderChanged);
    controls::whenTicked(rbDisplayOrder2, this, &SearchRow::displayOrderChanged);
    connect(DropTextTarget1, &TextDropTarget::dropped, this, &SearchRow::DropTextTarget1Drop);
    connect(timerFirstLetterSearch, &QTimer::timeout, this, &SearchRow::timerFirstLetterSearchTimer);
    connect(timerListViewSearch, &QTimer::timeout, this, &SearchRow::timerListViewSearchTimer);
    // Lets Down in the box be taken before the line edit handles it.
    EditSearch->installEventFilter(this);
}

SearchQuery SearchRow::query() const {
    SearchQuery q;
    q.text = SearchTextOf(EditSearch->text());
    // The row search compares against this ASCII-lowered copy of the search text.
    q.rowSearchText = LowerCaseAscii(q.text);
    q.order = rbDisplayOrder1->isChecked() ? DisplayOrder::AB : DisplayOrder::BA;
    return q;
}

bool SearchRow::canSearch() const {
    // setControlsEnabled is what turns this flag on and off.
    return btnSearch1->isEnabled();
}

void SearchRow::retranslate(const InterfaceTexts& texts) {
    const InterfaceTable& T = texts.table;
    const QString hyphen = QStringLiteral("-");
    // The order of the languages matches the order each button selects in query().
    rbDisplayOrder1->setText(texts.langAName + hyphen + texts.langBName);
    rbDisplayOrder2->setText(texts.langBName + hyphen + texts.langAName);
    btnSearch1->setText(T.strSearchButton);

    // The button and the display order buttons are spoken by their captions.
    controls::setSpokenText(this, T.strAccSearchPane);
    controls::setSpokenText(EditSearch, T.strAccSearchBox, T.strAccSearchBoxDesc);
    controls::setSpokenText(btnSearch1, QString(), T.strAccSearchButtonDesc);
    controls::setSpokenText(rbDisplayOrder1, QString(), T.strAccDisplayOrderDesc);
    controls::setSpokenText(rbDisplayOrder2, QString(), T.strAccDisplayOrderDesc);
}

void SearchRow::layOut(const SearchRowGeometry& row) {
    EditSearch->setGeometry(row.editSearch);
    btnSearch1->setGeometry(row.btnSearch1);
    rbDisplayOrder1->setGeometry(row.rbDisplayOrder1);
    rbDisplayOrder2->setGeometry(row.rbDisplayOrder2);
    // Tab follows the buttons' on-screen order. If rbDisplayOrder2 sits at x 208 and
    // rbDisplayOrder1 at x 347, Tab goes from the Search button to rbDisplayOrder2 and then to
    // rbDisplayOrder1. At equal x, rbDisplayOrder1 counts as left.
    const bool firstLeft = row.rbDisplayOrder1.x() <= row.rbDisplayOrder2.x();
    QWidget* left = firstLeft ? rbDisplayOrder1 : rbDisplayOrder2;
    QWidget* right = firstLeft ? rbDisplayOrder2 : rbDisplayOrder1;
    setTabOrder(btnSearch1, left);
    setTabOrder(left, right);
}

void SearchRow::hideDisplayOrder() {
    rbDisplayOrder1->hide();
    rbDisplayOrder2->hide();
}

void SearchRow::narrow(int by) {
    controls::setWidth(this, width() - by);
}

void SearchRow::setControlsEnabled(bool enabled) {
    setEnabled(enabled);
    EditSearch->setEnabled(enabled);
    btnSearch1->setEnabled(enabled);
}

void SearchRow::SetEditBoxFocus() {
    EditSearch->setFocus(Qt::OtherFocusReason);
    // The caret goes to the end with nothing selected, unlike focusSearchBoxSelected, which
    // selects the whole text.
    if (!EditSearch->text().isEmpty()) {
        EditSearch->deselect();
        EditSearch->setCursorPosition(static_cast<int>(EditSearch->text().size()));
    }
}

void SearchRow::focusSearchBox() {
    EditSearch->setFocus(Qt::OtherFocusReason);
}

void SearchRow::focusSearchBoxSelected() {
    EditSearch->setFocus(Qt::ShortcutFocusReason);
    EditSearch->selectAll();
}

bool SearchRow::searchBoxHasFocus() const {
    return EditSearch->hasFocus();
}

void SearchRow::typeIntoSearchBox(const QKeyEvent& key) {
    // A key that reached another control is copied and delivered to the box at once, so it types
    // there as if pressed in the box.
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    static_cast<quint16>(key.count()));
    QCoreApplication::sendEvent(EditSearch, &press);
}

void SearchRow::EditSearchxChange() {
    Q_EMIT searchTextChanged();
    // The length is taken from the processed search text, not from the box's raw text.
    const QString text = query().text;
    if (text.isEmpty())
        platform::startUnlessRunning(*timerFirstLetterSearch);
    else if (text.size() == 1)
        Q_EMIT firstLetterTyped();
    else
        platform::startUnlessRunning(*timerListViewSearch);
}

void SearchRow::DropTextTarget1Drop() {
    // setText also fires textChanged, so EditSearchxChange runs before searchRequested is emitted.
    EditSearch->setText(NormaliseIncomingText(DropTextTarget1->text(), m_maxTextLength));
    Q_EMIT searchRequested();
}

void SearchRow::timerFirstLetterSearchTimer() {
    // Checked again when the timer fires: text typed in the meantime means no emptyBoxSettled.
    // Stopping the timer makes it fire once for each start.
    if (query().text.isEmpty())
        Q_EMIT emptyBoxSettled();
    timerFirstLetterSearch->stop();
}

void SearchRow::timerListViewSearchTimer() {
    Q_EMIT rowSearchDue();
    // Stopped so that rowSearchDue is emitted once for each start.
    timerListViewSearch->stop();
}

bool SearchRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Down is consumed; Shift+Down and other keys reach the box as usual.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            Q_EMIT downPressed();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
