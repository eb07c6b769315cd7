// Times the weight side of the history over years of daily weights and diaries: the
// weights, trend and measured need alone, the weight tab filled, and the whole history
// opened on its weight tab with all days chosen.
//
//   bench_weight [days...]     (QT_QPA_PLATFORM=offscreen without a display)
#include "DataPaths.h"
#include "Diary.h"
#include "EnergyBalance.h"
#include "HistoryView.h"
#include "HistoryWeightTab.h"
#include "NumberText.h"
#include "WeightLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A day of a few rows and a morning weight, losing slowly with the scale's swings.
void Generate(const QString& folder, const QDate& today, int days) {
    QRandomGenerator random(20261214);
    for (int d = 0; d < days; ++d) {
        QList<Diary::Row> rows;
        const int count = 5 + int(random.bounded(10));
        for (int i = 0; i < count; ++i) {
            const int grams = 50 + int(random.bounded(300));
            const double kcal = 50 + random.bounded(350);
            Diary::Row row;
            row[Diary::Name] = QStringLiteral("Food %1").arg(i);
            row[Diary::Weight] = QString::number(grams) + QStringLiteral(" g");
            row[Diary::KcalPer100g] = NumberText::FloatToText(kcal);
            row[Diary::Grams] = QString::number(grams);
            row[Diary::Kcal] = NumberText::FloatToText(kcal * grams * 0.01);
            rows.append(row);
        }
        const QDate day = today.addDays(-d - 1);
        Diary::WriteDay(folder, day, rows, 2200);
        const double kg = 70 + d / 200.0 + random.bounded(2.0) - 1;
        WeightLog::WriteDay(folder, day, std::round(kg * 10) / 10);
    }
}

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
        sizes = {90, 365, 3 * 365};

    const QDate today = QDate::currentDate();
    std::printf("%8s %18s %14s %16s   (median of 7 runs, ms)\n", "days", "weights+balance", "weight tab",
                "open history");
    for (int days : sizes) {
        QTemporaryDir dir;
        const QString folder = DataPaths(dir.path()).DiaryFolder();
        Generate(folder, today, days);
        const QList<Diary::Day> history = Diary::LoadHistory(folder, 2000);
        const Diary::DateRange range = Diary::PeriodRange(Diary::Period::All, today, history);

        std::vector<double> balance, tab, open;
        for (int run = 0; run < 7; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<WeightLog::Entry> weights = WeightLog::Load(folder, range.First, range.Last);
            const EnergyBalance::Balance b =
                EnergyBalance::Compute(Diary::ChartDays(history, range, 2000), weights, today,
                                       WeightLog::PartialDays(folder, range.First, range.Last));
            balance.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!b.Measured || b.Points.size() != days) {
                std::fprintf(stderr, "expected %d weights and a measured need\n", days);
                return 1;
            }

            HistoryWeightTab weightTab;
            weightTab.resize(900, 600);
            timer.restart();
            weightTab.Show({history, range, today, 2000, folder});
            weightTab.show();
            QCoreApplication::processEvents();
            tab.push_back(double(timer.nsecsElapsed()) / 1e6);

            // What the menu entry does, with all days and the weight tab chosen: a new view,
            // the diary read, both tabs filled, shown.
            timer.restart();
            HistoryView view;
            view.SetSource([&] { return folder; }, [&] { return today; }, [] { return 2000.0; });
            view.SetPeriod(Diary::Period::All);
            view.Tabs()->setCurrentWidget(view.WeightTab());
            view.Reload();
            view.show();
            QCoreApplication::processEvents();
            open.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!view.WeightTab()->Balance().Measured) {
                std::fprintf(stderr, "the history shows no measured need\n");
                return 1;
            }
        }
        std::printf("%8d %18.1f %14.1f %16.1f\n", days, Median(balance), Median(tab), Median(open));
    }
    return 0;
}
