/*
 * Turns the records of a delimited food table into product-table lines and appends them.
 * OpenFoodFacts matches header names to columns, and Guess fills the columns still missing with
 * words in other languages. Convert checks one record against a Mapping and returns either a
 * product or a skip reason, which Report tallies. Run reads the source through DelimitedReader,
 * keeps only the accepted lines in memory as UTF-8, and publishes progress every 1024 records. It
 * then checks the existing table and writes the old bytes and the new lines as two pieces through
 * TextFile::WritePieces.
 */
#include "FoodImport.h"

#include "Bounds.h"
#include "Catalogue.h"
#include "DelimitedReader.h"
#include "FileLimits.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace FoodImport {

namespace {

// Names are tried in the order given, so an earlier name wins even when a later one stands further
// left in the header. For example, "energy-kj_100g" is preferred over "energy_100g". Cells are
// trimmed and compared without case.
int IndexOf(const QStringList& header, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (qsizetype i = 0; i < header.size(); ++i)
            if (header[i].trimmed().compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
                return int(i);
    return -1;
}

// An absent column (-1) or a short record gives an empty string, which ReadNumber reports as
// Absent.
QString FieldAt(const QStringList& fields, int index) {
    return index >= 0 && index < fields.size() ? fields[index].trimmed() : QString();
}

enum class Number { Absent, Bad, Good };

// Empty text is Absent. Text that does not parse, or that parses to infinity or NaN, is Bad. Only
// Good leaves a usable value. With decimalComma, "12,5" becomes "12.5" and reads as 12.5.
Number ReadNumber(const QString& text, bool decimalComma, double& value) {
    if (text.isEmpty())
        return Number::Absent;
    QString digits = text;
    if (decimalComma)
        digits.replace(u',', u'.');
    bool ok = false;
    value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? Number::Good : Number::Bad;
}

} // namespace

// Convert skips every record that lacks a name or both energy columns, so a mapping without these
// would import nothing.
bool Mapping::Usable() const {
    return (*this)[Column::Name] >= 0 &&
           ((*this)[Column::KcalPer100g] >= 0 || (*this)[Column::KjPer100g] >= 0);
}

// Lists only the mapped fields, in column order; unmapped columns (-1) are left out.
QList<int> Mapping::Fields() const {
    QList<int> fields;
    for (const int index : Index)
        if (index >= 0)
            fields.append(index);
    return fields;
}

Mapping OpenFoodFacts(const QStringList& header) {
    Mapping m;
    m[Column::Name] = IndexOf(header, {"product_name"});
    m[Column::Brand] = IndexOf(header, {"brands"});
    m[Column::KcalPer100g] = IndexOf(header, {"energy-kcal_100g"});
    // Older exports have only energy_100g, which is in kJ.
    m[Column::KjPer100g] = IndexOf(header, {"energy-kj_100g", "energy_100g"});
    m[Column::Protein] = IndexOf(header, {"proteins_100g"});
    m[Column::Fat] = IndexOf(header, {"fat_100g"});
    m[Column::Carbohydrate] = IndexOf(header, {"carbohydrates_100g"});
    m[Column::Fibre] = IndexOf(header, {"fiber_100g"});
    m[Column::Sugar] = IndexOf(header, {"sugars_100g"});
    m[Column::SaturatedFat] = IndexOf(header, {"saturated-fat_100g"});
    m[Column::Salt] = IndexOf(header, {"salt_100g"});
    m[Column::Barcode] = IndexOf(header, {"code"});
    m[Column::Countries] = IndexOf(header, {"countries_tags"});
    return m;
}

// Keeps each column the Open Food Facts preset found and searches the extra words only for columns
// still at -1. Countries is never guessed.
Mapping Guess(const QStringList& header) {
    Mapping m = OpenFoodFacts(header);
    auto guess = [&](Column column, std::initializer_list<const char*> names) {
        if (m[column] < 0)
            m[column] = IndexOf(header, names);
    };
    guess(Column::Name, {"name", "product", "food", "название", "продукт", "pavadinimas", "produktas"});
    guess(Column::Brand, {"brand", "марка", "бренд", "prekės ženklas"});
    guess(Column::KcalPer100g, {"kcal", "energy (kcal)", "calories", "ккал", "калорийность", "kalorijos"});
    guess(Column::KjPer100g, {"kj", "energy (kj)", "кдж"});
    guess(Column::Protein, {"protein", "proteins", "белки", "белок", "baltymai"});
    guess(Column::Fat, {"fat", "жиры", "жир", "riebalai"});
    guess(Column::Carbohydrate, {"carbohydrate", "carbohydrates", "carbs", "углеводы", "angliavandeniai"});
    guess(Column::Fibre,
          {"fibre", "fiber", "клетчатка", "пищевые волокна", "skaidulos", "skaidulinės medžiagos"});
    guess(Column::Sugar, {"sugar", "sugars", "сахар", "сахара", "cukrus", "cukrūs"});
    guess(Column::SaturatedFat,
          {"saturated fat", "saturates", "насыщенные жиры", "sočiosios riebalų rūgštys"});
    guess(Column::Salt, {"salt", "соль", "druska"});
    guess(Column::Barcode, {"barcode", "ean", "gtin", "штрихкод", "brūkšninis kodas"});
    return m;
}

// The order of the checks decides which reason is reported: country first, then name, storability,
// energy and nutrients. The product is reset first, so a skipped record leaves it empty.
Skip Convert(const QStringList& fields, const Mapping& mapping, Product& product) {
    product = Product();
    if (!mapping.CountryTag.isEmpty()) {
        // A missing Countries column gives no tags, so while CountryTag is set, every record is
        // skipped as OtherCountry.
        const QStringList tags = FieldAt(fields, mapping[Column::Countries]).split(u',', Qt::SkipEmptyParts);
        bool here = false;
        for (const QString& tag : tags)
            here = here || tag.trimmed().compare(mapping.CountryTag, Qt::CaseInsensitive) == 0;
        if (!here)
            return Skip::OtherCountry;
    }
    QString name = FieldAt(fields, mapping[Column::Name]);
    if (name.isEmpty())
        return Skip::NoName;
    // Only the first brand before a comma is added, and only if the name does not already contain
    // it. For example, "Milk" with "Acme, Acme Foods" becomes "Milk (Acme)".
    const QString brand = FieldAt(fields, mapping[Column::Brand]).section(u',', 0, 0).trimmed();
    if (!brand.isEmpty() && !name.contains(brand, Qt::CaseInsensitive))
        name += QStringLiteral(" (") + brand + u')';
    // Checked after the brand is added, because the brand text goes into the stored name too.
    if (!Catalogue::IsStorableCellText(name))
        return Skip::NameNotStorable;

    double kcal = 0;
    Number energy = ReadNumber(FieldAt(fields, mapping[Column::KcalPer100g]), mapping.DecimalComma, kcal);
    bool fromKj = false;
    // kJ is used only when the kcal cell is empty. A kcal cell that is present but unreadable
    // gives NotANumber with no fallback. Example: 418.4 kJ gives 100 kcal with FromKj set.
    if (energy == Number::Absent) {
        double kj = 0;
        energy = ReadNumber(FieldAt(fields, mapping[Column::KjPer100g]), mapping.DecimalComma, kj);
        kcal = kj / KjPerKcal;
        fromKj = true;
    }
    if (energy == Number::Absent)
        return Skip::NoEnergy;
    if (energy == Number::Bad)
        return Skip::NotANumber;
    // The bounds apply to the kcal value, including one converted from kJ.
    if (!Bounds::Contains(Bounds::Quantity::KcalPer100g, kcal))
        return Skip::OutOfBounds;

    Product result;
    result.Name = name;
    result.Kcal = kcal;
    result.FromKj = fromKj;
    const std::pair<Column, std::optional<double> Product::*> nutrients[] = {
        {Column::Protein, &Product::Protein},
        {Column::Fat, &Product::Fat},
        {Column::Carbohydrate, &Product::Carbohydrate},
        {Column::Fibre, &Product::Fibre},
        {Column::Sugar, &Product::Sugar},
        {Column::SaturatedFat, &Product::SaturatedFat},
        {Column::Salt, &Product::Salt},
    };
    // A single unreadable or out-of-bounds nutrient rejects the whole record.
    for (const auto& [column, member] : nutrients) {
        double value = 0;
        switch (ReadNumber(FieldAt(fields, mapping[column]), mapping.DecimalComma, value)) {
        case Number::Absent:
            break; // unknown stays unknown, never 0
        case Number::Bad:
            return Skip::NotANumber;
        case Number::Good:
            if (!Bounds::Contains(Bounds::Quantity::NutrientPer100g, value))
                return Skip::OutOfBounds;
            result.*member = value;
        }
    }
    // A barcode is digits (EAN, UPC or a shop's own code); anything else is not one.
    result.Barcode = FieldAt(fields, mapping[Column::Barcode]);
    // "4006381333931" is kept as it is. "ABC-1" is cleared. An empty barcode stays empty.
    for (const QChar c : std::as_const(result.Barcode))
        if (c < u'0' || c > u'9') {
            result.Barcode.clear();
            break;
        }
    product = std::move(result);
    return Skip::None;
}

// None counts as added. Each other reason indexes Skipped by its enum value.
void Report::Count(Skip skip) {
    if (skip == Skip::None)
        ++Added;
    else
        ++Skipped[size_t(skip)];
}

qint64 Report::SkippedTotal() const {
    qint64 total = 0;
    for (const qint64 n : Skipped)
        total += n;
    return total;
}

} // namespace FoodImport

