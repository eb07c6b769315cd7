// The meal list file (".cal"): a file the user picks, so any bytes. Read as a user's list
// (five fields) and as the diary reads it (all of a row's), written and read back.
#include "Diary.h"
#include "FuzzSupport.h"
#include "MealFile.h"
#include "MealList.h"
#include "NumberText.h"
#include "SearchMatch.h"
#include "TextFile.h"

#include <cmath>

namespace {

void ReadWriteRead(const QString& path, int fieldCount, qsizetype lines) {
    MealFile file(fieldCount);
    FUZZ_CHECK(file.read(path));
    // A line is a row of exactly the reader's fields; only a line with a number out of
    // bounds is left out, and counted.
    FUZZ_CHECK(file.Rows().size() + file.RefusedLines() == lines);
    for (const QStringList& row : file.Rows()) {
        FUZZ_CHECK(row.size() == fieldCount);
        for (const QString& field : row)
            FUZZ_CHECK(!field.contains(u';') && !field.contains(u'\n') && !field.contains(u'\r'));
    }
    // What is written reads back as the same rows when the file read cleanly (text that did
    // not may hold what UTF-8 cannot say, and its bytes are kept aside); a second write
    // changes no byte either way.
    const QString copy = FuzzSupport::Put(QStringLiteral("copy.cal"), QByteArray());
    FUZZ_CHECK(file.write(copy));
    MealFile again(fieldCount);
    FUZZ_CHECK(again.read(copy) && again.Rows().size() == file.Rows().size());
    if (file.ReadCleanly())
        FUZZ_CHECK(again.Rows() == file.Rows());
    QByteArray first;
    FUZZ_CHECK(TextFile::ReadBytes(copy, first));
    FUZZ_CHECK(again.write(copy));
    QByteArray second;
    FUZZ_CHECK(TextFile::ReadBytes(copy, second) && second == first);
    FUZZ_CHECK(first.startsWith(TextFile::Utf8ByteOrderMark));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QString path = FuzzSupport::Put(QStringLiteral("list.cal"), bytes);
    const qsizetype lines = TextFile::SplitLines(TextFile::Decode(bytes)).size();
    ReadWriteRead(path, MealList::CalFileFields, lines);
    ReadWriteRead(path, Diary::RowFields, lines);

    // The total of a loaded list is a finite number whatever its cells say.
    MealFile list(MealList::CalFileFields);
    FUZZ_CHECK(list.read(path));
    QStringList kcal;
    for (const QStringList& row : list.Rows())
        kcal.append(row.at(MealList::Kcal));
    FUZZ_CHECK(std::isfinite(MealList::SumCalories(kcal)));

    // Rows without nutrients take them from the product of the same name and kcal; the list's
    // own rows stand in for the table here, their labels for its tails. Known fields and the
    // row count stay; a field changed is empty or a number no more than the row weighs.
    MealFile diary(Diary::RowFields);
    FUZZ_CHECK(diary.read(path));
    QList<QStringList> rows = diary.Rows();
    SearchMatch::FoldedNames names;
    QList<QStringList> table;
    for (const QStringList& row : rows) {
        names.AppendName(row.at(MealList::Name));
        table.append({row.at(MealList::Name), row.at(MealList::KcalPer100g), row.at(MealList::Protein),
                      row.at(MealList::Fat), row.at(MealList::Carbohydrate), QString(),
                      row.at(MealList::PortionLabel)});
    }
    Diary::ProductTableView view;
    view.Names = &names;
    view.RowCount = int(table.size());
    view.Cell = [&](int column, int row) {
        return row >= 0 && row < table.size() && column >= 0 && column < table.at(row).size()
                   ? table.at(row).at(column)
                   : QString();
    };
    Diary::TakeNutrientsFromProducts(rows, view);
    FUZZ_CHECK(rows.size() == diary.Rows().size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        FUZZ_CHECK(rows.at(r).size() == Diary::RowFields);
        for (int f = 0; f < MealList::Protein; ++f)
            FUZZ_CHECK(rows.at(r).at(f) == diary.Rows().at(r).at(f));
        for (int f = MealList::Protein; f < Diary::RowFields; ++f) {
            double known = 0;
            if (f == MealList::PortionLabel || NumberText::TryTextToFloat(diary.Rows().at(r).at(f), known))
                FUZZ_CHECK(rows.at(r).at(f) == diary.Rows().at(r).at(f));
            else if (rows.at(r).at(f) != diary.Rows().at(r).at(f) && !rows.at(r).at(f).isEmpty())
                FUZZ_CHECK(NumberText::TryTextToFloat(rows.at(r).at(f), known) &&
                           MealList::NutrientFitsRow(known, rows.at(r).at(MealList::Grams)));
        }
    }
    return 0;
}
