#include "DateChart.h"

#include <QGraphicsLayout>
#include <QPalette>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include <algorithm>

namespace DateChart {

QChartView* NewView(const QString& chartName, const QString& viewName, QWidget* parent) {
    auto* chart = new QChart();
    chart->setObjectName(chartName);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The legend shows each series as drawn: dashed lines, hollow points.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setBackgroundRoundness(0);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(viewName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    view->setMinimumHeight(150);
    return view;
}

double X(const QDate& day) {
    return double(day.startOfDay().toMSecsSinceEpoch());
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

Colours ColoursOf(const QPalette& palette) {
    Colours colours;
    colours.Text = palette.color(QPalette::Text);
    colours.Dark = palette.color(QPalette::Base).lightness() < colours.Text.lightness();
    colours.Grid = colours.Text;
    colours.Grid.setAlpha(60);
    return colours;
}

void Clear(QChartView* view, const QPalette& palette, const Colours& colours, const QString& title) {
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // The chart gives up its axes on removal; they are ours to delete.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setBackgroundPen(QPen(colours.Grid));
    chart->setTitleBrush(colours.Text);
    chart->legend()->setLabelColor(colours.Text);
    view->setBackgroundBrush(palette.color(QPalette::Window));
    chart->setTitle(title);
}

QCategoryAxis* DateAxis(const QDate& first, const QDate& last) {
    auto* axis = new QCategoryAxis();
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    if (!first.isValid() || !last.isValid() || last < first)
        return axis;
    const qint64 days = first.daysTo(last) + 1;
    const double half = 12 * 3600 * 1000.0;
    axis->setRange(X(first) - half, X(last) + half);
    axis->setStartValue(X(first) - half);
    // Beyond a few months the year tells the dates apart.
    const QString format = days > 120 ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM");
    const qint64 step = std::max<qint64>(1, (days + 5) / 6);
    QList<QDate> labelled;
    for (QDate day = last; day >= first; day = day.addDays(-step))
        labelled.prepend(day);
    for (const QDate& day : std::as_const(labelled))
        axis->append(day.toString(format), X(day));
    return axis;
}

void AttachAxes(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const Colours& colours) {
    for (QAbstractAxis* axis : {x, y}) {
        axis->setLabelsColor(colours.Text);
        axis->setGridLineColor(colours.Grid);
        axis->setLinePenColor(colours.Grid);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // After a palette change the legend hides its entries until its next layout, which an
    // unchanged size never brings: lay it out now.
    chart->legend()->layout()->invalidate();
    chart->legend()->layout()->activate();
}

} // namespace DateChart
