// The history window's shape: the period every tab reads, the energy chart's gaps
// and unfinished today, its colours in a dark palette, what a screen reader is told,
// and the whole window on a screen of 1024 × 600 (the test's environment sets the screen).
#include "DataPaths.h"
#include "Diary.h"
#include "FendaroMainForm.h"
#include "HistoryEnergyTab.h"
#include "HistoryTable.h"
#include "HistoryView.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>

namespace {

const QDate Today(2026, 12, 13);

// Diary days as {days before today, kcal}, and the days of the chart's lines as days before today.
using DiaryDays = QList<QPair<int, int>>;
using Lines = QList<QList<int>>;

QString Folder(const FormFixture& f) {
    return DataPaths(f.Home.DataFolder()).DiaryFolder();
}

// A diary day of one product of the given kilocalories; an empty amount writes a damaged file.
void WriteDay(const FormFixture& f, const QDate& day, int kcal) {
    if (kcal < 0) {
        QDir().mkpath(Folder(f));
        QFile file(QDir(Folder(f)).filePath(Diary::DayFileName(day)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a diary\n");
        return;
    }
    const QString kcalText = QString::number(kcal);
    QVERIFY(Diary::WriteDay(Folder(f), day,
                            {Diary::SplitLine(QStringLiteral("Food;100 g;") + kcalText +
                                              QStringLiteral(";100;") + kcalText + u';')},
                            2000));
}

// The window on Today with the diary days given as {days before today, kcal}, and its history open.
HistoryView* OpenHistory(FormFixture& f, const DiaryDays& days, int language = 1) {
    for (const auto& [before, kcal] : days)
        WriteDay(f, Today.addDays(-before), kcal);
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) + "\n");
    f.WriteTables({QStringLiteral("Apple;52;0.3;0.2;13.8;")});
    f.Clock = [] { return Today; };
    TFendaroMainForm& form = f.StartShown();
    form.Controls().MenuItemHistory->trigger();
    HistoryView* view = form.History();
    if (view && !QTest::qWaitFor([view] { return QApplication::activeWindow() == view; }))
        qWarning("the history did not become active");
    return view;
}

QList<QAbstractSeries*> SeriesNamed(const HistoryView* view, const char* name) {
    QList<QAbstractSeries*> found;
    for (QAbstractSeries* s : view->Chart()->series())
        if (s->objectName() == QLatin1String(name))
            found.append(s);
    return found;
}

QDate DateOf(qreal x) {
    return QDateTime::fromMSecsSinceEpoch(qint64(x)).date();
}

// The dates of each series of that name, as days before today.
Lines DaysOf(const HistoryView* view, const char* name) {
    Lines all;
    for (QAbstractSeries* s : SeriesNamed(view, name)) {
        all.append(QList<int>());
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points())
            all.last().append(int(DateOf(p.x()).daysTo(Today)));
    }
    return all;
}

// Visible legend entries, by their label.
QStringList LegendLabels(const QChart* chart) {
    QStringList labels;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible())
            labels.append(marker->label());
    return labels;
}

QStringList DaysListed(const HistoryView* view) {
    QStringList days;
    for (int r = 0; r < view->DaysTable()->rowCount(); ++r)
        days.append(view->DayOfRow(r).toString(Qt::ISODate));
    return days;
}

QPalette DarkPalette() {
    QPalette p;
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x2A, 0x2A, 0x2E)},
                                {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
                                {QPalette::Base, QColor(0x1E, 0x1E, 0x22)},
                                {QPalette::Text, QColor(0xF0, 0xF0, 0xF0)},
                                {QPalette::Button, QColor(0x3A, 0x3A, 0x40)},
                                {QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE)}})
        p.setColor(role, colour);
    return p;
}

