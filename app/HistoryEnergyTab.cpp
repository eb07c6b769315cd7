/*
 * Builds the history window's energy tab: a chart of daily totals against three targets, a list of
 * days, and the products of the chosen day. Show takes a Source, refills the day list and then
 * redraws the chart. Refilling the days selects a row, and ShowChosenDay then reads that day's
 * diary file from the source folder into the product list and into m_chosenLines. The copy button
 * sends those lines out with CopyRequested. SetLanguage rewrites only the fixed texts, and a
 * palette change queues a fresh chart.
 */
#include "HistoryEnergyTab.h"

#include "Energy.h"

#include "ConflictTexts.h"
#include "DateChart.h"
#include "DiaryTexts.h"
#include "HistoryTable.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"

#include <QDir>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <optional>

namespace {

// Column indices of the two tables; the Count members give each table's column count in the
// constructor.
enum DayColumn { DateColumn, TotalColumn, PercentColumn, ForecastColumn, DayColumnCount };
enum ProductColumn { NameColumn, WeightColumn, KcalColumn, ProductColumnCount };

// Every number the tab shows goes through RoundHalfEven and then FloatToText.
QString Whole(double value) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(value));
}

// The item is handed to the table by setItem, which then owns it.
QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

using DateChart::X;

// Period::All leaves the switch and falls through to the all-days title, as does any value the
// switch does not list.
const LangText& ChartTitle(Diary::Period period) {
    switch (period) {
    case Diary::Period::Days30:
        return DiaryTexts::ChartTitle30Days;
    case Diary::Period::Days90:
        return DiaryTexts::ChartTitle90Days;
    case Diary::Period::Year:
        return DiaryTexts::ChartTitle12Months;
    case Diary::Period::All:
        break;
    }
    return DiaryTexts::ChartTitleAllDays;
}

// Colours that stay apart for the common kinds of colour blindness, a lighter set
// for a dark background: the total, then the targets to maintain, lose 0.5 kg and 1 kg.
struct SeriesColours {
    QColor Total;
    // Indexed by the t of FillChart's target loop, in the same order as its names, texts and
    // deficits.
    QColor Targets[3];
};
const SeriesColours LightColours{
    QColor(0x00, 0x72, 0xB2), {QColor(0x00, 0x9E, 0x73), QColor(0xE6, 0x9F, 0x00), QColor(0xD5, 0x5E, 0x00)}};
const SeriesColours DarkColours{
    QColor(0x56, 0xB4, 0xE9), {QColor(0x3D, 0xCF, 0xA3), QColor(0xF0, 0xC0, 0x4A), QColor(0xFF, 0x85, 0x3F)}};

using DateChart::HideFromLegend;

} // namespace

// Builds the widgets and layouts and sets their texts; the tables stay empty until Show supplies a
// source.
HistoryEnergyTab::HistoryEnergyTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HistoryEnergyTab"));
    m_chartView =
        DateChart::NewView(QStringLiteral("HistoryChart"), QStringLiteral("HistoryChartView"), this);
    // Kept so FillChart can add series to the chart after DateChart::Clear has emptied it.
    m_chart = m_chartView->chart();

    m_daysLabel = new QLabel(this);
    m_days = new HistoryTable(DayColumnCount, this);
    m_days->setObjectName(QStringLiteral("HistoryDaysTable"));
    // The heading's mnemonic moves the focus to its table.
    m_daysLabel->setBuddy(m_days);
    m_productsLabel = new QLabel(this);
    m_products = new HistoryTable(ProductColumnCount, this);
    m_products->setObjectName(QStringLiteral("HistoryProductsTable"));
    // The name takes the room; weight and kcal stay narrow beside it.
    m_products->horizontalHeader()->setStretchLastSection(false);
    m_products->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_productsLabel->setBuddy(m_products);
    for (HistoryTable* table : {m_days, m_products})
        table->setMinimumHeight(90);

    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("HistoryCopyButton"));
    // Enter in a list must not copy a day by accident.
    m_copy->setAutoDefault(false);

    auto* days = new QVBoxLayout();
    days->addWidget(m_daysLabel);
    days->addWidget(m_days, 1);
    auto* products = new QVBoxLayout();
    products->addWidget(m_productsLabel);
    products->addWidget(m_products, 1);
    auto* copy = new QHBoxLayout();
    copy->addWidget(m_copy);
    copy->addStretch(1);
    products->addLayout(copy);
    // The lists side by side under the chart, so the whole tab fits a low screen.
    auto* lists = new QHBoxLayout();
    // Stretch factors 3 and 2 give the day list three fifths of the width and the products two
    // fifths; the chart above takes three fifths of the height.
    lists->addLayout(days, 3);
    lists->addLayout(products, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartView, 3);
    layout->addLayout(lists, 2);

    // Tab goes from the days to the products and then to the copy button.
    setTabOrder(m_days, m_products);
    setTabOrder(m_products, m_copy);

    // A change of day refills the products; FillDays blocks this signal while it rebuilds and
    // calls ShowChosenDay itself.
    connect(m_days, &QTableWidget::itemSelectionChanged, this, &HistoryEnergyTab::ShowChosenDay);
    connect(m_copy, &QPushButton::clicked, this, &HistoryEnergyTab::CopyChosenDay);
    ApplyTexts();
}

