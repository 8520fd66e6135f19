#pragma once

#include "search/Listing.h"

#include <QAbstractTableModel>
#include <QStaticText>

#include <array>
#include <vector>

/// The rows of the result list. Rows and columns are set apart: a listing empties both, adds its rows,
/// then adds the columns, and only then are the rows shown.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultsModel(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Names the columns, first and second, as the display order puts the languages.
    void setColumnNames(const QString& first, const QString& second);

    /// Removes every row and every column, wiping the texts of the rows.
    void clear();
    /// Appends rows in one batch; they are kept in the order given.
    void appendRows(std::vector<ResultRow> rows);
    /// Gives the list its columns: 1 (terms) or 2 (terms and translations).
    void setColumns(int count);

    /// Number of rows, whether columns exist or not.
    int rows() const { return static_cast<int>(m_rows.size()); }
    const ResultRow& row(int r) const { return m_rows[size_t(r)]; }
    const std::vector<ResultRow>& allRows() const { return m_rows; }

    /// The laid-out text kept for a cell until its rows go (empty until the list first lays it out);
    /// null outside the rows. The list is repainted whole when it is disabled and enabled around a
    /// full search, and laying each cell's text out anew was most of the cost of that repaint.
    QStaticText* cellLayout(int row, int column) const;

private:
    std::vector<ResultRow> m_rows;
    mutable std::vector<std::array<QStaticText, 2>> m_cellLayouts;
    int m_columns = 0;
    std::array<QString, 2> m_columnNames;
};
