// What the user waits for with a catalogue of 10 thousand to a million products,
// each figure beside its reference and the ratio:
//   start-up to the painted, sorted table   vs the plain QString pipeline (QStringList,
//                                           QCollator keys, one QString per cell)
//   a no-match keystroke in the search      vs memmem over the same folded names in UTF-8,
//                                           and SQLite LIKE
//   add / delete / edit a product, add a meal row, save, language switch
//                                           vs the same step on plain QString storage
//   peak memory per row
// Every measurement runs in a fresh child process (so the memory peak is its own),
// several times; the medians are printed, and the growth from 100k to 1M rows.
// Start-up is measured twice: the first one, which sorts the table and keeps its
// order beside it, and the usual one, which finds that order kept.
//
//   QT_QPA_PLATFORM=offscreen bench_fendaro [--repeats N] [rows...]
#include "BenchSupport.h"
#include "DataPaths.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "LargeMemory.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "SearchMatch.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The search text of each language occurs in none of the generated names.
const char* const NoMatchText[] = {"xqz", "щъэ", "ųųų"};
const char* const LanguageCode[] = {"en", "ru", "lt"};

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The peak since the last ResetPeak (or the start). Linux keeps it per process; the
// benchmark's own reference structures are left out of the program's figures by a reset.
long PeakSinceResetKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return PeakKilobytes();
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

long CurrentKilobytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return resident * 4;
}

class YesDialogs : public Dialogs {
public:
    void Message(const QString&) override {}
    bool Confirm(const QString&) override { return true; }
    QString OpenFile(const QString&, const QString&) override { return QString(); }
    QString SaveFile(const QString&, const QString&) override { return QString(); }
};

