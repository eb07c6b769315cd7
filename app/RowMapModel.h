#pragma once

#include <QAbstractTableModel>

#include <vector>

// What a grid shows of its rows: all of them in their order, or only some in an order
// of their own (the matches of a search). It keeps a row map and nothing else, so a
// million rows are never copied; with no map it is the rows themselves.
class RowMapModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowMapModel(QAbstractItemModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Shows only these rows of the source, in this order.
    void ShowRows(std::vector<int> rows);
    // Shows every row again.
    void ShowAll();
    bool Mapped() const { return m_mapped; }

    // The source row shown at a row, and the row a source row is shown at; -1 for none.
    int SourceRow(int row) const;
    int RowOf(int sourceRow) const;

signals:
    // The source's rows changed while only some were shown: every row is shown again.
    void MapDropped();

private:
    void FollowSource();
    QModelIndex Source(const QModelIndex& index) const;

    QAbstractItemModel* m_source;
    std::vector<int> m_rows;
    bool m_mapped = false;
    bool m_dropping = false;
};
