// Times opening the history over a diary of generated days: reading every day
// file and its need, filling the view (list of days, chart of 30 days), and
// exporting all the days as the two spreadsheet files.
//
//   bench_diaryhistory [days...]     (QT_QPA_PLATFORM=offscreen without a display)
#include "DataPaths.h"
#include "Diary.h"
#include "DiaryExport.h"
#include "HistoryView.h"
#include "NumberText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const Names[] = {"Apple, raw", "Bread", "Cheese", "Oat porridge", "Кефир", "Šokoladas", "Egg"};

// Writes one day file for each of the last days days, today included, from a fixed seed, so every
// run reads the same diary; each day has 5 to 19 rows and a need of 1800 to 2599.
void Generate(const QString& folder, const QDate& today, int days) {
    QRandomGenerator random(20261213);
    for (int d = 0; d < days; ++d) {
        QList<Diary::Row> rows;
        const int count = 5 + int(random.bounded(15));
        for (int i = 0; i < count; ++i) {
            const int grams = 10 + int(random.bounded(400));
            const double kcal = random.bounded(600);
            Diary::Row row;
            row[Diary::Name] = QString::fromUtf8(Names[random.bounded(int(std::size(Names)))]);
            row[Diary::Weight] = QString::number(grams) + QStringLiteral(" g");
            row[Diary::KcalPer100g] = NumberText::FloatToText(kcal);
            row[Diary::Grams] = QString::number(grams);
            // The row's kcal from its per-100 g value: 250 at 200 g gives 500.
            row[Diary::Kcal] = NumberText::FloatToText(kcal * grams * 0.01);
            for (int n = Diary::Protein; n <= Diary::Salt; ++n)
                row[size_t(n)] = NumberText::FloatToText(random.bounded(50.0));
            rows.append(row);
        }
        Diary::WriteDay(folder, today.addDays(-d), rows, 1800 + random.bounded(800));
    }
}

// With the 7 runs it takes the fourth smallest, the true median.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {30, 365, 3 * 365};

    const QDate today = QDate::currentDate();
    std::printf("%8s %14s %16s %12s   (median of 7 runs, ms)\n", "days", "read diary", "open history",
                "export");
    for (int days : sizes) {
        // Each size gets a new temporary folder, removed at the end of its pass, so diaries of
        // different sizes never mix.
        QTemporaryDir dir;
        const QString folder = DataPaths(dir.path()).DiaryFolder();
        Generate(folder, today, days);

        std::vector<double> read, open, exported;
        for (int run = 0; run < 7; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<Diary::Day> history = Diary::LoadHistory(folder, 2000);
            read.push_back(double(timer.nsecsElapsed()) / 1e6);
            // A missing or extra day would make the timings meaningless, so the run stops with
            // exit code 1.
            if (history.size() != days) {
                std::fprintf(stderr, "expected %d days, read %d\n", days, int(history.size()));
                return 1;
            }

            // What the menu entry does: a new view, filled and shown.
            timer.restart();
            HistoryView view;
            view.SetSource([&] { return folder; }, [&] { return today; }, [] { return 2000.0; });
            view.Reload();
            view.show();
            // Processing the pending events puts the layout and the first paint inside the timing.
            QCoreApplication::processEvents();
            open.push_back(double(timer.nsecsElapsed()) / 1e6);

            timer.restart();
            DiaryExport::Headers headers;
            // Placeholder column titles, 12 for the foods file and 15 for the days file.
            headers.Foods = QStringList(12, QStringLiteral("h"));
            headers.Days = QStringList(15, QStringLiteral("h"));
            DiaryExport::Result result;
            // The range starts days before today: for 30 days it spans 31 dates, the first with no
            // file, so 30 days are expected in the result.
            if (!DiaryExport::Write(folder, {today.addDays(-days), today}, 2000,
                                    dir.filePath(QStringLiteral("out")), 2, headers, &result, nullptr) ||
                result.Days != days) {
                std::fprintf(stderr, "the export failed\n");
                return 1;
            }
            exported.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%8d %14.1f %16.1f %12.1f\n", days, Median(read), Median(open), Median(exported));
    }
    return 0;
}
