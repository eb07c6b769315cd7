#include "ProductCatalogue.h"

#include "EatenProducts.h"
#include "LargeMemory.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "RankedMatches.h"
#include "StringGridModel.h"
#include "TextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <new>

ProductCatalogue::ProductCatalogue(QObject* parent) : QObject(parent), m_rows(new StringGridModel(this)) {
    // Each line's tail is kept with its row, never shown: it is written back as it was read.
    m_rows->SetShownColumns(ProductTable::ColumnCount);
    for (int c = 0; c < ProductTable::StoredColumnCount; ++c)
        m_rows->AddColumn();
    FollowModel();
}

void ProductCatalogue::FollowModel() {
    // The barcode list is read again after any change of the rows.
    const auto forgetBarcodes = [this] {
        m_barcodesRead = false;
        m_barcodes.clear();
    };
    connect(m_rows, &QAbstractItemModel::modelReset, this, forgetBarcodes);
    connect(m_rows, &QAbstractItemModel::layoutChanged, this, forgetBarcodes);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, forgetBarcodes);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, forgetBarcodes);
    connect(m_rows, &QAbstractItemModel::dataChanged, this,
            [forgetBarcodes](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() != ProductTable::PerDay || bottomRight.column() != ProductTable::PerDay)
                    forgetBarcodes();
            });
    // Entry i of the names belongs to row i, whatever changed the rows.
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (first != ProductNamesLowerCase.size()) {
            RebuildNames();
            RebuildUsage();
        } else {
            for (int r = first; r <= last; ++r) {
                ProductNamesLowerCase.AppendName(m_rows->CellView(ProductTable::Name, r));
                if (!m_usage.empty())
                    m_usage.push_back(ScoreOf(r));
            }
        }
        ProductListTableChanged = true;
    });
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int r = last; r >= first; --r) {
            if (r < ProductNamesLowerCase.size())
                ProductNamesLowerCase.removeAt(r);
            if (size_t(r) < m_usage.size())
                m_usage.erase(m_usage.begin() + r);
        }
        ProductListTableChanged = true;
    });
    connect(m_rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // The per-day column is computed from the kcal: showing it again changes no product.
                if (topLeft.column() == ProductTable::PerDay && bottomRight.column() == ProductTable::PerDay)
                    return;
                if (topLeft.column() == ProductTable::Name)
                    for (int r = topLeft.row(); r <= bottomRight.row() && r < ProductNamesLowerCase.size();
                         ++r)
                        ProductNamesLowerCase.SetName(r, m_rows->CellView(ProductTable::Name, r));
                // A product is known by its name and kcal: an edit of either may make it another.
                if (topLeft.column() <= ProductTable::Kcal)
                    for (int r = topLeft.row(); r <= bottomRight.row() && size_t(r) < m_usage.size(); ++r)
                        m_usage[size_t(r)] = ScoreOf(r);
                ProductListTableChanged = true;
            });
}

void ProductCatalogue::RebuildNames() {
    const int count = m_rows->RowCount();
    const TextTable& table = m_rows->Table();
    ProductNamesLowerCase = SearchMatch::FoldedNames();
    // The names are part of the table's text: room for all of them and the first added
    // products, without a pass to measure them. Only the room that is used takes memory.
    ProductNamesLowerCase.reserve(count + 1024, table.TextSize() + 1024 * 64);
    for (int r = 0; r < count; ++r) {
        table.PrefetchAhead(r, ProductTable::Name);
        ProductNamesLowerCase.AppendName(table.View(ProductTable::Name, r));
    }
}

void ProductCatalogue::SetEaten(QHash<QString, float> scores) {
    m_eaten = std::move(scores);
    RebuildUsage();
}

void ProductCatalogue::RebuildUsage() {
    m_usage.clear();
    if (m_eaten.isEmpty())
        return;
    m_usage = EatenProducts::ForRows(m_eaten, m_rows->RowCount(),
                                     [this](int column, int row) { return m_rows->Cell(column, row); });
}

