/*
 * Shows the weights of a chosen period beside the food eaten on the same days, and lets a day's
 * weight and its not-fully-logged mark be stored. Show takes a Source and marks the tab stale;
 * Refresh runs then or at the next showEvent. Refresh calls Compute, which builds the chart days
 * from the diary, loads weights and partial days from WeightLog, and combines them in
 * EnergyBalance. It then calls FillDays, FillSummary and FillChart, which only read m_chartDays,
 * m_partialDays and m_balance. Saving, removing or marking a day writes through WeightLog and
 * calls Show again with the same source, so everything is read anew. Language and palette changes
 * refill the texts and the chart.
 */
#include "HistoryWeightTab.h"

#include "DateChart.h"
#include "Dialogs.h"
#include "DiaryTexts.h"
#include "Edit.h"
#include "FileReasonTexts.h"
#include "HistoryTable.h"
#include "NumberText.h"
#include "WeightLog.h"
#include "WeightTexts.h"

#include <QCheckBox>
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
#include <cmath>
#include <limits>

namespace {

// The most days without a weight the trend line joins across.
constexpr int MaxJoinedGapDays = 3;

// Column order of the days table: ColumnCount sizes the table in the constructor, and the header
// labels in ApplyTexts follow the same order.
enum Column { DateColumn, WeightColumn, TrendColumn, FoodColumn, PartialColumn, ColumnCount };

// Makes one table cell, left-aligned unless told otherwise; the numeric cells pass right
// alignment. setItem hands the item's ownership to the table.
QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

using DateChart::X;

// Tenths of a kilogram, as a scale shows them.
QString Kilograms(double kg) {
    // Rounds to one decimal before formatting: 72.46 gives round(724.6) = 725, then 72.5; 72.44
    // gives 724, then 72.4.
    return NumberText::FloatToText(std::round(kg * 10) / 10);
}

// The same colour-blind-safe blue as the energy tab's total; the trend in vermilion.
const QColor LightWeight(0x00, 0x72, 0xB2);
const QColor LightTrend(0xD5, 0x5E, 0x00);
// FillChart picks the dark pair when DateChart::ColoursOf reports a dark look, otherwise the light
// pair.
const QColor DarkWeight(0x56, 0xB4, 0xE9);
const QColor DarkTrend(0xFF, 0x85, 0x3F);

using DateChart::HideFromLegend;

} // namespace

