#pragma once

#include "OrderCache.h"
#include "ProductTable.h"
#include "TextTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// The product table file: UTF-8 with a byte-order mark, a product a line, five
// ";"-terminated fields (name, kcal, protein, fat, carbohydrate per 100 g) and the
// line's tail, the text after the fifth ";" (see ProductExtras).
//
// A file whose lines have no tail is of the old form, which older versions read and
// write. Before a file of the old form is first replaced by one with a tail, its bytes
// are kept beside it as "<name>.bak" (or the first free "<name>.bakN": a backup is
// never overwritten), since an older version that saves the table drops every tail.
class ProductTableFile {
public:
    // Reads the file into rows of columnsPerRow cells (the five fields first, the tail
    // in TailColumn when there is one, any further columns empty), ordered as SortLines
    // orders them. False, with no rows
    // and the reason in errorString(), when there is no file, it cannot be read, or
    // it is larger than a table can hold. The order kept beside the file (OrderCache)
    // is taken when it fits; after a sort of at least keepOrderFromRows rows it is
    // stored for the next read (never, for a negative count).
    bool read(const QString& path, int columnsPerRow, const QLocale& locale = QLocale(),
              int keepOrderFromRows = OrderCache::MinRows);
    // Whether the last read took the kept order instead of sorting.
    bool UsedKeptOrder() const { return m_usedKeptOrder; }
    // The rows of the last read, for TextTable::Assign; taken, not copied.
    ProductTable::CompactRows TakeRows() { return std::move(m_rows); }
    // How many lines of the last read hold a number out of bounds (ProductTable::IsOutOfBounds).
    qsizetype OutOfBoundsLines() const { return m_outOfBoundsLines; }
    // Whether the last read found valid text (see TextFile::Decode).
    bool ReadCleanly() const { return m_clean; }
    // The collation the rows of the last read are sorted by, for TextTable::Assign;
    // empty when they are in file order.
    QByteArray SortedBy() const { return m_sortedBy; }

    // Replaces the file atomically with the first five columns of every row and its
    // tail (TailColumn, when the table has it); false with the reason and the old file
    // untouched. A row whose cells are still those read is written byte for byte as
    // it was read. A file of the old form is first kept (backupPath()) when the table
    // holds a tail. When the table's rows are sorted by
    // the locale's collation (TextTable::SortedBy) and few of them changed since, the
    // order of the file written is kept beside it as a read would keep it (OrderCache),
    // for at least keepOrderFromRows rows (never, for a negative count).
    bool write(const QString& path, const TextTable& table, const QLocale& locale = QLocale(),
               int keepOrderFromRows = OrderCache::MinRows);
    QString errorString() const { return m_error; }
    // Where the last write or addShippedTails kept the old file; empty when it kept none.
    QString backupPath() const { return m_backupPath; }

    // Shipped tails reach a user's table once: the lines of the file at path that still
    // equal a line of shippedText (a decoded shipped table) in their five fields and
    // have no tail take that line's tail (ProductExtras::WithShippedTails); every other
    // byte stays. The file is replaced atomically, after an old-form file is kept
    // (backupPath()). changed tells how many lines took a tail; when none did, nothing
    // is written. False, with the reason and the file as it was, when it cannot be read,
    // is not valid text (which a rewrite would change), or cannot be replaced.
    bool addShippedTails(const QString& path, const QString& shippedText, int* changed = nullptr);

    // The file's bytes for the table's rows, made straight from its cells.
    static QByteArray Bytes(const TextTable& table);

    // Keeps bytes, the file's content, beside it ("<name>.bak", "<name>.bakN") when it is
    // of the old form, before a writer that adds tails replaces it; backup names the copy,
    // empty when there was nothing to keep. False with the reason when it cannot be kept.
    static bool KeepOldForm(const QString& path, const QByteArray& bytes, QString& backup, QString& error);

private:
    ProductTable::CompactRows m_rows;
    QString m_error;
    QString m_backupPath;
    bool m_clean = true;
    qsizetype m_outOfBoundsLines = 0;
    bool m_usedKeptOrder = false;
    QByteArray m_sortedBy;
};
