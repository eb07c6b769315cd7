#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <optional>

// Turns the records of a food table from elsewhere (a spreadsheet, a national table, an
// Open Food Facts export) into products: which column holds what, the presets for known
// exports, and for each record the product or the reason it cannot be used. It owns no
// file; DelimitedReader gives it records, the product table takes what it returns.
namespace FoodImport {

enum class Column {
    Name,
    Brand,
    KcalPer100g,
    KjPer100g, // converted at 4.184 kJ per kcal, the thermochemical calorie food labels use
    Protein,
    Fat,
    Carbohydrate,
    Fibre,
    Sugar,
    SaturatedFat,
    Salt,
    Barcode,
    Countries, // comma-separated country tags, as Open Food Facts writes them
    Count
};

inline constexpr double KjPerKcal = 4.184;

struct Mapping {
    std::array<int, size_t(Column::Count)> Index; // the record's field, -1 when absent
    // Only records whose country tags hold this one ("en:lithuania"); empty: every record.
    QString CountryTag;
    // Decimal commas ("12,5") are numbers too, as spreadsheets in Russian or Lithuanian
    // write them; never where the comma separates the fields.
    bool DecimalComma = false;

    Mapping() { Index.fill(-1); }
    int operator[](Column column) const { return Index[size_t(column)]; }
    int& operator[](Column column) { return Index[size_t(column)]; }
    bool Usable() const;
    // The record's fields the mapping reads, for DelimitedReader::SetWantedFields.
    QList<int> Fields() const;
};

// The columns of the Open Food Facts export, found by their header names.
Mapping OpenFoodFacts(const QStringList& header);
// A first guess for any header: English, Russian and Lithuanian words for each column.
Mapping Guess(const QStringList& header);

enum class Skip {
    None,
    NoName,
    NameNotStorable, // a ";" or a line break would split the product in the table file
    NoEnergy,
    NotANumber,
    OutOfBounds, // a value outside the plausible ranges of the bounds table
    OtherCountry,
    Count
};

struct Product {
    QString Name;
    double Kcal = 0;
    bool FromKj = false;
    std::optional<double> Protein, Fat, Carbohydrate, Fibre, Sugar, SaturatedFat, Salt;
    QString Barcode;
};

// The product a record gives, or why it gives none (then the product is empty).
Skip Convert(const QStringList& fields, const Mapping& mapping, Product& product);

// How many records were used, and how many were skipped for each reason.
struct Report {
    qint64 Added = 0;
    std::array<qint64, size_t(Skip::Count)> Skipped{};
    void Count(Skip skip);
    qint64 SkippedTotal() const;
};

// The product's line of the table file: the five fields and a tail with what else it has.
QString Line(const Product& product);

// One import: the records of a file appended to a product table file.
struct Job {
    QString Source;     // the file to read (CSV or TSV, plain or gzip)
    char Separator = 0; // 0: detected
    bool Quoted = true; // RFC 4180 quotes; false for exports that never quote
    Mapping Columns;
    QString Table; // the product table file the products are appended to
    // Sorts the new table once and keeps its order (OrderCache) for the next start; off
    // when the caller reads the table right after, which keeps the order itself.
    bool KeepOrder = true;
};

// What an import shows while it runs; written by the worker, read by anyone.
struct Progress {
    std::atomic<qint64> Read{0}; // records read
    std::atomic<qint64> Kept{0};
    std::atomic<qint64> BytesRead{0};
    std::atomic<qint64> FileSize{0};
    std::atomic<bool> Writing{false};
    std::atomic<bool> Cancel{false}; // set by anyone; honoured until the table is written
};

struct Result {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome Ended = Outcome::Failed;
    Report Counts;
    qint64 FromKj = 0;       // kept products whose energy came from kJ
    QString Error;           // Failed: the reason, as the system or the reader says it
    bool TableError = false; // Failed: the table, not the source, is at fault
    QString Backup;          // an old-form table kept beside it before the first tail
};

// Reads the whole source and appends the products it gives to the table in one atomic
// replacement: on a cancel or a failure the table stays byte for byte as it was. Only
// the kept products are held in memory, never the source. Runs on any thread.
Result Run(const Job& job, Progress& progress);

} // namespace FoodImport
