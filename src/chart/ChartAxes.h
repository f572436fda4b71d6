#pragma once
// The bounds of the chart's three axes and everything that changes them: the
// fit to the data (RescaleAxis), the zoom and pan buttons, and zooming and
// panning with the mouse. Plain arithmetic, so every rule is testable without
// a window; the chart widget only shows the bounds kept here.
//
// Times are milliseconds since 1970-01-01 00:00 of the meter's own clock
// (see ChartData.h); the bottom axis counts in them.
#include <QRectF>

struct AxisBounds {
    double minimum = 0.0;
    double maximum = 0.0;

    double span() const { return maximum - minimum; }
    bool operator==(const AxisBounds&) const = default;
};

// What the fit needs of the plotted data: the largest and smallest values of
// each series (all 0 for an empty series) and the time of the latest point.
struct ChartExtent {
    double latestTime = 0.0;
    double moistureMin = 0.0;
    double moistureMax = 0.0;
    double densityMin = 0.0;
    double densityMax = 0.0;
};

class ChartAxes {
public:
    static constexpr double MsPerDay = 86'400'000.0;
    // The first view shows this many days up to the latest point.
    static constexpr double ViewDays = 30.0;
    // Room above and below the values on the vertical axes.
    static constexpr double Margin = 2.0;

    AxisBounds bottom; // time
    AxisBounds left;   // moisture, %
    AxisBounds right;  // density, kg/hl

    // Fits the axes to the data: moisture and density (the latter only when
    // `fitDensity`) span their values with Margin on either side, the density
    // never starting below 0; the time axis shows the ViewDays days up to the
    // latest point.
    void rescale(const ChartExtent& data, bool fitDensity);

    // Percentage zoom of every axis: 110 cuts a tenth of the span off each
    // end, 90 adds a tenth at each end.
    void zoomPercent(double percent);

    // The arrow buttons: each moves the plotted lines in its own direction by
    // a tenth of each axis's span.
    void moveLinesLeft();  // later times come into view
    void moveLinesRight(); // earlier times come into view
    void moveLinesUp();    // both vertical axes
    void moveLinesDown();  // both vertical axes

    // Zooms every axis into a rectangle of the plot area, given as fractions
    // of its width and height (x from the left, y from the top). A rectangle
    // with no area changes nothing.
    void zoomToPlotRect(const QRectF& fraction);
    // The lines follow the mouse: a drag by `dx` and `dy` fractions of the
    // plot area's width and height (right and down positive) moves every axis
    // by the same fraction of its span.
    void dragBy(double dx, double dy);

    bool operator==(const ChartAxes&) const = default;
};
