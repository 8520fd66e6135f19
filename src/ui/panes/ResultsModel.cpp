#include "ui/panes/ResultsModel.h"

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // Rows without columns are not shown: a view sees them only once the columns exist.
    return parent.isValid() || m_columns == 0 ? 0 : rows();
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows() || index.column() >= m_columns)
        return {};
    const ResultRow& r = m_rows[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return index.column() == 0 ? r.caption : r.subItem;
    // A screen reader on one cell of a row speaks the other cell too: a term with its translation.
    if (role == Qt::AccessibleDescriptionRole && m_columns == 2)
        return index.column() == 0 ? r.subItem : r.caption;
    return {};
}

QStaticText* ResultsModel::cellLayout(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column > 1)
        return nullptr;
    if (m_cellLayouts.size() != m_rows.size())
        m_cellLayouts.resize(m_rows.size());
    return &m_cellLayouts[size_t(row)][size_t(column)];
}

void ResultsModel::clear() {
    beginResetModel();
    // The layouts share the texts of the rows: they go first, so that wiping reaches every text.
    m_cellLayouts.clear();
    WipeRows(m_rows); // rows no longer shown leave no deciphered text behind
    m_columns = 0;
    endResetModel();
}

void ResultsModel::appendRows(std::vector<ResultRow> rows) {
    if (rows.empty())
        return;
    beginResetModel();
    if (m_rows.empty())
        m_rows = std::move(rows);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
    endResetModel();
}

void ResultsModel::setColumns(int count) {
    beginResetModel();
    m_columns = count;
    endResetModel();
}
