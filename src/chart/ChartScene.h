#pragma once
// The chart as it is drawn: a QChart with the moisture line SeriesH on the
// left axis and the density line SeriesD on the right axis over a time axis,
// its colours, fonts, legend and title, and the axes' bounds and labels.
//
// The chart window shows one; printing lays out another of the same content
// at the size of the picture it is drawn into, so both show the same lines,
// zoom and pan.
#include "ChartAxes.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QString>

class QCategoryAxis;
class QChart;
class QFont;
class QLineSeries;
struct ChartData;

class ChartScene : public QObject {
    Q_OBJECT
public:
    static const QColor PanelColour;
    static const QColor MoistureColour;
    static const QColor DensityColour;
    static const QColor DensityGridColour;
    static constexpr int TitlePixels = 21;
    static constexpr int LegendPixels = 19;
    static constexpr int LabelPixels = 16;
    static constexpr int LineWidth = 3;

    // Sets `chart` up (the chart keeps its owner) with both series and the
    // three axes.
    explicit ChartScene(QChart* chart, QObject* parent = nullptr);

    QChart* chart() const { return chart_; }
    QLineSeries* SeriesH;
    QLineSeries* SeriesD;
    QCategoryAxis* bottomAxis;
    QCategoryAxis* leftAxis;
    QCategoryAxis* rightAxis;

    // Shows `axes`: their bounds and labels.
    void setAxes(const ChartAxes& axes);
    // Both at once, which is cheaper than one after the other.
    void setPointsAndAxes(const ChartData& data, const ChartAxes& axes);
    const ChartAxes& axes() const { return axes_; }

    // Locale of the labels' numbers and dates (the system's by default).
    void setLocale(const QLocale& locale);

    // What the chart shows: title, legend, points and axes.
    struct State {
        QString title;
        bool legendVisible = true;
        QString moistureName;
        QString densityName;
        QList<QPointF> moisture;
        QList<QPointF> density;
        ChartAxes axes;
        QLocale locale;
    };
    State state() const;
    void setState(const State& state);

    static QFont font(int pixels);

private:
    void show(const QList<QPointF>& moisture, const QList<QPointF>& density, const ChartAxes& axes);
    void relabel();

    QChart* chart_;
    ChartAxes axes_;
    QLocale locale_ = QLocale::system();
};