namespace FoodImport {

// A nutrient that is not known becomes an empty field, while kcal is always written.
QString Line(const Product& product) {
    auto number = [](const std::optional<double>& value) {
        return value ? ProductExtras::NumberText(*value) : QString();
    };
    ProductExtras::Extras extras;
    extras.Fibre = product.Fibre;
    extras.Sugar = product.Sugar;
    extras.SaturatedFat = product.SaturatedFat;
    extras.Salt = product.Salt;
    extras.Barcode = product.Barcode;
    return ProductTable::RowToLine(product.Name, ProductExtras::NumberText(product.Kcal),
                                   number(product.Protein), number(product.Fat), number(product.Carbohydrate),
                                   ProductExtras::Format(extras));
}

Result Run(const Job& job, Progress& progress) {
    Result result;
    DelimitedReader reader;
    if (!reader.Open(job.Source)) {
        result.Error = reader.ErrorString();
        return result;
    }
    reader.SetSeparator(job.Separator);
    reader.SetQuoting(job.Quoted ? DelimitedReader::Quoting::Rfc4180 : DelimitedReader::Quoting::None);
    progress.FileSize = reader.FileSize();
    QStringList fields;
    Mapping columns = job.Columns;
    // The first record is the header. Restricting the reader to the mapped fields applies to every
    // record after it. An empty source makes the loop below read nothing.
    if (reader.Next(fields)) // the header
        reader.SetWantedFields(columns.Fields());
    // In a comma-separated file a comma inside a number is a thousands mark, never a decimal one.
    columns.DecimalComma = columns.DecimalComma && reader.Separator() != ',';
    QByteArray added;
    Product product;
    qint64 read = 0;
    while (reader.Next(fields)) {
        const Skip skip = Convert(fields, columns, product);
        result.Counts.Count(skip);
        if (skip == Skip::None) {
            added += Line(product).toUtf8();
            added += '\n';
            if (product.FromKj)
                ++result.FromKj;
        }
        // Progress is published, and a cancel checked, only every 1024 records, so a cancel takes
        // effect within the next 1024 records.
        if (++read % 1024 == 0) {
            progress.Read = read;
            progress.Kept = result.Counts.Added;
            progress.BytesRead = reader.FileRead();
            if (progress.Cancel) {
                result.Ended = Result::Outcome::Cancelled;
                return result;
            }
        }
    }
    progress.Read = read;
    progress.Kept = result.Counts.Added;
    progress.BytesRead = reader.FileRead();
    // A read error fails the import before the table is opened.
    if (!reader.ErrorString().isEmpty()) {
        result.Error = reader.ErrorString();
        return result;
    }

    progress.Writing = true;
    QByteArray old;
    QString error;
    // A dangling symlink counts as existing, so it goes through ReadBytes instead of being treated
    // as a new empty table.
    const bool exists = QFileInfo::exists(job.Table) || QFileInfo(job.Table).isSymLink();
    if (exists && !TextFile::ReadBytes(job.Table, old, &error, nullptr,
                                       FileLimits::MaxSize(FileLimits::Kind::ProductTable))) {
        result.Error = error;
        result.TableError = true;
        return result;
    }
    // Lines are appended as UTF-8 bytes: a table in another encoding, or damaged, would
    // come out mixed. (Its own reading keeps it as it is.)
    bool clean = true;
    TextFile::Decode(old, &clean);
    // A table beginning with a UTF-16 byte order mark, or one that does not decode cleanly, is
    // refused with TableError set.
    const bool utf8 = !old.startsWith("\xFF\xFE") && !old.startsWith("\xFE\xFF");
    if (!clean || !utf8) {
        result.Error = QStringLiteral("The file is not valid text");
        result.TableError = true;
        return result;
    }
    if (progress.Cancel) {
        result.Ended = Result::Outcome::Cancelled;
        return result;
    }
    // Nothing was accepted, so the table is never rewritten and no backup is made.
    if (result.Counts.Added == 0) {
        result.Ended = Result::Outcome::Done;
        return result;
    }
    // KeepOldForm may fill result.Backup. If the write below fails, that file is removed again.
    if (!ProductTableFile::KeepOldForm(job.Table, old, result.Backup, error)) {
        result.Error = error;
        result.TableError = true;
        return result;
    }
    // An empty table starts with the UTF-8 byte order mark. A last row without a line break gets
    // one, so the first new line does not join it. A table holding only the mark needs none.
    if (old.isEmpty())
        old = TextFile::Utf8ByteOrderMark;
    else if (!old.endsWith('\n') && !old.endsWith('\r') && old != TextFile::Utf8ByteOrderMark)
        old += '\n';
    int piece = 0;
    const bool written = TextFile::WritePieces(
        job.Table,
        [&](QByteArray& bytes) {
            // The first call hands over the old bytes and returns true. The second hands over the
            // new lines and returns false. Moving avoids copying either buffer.
            bytes = piece++ == 0 ? std::move(old) : std::move(added);
            return piece < 2;
        },
        &error);
    if (!written) {
        if (!result.Backup.isEmpty())
            QFile::remove(result.Backup);
        result.Backup.clear();
        result.Error = error;
        result.TableError = true;
        return result;
    }
    // The table read here is discarded, and its outcome does not change the Done result.
    if (job.KeepOrder) {
        // The sort a start would do, done now while the user waits for the import anyway.
        ProductTableFile table;
        table.read(job.Table, ProductTable::StoredColumnCount);
    }
    result.Ended = Result::Outcome::Done;
    return result;
}

} // namespace FoodImport