float ProductCatalogue::ScoreOf(int row) const {
    return m_eaten.value(
        EatenProducts::Key(m_rows->Cell(ProductTable::Name, row), m_rows->Cell(ProductTable::Kcal, row)), 0);
}

void ProductCatalogue::SetPerDayRule(TextTable::Rule rule) {
    m_rows->SetComputedColumn(ProductTable::PerDay, ProductTable::Kcal, std::move(rule));
}

int ProductCatalogue::RowCount() const {
    return m_rows->RowCount();
}

QString ProductCatalogue::Cell(int column, int row) const {
    return m_rows->Cell(column, row);
}

ProductExtras::Extras ProductCatalogue::Extras(int row) const {
    ProductExtras::Extras extras;
    if (row >= 0 && row < m_rows->RowCount())
        ProductExtras::Parse(m_rows->CellView(ProductTable::TailColumn, row), extras);
    return extras;
}

bool ProductCatalogue::SetExtras(int row, const ProductExtras::Extras& extras) {
    if (row < 0 || row >= m_rows->RowCount())
        return false;
    const QStringView tail = m_rows->CellView(ProductTable::TailColumn, row);
    ProductExtras::Extras kept;
    if (!tail.isEmpty() && !ProductExtras::Parse(tail, kept))
        return false;
    const QString text = ProductExtras::Format(extras);
    if (text != tail)
        m_rows->SetCell(ProductTable::TailColumn, row, text);
    return true;
}

namespace {

// A code of up to 17 digits as one number that keeps its leading zeros; 0 for any other text.
quint64 CodeKey(QStringView code) {
    if (code.isEmpty() || code.size() > 17)
        return 0;
    quint64 value = 0;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + quint64(c.unicode() - u'0');
    }
    return value * 32 + quint64(code.size());
}

// The value of the barcode key in a tail of the table's own form; empty when there is none.
QStringView BarcodeIn(QStringView tail) {
    static constexpr QStringView Key = u";barcode=";
    if (tail.size() <= ProductExtras::Tag.size() || !tail.startsWith(ProductExtras::Tag) ||
        tail[ProductExtras::Tag.size()] != u';')
        return {};
    const qsizetype at = tail.indexOf(Key);
    if (at < 0)
        return {};
    const QStringView rest = tail.mid(at + Key.size());
    const qsizetype end = rest.indexOf(u';');
    return end < 0 ? QStringView() : rest.left(end);
}

} // namespace

