#pragma once

#include "ui/widgets/Accessibility.h"

#include <QPoint>
#include <QTreeView>

/// The result list: a flat, header-less list of whole rows, one selected at most, no horizontal bar.
/// It reports pointer moves and button presses after its own handling of the press (which selects the
/// row under the pointer). Screen readers read it as a table (ResultsAccessible).
class ResultsView : public QTreeView, public accessibility::OwnInterface {
    Q_OBJECT
public:
    explicit ResultsView(QWidget* parent);

    QAccessibleInterface* createAccessibleInterface() override;

    /// Index of the selected row, -1 when none is selected.
    int itemIndex() const;
    /// Selects row r alone and scrolls it into view.
    void selectRow(int r);

Q_SIGNALS:
    /// pos is in the list's client coordinates.
    void mouseMoved(QPoint pos, Qt::MouseButtons buttons);
    void mouseDown(Qt::MouseButton button, QPoint globalPos);
    /// The keyboard's copy shortcut was pressed in the list.
    void copyRequested();
    /// The keyboard asked for the row menu (Shift+F10 or the Menu key); globalPos is under the current
    /// row, or the list's top-left corner when there is none.
    void keyboardMenuRequested(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    /// Tells a screen reader that the current row's first cell holds the focus.
    void announceCurrentCell();
    QPoint currentRowCorner() const;
};
