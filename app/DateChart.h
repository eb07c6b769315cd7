#pragma once

#include <QColor>
#include <QDate>
#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QPalette;
class QWidget;

// What the history's charts over days share: their look, the date axis and the
// palette's colours. Each tab keeps its own series and numbers.
namespace DateChart {

// A chart with its legend below, shown in a view that takes no focus (the list of days
// beside it holds the same numbers).
QChartView* NewView(const QString& chartName, const QString& viewName, QWidget* parent);

// The x of a day on a chart.
double X(const QDate& day);

// A series drawn without an entry of its own in the legend.
void HideFromLegend(QChart* chart, QAbstractSeries* series);

struct Colours {
    QColor Text;
    QColor Grid;
    bool Dark = false; // light text on a darker ground
};
Colours ColoursOf(const QPalette& palette);

// Drops the series and axes and paints the ground, for a chart drawn anew.
void Clear(QChartView* view, const QPalette& palette, const Colours& colours, const QString& title);

// Dates labelled at their own points, the last one always, with half a day of room on
// each side so the first and last points stay whole.
QCategoryAxis* DateAxis(const QDate& first, const QDate& last);

// Adds the axes in the palette's colours and puts every series on them.
void AttachAxes(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const Colours& colours);

} // namespace DateChart
