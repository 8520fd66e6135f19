/*
 * Builds the result pane around a ResultsModel shown by a ResultsView, and turns the view's
 * pointer, key and menu signals into selection, copy and drag actions. A listing runs clear, then
 * addRows, then addColumns; showRows does the last two and selects row 0. addRows copies each
 * row's id into ResultIDs at the same index, so selectedId can read the id of the view's selected
 * row. The pointer's last X decides which column's text pointedText gives, and both a drag and the
 * Copy entry take that text.
 */
#include "ui/panes/ResultsPane.h"

#include "product/InterfaceTable.h"
#include "text/TextOps.h"
#include "ui/panes/ResultsModel.h"
#include "ui/panes/ResultsView.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/TextDragDrop.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

using controls::named;

// Only a count of exactly 2 gives two columns and the translation entries; any other count is
// handled as one language.
ResultsPane::ResultsPane(int numbOfLanguages, QWidget* parent)
    : QWidget(parent), m_numbOfLanguages(numbOfLanguages) {
    named(this, "pResults");
    accessibility::setRole(*this, accessibility::Role::Pane);
    setGeometry(8, 8, 500, 198);
    m_model = new ResultsModel(this);
    lvResults = named(new ResultsView(this), "lvResults");
    lvResults->setModel(m_model);
    lvResults->setGeometry(0, 0, 500, 198);
    // The view's own vertical bar, named here so that retranslate can give it spoken text.
    scrResults = named(lvResults->verticalScrollBar(), "scrResults");

    menuResults = named(new QMenu(this), "menuResults");
    miResultsCopy = menuResults->addAction(QString());
    miResultsCopy->setObjectName(QStringLiteral("miResultsCopy"));
    // The column named, whichever the pointer last crossed: the keyboard's way to either text.
    miResultsCopyTerm = menuResults->addAction(QString());
    miResultsCopyTerm->setObjectName(QStringLiteral("miResultsCopyTerm"));
    miResultsCopyTranslation = menuResults->addAction(QString());
    miResultsCopyTranslation->setObjectName(QStringLiteral("miResultsCopyTranslation"));
    // miResultsCopyTranslationClick checks the language count again, so the entry does nothing
    // even if it is shown in a one-language pane.
    miResultsCopyTranslation->setVisible(numbOfLanguages == 2);
    DropTextSource1 = new TextDragSource(this);
    DropTextSource1->setObjectName(QStringLiteral("DropTextSource1"));

    connect(lvResults, &ResultsView::mouseMoved, this, &ResultsPane::lvResultsMouseMove);
    connect(lvResults, &ResultsView::mouseDown, this, &ResultsPane::lvResultsMouseDown);
    connect(lvResults, &ResultsView::copyRequested, this, &ResultsPane::miResultsCopyClick);
    connect(lvResults, &ResultsView::keyboardMenuRequested, this, &ResultsPane::lvResultsKeyboardMenu);
    connect(lvResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPane::rowSelected);
    connect(miResultsCopy, &QAction::triggered, this, &ResultsPane::miResultsCopyClick);
    connect(miResultsCopyTerm, &QAction::triggered, this, &ResultsPane::miResultsCopyTermClick);
    connect(miResultsCopyTranslation, &QAction::triggered, this, &ResultsPane::miResultsCopyTranslationClick);
}

ResultsPane::~ResultsPane() {
    // Removes the filter only if hookList installed it.
    unhookList();
}

void ResultsPane::setEntryCount(int entries) {
    m_entries = entries;
    // A negative count clamps to an empty vector. Every identifier starts at 0 until addRows
    // writes it.
    ResultIDs.assign(size_t(std::max(entries, 0)), 0);
}

void ResultsPane::setColumnWidths(int columnA, int columnB) {
    iColumnWidthA = columnA;
    iColumnWidthB = columnB;
}

void ResultsPane::narrow(int by) {
    controls::setWidth(this, width() - by);
    controls::setWidth(lvResults, lvResults->width() - by);
}

void ResultsPane::hookList() {
    lvResults->installEventFilter(this);
    m_listHooked = true;
}

