#pragma once

#include <QString>
#include <QStringList>

#include <array>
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

} // namespace FoodImport
