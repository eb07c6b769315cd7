#include "HistoryView.h"

#include "Diary.h"
#include "DiaryTexts.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {

enum DayColumn { DateColumn, TotalColumn, PercentColumn, ForecastColumn, DayColumnCount };
enum ProductColumn { NameColumn, WeightColumn, KcalColumn, ProductColumnCount };

QString Whole(double value) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(value));
}

QTableWidget* NewTable(QWidget* parent, const char* name, int columns) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of walking its cells: no keyboard trap.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

HistoryView::HistoryView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HistoryView"));
    resize(780, 680);

    m_chart = new QChart();
    m_chart->setObjectName(QStringLiteral("HistoryChart"));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("HistoryChartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::NoFocus); // the list of days below holds the same numbers

    m_daysLabel = new QLabel(this);
    m_days = NewTable(this, "HistoryDaysTable", DayColumnCount);
    m_daysLabel->setBuddy(m_days);
    m_productsLabel = new QLabel(this);
    m_products = NewTable(this, "HistoryProductsTable", ProductColumnCount);
    // The name takes the room; weight and kcal stay narrow beside it.
    m_products->horizontalHeader()->setStretchLastSection(false);
    m_products->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_productsLabel->setBuddy(m_products);

    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("HistoryCopyButton"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("HistoryCloseButton"));
    // Enter in a list must not copy a day by accident.
    for (QPushButton* b : {m_copy, m_close}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_copy);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartView, 5);
    layout->addWidget(m_daysLabel);
    layout->addWidget(m_days, 3);
    layout->addWidget(m_productsLabel);
    layout->addWidget(m_products, 2);
    layout->addLayout(buttons);

    setTabOrder(m_days, m_products);
    setTabOrder(m_products, m_copy);
    setTabOrder(m_copy, m_close);

    connect(m_days, &QTableWidget::itemSelectionChanged, this, &HistoryView::ShowChosenDay);
    connect(m_copy, &QPushButton::clicked, this, &HistoryView::CopyChosenDay);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    ApplyTexts();
}

void HistoryView::SetSource(std::function<QString()> folder, std::function<QDate()> today,
                            std::function<double()> fallbackNeed) {
    m_folder = std::move(folder);
    m_today = std::move(today);
    m_fallbackNeed = std::move(fallbackNeed);
}

void HistoryView::SetLanguage(int language) {
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    ApplyTexts();
    if (isVisible())
        Reload();
}

void HistoryView::ApplyTexts() {
    const int l = m_language;
    setWindowTitle(DiaryTexts::HistoryTitle(l));
    m_chart->setTitle(DiaryTexts::ChartTitle(l));
    m_chartView->setAccessibleName(DiaryTexts::ChartTitle(l));
    m_chartView->setAccessibleDescription(DiaryTexts::ChartDescription(l));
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
    m_close->setText(DiaryTexts::CloseButton(l));
}

QDate HistoryView::DayOfRow(int row) const {
    const QTableWidgetItem* item = m_days->item(row, DateColumn);
    return item ? item->data(Qt::UserRole).toDate() : QDate();
}