void HistoryEnergyTab::SetLanguage(int language) {
    // Only the fixed texts change; day rows and chart series keep the words of their last fill
    // until Show or a palette change refills them.
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    ApplyTexts();
}

void HistoryEnergyTab::ApplyTexts() {
    const int l = m_language;
    m_daysLabel->setText(DiaryTexts::DaysHeading(l));
    m_productsLabel->setText(DiaryTexts::ProductsHeading(l));
    // Screen readers name a table by its heading, without the mnemonic mark.
    m_days->setAccessibleName(QString(DiaryTexts::DaysHeading(l)).remove(u'&'));
    m_products->setAccessibleName(QString(DiaryTexts::ProductsHeading(l)).remove(u'&'));
    m_days->setHorizontalHeaderLabels({DiaryTexts::DayColumn(l), DiaryTexts::TotalColumn(l),
                                       DiaryTexts::PercentColumn(l), DiaryTexts::ForecastColumn(l)});
    m_products->setHorizontalHeaderLabels(
        {DiaryTexts::ProductColumn(l), DiaryTexts::WeightColumn(l), DiaryTexts::KcalColumn(l)});
    m_copy->setText(DiaryTexts::CopyButton(l));
}

// The date is read from the date cell's UserRole, not from its text, which also carries a weekday
// and perhaps a conflict mark; a missing cell gives an invalid date.
QDate HistoryEnergyTab::DayOfRow(int row) const {
    const QTableWidgetItem* item = m_days->item(row, DateColumn);
    return item ? item->data(Qt::UserRole).toDate() : QDate();
}

void HistoryEnergyTab::Show(Source source) {
    m_source = std::move(source);
    FillDays();
    FillChart();
}

void HistoryEnergyTab::FillDays() {
    // Remembered before the rows are cleared, so the same date can be selected again after the
    // refill.
    const int chosenRow = m_days->currentRow();
    const QDate chosen = chosenRow >= 0 ? DayOfRow(chosenRow) : QDate();
    QList<const Diary::Day*> days;
    // Only days inside the range are listed, in History's order; the pointers refer into
    // m_source.History, which stays unchanged during the fill.
    for (const Diary::Day& day : std::as_const(m_source.History))
        if (m_source.Range.Contains(day.Date))
            days.append(&day);

    // The locale gives the short weekday names in the tab's language.
    const QLocale locale(QString::fromLatin1(DiaryTexts::LocaleName(m_language)));
    const MealList::ForecastWords words{MealTexts::LosePrefix(m_language), MealTexts::GainPrefix(m_language),
                                        MealTexts::KilogramsWord(m_language),
                                        MealTexts::GramsPerWeek(m_language),
                                        MealTexts::KilogramsPerWeek(m_language)};
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    {
        // Blocked so that clearing and refilling fire no selection change for each row.
        const QSignalBlocker block(m_days);
        m_days->clearContents();
        m_days->setRowCount(int(days.size()));
        int row = 0;
        for (const Diary::Day* day : std::as_const(days)) {
            // The cell text is the ISO date followed by the short weekday name.
            QString dateText = day->Date.toString(Qt::ISODate) + u' ' +
                               locale.dayName(day->Date.dayOfWeek(), QLocale::ShortFormat);
            // In words, so a screen reader says it as well.
            const QStringList copies = m_source.ConflictCopies.value(day->Date);
            if (!copies.isEmpty())
                dateText += QStringLiteral(" \u26A0 ") + ConflictTexts::HistoryMark(m_language);
            auto* date = Item(dateText);
            if (!copies.isEmpty())
                date->setToolTip(ConflictTexts::HistoryTip(m_language).arg(copies.join(u'\n')));
            date->setData(Qt::UserRole, day->Date);
            m_days->setItem(row, DateColumn, date);
            // A damaged day shows no numbers: total and percent stay blank, and the forecast
            // column carries the damaged text.
            if (day->Damaged) {
                m_days->setItem(row, TotalColumn, Item(QString(), right));
                m_days->setItem(row, PercentColumn, Item(QString(), right));
                m_days->setItem(row, ForecastColumn, Item(DiaryTexts::DamagedDay(m_language)));
            } else {
                m_days->setItem(row, TotalColumn, Item(Whole(day->Total), right));
                m_days->setItem(row, PercentColumn,
                                Item(Whole(Diary::DayPercentage(*day)) + QStringLiteral(" %"), right));
                m_days->setItem(row, ForecastColumn,
                                Item(MealList::ForecastText(Diary::DayForecast(*day), words)));
            }
            ++row;
        }
        // The first row is the default; the loop then moves to the row with the remembered date,
        // so a day that left the range falls back to row 0, and an empty list clears the current
        // cell.
        int select = days.isEmpty() ? -1 : 0;
        for (int r = 0; r < m_days->rowCount() && chosen.isValid(); ++r)
            if (DayOfRow(r) == chosen)
                select = r;
        if (select >= 0)
            m_days->selectRow(select);
        else
            m_days->setCurrentCell(-1, -1);
    }
    // Columns are sized to their text first, then the forecast column takes the rest of the width.
    m_days->resizeColumnsToContents();
    m_days->horizontalHeader()->setStretchLastSection(true);
    QString none;
    // With no history at all the text says there are no days; with history only outside the range
    // it says there are none in the period.
    if (days.isEmpty())
        none = m_source.History.isEmpty() ? DiaryTexts::NoDays(m_language)
                                          : DiaryTexts::NoDaysInPeriod(m_language);
    m_days->setAccessibleDescription(none);
    // The heading gains the reason after a colon, so the empty list is explained on screen as well
    // as to a screen reader.
    m_daysLabel->setText(DiaryTexts::DaysHeading(m_language) +
                         (none.isEmpty() ? QString() : QStringLiteral(": ") + none));
    // Called directly because the selection signal was blocked while the rows were rebuilt.
    ShowChosenDay();
}