int ProductCatalogue::FindBarcode(QStringView code) const {
    const quint64 key = CodeKey(code);
    if (key == 0)
        return ScanForBarcode(code);
    if (!m_barcodesRead) {
        m_barcodes.clear();
        const int rows = m_rows->RowCount();
        for (int row = 0; row < rows; ++row)
            if (const quint64 k = CodeKey(BarcodeIn(m_rows->CellView(ProductTable::TailColumn, row))))
                m_barcodes.emplace_back(k, row);
        // Stable: of two rows with one code the first stays first.
        std::stable_sort(m_barcodes.begin(), m_barcodes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_barcodesRead = true;
    }
    const auto found = std::lower_bound(m_barcodes.begin(), m_barcodes.end(), key,
                                        [](const auto& entry, quint64 k) { return entry.first < k; });
    return found != m_barcodes.end() && found->first == key ? found->second : -1;
}

// Codes that are no digits, or too long for the list, are looked for in every tail.
int ProductCatalogue::ScanForBarcode(QStringView code) const {
    if (code.isEmpty())
        return -1;
    const int rows = m_rows->RowCount();
    for (int row = 0; row < rows; ++row)
        if (BarcodeIn(m_rows->CellView(ProductTable::TailColumn, row)) == code)
            return row;
    return -1;
}

void ProductCatalogue::Remember(const QString& path) {
    m_loadedPath = path;
    m_loadedStamp = TextFile::Stamp(path);
}

ProductCatalogue::Loaded ProductCatalogue::Load(const QString& path) {
    // Nothing searches the old names until the new ones are in. The old rows go before
    // the file is read too, so that a language switch never holds two tables at once.
    ProductNamesLowerCase.clear();
    m_rows->BeginTable();
    LargeMemory::ReturnFreed();
    Remember(path);
    Loaded result = Loaded::Read;
    m_loadError.clear();
    m_loadedUnreadable = false;
    m_outOfBoundsLines = 0;
    ProductListTableChanged = false;
    bool ended = false;
    try {
        ProductTableFile file;
        if (!file.read(path, m_rows->ColumnCount())) {
            result = Loaded::Missing;
            m_loadError = file.errorString();
        } else if (!file.ReadCleanly()) {
            result = Loaded::NotClean;
        }
        m_outOfBoundsLines = file.OutOfBoundsLines();
        ProductTable::CompactRows rows = file.TakeRows();
        // One model reset for the whole table; the decoded file becomes the cells' text.
        ended = true;
        m_rows->EndTable(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order), file.SortedBy());
        RebuildNames();
        RebuildUsage();
    } catch (const std::bad_alloc&) {
        // A table larger than the memory there is: no rows, the reason, and the file kept.
        ProductNamesLowerCase = SearchMatch::FoldedNames();
        m_usage.clear();
        if (ended)
            m_rows->BeginTable();
        m_rows->EndTable(QString(), {}, {});
        LargeMemory::ReturnFreed();
        result = Loaded::Missing;
        m_loadError = qt_error_string(ENOMEM);
    }
    if (result == Loaded::Missing)
        m_loadedUnreadable = !path.isEmpty() && QFileInfo(path).isFile();
    return result;
}

bool ProductCatalogue::Save(const QString& path, QString* error) {
    if (m_loadedUnreadable && path == m_loadedPath &&
        (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        if (error)
            *error = QStringLiteral("It could not be read, so it is not written over");
        return false;
    }
    ProductTableFile file;
    const bool written = file.write(path, m_rows->Table());
    m_backupPath = file.backupPath();
    if (!written) {
        if (error)
            *error = file.errorString();
        return false;
    }
    ProductListTableChanged = false;
    Remember(path);
    return true;
}

bool ProductCatalogue::ChangedOnDisk(const QString& path) const {
    // Only the file that was loaded can have been changed behind the program's back; a
    // table that is gone or replaced by something else holds nothing to lose.
    return path == m_loadedPath && TextFile::fexists(path) && TextFile::Stamp(path) != m_loadedStamp;
}

int ProductCatalogue::Append(const QStringList& cells) {
    const int row = m_rows->RowCount();
    m_rows->AppendRow(cells);
    return row;
}

void ProductCatalogue::Remove(int row) {
    // The rows below move up by one.
    m_rows->RemoveRow(row);
}

SearchMatch::Hit ProductCatalogue::FindBest(const QString& typed) const {
    const bool eaten = !m_usage.empty() && m_usage.size() == size_t(m_rows->RowCount());
    return SearchMatch::FindBest(ProductNamesLowerCase, m_rows->RowCount(), SearchMatch::Fold(typed),
                                 eaten ? &m_usage : nullptr);
}

std::vector<int> ProductCatalogue::RankedMatches(const QString& typed) const {
    const bool eaten = !m_usage.empty() && m_usage.size() == size_t(m_rows->RowCount());
    return RankedMatches::Rows(ProductNamesLowerCase, m_rows->RowCount(), SearchMatch::Fold(typed),
                               eaten ? &m_usage : nullptr);
}

SearchMatch::Hit ProductCatalogue::Find(bool forward, int fromRow, const QString& typed) const {
    const QString text = SearchMatch::Fold(typed);
    const int rows = m_rows->RowCount();
    return forward ? SearchMatch::FindNext(ProductNamesLowerCase, rows, fromRow, text)
                   : SearchMatch::FindPrevious(ProductNamesLowerCase, rows, fromRow, text);
}
