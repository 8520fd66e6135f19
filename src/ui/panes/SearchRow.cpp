#include "ui/panes/SearchRow.h"

#include "product/InterfaceTable.h"
#include "product/ProductConfig.h"
#include "text/TextOps.h"
#include "ui/platform/Platform.h"
#include "ui/style/Skin.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/SearchLineEdit.h"
#include "ui/widgets/SkinControls.h"
#include "ui/widgets/TextDragDrop.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using controls::named;

SearchRow::SearchRow(int maxTextLength, QWidget* parent) : QFrame(parent), m_maxTextLength(maxTextLength) {
    named(this, "pSearch");
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setGeometry(8, 212, 500, 35);
    EditSearch = named(new SearchLineEdit(this), "EditSearch");
    EditSearch->setGeometry(3, 6, 121, 19);
    EditSearch->setFont(skin::searchBoxFont());
    QPalette p = EditSearch->palette();
    p.setColor(QPalette::Text, Qt::black);
    EditSearch->setPalette(p);
    EditSearch->setTextMargins(1, 0, 1, 0);
    EditSearch->setMaxLength(maxTextLength);
    btnSearch1 = named(new QPushButton(this), "btnSearch1");
    btnSearch1->setGeometry(130, 2, 57, 19);
    btnSearch1->setDefault(true);
    rbDisplayOrder1 = controls::makeRadio(this, "rbDisplayOrder1", QRect(208, 5, 113, 25));
    rbDisplayOrder1->setChecked(true);
    rbDisplayOrder2 = controls::makeRadio(this, "rbDisplayOrder2", QRect(347, 5, 113, 25));

    DropTextTarget1 = new TextDropTarget(EditSearch, this);
    DropTextTarget1->setObjectName(QStringLiteral("DropTextTarget1"));
    timerFirstLetterSearch = controls::makeTimer(this, "timerFirstLetterSearch", 500);
    timerListViewSearch = controls::makeTimer(this, "timerListViewSearch", 400);

    connect(EditSearch, &QLineEdit::textChanged, this, &SearchRow::EditSearchxChange);
    connect(btnSearch1, &QPushButton::clicked, this, &SearchRow::btnSearch1Click);
    connect(rbDisplayOrder1, &SkinRadioButton::Click, this, &SearchRow::rbDisplayOrder1Click);
    connect(rbDisplayOrder2, &SkinRadioButton::Click, this, &SearchRow::rbDisplayOrder2Click);
    connect(DropTextTarget1, &TextDropTarget::dropped, this, &SearchRow::DropTextTarget1Drop);
    connect(timerFirstLetterSearch, &QTimer::timeout, this, &SearchRow::timerFirstLetterSearchTimer);
    connect(timerListViewSearch, &QTimer::timeout, this, &SearchRow::timerListViewSearchTimer);
    EditSearch->installEventFilter(this);
}

QString SearchRow::searchText() const {
    return EditSearch->text();
}

DisplayOrder SearchRow::displayOrder() const {
    return rbDisplayOrder1->isChecked() ? DisplayOrder::AB : DisplayOrder::BA;
}

bool SearchRow::canSearch() const {
    return btnSearch1->isEnabled();
}

void SearchRow::retranslate(const ProductConfig& config, Interface intLang, const InterfaceTable& T,
                            const QString& nameA, const QString& nameB, int listWidth) {
    const QString hyphen = QStringLiteral("-");
    rbDisplayOrder1->setText(nameA + hyphen + nameB);
    rbDisplayOrder2->setText(nameB + hyphen + nameA);
    const SearchRowGeometry row = searchRowLayout(config, intLang, listWidth);
    EditSearch->setGeometry(row.editSearch);
    btnSearch1->setGeometry(row.btnSearch1);
    rbDisplayOrder1->setGeometry(row.rbDisplayOrder1);
    rbDisplayOrder2->setGeometry(row.rbDisplayOrder2);
    // Tab order follows the row from left to right.
    const bool a = intLang == Interface::A;
    QWidget* left = a ? rbDisplayOrder1 : rbDisplayOrder2;
    QWidget* right = a ? rbDisplayOrder2 : rbDisplayOrder1;
    setTabOrder(btnSearch1, left);
    setTabOrder(left, right);
    btnSearch1->setText(T.strSearchButton);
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

void SearchRow::EditSearchxChange() {
    Q_EMIT searchTextChanged();
    const QString text = TrimText(EditSearch->text());
    if (text.isEmpty())
        platform::startUnlessRunning(*timerFirstLetterSearch);
    else if (text.size() == 1)
        Q_EMIT firstLetterTyped();
    else
        platform::startUnlessRunning(*timerListViewSearch);
}

void SearchRow::btnSearch1Click() {
    Q_EMIT searchRequested();
}

void SearchRow::rbDisplayOrder1Click() {
    Q_EMIT displayOrderChanged();
}
void SearchRow::rbDisplayOrder2Click() {
    Q_EMIT displayOrderChanged();
}

void SearchRow::DropTextTarget1Drop() {
    EditSearch->setText(NormaliseIncomingText(DropTextTarget1->text(), m_maxTextLength));
    Q_EMIT searchRequested();
}

void SearchRow::timerFirstLetterSearchTimer() {
    if (TrimText(EditSearch->text()).isEmpty())
        Q_EMIT emptyBoxSettled();
    timerFirstLetterSearch->stop();
}

void SearchRow::timerListViewSearchTimer() {
    Q_EMIT rowSearchDue(TrimText(LowerCaseAscii(EditSearch->text())));
    timerListViewSearch->stop();
}

bool SearchRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            Q_EMIT downPressed();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
