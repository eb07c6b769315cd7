#pragma once

#include "ProductExtras.h"
#include "SearchMatch.h"
#include "TextTable.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class StringGridModel;

// The product table while the program runs. It owns the rows (the model the product
// grid shows, with the product table's columns), the folded names the quick search
// scans, which follow the model's own change signals whoever changes a row, whether
// the table changed since it was read, and the table file it was read from. It knows
// no window; the window shows its rows and says what happened.
class ProductCatalogue : public QObject {
    Q_OBJECT
public:
    explicit ProductCatalogue(QObject* parent = nullptr);

    // The rows, for the product grid to show and edit in place.
    StringGridModel* Model() const { return m_rows; }

    int RowCount() const;
    QString Cell(int column, int row) const;
    // What the row's line holds beyond its five fields; nothing for a tail of another form.
    ProductExtras::Extras Extras(int row) const;
    // Rewrites the row's tail with these values (keys not understood stay); a change of the table.
    // False, and nothing changed, for a row whose tail is of another form: it is kept as it stands.
    bool SetExtras(int row, const ProductExtras::Extras& extras);
    // The first row whose tail carries this barcode, or -1. The first look-up after a change of
    // the rows reads every tail's barcode into a sorted list (one pass over the tails, no parse);
    // the next ones search that list.
    int FindBarcode(QStringView code) const;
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
    // Where the last write kept the file it replaced, when that file was of the form before
    // line tails; empty otherwise.
    QString BackupPath() const { return m_backupPath; }
    // Another program changed the loaded file since it was read or written here.
    bool ChangedOnDisk(const QString& path) const;

    // Edits of the user; any change of a product's fields, these or an edit in place,
    // marks the table changed.
    int Append(const QStringList& cells);
    void Remove(int row);
    // The per-day column shows rule(kcal) for every row (a computed column, no change of the table).
    void SetPerDayRule(TextTable::Rule rule);
    // Changed since the last load or write.
    bool Changed() const { return ProductListTableChanged; }
    // Edits that cannot be stored anywhere are given up.
    void Forget() { ProductListTableChanged = false; }

    // What the user has eaten (EatenProducts::Read): those products come first in FindBest,
    // in this table and in every table loaded later; the scores follow the rows.
    void SetEaten(QHash<QString, float> scores);

    // The row the typed text is best found in, and the next or previous one from a row.
    SearchMatch::Hit FindBest(const QString& typed) const;
    SearchMatch::Hit Find(bool forward, int fromRow, const QString& typed) const;
    // Every row whose name contains the typed text, best first: the first is FindBest's.
    std::vector<int> RankedMatches(const QString& typed) const;

private:
    void Remember(const QString& path);
    // The search names follow the model.
    void FollowModel();
    void RebuildNames();
    void RebuildUsage();
    float ScoreOf(int row) const;
    int ScanForBarcode(QStringView code) const;

    // Digit codes with their length, each with the first row that carries it, by code.
    mutable std::vector<std::pair<quint64, int>> m_barcodes;
    mutable bool m_barcodesRead = false;

    StringGridModel* m_rows;
    SearchMatch::FoldedNames ProductNamesLowerCase;
    QHash<QString, float> m_eaten;
    SearchMatch::Usage m_usage; // row i's score; empty when nothing was eaten
    bool ProductListTableChanged = false;
    qsizetype m_outOfBoundsLines = 0;
    QString m_loadError;
    QString m_loadedPath;
    QString m_backupPath;
    QByteArray m_loadedStamp;        // size and modification time as read or written
    bool m_loadedUnreadable = false; // the loaded path is a file that could not be read
};
