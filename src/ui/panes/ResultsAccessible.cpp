#include "ui/panes/ResultsAccessible.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>

#include <utility>

namespace {

// One cell of the list, or one of its (hidden) column headers when its row is -1.
class Cell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Cell(QAbstractItemView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    bool isValid() const override {
        const QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
        return model && m_row >= -1 && m_row < model->rowCount() && m_column >= 0 &&
               m_column < model->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        if (m_row < 0)
            return m_view->model()->headerData(m_column, Qt::Horizontal).toString();
        return index().data(Qt::AccessibleTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || m_row < 0)
            return {};
        const QRect local = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (m_row < 0) {
            s.invisible = true;
            return s;
        }
        const QRect shown = m_view->viewport()->rect();
        if (!shown.intersects(m_view->visualRect(index())))
            s.invisible = true;
        s.selectable = true;
        s.focusable = true;
        if (const QItemSelectionModel* selection = m_view->selectionModel()) {
            s.selected = selection->isSelected(index());
            s.focused = selection->currentIndex() == index() && m_view->hasFocus();
        }
        if (!m_view->isEnabled())
            s.disabled = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return m_view->model()->index(m_row, m_column); }

    QPointer<QAbstractItemView> m_view;
    int m_row;
    int m_column;
};

} // namespace

ResultsAccessible::ResultsAccessible(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::Table) {}

ResultsAccessible::~ResultsAccessible() {
    for (const QMetaObject::Connection& c : m_watching)
        QObject::disconnect(c);
    forgetChildren();
}

void ResultsAccessible::watch(const QAbstractItemModel* model) const {
    if (model == m_watched)
        return;
    for (const QMetaObject::Connection& c : std::exchange(m_watching, {}))
        QObject::disconnect(c);
    m_watched = model;
    if (!model)
        return;
    auto* self = const_cast<ResultsAccessible*>(this);
    const auto forget = [self] { self->forgetChildren(); };
    m_watching = {
        QObject::connect(model, &QAbstractItemModel::modelReset, view(), forget),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, view(), forget),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view(), forget),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view(), forget),
        QObject::connect(model, &QAbstractItemModel::columnsRemoved, view(), forget),
        QObject::connect(model, &QAbstractItemModel::columnsInserted, view(), forget),
    };
}

QAbstractItemView* ResultsAccessible::view() const {
    return static_cast<QAbstractItemView*>(widget());
}

void* ResultsAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int ResultsAccessible::columnCount() const {
    return view()->model() ? view()->model()->columnCount() : 0;
}

int ResultsAccessible::rowCount() const {
    return view()->model() ? view()->model()->rowCount() : 0;
}

int ResultsAccessible::childCount() const {
    // The header row is counted, as the tree view counts it in the events it sends.
    return (rowCount() + 1) * columnCount();
}

QAccessibleInterface* ResultsAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return kept(index);
}

QAccessibleInterface* ResultsAccessible::kept(int index) const {
    watch(view()->model());
    if (const auto found = m_children.constFind(index); found != m_children.constEnd())
        return QAccessible::accessibleInterface(*found);
    const int columns = columnCount();
    auto* cell = new Cell(view(), index / columns - 1, index % columns);
    m_children.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ResultsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only the cells are children of the table; the list's scroll bar and its viewport are not.
    const QAccessible::Id id = child ? QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)) : 0;
    for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
        if (it.value() == id)
            return it.key();
    return -1;
}

QAccessibleInterface* ResultsAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return kept((row + 1) * columnCount() + column);
}

QAccessibleInterface* ResultsAccessible::childAt(int x, int y) const {
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(local);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* ResultsAccessible::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    if (!view()->hasFocus() || !current.isValid())
        return nullptr;
    return cellAt(current.row(), current.column());
}

QString ResultsAccessible::columnDescription(int column) const {
    return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

int ResultsAccessible::selectedCellCount() const {
    return view()->selectionModel() ? static_cast<int>(view()->selectionModel()->selectedIndexes().size())
                                    : 0;
}

QList<QAccessibleInterface*> ResultsAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (!view()->selectionModel())
        return cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
        if (QAccessibleInterface* cell = cellAt(index.row(), index.column()))
            cells << cell;
    return cells;
}

int ResultsAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> ResultsAccessible::selectedRows() const {
    QList<int> rows;
    if (!view()->selectionModel())
        return rows;
    for (const QModelIndex& index : view()->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

bool ResultsAccessible::isRowSelected(int row) const {
    return view()->selectionModel() && view()->selectionModel()->isRowSelected(row, QModelIndex());
}

bool ResultsAccessible::selectRow(int row) {
    if (!view()->model() || !view()->selectionModel() || row < 0 || row >= rowCount())
        return false;
    view()->selectionModel()->setCurrentIndex(
        view()->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void ResultsAccessible::modelChange(QAccessibleTableModelChangeEvent* /*event*/) {
    // Whatever changed, the cells read so far may now read other rows, or none.
    forgetChildren();
}

void ResultsAccessible::forgetChildren() {
    const QHash<int, QAccessible::Id> children = std::exchange(m_children, {});
    for (const QAccessible::Id id : children)
        QAccessible::deleteAccessibleInterface(id);
}