void ResultsPane::unhookList() {
    if (m_listHooked) {
        lvResults->removeEventFilter(this);
        m_listHooked = false;
    }
}

void ResultsPane::retranslate(const InterfaceTexts& texts) {
    const InterfaceTable& T = texts.table;
    miResultsCopy->setText(T.strCopy);
    miResultsCopyTerm->setText(T.strCopyTerm);
    miResultsCopyTranslation->setText(T.strCopyTranslation);
    controls::setSpokenText(this, T.strAccResultsPane);
    controls::setSpokenText(lvResults, T.strAccResultsList, T.strAccResultsListDesc);
    controls::setSpokenText(scrResults, T.strAccListScroll);
    controls::setSpokenText(menuResults, T.strAccResultsMenu);
    m_copiedText = T.strAccCopied;
}

void ResultsPane::setColumnNames(const QString& first, const QString& second) {
    m_model->setColumnNames(first, second);
}

void ResultsPane::clear(bool keepWidth) {
    // Read before the model empties, so that it can be put back when keepWidth is set.
    const int width = lvResults->width();
    m_model->clear();
    // Zeroed to the entry count, so that no identifier from the previous listing survives.
    ResultIDs.assign(size_t(std::max(m_entries, 0)), 0);
    if (keepWidth)
        controls::setWidth(lvResults, width);
}

void ResultsPane::addRows(std::vector<ResultRow> rows) {
    // Identifiers are recorded for at most as many rows as ResultIDs holds. With 10 entries and 12
    // rows, rows 10 and 11 get none, and selectedId returns -1 for them.
    const size_t n = std::min(rows.size(), ResultIDs.size());
    for (size_t r = 0; r < n; ++r)
        ResultIDs[r] = rows[r].id;
    m_model->appendRows(std::move(rows));
}

void ResultsPane::addColumns() {
    // One column for any count but 2.
    m_model->setColumns(m_numbOfLanguages == 2 ? 2 : 1);
    // The new columns come with the list's pending layout and repaint: their widths need no repaint
    // of their own, which the tree view would run from a timer once the list is already painted.
    const QSignalBlocker quietHeader(lvResults->header());
    lvResults->setColumnWidth(0, iColumnWidthA);
    if (m_numbOfLanguages == 2)
        lvResults->setColumnWidth(1, iColumnWidthB);
}

bool ResultsPane::showRows(std::vector<ResultRow> rows) {
    // Taken before the rows are moved into addRows, which leaves the vector unusable here.
    const bool any = !rows.empty();
    addRows(std::move(rows));
    addColumns();
    if (any)
        selectRow(0);
    return any;
}

int ResultsPane::rowCount() const {
    return m_model->rows();
}

void ResultsPane::selectRow(int r) {
    lvResults->selectRow(r);
}

void ResultsPane::scrollToTop() {
    lvResults->scrollToTop();
}

bool ResultsPane::selectRowBeginningWith(const QString& findText, bool ignoreAccents) {
    // Found at row 3, the call selects it and returns true; found at row 0, it returns false. Not
    // found, it returns true if the list has rows and false if it is empty, and the selection is
    // left as it was.
    const int r = SearchCaptions(m_model->allRows(), findText, ignoreAccents);
    if (r >= 0) {
        lvResults->selectRow(r);
        return r != 0;
    }
    return m_model->rows() > 0;
}

void ResultsPane::enterFromSearchBox() {
    lvResults->setFocus(Qt::TabFocusReason);
    // An existing selection is kept, so Down from the box returns to the row already chosen.
    if (lvResults->itemIndex() < 0 && m_model->rows() > 0)
        lvResults->selectRow(0);
}

int ResultsPane::listWidth() const {
    return lvResults->width();
}

qint32 ResultsPane::selectedId() const {
    const int r = lvResults->itemIndex();
    // Also -1 for a selected row past ResultIDs' end.
    if (r < 0 || size_t(r) >= ResultIDs.size())
        return -1;
    return ResultIDs[size_t(r)];
}

QString ResultsPane::selectedCaption() const {
    const int r = lvResults->itemIndex();
    return r >= 0 && r < m_model->rows() ? m_model->row(r).caption : QString();
}

