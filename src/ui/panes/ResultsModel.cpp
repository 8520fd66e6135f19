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
    // Each cell speaks its own text once; a screen reader reads a row's cells in turn.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return index.column() == 0 ? r.caption : r.subItem;
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The header is hidden; its names are what a screen reader calls the columns.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns || section > 1 ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return m_columnNames[size_t(section)];
}

void ResultsModel::setColumnNames(const QString& first, const QString& second) {
    m_columnNames = {first, second};
    if (m_columns > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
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