// The chart is redrawn from scratch: Clear with the palette's colours and the period's title, the
// three target lines, the total runs, today's point, and last the axes, whose height comes from
// the highest value seen.
void HistoryEnergyTab::FillChart() {
    const QPalette colours = palette();
    const DateChart::Colours look = DateChart::ColoursOf(colours);
    const SeriesColours& series = look.Dark ? DarkColours : LightColours;
    DateChart::Clear(m_chartView, colours, look, ChartTitle(m_source.Period)(m_language));

    // The targets of each day's own need: a line across every date, gaps or not.
    const QList<Diary::ChartDay> chart =
        Diary::ChartDays(m_source.History, m_source.Range, m_source.FallbackNeed);
    const char* targetNames[3] = {"HistoryMaintainSeries", "HistoryLose05Series", "HistoryLose1Series"};
    const LangText* targetTexts[3] = {&DiaryTexts::MaintainSeries, &DiaryTexts::Lose05Series,
                                      &DiaryTexts::Lose1Series};
    // Each target point is the day's need minus its deficit; maintaining subtracts nothing, so its
    // line is the need itself.
    const double deficits[3] = {0, Energy::DeficitLose05kgPerWeek, Energy::DeficitLose1kgPerWeek};
    double top = 0;
    for (int t = 0; t < 3; ++t) {
        QList<QPointF> points;
        points.reserve(chart.size());
        for (const Diary::ChartDay& point : chart) {
            points.append({X(point.Date), point.Need - deficits[t]});
            // top follows the need, not the lowered targets.
            top = std::max(top, point.Need);
        }
        auto* target = new QLineSeries();
        target->setObjectName(QString::fromLatin1(targetNames[t]));
        target->setName((*targetTexts[t])(m_language));
        target->replace(points);
        // The pen is set after addSeries, because adding a series to a chart gives it the theme's
        // pen.
        m_chart->addSeries(target);
        QPen pen(series.Targets[t], 1.5, Qt::DashLine);
        target->setPen(pen);
    }

    // The totals: one line per run of consecutive days, so a day without a diary file stays
    // a gap. Today is not over yet: its point stands apart, hollow, on a dashed line.
    QPen totalPen(series.Total, 3);
    std::optional<QPointF> today, beforeToday;
    bool named = false;
    // Each run is a list of consecutive days that have totals; runs with gaps between them become
    // separate lines.
    for (const QList<Diary::ChartDay>& run : Diary::TotalRuns(chart)) {
        QList<QPointF> points;
        points.reserve(run.size());
        for (const Diary::ChartDay& point : run) {
            points.append({X(point.Date), point.Total});
            top = std::max(top, point.Total);
        }
        // When a run ends on today, its last point is taken out for the hollow marker, and the
        // point before it, if the run had one, starts the dashed link.
        if (run.last().Date == m_source.Today) {
            today = points.takeLast();
            if (!points.isEmpty())
                beforeToday = points.last();
        }
        // A run of today alone has no points left and draws no solid line.
        if (points.isEmpty())
            continue;
        auto* line = new QLineSeries();
        line->setObjectName(QStringLiteral("HistoryTotalSeries"));
        line->setName(DiaryTexts::TotalSeries(m_language));
        line->replace(points);
        line->setPointsVisible(true);
        m_chart->addSeries(line);
        line->setPen(totalPen);
        line->setColor(series.Total);
        // One entry in the legend for all the runs.
        if (named)
            HideFromLegend(m_chart, line);
        named = true;
    }
    QString description = DiaryTexts::ChartDescription(m_language);
    if (today) {
        // The dashed link is drawn only when yesterday ends the same run; a gap before today
        // leaves the hollow point standing alone.
        if (beforeToday) {
            auto* dashed = new QLineSeries();
            dashed->setObjectName(QStringLiteral("HistoryTodayLine"));
            dashed->append(*beforeToday);
            dashed->append(*today);
            m_chart->addSeries(dashed);
            dashed->setPen(QPen(series.Total, 2, Qt::DashLine));
            HideFromLegend(m_chart, dashed);
        }
        auto* point = new QScatterSeries();
        point->setObjectName(QStringLiteral("HistoryTodaySeries"));
        point->setName(DiaryTexts::TodaySeries(m_language));
        point->append(*today);
        m_chart->addSeries(point);
        point->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        point->setMarkerSize(11);
        point->setBrush(colours.color(QPalette::Base)); // hollow: the ground shows through
        point->setPen(QPen(series.Total, 2.5));
        // The description gains today's total so far, so a screen reader hears it.
        description += u' ' + DiaryTexts::TodaySoFarDescription(m_language).arg(Whole(today->y()));
    }
    m_chartView->setAccessibleName(ChartTitle(m_source.Period)(m_language));
    m_chartView->setAccessibleDescription(description);

    // With no chart days the date axis is built from two empty dates.
    auto* xAxis = chart.isEmpty() ? DateChart::DateAxis({}, {})
                                  : DateChart::DateAxis(chart.first().Date, chart.last().Date);
    auto* yAxis = new QValueAxis();
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Ten per cent of room above the highest value: a top of 2400 gives a range up to 2640 before
    // applyNiceNumbers rounds the ends; with nothing above zero the range is 0 to 100.
    yAxis->setRange(0, top > 0 ? top * 1.1 : 100);
    yAxis->applyNiceNumbers();
    DateChart::AttachAxes(m_chart, xAxis, yAxis, look);
}

