#pragma once

#include "Diary.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QWidget>

class HistoryTable;
class QChart;
class QChartView;
class QLabel;
class QPushButton;

// The energy of the past days: a chart of the daily totals against the daily
// targets, the list of days graded against each day's own need, the products of
// the chosen day and a command that copies them into today's list.
class HistoryEnergyTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryEnergyTab(QWidget* parent = nullptr);

    // What the tab shows: the days of the range out of the whole history (newest first),
    // the day files in folder, today and the need of a day that kept none.
    struct Source {
        QList<Diary::Day> History;
        Diary::DateRange Range;
        Diary::Period Period = Diary::Period::Days30;
        QDate Today;
        double FallbackNeed = 0;
        QString Folder;
        // The names of the conflict copies a sync tool kept of a day's file.
        QHash<QDate, QStringList> ConflictCopies;
    };
    void Show(Source source);
    void SetLanguage(int language);

    QChart* Chart() const { return m_chart; }
    QChartView* ChartView() const { return m_chartView; }
    HistoryTable* DaysTable() const { return m_days; }
    HistoryTable* ProductsTable() const { return m_products; }
    QPushButton* CopyButton() const { return m_copy; }
    // The day of a row of the days table.
    QDate DayOfRow(int row) const;

signals:
    // The ".cal" lines of the chosen day, to be appended to today's list.
    void CopyRequested(const QStringList& lines);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();
    void FillDays();
    void FillChart();
    void ShowChosenDay();
    void CopyChosenDay();

    int m_language = 1;
    Source m_source;

    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QLabel* m_daysLabel = nullptr;
    HistoryTable* m_days = nullptr;
    QLabel* m_productsLabel = nullptr;
    HistoryTable* m_products = nullptr;
    QPushButton* m_copy = nullptr;
    QStringList m_chosenLines; // the rows of the chosen day as ".cal" lines
};
