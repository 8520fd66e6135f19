#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemModel;
class QAbstractItemView;

/// How screen readers read the result list: a table (not the tree that Qt makes of a tree view) of
/// rows of cells, the term and its translation, with the columns named by their languages.
///
/// Its children are numbered as the tree view numbers them in the events it sends: first a row of
/// column headers (hidden, but counted), then the cells row by row. The cells' interfaces are kept
/// while the rows they read stay listed; every change of the rows removes them, so that no screen
/// reader is ever handed a cell of a listing that is gone. The list's scroll bar lies outside the
/// table: asked for it, the table says it is none of its children, without a warning.
class ResultsAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ResultsAccessible(QAbstractItemView* view);
    ~ResultsAccessible() override;
    ResultsAccessible(const ResultsAccessible&) = delete;
    ResultsAccessible& operator=(const ResultsAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType t) override;

    // The table as a whole.
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    QAbstractItemView* view() const;

private:
    /// The interface of the child at index, made once and kept until the rows change.
    QAccessibleInterface* kept(int index) const;
    void forgetChildren();

    /// Forgets the cells whenever the rows of `model` change, whether a screen reader listens or not.
    void watch(const QAbstractItemModel* model) const;

    mutable QHash<int, QAccessible::Id> m_children;
    mutable const QAbstractItemModel* m_watched = nullptr;
    mutable QList<QMetaObject::Connection> m_watching;
};