void HistoryEnergyTab::ShowChosenDay() {
    // Both lists are emptied first, so a missing, unreadable or damaged day file leaves no
    // products, no lines and the copy button off.
    m_products->clearContents();
    m_products->setRowCount(0);
    m_chosenLines.clear();
    const int row = m_days->currentRow();
    const QDate day = row >= 0 ? DayOfRow(row) : QDate();
    QList<Diary::Row> rows;
    int damaged = 0;
    // The file is read only for a valid day with a known folder, and its rows are used only when
    // ReadDay succeeds and reports no damaged line.
    if (day.isValid() && !m_source.Folder.isEmpty() &&
        Diary::ReadDay(QDir(m_source.Folder).filePath(Diary::DayFileName(day)), rows, &damaged) &&
        damaged == 0) {
        // The row count is capped at INT_MAX, the most a table can hold.
        m_products->setRowCount(int(qMin<qsizetype>(rows.size(), INT_MAX)));
        int r = 0;
        for (const Diary::Row& meal : std::as_const(rows)) {
            m_products->setItem(r, NameColumn, Item(meal[Diary::Name]));
            m_products->setItem(r, WeightColumn,
                                Item(meal[Diary::Weight], Qt::AlignRight | Qt::AlignVCenter));
            m_products->setItem(r, KcalColumn, Item(meal[Diary::Kcal], Qt::AlignRight | Qt::AlignVCenter));
            // The lines are kept in the table's order, and CopyChosenDay sends them as they are.
            m_chosenLines.append(Diary::Line(meal));
            // Stops at the capped row count, so no item is set beyond the table's last row.
            if (++r == m_products->rowCount())
                break;
        }
    }
    m_copy->setEnabled(!m_chosenLines.isEmpty());
}

void HistoryEnergyTab::CopyChosenDay() {
    // An empty day sends nothing, even if the button were pressed while it was enabled.
    if (!m_chosenLines.isEmpty())
        emit CopyRequested(m_chosenLines);
}

void HistoryEnergyTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The chart paints its own colours: they follow the palette, a dark one too.
    if (event->type() == QEvent::PaletteChange)
        QMetaObject::invokeMethod(this, &HistoryEnergyTab::FillChart, Qt::QueuedConnection);
}