QString ResultsPane::pointedText() const {
    const int r = lvResults->itemIndex();
    if (r < 0 || r >= m_model->rows())
        return {};
    const ResultRow& row = m_model->row(r);
    // A single-language list has no second column: its term is taken wherever the pointer stood.
    const bool column2 = m_numbOfLanguages == 2 && iListMouseX > iColumnWidthA;
    return CopiedTerm(column2 ? row.subItem : row.caption);
}

void ResultsPane::lvResultsMouseMove(const QPoint& pos, Qt::MouseButtons buttons) {
    // Recorded on every move, even without a pending drag, so that pointedText and the Copy entry
    // follow the pointer.
    iListMouseX = pos.x();
    if (!m_dragPending)
        return;
    // Releasing the button before passing the drag distance cancels the drag.
    if (!(buttons & Qt::LeftButton)) {
        m_dragPending = false;
        return;
    }
    // Manhattan distance: a move of (6, 3) counts as 9, so with a drag distance of 10 the drag
    // stays pending.
    if ((pos - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag runs, so that one press starts at most one drag.
    m_dragPending = false;
    if (lvResults->itemIndex() >= 0)
        DropTextSource1->execute(lvResults, pointedText());
}

void ResultsPane::lvResultsMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    // Every press, of any button, drops a drag still pending.
    m_dragPending = false;
    if (button == Qt::RightButton) {
        if (lvResults->itemIndex() >= 0) {
            // The keyboard menu hides this entry, so it is shown again for the pointer. The view
            // has already handled the press, so the selected row is the one under the pointer.
            miResultsCopy->setVisible(true);
            menuResults->popup(globalPos);
        }
    } else if (button == Qt::LeftButton) {
        // The drag starts once the pointer has moved past the drag distance with the button held.
        if (lvResults->itemIndex() >= 0) {
            m_dragPending = true;
            // Stored in viewport coordinates, the same coordinates in which mouseMoved reports
            // positions.
            m_dragStart = lvResults->viewport()->mapFromGlobal(globalPos);
        }
    }
}

void ResultsPane::miResultsCopyClick() {
    if (lvResults->itemIndex() < 0)
        return;
    // Reached from the Copy entry and from the copy shortcut (copyRequested).
    copy(pointedText());
}

void ResultsPane::copy(const QString& text) {
    platform::setClipboardText(text);
    // Said once the list has the focus back from the menu and its current row has been read again,
    // so that the confirmation is the last thing said.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT announcement(m_copiedText); }, Qt::QueuedConnection);
}

void ResultsPane::lvResultsKeyboardMenu(const QPoint& globalPos) {
    // The pointed column means nothing to the keyboard: its menu names the column it copies.
    if (lvResults->itemIndex() < 0)
        return;
    // Only the entries that name their column stay, since no pointer position applies to the
    // keyboard.
    miResultsCopy->setVisible(false);
    menuResults->popup(globalPos, miResultsCopyTerm);
    // Opened from the keyboard, the menu starts on its first entry, which a screen reader then reads.
    menuResults->setActiveAction(miResultsCopyTerm);
}

void ResultsPane::miResultsCopyTermClick() {
    const int r = lvResults->itemIndex();
    if (r >= 0 && r < m_model->rows())
        copy(CopiedTerm(m_model->row(r).caption));
}

void ResultsPane::miResultsCopyTranslationClick() {
    const int r = lvResults->itemIndex();
    // Same guards as the term entry, plus two languages, because one-language rows have no
    // translation to copy.
    if (r >= 0 && r < m_model->rows() && m_numbOfLanguages == 2)
        copy(CopiedTerm(m_model->row(r).subItem));
}

void ResultsPane::ListViewWndProc() {
    // The policy is compared first, so that it is set only when something has changed it.
    if (lvResults->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        lvResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = lvResults->horizontalScrollBar();
    if (bar->isVisible())
        bar->hide();
}

bool ResultsPane::eventFilter(QObject* watched, QEvent* event) {
    // Runs on every event the list receives while hooked; the event itself is always passed on.
    if (watched == lvResults)
        ListViewWndProc();
    return QWidget::eventFilter(watched, event);
}