double Ms(QElapsedTimer& timer) {
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

void Paint(TFendaroMainForm& form) {
    QCoreApplication::processEvents();
    form.Controls().ProductStringGrid->viewport()->repaint();
}

void Report(const char* name, double value) {
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

// The plain implementation: a QString per cell, a QCollatorSortKey per line.
struct PlainTable {
    std::vector<QString> Cells;
    QStringList LowerNames;
};

PlainTable PlainLoad(const QString& path) {
    QStringList lines;
    TextFile::ReadLines(path, lines);
    ProductTable::SortLines(lines);
    ProductTable::Rows rows = ProductTable::LinesToRows(lines, 6);
    return {std::move(rows.Cells), std::move(rows.FoldedNames)};
}

// One measurement run in its own process: prints "name value" lines. A first
// start-up (no order kept beside the table) measures the start-up alone.
int Child(int rows, int language, const QString& folder, bool firstStart) {
    const long baseKb = CurrentKilobytes();
    const QString data = QDir(folder).filePath(QStringLiteral("Quorvent/Fendaro"));
    const QString tablePath = DataPaths(data).TableFile(language);
    YesDialogs dialogs;
    FormOptions options;
    options.DialogsOverride = &dialogs;
    options.BundleFolder = data;
    QElapsedTimer timer;

    timer.start();
    TFendaroMainForm form(nullptr, options);
    form.show();
    Paint(form);
    if (firstStart) {
        Report("startup_first", Ms(timer));
        Report("startup_first_peak_b_per_row", double(PeakKilobytes() - baseKb) * 1024.0 / rows);
        return form.Controls().ProductStringGrid->RowCount() == rows ? 0 : 1;
    }
    Report("startup", Ms(timer));
    Report("startup_peak_b_per_row", double(PeakKilobytes() - baseKb) * 1024.0 / rows);
    if (form.Controls().ProductStringGrid->RowCount() != rows) {
        std::fprintf(stderr, "loaded %d rows of %d\n", form.Controls().ProductStringGrid->RowCount(), rows);
        return 1;
    }
    StringGridModel* model = form.Controls().ProductStringGrid->Model();
    const int middle = rows / 2;

    // A keystroke that completes the no-match text: every name is scanned.
    const QString noMatch = QString::fromUtf8(NoMatchText[language - 1]);
    form.Controls().SearchEdit->setFocus();
    form.Controls().SearchEdit->setText(noMatch.chopped(1));
    QCoreApplication::processEvents();
    timer.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, noMatch.right(1));
    QApplication::sendEvent(form.Controls().SearchEdit, &press);
    Paint(form);
    Report("search", Ms(timer));
    // The program's peak so far: start-up and the keystroke.
    const long startupPeakKb = PeakSinceResetKilobytes();
    if (form.Controls().SearchEdit->text() != noMatch)
        std::fprintf(stderr, "search text not typed\n");

    // The references scan the very names the search scans: its folded-name buffer
    // (a line break after each name), in UTF-8.
    std::string utf8Names = form.Products().Names().Buffer().toString().toStdString();
    const std::string needle = SearchMatch::Fold(noMatch).toStdString();
    double memmemMs = 1e9;
    for (int i = 0; i < 5; ++i) {
        timer.restart();
        const void* found = memmem(utf8Names.data(), utf8Names.size(), needle.data(), needle.size());
        memmemMs = std::min(memmemMs, Ms(timer));
        if (found)
            std::fprintf(stderr, "the no-match text matched\n");
    }
    Report("search_memmem", memmemMs);
    {
        // The search's own pass over the buffer, without the window around it.
        const QString folded = SearchMatch::Fold(noMatch);
        double scanMs = 1e9;
        for (int i = 0; i < 5; ++i) {
            timer.restart();
            const SearchMatch::Hit hit = SearchMatch::FindBest(form.Products().Names(), rows, folded);
            scanMs = std::min(scanMs, Ms(timer));
            if (hit.Row >= 0)
                std::fprintf(stderr, "the no-match text matched\n");
        }
        Report("search_scan", scanMs);
    }
    {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, "CREATE TABLE p(name TEXT)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO p VALUES(?)", -1, &insert, nullptr);
        for (size_t at = 0; at < utf8Names.size();) {
            const size_t end = utf8Names.find('\n', at);
            sqlite3_bind_text(insert, 1, utf8Names.data() + at, int(end - at), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            at = end + 1;
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid FROM p WHERE name LIKE ?1 LIMIT 1", -1, &query, nullptr);
        const std::string pattern = '%' + needle + '%';
        double likeMs = 1e9;
        for (int i = 0; i < 3; ++i) {
            timer.restart();
            sqlite3_bind_text(query, 1, pattern.data(), int(pattern.size()), SQLITE_STATIC);
            while (sqlite3_step(query) == SQLITE_ROW) {
            }
            sqlite3_reset(query);
            likeMs = std::min(likeMs, Ms(timer));
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        Report("search_sqlite_like", likeMs);
    }
    utf8Names = std::string();
    // From here on the peak is the program's again: the copies above were the benchmark's,
    // and what the allocator kept of them goes back to the system first.
    LargeMemory::ReturnFreed();
    ResetPeak();
    form.Controls().SearchEdit->setText(QString());

    // Edit a product's kcal in place, as the grid's editor commits it.
    form.Controls().ProductStringGrid->SetRow(middle);
    timer.restart();
    form.Controls().MenuItemEditProduct->trigger();
    model->setData(model->index(middle, 1), QStringLiteral("123"));
    Paint(form);
    Report("edit", Ms(timer));

    // Add a product through its panel.
    form.Controls().MenuItemAddNewProduct->trigger();
    form.Controls().AddNewProductNameEdit->setText(QStringLiteral("Benchmark product"));
    form.Controls().AddNewProductkcalEdit->setText(QStringLiteral("250"));
    form.Controls().AddNewProductGramsEdit->setText(QStringLiteral("100"));
    timer.restart();
    form.Controls().AddNewProductButton->click();
    Paint(form);
    Report("add", Ms(timer));

    // Delete the middle product (the question is answered Yes).
    form.Controls().ProductStringGrid->SetRow(middle);
    timer.restart();
    form.Controls().MenuItemDeleteSelectedProduct->trigger();
    Paint(form);
    Report("delete", Ms(timer));

    // Add a meal row.
    form.Controls().ProductStringGrid->SetRow(middle);
    form.Controls().ProductGEdit->setText(QStringLiteral("150"));
    timer.restart();
    form.Controls().AddProductButton->click();
    Paint(form);
    Report("meal_row", Ms(timer));

    // Save the changed table, as the catalogue writes it on a switch or at closing.
    timer.restart();
    {
        ProductTableFile file;
        if (!file.write(form.State().Files.TableFile(form.Language()), form.Products().Model()->Table()))
            std::fprintf(stderr, "the table was not saved\n");
    }
    Report("save", Ms(timer));

    // Switch the language after an edit: the table is saved, the next one loaded and painted.
    form.Controls().ProductStringGrid->SetRow(middle);
    form.Controls().MenuItemEditProduct->trigger();
    model->setData(model->index(middle, 1), QStringLiteral("124"));
    const long beforeSwitchPeakKb = PeakSinceResetKilobytes();
    ResetPeak();
    timer.restart();
    // As the user's choice in the list does.
    form.Controls().LanguageComboBox->setCurrentIndex(language % 3);
    emit form.Controls().LanguageComboBox->activated(language % 3);
    Paint(form);
    if (form.Language() != language % 3 + 1)
        std::fprintf(stderr, "the language was not switched\n");
    Report("switch", Ms(timer));
    const long switchPeakKb = PeakSinceResetKilobytes();
    Report("switch_peak_b_per_row", double(switchPeakKb - baseKb) * 1024.0 / rows);
    Report("peak_b_per_row",
           double(std::max({startupPeakKb, beforeSwitchPeakKb, switchPeakKb}) - baseKb) * 1024.0 / rows);

    // The references on plain QString storage.
    timer.restart();
    PlainTable plain = PlainLoad(tablePath);
    Report("plain_load", Ms(timer));
    {
        // Delete as a copy of every other cell into a new block, as a plain grid does.
        timer.restart();
        std::vector<QString> cells;
        cells.reserve(plain.Cells.size() - 6);
        for (size_t i = 0; i < plain.Cells.size(); ++i)
            if (i / 6 != size_t(middle))
                cells.push_back(plain.Cells[i]);
        plain.LowerNames.removeAt(middle);
        Report("plain_delete", Ms(timer));
        plain.Cells = std::move(cells);
    }
    {
        timer.restart();
        plain.Cells.resize(plain.Cells.size() + 6);
        plain.Cells[plain.Cells.size() - 6] = QStringLiteral("Benchmark product");
        plain.LowerNames.append(QStringLiteral("benchmark product"));
        Report("plain_add", Ms(timer));
    }
    {
        timer.restart();
        QStringList lines;
        lines.reserve(qsizetype(plain.Cells.size() / 6));
        for (size_t r = 0; r < plain.Cells.size() / 6; ++r)
            lines.append(ProductTable::RowToLine(plain.Cells[r * 6], plain.Cells[r * 6 + 1],
                                                 plain.Cells[r * 6 + 2], plain.Cells[r * 6 + 3],
                                                 plain.Cells[r * 6 + 4]));
        TextFile::WriteLines(QDir(folder).filePath(QStringLiteral("plain.txt")), lines);
        Report("plain_save", Ms(timer));
    }
    {
        const QStringMatcher matcher(noMatch);
        timer.restart();
        for (const QString& name : plain.LowerNames)
            if (matcher.indexIn(name) >= 0)
                break;
        Report("plain_search", Ms(timer));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return Child(std::atoi(argv[2]), std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]),
                     argc == 6 && std::strcmp(argv[5], "--first") == 0);
    }
    QCoreApplication app(argc, argv);
    const auto [repeats, sizes] = Bench::RunsFromArguments(argc, argv, 3);

    struct Line {
        const char* Name;
        const char* Key;
        const char* Reference;
        const char* Goal;
    };
    const Line lines[] = {
        {"first start-up to painted, ms", "startup_first", "plain_load", ""},
        {"start-up to painted, ms", "startup", "plain_load", "<= 1000"},
        {"search keystroke, ms", "search", "search_memmem", "<= 1.5x memmem"},
        {"  the buffer scan alone, ms", "search_scan", "search_memmem", ""},
        {"  SQLite LIKE, ms", "search_sqlite_like", "search_memmem", ""},
        {"  plain QStringMatcher scan, ms", "plain_search", "search_memmem", ""},
        {"edit a product, ms", "edit", "", "<= 20"},
        {"add a product, ms", "add", "plain_add", "<= 20"},
        {"delete a product, ms", "delete", "plain_delete", "<= 20"},
        {"add a meal row, ms", "meal_row", "", "<= 20"},
        {"save the table, ms", "save", "plain_save", "<= 500"},
        {"language switch after an edit, ms", "switch", "plain_load", "<= 1000"},
        {"peak memory at first start-up, B/row", "startup_first_peak_b_per_row", "", "<= 250"},
        {"peak memory at start-up, B/row", "startup_peak_b_per_row", "", "<= 250"},
        {"peak memory during the switch, B/row", "switch_peak_b_per_row", "", "<= 250"},
        {"peak memory in the whole run (references aside), B/row", "peak_b_per_row", "", "<= 250"},
    };

    QMap<QString, QMap<QString, double>> results; // "rows lang" -> figure -> median
    for (int rows : sizes) {
        QTemporaryDir folder;
        const QString data = QDir(folder.path()).filePath(QStringLiteral("Quorvent/Fendaro"));
        QDir().mkpath(data);
        // Every run starts from the generated tables, each with its time and with the
        // order the first start-up keeps beside it; the first start-ups go without it.
        struct timespec tableTime[4] = {};
        QByteArray kept[4];
        for (int language = 1; language <= 3; ++language) {
            const QString path = DataPaths(data).TableFile(language);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(Bench::TableBytes(language, rows)) < 0)
                return 1;
            file.close();
            struct stat st {};
            if (::stat(QFile::encodeName(path).constData(), &st) != 0)
                return 1;
            tableTime[language] = st.st_mtim;
            // Sorted as the window sorts: in the system's locale.
            ProductTableFile reader;
            if (!reader.read(path, ProductTable::ColumnCount) ||
                !TextFile::ReadBytes(DataPaths::OrderCacheFor(path), kept[language]))
                std::fprintf(stderr, "no order was kept beside the table\n");
        }
        const auto restore = [&](int skippedOrder) {
            for (int language = 1; language <= 3; ++language) {
                const QString path = DataPaths(data).TableFile(language);
                QFile table(path);
                if (!table.open(QIODevice::WriteOnly) || table.write(Bench::TableBytes(language, rows)) < 0)
                    return false;
                table.close();
                const struct timespec times[2] = {tableTime[language], tableTime[language]};
                if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
                    return false;
                QFile order(DataPaths::OrderCacheFor(path));
                if (language == skippedOrder)
                    order.remove();
                else if (!order.open(QIODevice::WriteOnly) || order.write(kept[language]) < 0)
                    return false;
            }
            return true;
        };
        for (int language = 1; language <= 3; ++language) {
            QFile ini(DataPaths(data).SettingsFile());
            if (!ini.open(QIODevice::WriteOnly))
                return 1;
            ini.write(
                QStringLiteral("[Calories]\nfirst_run_of_program=0\nlanguage=%1\n").arg(language).toUtf8());
            ini.close();
            QMap<QString, QList<double>> runs;
            for (int repeat = 0; repeat < 2 * repeats; ++repeat) {
                const bool first = repeat < repeats;
                if (!restore(first ? language : 0))
                    return 1;
                QProcess child;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
                child.setProcessEnvironment(env);
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                QStringList arguments = {QStringLiteral("--child"), QString::number(rows),
                                         QString::number(language), folder.path()};
                if (first)
                    arguments.append(QStringLiteral("--first"));
                child.start(QCoreApplication::applicationFilePath(), arguments);
                child.waitForFinished(-1);
                const QStringList output = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
                for (const QString& row : output) {
                    const QStringList parts = row.split(u' ');
                    if (parts.size() == 2)
                        runs[parts[0]].append(parts[1].toDouble());
                }
            }
            const QString column =
                QStringLiteral("%1 %2").arg(rows).arg(QString::fromLatin1(LanguageCode[language - 1]));
            for (auto it = runs.cbegin(); it != runs.cend(); ++it)
                results[column][it.key()] = Bench::Median(it.value());
        }
    }

    std::printf("Medians of %d runs each; ratio = Fendaro / reference.\n", repeats);
    std::printf("%-38s %-11s %12s %12s %8s  %s\n", "figure", "rows lang", "Fendaro", "reference", "ratio",
                "goal");
    for (const Line& line : lines) {
        for (int rows : sizes)
            for (int language = 1; language <= 3; ++language) {
                const QString column =
                    QStringLiteral("%1 %2").arg(rows).arg(QString::fromLatin1(LanguageCode[language - 1]));
                const auto& figures = results[column];
                const double value = figures.value(QString::fromLatin1(line.Key), -1);
                const double reference =
                    *line.Reference ? figures.value(QString::fromLatin1(line.Reference), -1) : -1;
                std::printf("%-38s %-11s %12.2f ", line.Name, qPrintable(column), value);
                if (reference > 0)
                    std::printf("%12.2f %8.2f", reference, value / reference);
                else
                    std::printf("%12s %8s", "", "");
                std::printf("  %s\n", line.Goal);
            }
    }
    // Growth: how the largest size compares with the one ten times smaller.
    if (sizes.contains(100000) && sizes.contains(1000000)) {
        std::printf("\nGrowth from 100k to 1M rows (10 = linear):\n");
        for (const Line& line : lines)
            for (int language = 1; language <= 3; ++language) {
                const QString code = QString::fromLatin1(LanguageCode[language - 1]);
                const double small =
                    results[QStringLiteral("100000 ") + code].value(QString::fromLatin1(line.Key));
                const double large =
                    results[QStringLiteral("1000000 ") + code].value(QString::fromLatin1(line.Key));
                std::printf("%-38s %-4s %8.2f\n", line.Name, qPrintable(code),
                            small > 0 ? large / small : 0.0);
            }
    }
    return 0;
}