// Where a widget is, in the window's coordinates.
QRect InWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // A line of totals joins consecutive days only; today, not over yet, is a hollow point
    // of its own, on a dashed line from yesterday when there is one.
    void gapsAndToday_data() {
        QTest::addColumn<DiaryDays>("diary"); // kcal -1: a damaged file
        QTest::addColumn<Lines>("runs");
        QTest::addColumn<Lines>("todayLine");
        QTest::addColumn<bool>("todayPoint");
        QTest::newRow("gaps of several days")
            << DiaryDays{{20, 1800}, {19, 2100}, {18, 1900}, {10, 2000}, {3, 1700}, {2, 2200}}
            << Lines{{20, 19, 18}, {10}, {3, 2}} << Lines{} << false;
        QTest::newRow("today after yesterday")
            << DiaryDays{{2, 1800}, {1, 2100}, {0, 600}} << Lines{{2, 1}} << Lines{{1, 0}} << true;
        QTest::newRow("today after a gap") << DiaryDays{{3, 1800}, {0, 600}} << Lines{{3}} << Lines{} << true;
        QTest::newRow("today alone") << DiaryDays{{0, 600}} << Lines{} << Lines{} << true;
        QTest::newRow("a damaged day is a gap")
            << DiaryDays{{3, 1800}, {2, -1}, {1, 2000}} << Lines{{3}, {1}} << Lines{} << false;
    }
    void gapsAndToday() {
        QFETCH(DiaryDays, diary);
        QFETCH(Lines, runs);
        QFETCH(Lines, todayLine);
        QFETCH(bool, todayPoint);
        FormFixture f;
        HistoryView* view = OpenHistory(f, diary);
        QVERIFY(view);

        QCOMPARE(DaysOf(view, "HistoryTotalSeries"), runs);
        QCOMPARE(DaysOf(view, "HistoryTodayLine"), todayLine);
        QCOMPARE(DaysOf(view, "HistoryTodaySeries"), todayPoint ? Lines{{0}} : Lines{});
        for (QAbstractSeries* line : SeriesNamed(view, "HistoryTodayLine"))
            QCOMPARE(static_cast<QLineSeries*>(line)->pen().style(), Qt::DashLine);
        // Hollow: the today point is filled with the ground the chart is drawn on.
        for (QAbstractSeries* point : SeriesNamed(view, "HistoryTodaySeries"))
            QCOMPARE(static_cast<QScatterSeries*>(point)->brush().color(),
                     view->Chart()->backgroundBrush().color());

        // One legend entry for all the runs, one for today; the targets run through the gaps.
        QStringList legend = {QStringLiteral("to maintain your weight"),
                              QStringLiteral("to lose 0.5 kg per week"),
                              QStringLiteral("to lose 1 kg per week")};
        if (!runs.isEmpty())
            legend << QStringLiteral("Total kcal");
        if (todayPoint)
            legend << QStringLiteral("Today so far");
        QCOMPARE(LegendLabels(view->Chart()), legend);
        QCOMPARE(DaysOf(view, "HistoryMaintainSeries").value(0).size(), 30);
        const QString description = view->Energy()->ChartView()->accessibleDescription();
        QCOMPARE(description.contains(QStringLiteral("Today so far: 600 kcal.")), todayPoint);
    }

    // One choice of period: the list of days and the chart follow it, and whoever reads the
    // range (another tab, an export) is told.
    void periodChoice() {
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{1, 2100}, {45, 1900}, {200, 2500}, {500, 1500}});
        QVERIFY(view);
        QSignalSpy ranges(view, &HistoryView::RangeChanged);
        QComboBox* period = view->PeriodBox();
        QCOMPARE(period->currentText(), QStringLiteral("Last 30 days"));
        QCOMPARE(DaysListed(view), QStringList{QStringLiteral("2026-12-12")});
        QCOMPARE(view->Range(), (Diary::DateRange{QDate(2026, 11, 14), Today}));

        // The keyboard alone: the label's mnemonic reaches the list, the arrows choose.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), period);
        view->DaysTable()->selectRow(0);
        const struct {
            const char* text;
            const char* days;
            int charted;
            const char* title;
        } steps[] = {
            {"Last 90 days", "2026-12-12 2026-10-29", 90, "Daily totals of the last 90 days"},
            {"Last 12 months", "2026-12-12 2026-10-29 2026-05-27", 365, "Daily totals of the last 12 months"},
            {"All days", "2026-12-12 2026-10-29 2026-05-27 2025-07-31", 501, "Daily totals of all days"},
        };
        for (const auto& step : steps) {
            QTest::keyClick(period, Qt::Key_Down);
            QCOMPARE(period->currentText(), QString::fromLatin1(step.text));
            QCOMPARE(DaysListed(view), QString::fromLatin1(step.days).split(u' '));
            QCOMPARE(DaysOf(view, "HistoryMaintainSeries").value(0).size(), step.charted);
            QCOMPARE(view->Chart()->title(), QString::fromLatin1(step.title));
            QCOMPARE(view->Energy()->ChartView()->accessibleName(), QString::fromLatin1(step.title));
            QCOMPARE(view->DayOfRow(view->DaysTable()->currentRow()),
                     QDate(2026, 12, 12)); // the chosen day stays
            QCOMPARE(ranges.last().at(0).value<Diary::DateRange>(), view->Range());
        }
        QCOMPARE(ranges.size(), 3);
        QCOMPARE(view->Range().First, QDate(2025, 7, 31));
        QCOMPARE(DaysOf(view, "HistoryTotalSeries"), (Lines{{500}, {200}, {45}, {1}}));

        // The choice is kept when the window is opened again.
        view->close();
        f.Form->Controls().MenuItemHistory->trigger();
        QCOMPARE(view->Period(), Diary::Period::All);
        QCOMPARE(DaysListed(view).size(), 4);
    }

    // The chart follows the palette, a dark one too, and its legend stays in sight.
    void followsThePalette() {
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{2, 1800}, {1, 2100}, {0, 600}});
        QVERIFY(view);
        QChart* chart = view->Chart();
        const QPalette light = QApplication::palette();
        const QColor lightTotal =
            static_cast<QLineSeries*>(SeriesNamed(view, "HistoryTotalSeries").value(0))->color();
        QCOMPARE(chart->backgroundBrush().color(), light.color(QPalette::Base));

        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        QTRY_COMPARE(chart->backgroundBrush().color(), dark.color(QPalette::Base));
        QCOMPARE(chart->titleBrush().color(), dark.color(QPalette::Text));
        QCOMPARE(chart->legend()->labelColor(), dark.color(QPalette::Text));
        for (const QAbstractAxis* axis : chart->axes())
            QCOMPARE(axis->labelsColor(), dark.color(QPalette::Text));
        const QColor darkTotal =
            static_cast<QLineSeries*>(SeriesNamed(view, "HistoryTotalSeries").value(0))->color();
        QVERIFY(darkTotal.lightness() > lightTotal.lightness()); // a line that stands out on the dark ground
        QCOMPARE(
            static_cast<QScatterSeries*>(SeriesNamed(view, "HistoryTodaySeries").value(0))->brush().color(),
            dark.color(QPalette::Base));
        QCOMPARE(LegendLabels(chart).size(), 5);

        QApplication::setPalette(light);
        QTRY_COMPARE(chart->backgroundBrush().color(), light.color(QPalette::Base));
        QCOMPARE(static_cast<QLineSeries*>(SeriesNamed(view, "HistoryTotalSeries").value(0))->color(),
                 lightTotal);
        QCOMPARE(LegendLabels(chart).size(), 5);
    }

    void chartNamedInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("today");
        QTest::newRow("English") << 1 << QStringLiteral("Daily totals of the last 30 days")
                                 << QStringLiteral("Today so far: 600 kcal.");
        QTest::newRow("Russian") << 2 << QStringLiteral("Калории за последние 30 дней")
                                 << QStringLiteral("Сегодня на данный момент: 600 ккал.");
        QTest::newRow("Lithuanian") << 3 << QStringLiteral("Paskutinių 30 dienų kalorijos")
                                    << QStringLiteral("Šiandien iki šiol: 600 kcal.");
    }
    void chartNamedInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, today);
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{1, 2100}, {0, 600}}, language);
        QVERIFY(view);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view->Energy()->ChartView());
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Name), name);
        QVERIFY(chart->text(QAccessible::Description).endsWith(today));
        QVERIFY(chart->text(QAccessible::Description).size() > today.size() + 40); // what the chart shows
        QAccessibleInterface* period = QAccessible::queryAccessibleInterface(view->PeriodBox());
        QVERIFY(!period->text(QAccessible::Name).isEmpty());
        QVERIFY(!period->text(QAccessible::Name).contains(u'&'));
    }

    // A screen reader gets the header cells first and the cells row by row, nothing before them.
    void tablesTellTheirHeaderCells() {
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{2, 1800}, {1, 2100}});
        QVERIFY(view);
        const HistoryTable* days = view->DaysTable();
        QCOMPARE(days->rowCount(), 2);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(const_cast<HistoryTable*>(days));
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->childCount(), 3 * 4);
        QCOMPARE(table->tableInterface()->columnCount(), 4);
        QCOMPARE(table->tableInterface()->rowCount(), 2);
        const QStringList headers = {QStringLiteral("Day"), QStringLiteral("Total kcal"), QStringLiteral("%"),
                                     QStringLiteral("Forecast")};
        for (int c = 0; c < 4; ++c) {
            QAccessibleInterface* header = table->child(c);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QCOMPARE(header->text(QAccessible::Name), headers[c]);
            QAccessibleInterface* cell = table->tableInterface()->cellAt(1, c);
            QCOMPARE(table->indexOfChild(cell), 4 * 2 + c);
            QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0), header);
            QCOMPARE(cell->text(QAccessible::Name), days->item(1, c)->text());
        }
        QCOMPARE(table->child(4)->text(QAccessible::Name), QStringLiteral("2026-12-12 Sat"));
        QVERIFY(table->child(4)->tableCellInterface()->isSelected());
        // Its items could be edited, but the table opens no editor.
        QVERIFY(table->child(4)->state().readOnly && !table->child(4)->state().editable);
        QVERIFY(!table->child(12));

        // A reader that chooses a row chooses the day.
        QVERIFY(table->tableInterface()->selectRow(1));
        QCOMPARE(view->DayOfRow(days->currentRow()), QDate(2026, 12, 11));
        QCOMPARE(view->ProductsTable()->item(0, 2)->text(), QStringLiteral("1800"));
        QAccessibleInterface* products =
            QAccessible::queryAccessibleInterface(const_cast<HistoryTable*>(view->ProductsTable()));
        QCOMPARE(products->childCount(), 2 * 3);
        QCOMPARE(products->child(0)->text(QAccessible::Name), QStringLiteral("Product"));
        QCOMPARE(products->child(5)->text(QAccessible::Name), QStringLiteral("1800"));
    }

    // On a screen of 1024 × 600 the whole window is in sight, every control of it, at the
    // first opening and after it was moved partly off the screen.
    void fitsALowScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1024, 600));
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{2, 1800}, {1, 2100}, {0, 600}});
        QVERIFY(view);
        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(screen.contains(view->frameGeometry()));
            QVERIFY(view->height() >= 500); // not shrunk beyond need
            QWidget* const chart = view->Energy()->ChartView();
            const QList<QWidget*> controls = {view->PeriodBox(),
                                              view->Tabs()->tabBar(),
                                              view->DaysTable(),
                                              view->ProductsTable(),
                                              view->CopyButton(),
                                              view->CloseButton(),
                                              chart};
            for (QWidget* w : controls) {
                QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
                QVERIFY2(view->rect().contains(InWindow(w)), qPrintable(w->objectName()));
            }
            // Nothing to scroll: the tabs fit as they are (the scroll bars settle after the events).
            QCoreApplication::processEvents();
            QVERIFY(!view->ScrollArea()->verticalScrollBar()->isVisible());
            QVERIFY(!view->ScrollArea()->horizontalScrollBar()->isVisible());

            view->move(700, 300);
            view->close();
            f.Form->Controls().MenuItemHistory->trigger();
            QVERIFY(view->isVisible());
        }
    }

    // Made smaller than its layout, the window scrolls its tabs, and Tab brings each control
    // into sight in turn, round to the first without leaving the window.
    void smallWindowScrollsToTheFocus() {
        FormFixture f;
        HistoryView* view = OpenHistory(f, {{2, 1800}, {1, 2100}, {0, 600}});
        QVERIFY(view);
        view->resize(360, 300);
        QCoreApplication::processEvents();
        QScrollArea* scroll = view->ScrollArea();
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

        view->PeriodBox()->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> chain = {view->Tabs()->tabBar(), view->DaysTable(),   view->ProductsTable(),
                                       view->CopyButton(),     view->CloseButton(), view->PeriodBox()};
        for (QWidget* expected : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
            if (scroll->widget()->isAncestorOf(expected)) {
                // In sight: a button whole, a list at its current row.
                QRect shown(expected->mapTo(scroll->viewport(), QPoint(0, 0)), expected->size());
                if (const auto* list = qobject_cast<const QAbstractItemView*>(expected)) {
                    QVERIFY(list->currentIndex().isValid());
                    shown = list->visualRect(list->currentIndex())
                                .translated(list->viewport()->mapTo(scroll->viewport(), QPoint(0, 0)));
                }
                QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(expected->objectName()));
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), view->CloseButton());
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
