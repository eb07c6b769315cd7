#pragma once

#include "SearchMatch.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class StringGridModel;

// The product table while the program runs: its rows (the product grid's model), the
// folded names the quick search scans, kept in step with every edit, and the table file
// it was read from. It knows no window; the window shows its rows and says what happened.
class ProductCatalogue : public QObject {
    Q_OBJECT
public:
    // The rows live in this model, shown by the product grid; it has the product table's columns.
    explicit ProductCatalogue(StringGridModel* rows, QObject* parent = nullptr);

    int RowCount() const;
    QString Cell(int column, int row) const;
    // Entry i is the name of row i folded for the search, all in one buffer.
    const SearchMatch::FoldedNames& Names() const { return ProductNamesLowerCase; }

    enum class Loaded { Read, NotClean, Missing };
    // Replaces the rows with the table in the file (sorted by name), forgetting the old
    // rows and names first so the two tables never take room at once. A missing or unreadable file gives
    // no rows and its reason in LoadError(); so does a table too large for the memory there is.
    Loaded Load(const QString& path);
    QString LoadError() const { return m_loadError; }
    // Lines of the last load with a number out of bounds: kept, their values unknown.
    qsizetype OutOfBoundsLines() const { return m_outOfBoundsLines; }
    // Writes the rows to the file; the table is no longer changed after a write. A file
    // that is there but could not be loaded is never written over: its products would be lost.
    bool Save(const QString& path, QString* error);
    // Another program changed the loaded file since it was read or written here.
    bool ChangedOnDisk(const QString& path) const;

    // Edits of the user, each keeping the search names in step and marking the table changed.
    int Append(const QStringList& cells);
    void Remove(int row);
    // A cell's text was edited in place.
    void CellEdited(int column, int row);
    // Changed since the last load or write.
    bool Changed() const { return ProductListTableChanged; }
    // Edits that cannot be stored anywhere are given up.
    void Forget() { ProductListTableChanged = false; }

    // The row the typed text is best found in, and the next or previous one from a row.
    SearchMatch::Hit FindBest(const QString& typed) const;
    SearchMatch::Hit Find(bool forward, int fromRow, const QString& typed) const;

private:
    void Remember(const QString& path);

    StringGridModel* m_rows;
    SearchMatch::FoldedNames ProductNamesLowerCase;
    bool ProductListTableChanged = false;
    qsizetype m_outOfBoundsLines = 0;
    QString m_loadError;
    QString m_loadedPath;
    QByteArray m_loadedStamp;        // size and modification time as read or written
    bool m_loadedUnreadable = false; // the loaded path is a file that could not be read
};
