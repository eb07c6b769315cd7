#pragma once

#include "Diary.h"
#include "NutrientGoals.h"

#include <QWidget>

#include <functional>

class HistoryTable;
class QLabel;

// The nutrients of the past days: each day's sums against that day's goals (its own need
// and the user's goals), newest first, a sign beside each sum and the whole in words in
// the cell's tooltip.
class HistoryNutrientsTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryNutrientsTab(QWidget* parent = nullptr);

    // The goals of a day with the need given; until set, the defaults at the settings' default weight.
    void SetGoalSource(std::function<NutrientGoals::Goals(double needKcal)> goals);
    // The days of range out of the history (newest first).
    void Show(const QList<Diary::Day>& history, const Diary::DateRange& range);
    void SetLanguage(int language);

    HistoryTable* DaysTable() const { return m_days; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();
    void Fill();

    int m_language = 1;
    std::function<NutrientGoals::Goals(double)> m_goals;
    QList<Diary::Day> m_history;
    Diary::DateRange m_range;
    QLabel* m_heading = nullptr;
    HistoryTable* m_days = nullptr;
};