void HistoryView::Reload() {
    if (!m_folder || !m_today || !m_fallbackNeed)
        return;
    const int chosenRow = m_days->currentRow();
    const QDate chosen = chosenRow >= 0 ? DayOfRow(chosenRow) : QDate();
    const QList<Diary::Day> days = Diary::LoadHistory(m_folder(), m_fallbackNeed());

    const QLocale locale(QString::fromLatin1(DiaryTexts::LocaleName(m_language)));
    const MealList::ForecastWords words{MealTexts::LosePrefix(m_language), MealTexts::GainPrefix(m_language),
                                        MealTexts::KilogramsWord(m_language),
                                        MealTexts::GramsPerWeek(m_language),
                                        MealTexts::KilogramsPerWeek(m_language)};
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    {
        const QSignalBlocker block(m_days);
        m_days->clearContents();
        m_days->setRowCount(int(days.size()));
        int row = 0;
        for (const Diary::Day& day : days) {
            auto* date = Item(day.Date.toString(Qt::ISODate) + u' ' +
                              locale.dayName(day.Date.dayOfWeek(), QLocale::ShortFormat));
            date->setData(Qt::UserRole, day.Date);
            m_days->setItem(row, DateColumn, date);
            if (day.Damaged) {
                m_days->setItem(row, TotalColumn, Item(QString(), right));
                m_days->setItem(row, PercentColumn, Item(QString(), right));
                m_days->setItem(row, ForecastColumn, Item(DiaryTexts::DamagedDay(m_language)));
            } else {
                m_days->setItem(row, TotalColumn, Item(Whole(day.Total), right));
                m_days->setItem(row, PercentColumn,
                                Item(Whole(Diary::DayPercentage(day)) + QStringLiteral(" %"), right));
                m_days->setItem(row, ForecastColumn,
                                Item(MealList::ForecastText(Diary::DayForecast(day), words)));
            }
            ++row;
        }
        int select = days.isEmpty() ? -1 : 0;
        for (int r = 0; r < m_days->rowCount() && chosen.isValid(); ++r)
            if (DayOfRow(r) == chosen)
                select = r;
        if (select >= 0)
            m_days->selectRow(select);
        else
            m_days->setCurrentCell(-1, -1);
    }
    m_days->resizeColumnsToContents();
    m_days->horizontalHeader()->setStretchLastSection(true);
    if (days.isEmpty())
        m_days->setAccessibleDescription(DiaryTexts::NoDays(m_language));
    else
        m_days->setAccessibleDescription(QString());
    m_daysLabel->setText(
        DiaryTexts::DaysHeading(m_language) +
        (days.isEmpty() ? QStringLiteral(": ") + DiaryTexts::NoDays(m_language) : QString()));
    ShowChosenDay();

    // The chart: totals of the last 30 days, with the three targets of each day's own need.
    const QList<Diary::ChartDay> chart =
        Diary::ChartDays(days, Diary::PeriodRange(Diary::Period::Days30, m_today(), days), m_fallbackNeed());
    m_chart->removeAllSeries();
    // The chart gives up its axes on removal; they are ours to delete.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    auto* totals = new QLineSeries();
    totals->setObjectName(QStringLiteral("HistoryTotalSeries"));
    totals->setName(DiaryTexts::TotalSeries(m_language));
    totals->setPointsVisible(true);
    QLineSeries* targets[3] = {new QLineSeries(), new QLineSeries(), new QLineSeries()};
    const char* targetNames[3] = {"HistoryMaintainSeries", "HistoryLose05Series", "HistoryLose1Series"};
    const LangText* targetTexts[3] = {&DiaryTexts::MaintainSeries, &DiaryTexts::Lose05Series,
                                      &DiaryTexts::Lose1Series};
    const double deficits[3] = {0, 500, 1000};
    // Colours that stay apart for the common kinds of colour blindness.
    const QColor targetColours[3] = {QColor(0x00, 0x9E, 0x73), QColor(0xE6, 0x9F, 0x00),
                                     QColor(0xD5, 0x5E, 0x00)};
    double top = 0;
    for (const Diary::ChartDay& point : chart) {
        const double x = double(point.Date.startOfDay().toMSecsSinceEpoch());
        if (point.HasTotal) {
            totals->append(x, point.Total);
            top = std::max(top, point.Total);
        }
        for (int t = 0; t < 3; ++t)
            targets[t]->append(x, point.Need - deficits[t]);
        top = std::max(top, point.Need);
    }
    for (int t = 0; t < 3; ++t) {
        targets[t]->setObjectName(QString::fromLatin1(targetNames[t]));
        targets[t]->setName((*targetTexts[t])(m_language));
        QPen pen = targets[t]->pen();
        pen.setColor(targetColours[t]);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.5);
        targets[t]->setPen(pen);
        m_chart->addSeries(targets[t]);
    }
    m_chart->addSeries(totals);
    QPen pen = totals->pen();
    pen.setColor(QColor(0x00, 0x72, 0xB2));
    pen.setWidthF(3);
    totals->setPen(pen);
    totals->setColor(pen.color());

    auto* xAxis = new QDateTimeAxis();
    xAxis->setFormat(QStringLiteral("dd.MM"));
    xAxis->setTickCount(7);
    if (!chart.isEmpty())
        xAxis->setRange(chart.first().Date.startOfDay(), chart.last().Date.startOfDay());
    auto* yAxis = new QValueAxis();
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    yAxis->setRange(0, top > 0 ? top * 1.1 : 100);
    yAxis->applyNiceNumbers();
    m_chart->addAxis(xAxis, Qt::AlignBottom);
    m_chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : m_chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

void HistoryView::ShowChosenDay() {
    m_products->clearContents();
    m_products->setRowCount(0);
    m_chosenLines.clear();
    const int row = m_days->currentRow();
    const QDate day = row >= 0 ? DayOfRow(row) : QDate();
    QList<Diary::Row> rows;
    int damaged = 0;
    if (day.isValid() && m_folder &&
        Diary::ReadDay(QDir(m_folder()).filePath(Diary::DayFileName(day)), rows, &damaged) && damaged == 0) {
        m_products->setRowCount(int(qMin<qsizetype>(rows.size(), INT_MAX)));
        int r = 0;
        for (const Diary::Row& meal : std::as_const(rows)) {
            m_products->setItem(r, NameColumn, Item(meal[Diary::Name]));
            m_products->setItem(r, WeightColumn,
                                Item(meal[Diary::Weight], Qt::AlignRight | Qt::AlignVCenter));
            m_products->setItem(r, KcalColumn, Item(meal[Diary::Kcal], Qt::AlignRight | Qt::AlignVCenter));
            m_chosenLines.append(Diary::Line(meal));
            if (++r == m_products->rowCount())
                break;
        }
    }
    m_copy->setEnabled(!m_chosenLines.isEmpty());
}

bool HistoryView::focusNextPrevChild(bool next) {
    const QList<QWidget*> chain = {m_days, m_products, m_copy, m_close};
    const qsizetype n = chain.size();
    qsizetype at = chain.indexOf(focusWidget());
    if (at < 0)
        at = next ? n - 1 : 0;
    for (qsizetype step = 1; step <= n; ++step) {
        QWidget* w = chain.at(((at + (next ? step : -step)) % n + n) % n);
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void HistoryView::CopyChosenDay() {
    if (!m_chosenLines.isEmpty())
        emit CopyRequested(m_chosenLines);
}
