#include "HistoryNutrientsTab.h"

#include "DiaryTexts.h"
#include "GoalTexts.h"
#include "HistoryTable.h"
#include "NutrientStanding.h"
#include "Settings.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

HistoryNutrientsTab::HistoryNutrientsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HistoryNutrientsTab"));
    m_heading = new QLabel(this);
    m_days = new HistoryTable(1 + NutrientGoals::Count, this);
    m_days->setObjectName(QStringLiteral("HistoryNutrientsTable"));
    m_heading->setBuddy(m_days);
    m_days->setMinimumHeight(90);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_days, 1);
    ApplyTexts();
}

void HistoryNutrientsTab::SetGoalSource(std::function<NutrientGoals::Goals(double needKcal)> goals) {
    m_goals = std::move(goals);
}

void HistoryNutrientsTab::SetLanguage(int language) {
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    ApplyTexts();
    Fill();
}

void HistoryNutrientsTab::ApplyTexts() {
    const int l = m_language;
    m_heading->setText(GoalTexts::HistoryHeading(l));
    m_days->setAccessibleName(QString(GoalTexts::HistoryHeading(l)).remove(u'&'));
    QStringList headers{GoalTexts::HistoryDayColumn(l)};
    // A word a line: the seven columns stay narrow enough for the window at a large font.
    for (int n = 0; n < NutrientGoals::Count; ++n)
        headers.append(GoalTexts::Name(NutrientGoals::Nutrient(n), l).replace(u' ', u'\n'));
    m_days->setHorizontalHeaderLabels(headers);
}

void HistoryNutrientsTab::Show(const QList<Diary::Day>& history, const Diary::DateRange& range) {
    m_history = history;
    m_range = range;
    Fill();
}

void HistoryNutrientsTab::Fill() {
    const int chosenRow = m_days->currentRow();
    QList<const Diary::Day*> days;
    for (const Diary::Day& day : std::as_const(m_history))
        if (m_range.Contains(day.Date))
            days.append(&day);
    const QLocale locale(QString::fromLatin1(DiaryTexts::LocaleName(m_language)));
    const QPalette colours = palette();
    const bool dark = colours.color(QPalette::Base).lightness() < colours.color(QPalette::Text).lightness();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    {
        const QSignalBlocker block(m_days);
        m_days->clearContents();
        m_days->setRowCount(int(days.size()));
        int row = 0;
        for (const Diary::Day* day : std::as_const(days)) {
            auto* date = new QTableWidgetItem(day->Date.toString(Qt::ISODate) + u' ' +
                                              locale.dayName(day->Date.dayOfWeek(), QLocale::ShortFormat));
            date->setData(Qt::UserRole, day->Date);
            m_days->setItem(row, 0, date);
            const NutrientGoals::Goals goals =
                m_goals ? m_goals(day->Need)
                        : NutrientGoals::Defaults(day->Need, Settings::Values().WeightInKg);
            for (int n = 0; n < NutrientGoals::Count; ++n) {
                auto* cell = new QTableWidgetItem();
                cell->setTextAlignment(right);
                if (day->Damaged) {
                    // A file that is no diary has no sums to show: said once in the row.
                    if (n == 0)
                        cell->setText(DiaryTexts::DamagedDay(m_language));
                } else {
                    const NutrientStanding::Entry entry = NutrientStanding::Of(
                        day->Sums, NutrientGoals::Nutrient(n), goals[size_t(n)], m_language);
                    cell->setText(entry.Shown);
                    cell->setToolTip(entry.Long);
                    const QString colour = NutrientStanding::ColourOf(entry.Standing, dark);
                    if (!colour.isEmpty())
                        cell->setForeground(QColor(colour));
                }
                m_days->setItem(row, 1 + n, cell);
            }
            ++row;
        }
        if (chosenRow >= 0 && chosenRow < m_days->rowCount())
            m_days->selectRow(chosenRow);
        else if (!days.isEmpty())
            m_days->selectRow(0);
    }
    m_days->resizeColumnsToContents();
}

void HistoryNutrientsTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The signs' colours follow the palette, a dark one too.
    if (event->type() == QEvent::PaletteChange)
        Fill();
}
