#pragma once

#include "Diary.h"
#include "EnergyBalance.h"

#include <QDate>
#include <QSet>
#include <QWidget>

#include <functional>

class Dialogs;
class Edit;
class HistoryTable;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QPushButton;

// The weights of the period: the weighed days as points with their trend, the trend's
// slope beside the forecast the food of the same days gives, the daily need the two
// measure (with the command that makes it the need in use, and back), and the list of
// days, where a day's weight is added, corrected or removed and a day is marked as not
// fully logged.
class HistoryWeightTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWeightTab(QWidget* parent = nullptr);

    struct Source {
        QList<Diary::Day> History;
        Diary::DateRange Range;
        QDate Today;
        double FallbackNeed = 0;
        QString Folder;
    };
    // Filled now when shown, else when it is next shown.
    void Show(Source source);
    void SetLanguage(int language);
    // Where refusals and questions are asked.
    void SetDialogs(Dialogs* dialogs) { m_dialogs = dialogs; }
    struct NeedInUse {
        bool Measured = false;
        double Kcal = 0;        // the need in use
        double FormulaNeed = 0; // the personal data's
    };
    void SetNeedSource(std::function<NeedInUse()> source) { m_need = std::move(source); }

    const EnergyBalance::Balance& Balance() const { return m_balance; }
    QChart* Chart() const { return m_chart; }
    HistoryTable* DaysTable() const { return m_days; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* UseMeasuredButton() const { return m_useMeasured; }
    QPushButton* UseFormulaButton() const { return m_useFormula; }
    Edit* DayWeightEdit() const { return m_dayWeight; }
    QPushButton* SaveButton() const { return m_save; }
    QCheckBox* PartialBox() const { return m_partial; }
    QLabel* StatusText() const { return m_status; }
    QDate DayOfRow(int row) const;

signals:
    void MeasuredNeedChosen(double kcal);
    void FormulaNeedChosen();
    // A day's weight was stored or removed here.
    void WeightStored(const QDate& day);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyTexts();
    void Refresh(); // reads the weights and marks again and fills everything
    void Compute();
    void FillSummary();
    void FillDays();
    void FillChart();
    void ShowChosenDay();
    void SaveChosenDay();
    void MarkChosenDay(bool partial);
    QDate ChosenDay() const;

    int m_language = 1;
    Source m_source;
    bool m_stale = false; // shown a new source while hidden
    Dialogs* m_dialogs = nullptr;
    std::function<NeedInUse()> m_need;
    QList<Diary::ChartDay> m_chartDays;
    QSet<QDate> m_partialDays;
    EnergyBalance::Balance m_balance;

    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_useMeasured = nullptr;
    QPushButton* m_useFormula = nullptr;
    QLabel* m_daysLabel = nullptr;
    HistoryTable* m_days = nullptr;
    QLabel* m_dayWeightLabel = nullptr;
    Edit* m_dayWeight = nullptr;
    QPushButton* m_save = nullptr;
    QCheckBox* m_partial = nullptr;
    QLabel* m_status = nullptr;
};
