#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// The past days of the diary: a chart of the last 30 days' totals against the
// daily targets, a list of days graded against each day's own need, the
// products of the chosen day and a command that copies them into today's list.
class HistoryView : public QDialog {
    Q_OBJECT
public:
    explicit HistoryView(QWidget* parent = nullptr);

    // Where the diary is, what day it is and the need for days that kept none.
    void SetSource(std::function<QString()> folder, std::function<QDate()> today,
                   std::function<double()> fallbackNeed);
    void SetLanguage(int language);
    // Reads the diary folder again, keeping the chosen day.
    void Reload();

    QChart* Chart() const { return m_chart; }
    QTableWidget* DaysTable() const { return m_days; }
    QTableWidget* ProductsTable() const { return m_products; }
    QPushButton* CopyButton() const { return m_copy; }
    // The day of a row of the days table.
    QDate DayOfRow(int row) const;

protected:
    // Tab and Shift+Tab go round the view's own controls, never into the main window.
    bool focusNextPrevChild(bool next) override;

signals:
    // The ".cal" lines of the chosen day, to be appended to today's list.
    void CopyRequested(const QStringList& lines);

private:
    void ApplyTexts();
    void FillChart();
    void ShowChosenDay();
    void CopyChosenDay();

    std::function<QString()> m_folder;
    std::function<QDate()> m_today;
    std::function<double()> m_fallbackNeed;
    int m_language = 1;

    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QLabel* m_daysLabel = nullptr;
    QTableWidget* m_days = nullptr;
    QLabel* m_productsLabel = nullptr;
    QTableWidget* m_products = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    QStringList m_chosenLines; // the rows of the chosen day as ".cal" lines
};
