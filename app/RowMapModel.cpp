#include "RowMapModel.h"

#include <algorithm>

RowMapModel::RowMapModel(QAbstractItemModel* source, QObject* parent)
    : QAbstractTableModel(parent), m_source(source) {
    FollowSource();
}

void RowMapModel::FollowSource() {
    QAbstractItemModel* s = m_source;
    // Unmapped, every change is passed on as it is; mapped, a change of the rows ends the map.
    auto aboutToChangeRows = [this] {
        if (m_mapped) {
            m_dropping = true;
            beginResetModel();
            m_rows.clear();
            m_mapped = false;
        }
    };
    connect(s, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, aboutToChangeRows](const QModelIndex&, int first, int last) {
                aboutToChangeRows();
                if (!m_dropping)
                    beginInsertRows(QModelIndex(), first, last);
            });
    connect(s, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_dropping) {
            m_dropping = false;
            endResetModel();
            emit MapDropped();
        } else {
            endInsertRows();
        }
    });
    connect(s, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, aboutToChangeRows](const QModelIndex&, int first, int last) {
                aboutToChangeRows();
                if (!m_dropping)
                    beginRemoveRows(QModelIndex(), first, last);
            });
    connect(s, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_dropping) {
            m_dropping = false;
            endResetModel();
            emit MapDropped();
        } else {
            endRemoveRows();
        }
    });
    connect(s, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        m_dropping = m_mapped;
        m_rows.clear();
        m_mapped = false;
    });
    connect(s, &QAbstractItemModel::modelReset, this, [this] {
        endResetModel();
        if (std::exchange(m_dropping, false))
            emit MapDropped();
    });
    connect(
        s, &QAbstractItemModel::columnsAboutToBeInserted, this,
        [this](const QModelIndex&, int first, int last) { beginInsertColumns(QModelIndex(), first, last); });
    connect(s, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(
        s, &QAbstractItemModel::columnsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) { beginRemoveColumns(QModelIndex(), first, last); });
    connect(s, &QAbstractItemModel::columnsRemoved, this, [this] { endRemoveColumns(); });
    connect(s, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(s, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!m_mapped) {
                    emit dataChanged(index(topLeft.row(), topLeft.column()),
                                     index(bottomRight.row(), bottomRight.column()), roles);
                    return;
                }
                // Where a source row is shown is not kept the other way round; the view
                // repaints only what it shows.
                if (!m_rows.empty())
                    emit dataChanged(index(0, topLeft.column()),
                                     index(int(m_rows.size()) - 1, bottomRight.column()), roles);
            });
}

int RowMapModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_mapped ? int(m_rows.size()) : m_source->rowCount();
}

int RowMapModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_source->columnCount();
}

int RowMapModel::SourceRow(int row) const {
    if (row < 0)
        return -1;
    if (!m_mapped)
        return row < m_source->rowCount() ? row : -1;
    return size_t(row) < m_rows.size() ? m_rows[size_t(row)] : -1;
}

int RowMapModel::RowOf(int sourceRow) const {
    if (sourceRow < 0)
        return -1;
    if (!m_mapped)
        return sourceRow < m_source->rowCount() ? sourceRow : -1;
    const auto at = std::find(m_rows.begin(), m_rows.end(), sourceRow);
    return at == m_rows.end() ? -1 : int(at - m_rows.begin());
}

QModelIndex RowMapModel::Source(const QModelIndex& index) const {
    if (!index.isValid())
        return QModelIndex();
    return m_source->index(SourceRow(index.row()), index.column());
}

QVariant RowMapModel::data(const QModelIndex& index, int role) const {
    return m_source->data(Source(index), role);
}

QVariant RowMapModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return m_source->headerData(SourceRow(section), orientation, role);
    return m_source->headerData(section, orientation, role);
}

Qt::ItemFlags RowMapModel::flags(const QModelIndex& index) const {
    return m_source->flags(Source(index));
}

bool RowMapModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return m_source->setData(Source(index), value, role);
}

void RowMapModel::ShowRows(std::vector<int> rows) {
    beginResetModel();
    const int count = m_source->rowCount();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }),
               rows.end());
    m_rows = std::move(rows);
    m_mapped = true;
    endResetModel();
}

void RowMapModel::ShowAll() {
    if (!m_mapped)
        return;
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_mapped = false;
    endResetModel();
}
