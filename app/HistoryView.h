#pragma once

#include "Diary.h"
#include "NutrientGoals.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class HistoryEnergyTab;
class HistoryNutrientsTab;
class HistoryTable;
class HistoryWeightTab;
class QChart;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

// The past days of the diary: one choice of period above tabs that each show the
// days of that period in their own way (the energy first), sized to fit the screen.
class HistoryView : public QDialog {
    Q_OBJECT
public:
    explicit HistoryView(QWidget* parent = nullptr);

    // Where the diary is, what day it is and the need for days that kept none.
    void SetSource(std::function<QString()> folder, std::function<QDate()> today,
                   std::function<double()> fallbackNeed);
    void SetLanguage(int language);
    // The goals of a day with the given need, for the nutrients tab.
    void SetGoalSource(std::function<NutrientGoals::Goals(double needKcal)> goals);
    // Reads the diary folder again, keeping the chosen period and day.
    void Reload();

    // The chosen period and its dates as last shown: what every tab and an export show.
    Diary::Period Period() const;
    void SetPeriod(Diary::Period period);
    Diary::DateRange Range() const { return m_range; }

    QComboBox* PeriodBox() const { return m_period; }
    QTabWidget* Tabs() const { return m_tabs; }
    HistoryEnergyTab* Energy() const { return m_energy; }
    HistoryNutrientsTab* NutrientsTab() const { return m_nutrients; }
    HistoryWeightTab* WeightTab() const { return m_weight; }
    QScrollArea* ScrollArea() const { return m_scroll; }
    QPushButton* CloseButton() const { return m_close; }
    // The energy tab's parts, as before there were tabs.
    QChart* Chart() const;
    HistoryTable* DaysTable() const;
    HistoryTable* ProductsTable() const;
    QPushButton* CopyButton() const;
    QDate DayOfRow(int row) const;

    void setVisible(bool visible) override;

protected:
    // Tab goes from the period to the tabs, the shown tab's controls and Close, and round:
    // the controls of hidden tabs and of the main window are never reached.
    bool focusNextPrevChild(bool next) override;

signals:
    // The ".cal" lines of the chosen day, to be appended to today's list.
    void CopyRequested(const QStringList& lines);
    // The dates of the chosen period changed: another period was chosen, or the diary read on a new day.
    void RangeChanged(const Diary::DateRange& range);

private:
    QList<QWidget*> FocusChain() const;
    void ApplyTexts();
    void ShowPeriod();
    // The size wished for, within the available area of the screen the window is on.
    void FitSize();
    // Moves the window wholly onto that area.
    void KeepOnScreen();

    std::function<QString()> m_folder;
    std::function<QDate()> m_today;
    std::function<double()> m_fallbackNeed;
    int m_language = 1;
    QList<Diary::Day> m_history;           // the diary as last read
    QHash<QDate, QStringList> m_conflicts; // the conflict copies of its days
    QString m_folderPath;
    Diary::DateRange m_range;
    bool m_sized = false; // the first showing takes the wished size

    QLabel* m_periodLabel = nullptr;
    QComboBox* m_period = nullptr;
    QScrollArea* m_scroll = nullptr;
    QTabWidget* m_tabs = nullptr;
    HistoryEnergyTab* m_energy = nullptr;
    HistoryNutrientsTab* m_nutrients = nullptr;
    HistoryWeightTab* m_weight = nullptr;
    QPushButton* m_close = nullptr;
};