// Builds the widgets and lays them out with the chart taking three parts of the height and the
// lists two. It then sets the focus order and the connections, and fills the texts. Nothing is
// read here, because Today is still invalid until Show gives a source.
HistoryWeightTab::HistoryWeightTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HistoryWeightTab"));
    m_chartView = DateChart::NewView(QStringLiteral("HistoryWeightChart"),
                                     QStringLiteral("HistoryWeightChartView"), this);
    m_chart = m_chartView->chart();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("HistoryWeightSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_useMeasured = new QPushButton(this);
    m_useMeasured->setObjectName(QStringLiteral("HistoryUseMeasuredButton"));
    m_useFormula = new QPushButton(this);
    m_useFormula->setObjectName(QStringLiteral("HistoryUseFormulaButton"));

    m_daysLabel = new QLabel(this);
    m_days = new HistoryTable(ColumnCount, this);
    m_days->setObjectName(QStringLiteral("HistoryWeightDaysTable"));
    m_days->setMinimumHeight(90);
    // Every row has the same shape: a few of them size the columns, years of days need not.
    m_days->horizontalHeader()->setResizeContentsPrecision(40);
    m_daysLabel->setBuddy(m_days);

    m_dayWeightLabel = new QLabel(this);
    m_dayWeightLabel->setTextFormat(Qt::PlainText);
    m_dayWeight = new Edit(this);
    m_dayWeight->setObjectName(QStringLiteral("HistoryDayWeightEdit"));
    m_dayWeight->SetFilterChar(QStringLiteral("0123456789."));
    // Key presses go to Edit's DecimalKeyDown, with SaveChosenDay passed as the action it may run,
    // so the day can be saved from the field.
    m_dayWeight->SetKeyDownHandler([this](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
        m_dayWeight->DecimalKeyDown(key, keyChar, [this] { SaveChosenDay(); });
    });
    m_dayWeightLabel->setBuddy(m_dayWeight);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("HistorySaveWeightButton"));
    m_partial = new QCheckBox(this);
    m_partial->setObjectName(QStringLiteral("HistoryPartialBox"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("HistoryWeightStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    // Enter in a field or a list must not run a button by accident.
    for (QPushButton* button : {m_useMeasured, m_useFormula, m_save})
        button->setAutoDefault(false);

    // The need buttons sit in a row; the days list (three parts) sits beside the chosen day's
    // entry column (two parts); all of it lies below the chart and the summary.
    auto* choice = new QHBoxLayout();
    choice->addWidget(m_useMeasured);
    choice->addWidget(m_useFormula);
    choice->addStretch(1);
    auto* days = new QVBoxLayout();
    days->addWidget(m_daysLabel);
    days->addWidget(m_days, 1);
    auto* entry = new QHBoxLayout();
    entry->addWidget(m_dayWeight);
    entry->addWidget(m_save);
    entry->addStretch(1);
    auto* day = new QVBoxLayout();
    day->addWidget(m_dayWeightLabel);
    day->addLayout(entry);
    day->addWidget(m_partial);
    day->addWidget(m_status);
    day->addStretch(1);
    auto* lists = new QHBoxLayout();
    lists->addLayout(days, 3);
    lists->addLayout(day, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_summary);
    layout->addLayout(choice);
    layout->addLayout(lists, 2);

    // Focus runs from the need buttons through the list to the weight field, Save and the partial
    // box.
    setTabOrder(m_useMeasured, m_useFormula);
    setTabOrder(m_useFormula, m_days);
    setTabOrder(m_days, m_dayWeight);
    setTabOrder(m_dayWeight, m_save);
    setTabOrder(m_save, m_partial);

    // A new selected row refills the entry controls for that day.
    connect(m_days, &QTableWidget::itemSelectionChanged, this, &HistoryWeightTab::ShowChosenDay);
    connect(m_save, &QPushButton::clicked, this, &HistoryWeightTab::SaveChosenDay);
    // Only the user's click or key counts; code that shows a day's mark raises nothing.
    connect(m_partial, &QCheckBox::clicked, this, &HistoryWeightTab::MarkChosenDay);
    // Emits the measured expenditure only when the balance holds a measured value.
    connect(m_useMeasured, &QPushButton::clicked, this, [this] {
        if (m_balance.Measured)
            emit MeasuredNeedChosen(m_balance.Expenditure);
    });
    connect(m_useFormula, &QPushButton::clicked, this, &HistoryWeightTab::FormulaNeedChosen);
    ApplyTexts();
}

// Unknown language numbers and the current language are ignored, so texts are rebuilt only on a
// real change.
void HistoryWeightTab::SetLanguage(int language) {
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    ApplyTexts();
}

// Sets every fixed text for m_language and clears the status, which was written in the former
// language. The data-dependent parts are refilled only once a source has been shown and read; a
// stale tab gets them from Refresh when it is shown.
void HistoryWeightTab::ApplyTexts() {
    const int l = m_language;
    m_daysLabel->setText(DiaryTexts::DaysHeading(l));
    // The accessible name drops the '&' mnemonic marker of the label text.
    m_days->setAccessibleName(QString(DiaryTexts::DaysHeading(l)).remove(u'&'));
    m_days->setHorizontalHeaderLabels({DiaryTexts::DayColumn(l), WeightTexts::WeightColumn(l),
                                       WeightTexts::TrendColumn(l), WeightTexts::FoodColumn(l),
                                       WeightTexts::PartialColumn(l)});
    m_useMeasured->setText(WeightTexts::UseMeasuredButton(l));
    m_useFormula->setText(WeightTexts::UseFormulaButton(l));
    m_save->setText(WeightTexts::SaveButton(l));
    m_partial->setText(WeightTexts::PartialBox(l));
    m_status->clear();
    if (m_source.Today.isValid() && !m_stale) {
        FillDays(); // the names of the week days too
        FillSummary();
        FillChart();
    }
}

// Each day's date sits in the UserRole of its date cell, set in FillDays. A row without that cell
// gives an invalid date.
QDate HistoryWeightTab::DayOfRow(int row) const {
    const QTableWidgetItem* item = m_days->item(row, DateColumn);
    return item ? item->data(Qt::UserRole).toDate() : QDate();
}

// With no current row the date is invalid. That disables the entry controls and makes saving and
// marking return at once.
QDate HistoryWeightTab::ChosenDay() const {
    const int row = m_days->currentRow();
    return row >= 0 ? DayOfRow(row) : QDate();
}

// Stores the source and defers the reading: a hidden tab only sets m_stale, and a visible one
// refreshes now. Saving and marking call this with the unchanged source to reread after a write.
void HistoryWeightTab::Show(Source source) {
    m_source = std::move(source);
    m_status->clear();
    // A hidden tab reads the weights when it is shown: the energy tab opens no slower for it.
    m_stale = true;
    if (isVisible())
        Refresh();
}

// Compute must come before the fills, since they only read what it leaves in the members. The
// summary is filled before the chart because the chart takes its description from the summary
// text.
void HistoryWeightTab::Refresh() {
    m_stale = false;
    Compute();
    FillDays();
    FillSummary();
    FillChart();
}

// Refreshes before the base class shows the tab, so the first paint already has the period's data.
void HistoryWeightTab::showEvent(QShowEvent* event) {
    if (m_stale)
        Refresh();
    QWidget::showEvent(event);
}

// Builds the period's chart days from the diary history, using the fallback need for days that
// kept none. It then loads the weights and partial marks from the first to the last date of the
// range, and combines them with today's date into m_balance.
void HistoryWeightTab::Compute() {
    const Diary::DateRange& range = m_source.Range;
    m_chartDays = Diary::ChartDays(m_source.History, range, m_source.FallbackNeed);
    // Without a diary folder there is nothing to read (an empty path is the working folder).
    const bool folder = !m_source.Folder.isEmpty();
    const QList<WeightLog::Entry> weights =
        folder ? WeightLog::Load(m_source.Folder, range.First, range.Last) : QList<WeightLog::Entry>();
    m_partialDays = folder ? WeightLog::PartialDays(m_source.Folder, range.First, range.Last) : QSet<QDate>();
    m_balance = EnergyBalance::Compute(m_chartDays, weights, m_source.Today, m_partialDays);
}

// Lines in order: the trend slope, or a no-weights note; the intake forecast; the measured need;
// the count of left-out days, if any; and the need in use. The use-measured button is enabled only
// when the balance has a measured value and that value, after RoundHalfEven, does not equal the
// measured need already in use.
void HistoryWeightTab::FillSummary() {
    const int l = m_language;
    EnergyBalance::Balance shown = m_balance;
    // Without a need source, the fallback need stands for both the need in use and the formula's
    // need, and it counts as not measured.
    const NeedInUse need = m_need ? m_need() : NeedInUse{false, m_source.FallbackNeed, m_source.FallbackNeed};
    // The stored needs of the days may be the measured one in use: the formula's own stands beside.
    shown.FormulaNeed = need.FormulaNeed;
    QStringList lines;
    if (m_balance.Points.isEmpty())
        lines << WeightTexts::NoWeights(l);
    else if (m_balance.Trend.Known)
        lines << WeightTexts::SlopeText(m_balance.Trend.KgPerWeek, l);
    lines << WeightTexts::IntakeForecastText(m_balance, l);
    lines << WeightTexts::MeasuredNeedText(shown, l);
    if (m_balance.LeftOut > 0)
        lines << WeightTexts::LeftOutDays(l).arg(m_balance.LeftOut);
    // The text function is chosen by whether the need in use is measured, then filled with its
    // kcal after RoundHalfEven.
    lines << (need.Measured ? WeightTexts::InUseMeasured : WeightTexts::InUseFormula)(l).arg(
        NumberText::FloatToText(NumberText::RoundHalfEven(need.Kcal)));
    m_summary->setText(lines.join(u'\n'));
    m_summary->setAccessibleName(m_summary->text());
    // The measured value is offered unless it is the one in use already.
    m_useMeasured->setEnabled(
        m_balance.Measured &&
        !(need.Measured && NumberText::RoundHalfEven(m_balance.Expenditure) == need.Kcal));
    // Going back to the formula is offered only while a measured need is in use.
    m_useFormula->setEnabled(need.Measured);
}

// Rebuilds the table from m_chartDays with the newest day first. Each day's weight and trend are
// looked up by date in m_balance.Points, and its partial mark in m_partialDays. The previously
// chosen day is then selected again when it is still in the period.
void HistoryWeightTab::FillDays() {
    const QDate chosen = ChosenDay();
    // Points are indexed by date so each row is one hash lookup. The pointers refer into
    // m_balance, which is not changed while the table is filled.
    QHash<QDate, const EnergyBalance::TrendPoint*> points;
    for (const EnergyBalance::TrendPoint& p : std::as_const(m_balance.Points))
        points.insert(p.Date, &p);
    // Weekday names follow the tab's language, which is why ApplyTexts refills the days.
    const QLocale locale(QString::fromLatin1(DiaryTexts::LocaleName(m_language)));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    {
        // Signals stay blocked while rows are replaced, so itemSelectionChanged does not run
        // ShowChosenDay on half-filled rows; it is called once at the end instead.
        const QSignalBlocker block(m_days);
        m_days->clearContents();
        m_days->setRowCount(int(m_chartDays.size()));
        int row = 0;
        // Newest first, as in the energy tab; every day of the period, so any can be weighed.
        for (auto it = m_chartDays.crbegin(); it != m_chartDays.crend(); ++it, ++row) {
            const Diary::ChartDay& day = *it;
            auto* date = Item(day.Date.toString(Qt::ISODate) + u' ' +
                              locale.dayName(day.Date.dayOfWeek(), QLocale::ShortFormat));
            date->setData(Qt::UserRole, day.Date);
            m_days->setItem(row, DateColumn, date);
            const EnergyBalance::TrendPoint* p = points.value(day.Date);
            m_days->setItem(row, WeightColumn,
                            Item(p ? NumberText::FloatToText(p->Weight) : QString(), right));
            // The weight is shown as stored and the trend rounded to tenths; a day without a
            // weighing leaves both cells empty.
            m_days->setItem(row, TrendColumn, Item(p ? Kilograms(p->Trend) : QString(), right));
            m_days->setItem(
                row, FoodColumn,
                Item(day.HasTotal ? NumberText::FloatToText(NumberText::RoundHalfEven(day.Total)) : QString(),
                     right));
            m_days->setItem(row, PartialColumn,
                            Item(m_partialDays.contains(day.Date) ? QStringLiteral("\u2713") : QString()));
        }
        // The chosen day keeps the selection if it is still listed; otherwise row 0, the newest
        // day, is selected. An empty period clears the current cell, so ChosenDay becomes invalid.
        int select = m_chartDays.isEmpty() ? -1 : 0;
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
    ShowChosenDay();
}

// Enables the entry only for a valid day with a diary folder, and labels it with that day's ISO
// date. The field shows the weight read from the file for that day only when the reading's status
// is Weight; any other status leaves it empty.
void HistoryWeightTab::ShowChosenDay() {
    const QDate day = ChosenDay();
    const bool any = day.isValid() && !m_source.Folder.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{m_dayWeight, m_save, m_partial})
        w->setEnabled(any);
    const QString dateText = day.isValid() ? day.toString(Qt::ISODate) : QString();
    m_dayWeightLabel->setText(WeightTexts::DayWeightLabel(m_language).arg(dateText));
    m_dayWeight->setAccessibleName(m_dayWeightLabel->text());
    const WeightLog::Reading reading = any ? WeightLog::ReadDay(m_source.Folder, day) : WeightLog::Reading{};
    m_dayWeight->setText(
        reading.Status == WeightLog::State::Weight ? NumberText::FloatToText(reading.Kilograms) : QString());
    m_partial->setChecked(m_partialDays.contains(day));
}

// An empty field removes a stored weight; any other text is parsed and written. A damaged file is
// written over only after the user confirms. Each success emits WeightStored, rereads through Show
// and writes the status last, because Show clears the status.
void HistoryWeightTab::SaveChosenDay() {
    const QDate day = ChosenDay();
    if (!day.isValid() || m_source.Folder.isEmpty())
        return;
    const int l = m_language;
    const QString folder = m_source.Folder;
    const QString text = m_dayWeight->text().trimmed();
    const QString dateText = day.toString(Qt::ISODate);
    // Shows the message when dialogs are set, and returns focus to the field with its text
    // selected for retyping.
    const auto refuse = [this](const QString& message) {
        if (m_dialogs)
            m_dialogs->Message(message);
        m_dayWeight->setFocus();
        m_dayWeight->selectAll();
    };
    QString error;
    if (text.isEmpty()) {
        // An empty field on a day with no stored weight leaves nothing to remove: nothing is
        // written or reported.
        if (WeightLog::ReadDay(folder, day).Status != WeightLog::State::Weight)
            return;
        if (!WeightLog::RemoveDay(folder, day, &error)) {
            refuse(WeightTexts::RefusalMessage(WeightLog::Refusal::WriteFailed, {}, error, l));
            return;
        }
        // The window redraws History when today's weight moves the need: the status comes after.
        emit WeightStored(day);
        Show(m_source);
        m_status->setText(WeightTexts::PastRemoved(l).arg(dateText));
        return;
    }
    // The parse result is not checked here: kilograms stays NaN unless TryTextToFloat sets it,
    // goes to WriteDay as it is, and any refusal WriteDay returns is shown below.
    double kilograms = std::numeric_limits<double>::quiet_NaN();
    NumberText::TryTextToFloat(text, kilograms);
    WeightLog::Refusal refusal = WeightLog::WriteDay(folder, day, kilograms, false, &error);
    // The first write passes false. A DamagedFile refusal asks the user, naming the path from
    // WeightLog::AsidePath for that day, and only a confirmed answer writes again with true.
    // Without dialogs there is no way to ask, so it gives up.
    if (refusal == WeightLog::Refusal::DamagedFile) {
        if (!m_dialogs || !m_dialogs->Confirm(WeightTexts::RefusalMessage(
                              refusal, WeightLog::AsidePath(folder, day), {}, l))) {
            m_dayWeight->setFocus();
            return;
        }
        refusal = WeightLog::WriteDay(folder, day, kilograms, true, &error);
    }
    if (refusal != WeightLog::Refusal::None) {
        refuse(WeightTexts::RefusalMessage(refusal, {}, error, l));
        return;
    }
    emit WeightStored(day);
    Show(m_source);
    m_status->setText(WeightTexts::PastSaved(l).arg(dateText));
}

// Stores the clicked state of the partial box. On failure the box is turned back to its former
// state; on success Show rereads, so the mark column and the balance include the change.
void HistoryWeightTab::MarkChosenDay(bool partial) {
    const QDate day = ChosenDay();
    if (!day.isValid())
        return;
    QString error;
    if (!WeightLog::SetPartial(m_source.Folder, day, partial, &error)) {
        if (m_dialogs)
            m_dialogs->Message(WeightTexts::MarkNotStored(m_language) + u'\n' +
                               FileReasonTexts::Reason(error, m_language));
        m_partial->setChecked(!partial);
        return;
    }
    Show(m_source);
}

// Clears the chart with the palette's colours and the title, adds the weights as circles and the
// trend as one or more lines, then attaches axes. The x axis spans the period's first to last
// chart day; the y axis spans the lowest to the highest weight or trend.
void HistoryWeightTab::FillChart() {
    const QPalette colours = palette();
    const DateChart::Colours look = DateChart::ColoursOf(colours);
    const QColor weightColour = look.Dark ? DarkWeight : LightWeight;
    const QColor trendColour = look.Dark ? DarkTrend : LightTrend;
    DateChart::Clear(m_chartView, colours, look, WeightTexts::ChartTitle(m_language));

    // low starts at +infinity and high at -infinity, so with no points low stays above high and
    // the fallback range is used.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    auto* weights = new QScatterSeries();
    weights->setObjectName(QStringLiteral("HistoryWeightSeries"));
    weights->setName(WeightTexts::WeightSeries(m_language));
    QList<QPointF> points;
    points.reserve(m_balance.Points.size());
    for (const EnergyBalance::TrendPoint& p : std::as_const(m_balance.Points)) {
        points.append({X(p.Date), p.Weight});
        low = std::min({low, p.Weight, p.Trend});
        high = std::max({high, p.Weight, p.Trend});
    }
    weights->replace(points);
    m_chart->addSeries(weights);
    weights->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    weights->setMarkerSize(7);
    weights->setColor(weightColour);
    weights->setBorderColor(weightColour);

    // The trend runs through the weighed days; more than MaxJoinedGapDays without a weight
    // break it: a gap stays a gap, and weighing twice a week still draws a line.
    bool named = false;
    QList<QPointF> run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        auto* line = new QLineSeries();
        line->setObjectName(QStringLiteral("HistoryTrendSeries"));
        line->setName(WeightTexts::TrendSeries(m_language));
        line->replace(run);
        m_chart->addSeries(line);
        line->setPen(QPen(trendColour, 3));
        // Only the first trend series keeps a legend entry, so a broken trend is listed once.
        if (named)
            HideFromLegend(m_chart, line);
        named = true;
        run.clear();
    };
    QDate previous;
    for (const EnergyBalance::TrendPoint& p : std::as_const(m_balance.Points)) {
        // With MaxJoinedGapDays at 3, points 4 days apart (three unweighed days between) stay on
        // one line, while 5 days apart start a new one.
        if (previous.isValid() && previous.daysTo(p.Date) > MaxJoinedGapDays + 1)
            flush();
        run.append({X(p.Date), p.Trend});
        previous = p.Date;
    }
    flush();

    m_chartView->setAccessibleName(WeightTexts::ChartTitle(m_language));
    // The description is the summary text as last filled, which is why Refresh fills the summary
    // before the chart.
    m_chartView->setAccessibleDescription(m_summary->text());

    auto* xAxis = m_chartDays.isEmpty()
                      ? DateChart::DateAxis({}, {})
                      : DateChart::DateAxis(m_chartDays.first().Date, m_chartDays.last().Date);
    auto* yAxis = new QValueAxis();
    // Whole kilograms unless the weights lie closer together.
    yAxis->setLabelFormat(QStringLiteral("%.4g"));
    // Pads half a kilogram and rounds outward: weights from 71.3 to 74.8 give floor(70.8) = 70 to
    // ceil(75.3) = 76 before nice numbers are applied.
    if (low <= high)
        yAxis->setRange(std::floor(low - 0.5), std::ceil(high + 0.5));
    else
        yAxis->setRange(60, 90);
    yAxis->applyNiceNumbers();
    DateChart::AttachAxes(m_chart, xAxis, yAxis, look);
}

// A palette change redraws the chart in the new colours. The redraw is queued, so it runs after
// the change has been handled.
void HistoryWeightTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        QMetaObject::invokeMethod(this, &HistoryWeightTab::FillChart, Qt::QueuedConnection);
}
