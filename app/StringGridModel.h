#pragma once

#include "TextTable.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

// Rows of text cells in one compact table; the view asks only for what it
// paints, so a million rows cost no more to show than a hundred.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int RowCount() const { return m_table.Rows(); }
    // New rows start with empty cells; rows beyond the new count are dropped.
    void SetRowCount(int rows);
    // The columns kept, shown or not.
    int ColumnCount() const { return m_table.Columns(); }
    void AddColumn(const QString& header = QString());
    // Views see only the first columns: the rest are kept with the rows for their owner
    // (a product line's tail). Set before a view shows the model.
    void SetShownColumns(int columns) { m_shownColumns = columns; }
    int ShownColumns() const {
        return m_shownColumns < 0 ? ColumnCount() : qMin(m_shownColumns, ColumnCount());
    }

    QString Cell(int column, int row) const;
    // The stored text of a cell without a copy, valid until the next change.
    QStringView CellView(int column, int row) const { return m_table.View(column, row); }
    void SetCell(int column, int row, const QString& text);
    // Replaces every row at once: cells is row-major with ColumnCount() cells per row.
    void SetAllCells(std::vector<QString> cells);
    // Replaces every row at once with a table of ColumnCount() columns, without copying it.
    void SetTable(QString text, std::vector<TextTable::Span> cells, std::vector<quint32> order);
    // The same in two halves around a long read, still one reset: the old rows are
    // dropped at the start, so they never take room beside the new ones.
    void BeginTable();
    // sortedBy: see TextTable::Assign.
    void EndTable(QString text, std::vector<TextTable::Span> cells, std::vector<quint32> order,
                  QByteArray sortedBy = {});
    // Appends a row with these cells (missing ones empty, extra ones dropped), announced as one insertion.
    void AppendRow(const QStringList& cells);
    // Appends the rows at once, announced as one insertion.
    void AppendRows(const QList<QStringList>& rows);
    // Removes one row; the rows below move up, announced as one removal.
    void RemoveRow(int row);
    // Fills the column: it shows rule(source cell) in every present row until it is
    // set again (see TextTable::SetComputed), announced as one change of the column;
    // texts are made only for what is shown.
    void SetComputedColumn(int column, int sourceColumn, TextTable::Rule rule);
    qsizetype MemoryBytes() const { return m_table.MemoryBytes(); }
    // The cells as stored, for writing them to a file.
    const TextTable& Table() const { return m_table; }

    // A column made from a kept cell of each row only when a view asks for it (a product's
    // nutrient read from its line's tail), so a million rows cost nothing until painted.
    // Derived columns follow the shown ones; a change of the source cell is told as a
    // change of the row's derived cells.
    struct DerivedColumn {
        int SourceColumn = -1;
        std::function<QVariant(int row, int role)> Data;
        // Takes an edit in place; false when the row cannot take it. Empty: read-only.
        std::function<bool(int row, const QString& text)> SetText;
    };
    // The new column's index as views number it.
    int AddDerivedColumn(DerivedColumn column, const QString& header = QString());
    int DerivedColumnCount() const { return int(m_derived.size()); }
    bool IsDerived(int column) const { return DerivedIndex(column) >= 0; }

    // Headers of the shown and derived columns, numbered as views number them.
    QString Header(int column) const;
    void SetHeader(int column, const QString& text);

    bool Editable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }

private:
    bool Valid(int column, int row) const;
    // Index into m_derived of a column as views number it; -1 for any other column.
    int DerivedIndex(int column) const;
    // The views' derived cells of a row whose kept cell in this column changed; false when
    // no derived column reads that cell.
    bool TellDerivedOf(int sourceColumn, int row);

    struct Derived {
        DerivedColumn Column;
        QString Header;
    };
    std::vector<Derived> m_derived;

    bool m_editable = false;
    int m_shownColumns = -1;
    TextTable m_table;
    std::vector<QString> m_headers;
};
