#include "ui/ResultsView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

ResultsView::ResultsView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setDragEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->setMouseTracking(true);
    // The result menu opens only from a right press on a selected row, never from the keyboard.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

int ResultsView::itemIndex() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ResultsView::selectRow(int r) {
    const QModelIndex index = model()->index(r, 0);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ResultsView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    Q_EMIT mouseDown(event->button(), event->globalPosition().toPoint());
}

void ResultsView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved(event->position().toPoint(), event->buttons());
    // The list's own drag selection would move the selection while a row is dragged out.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

void ResultsView::keyPressEvent(QKeyEvent* event) {
    // The list's own copy would take the raw text of the current cell; the window copies the
    // pointed text of the selected row, as its Copy entry does.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Q_EMIT copyRequested();
        return;
    }
    QTreeView::keyPressEvent(event);
}
