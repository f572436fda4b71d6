/*
 * Carries out the axis changes declared with ChartAxes as plain arithmetic on the three
 * AxisBounds. rescale sets them from a ChartExtent. The zoom and mouse methods rewrite each axis
 * from its own current span, and the arrow buttons shift it by a tenth of that span. Each method
 * reads an axis's span before writing that axis, so every step is measured on the view as it was.
 */
#include "ChartAxes.h"

#include <algorithm>

namespace {

// A pan step: a tenth of the axis's span, taken before the axis changes.
double step(const AxisBounds& axis) {
    // For a 30-day time axis this is 3 days, 259,200,000 ms.
    return axis.span() / 10.0;
}

} // namespace

void ChartAxes::rescale(const ChartExtent& data, bool fitDensity) {
    left.maximum = data.moistureMax + Margin;
    left.minimum = data.moistureMin - Margin;

    if (fitDensity) {
        right.maximum = data.densityMax + Margin;
        right.minimum = std::max(0.0, data.densityMin - Margin);
    }

    bottom.maximum = data.latestTime;
    bottom.minimum = data.latestTime - ViewDays * MsPerDay;
}

void ChartAxes::zoomPercent(double percent) {
    // A left axis of 10 to 30 zoomed at 110 gives part 0.1 and cut 2, so the new bounds are 12 to
    // 28.
    const double part = (percent - 100.0) / 100.0;
    for (AxisBounds* axis : {&bottom, &left, &right}) {
        const double cut = axis->span() * part;
        *axis = {axis->minimum + cut, axis->maximum - cut};
    }
}

void ChartAxes::moveLinesLeft() {
    const double d = step(bottom);
    bottom.minimum += d;
    bottom.maximum += d;
}

void ChartAxes::moveLinesRight() {
    const double d = step(bottom);
    bottom.minimum -= d;
    bottom.maximum -= d;
}

void ChartAxes::moveLinesUp() {
    for (AxisBounds* axis : {&left, &right}) {
        const double d = step(*axis);
        axis->maximum -= d;
        axis->minimum -= d;
    }
}

void ChartAxes::moveLinesDown() {
    for (AxisBounds* axis : {&left, &right}) {
        const double d = step(*axis);
        axis->maximum += d;
        axis->minimum += d;
    }
}

void ChartAxes::zoomToPlotRect(const QRectF& fraction) {
    const QRectF r = fraction.normalized();
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return;
    const AxisBounds b = bottom;
    bottom = {b.minimum + r.left() * b.span(), b.minimum + r.right() * b.span()};
    for (AxisBounds* axis : {&left, &right}) {
        const AxisBounds v = *axis;
        // The plot's top is the axis maximum.
        *axis = {v.maximum - r.bottom() * v.span(), v.maximum - r.top() * v.span()};
    }
}

void ChartAxes::dragBy(double dx, double dy) {
    // Subtracting moves the time window left as the mouse goes right, so the lines follow the
    // pointer.
    const double shiftX = dx * bottom.span();
    bottom.minimum -= shiftX;
    bottom.maximum -= shiftX;
    for (AxisBounds* axis : {&left, &right}) {
        const double shiftY = dy * axis->span();
        axis->minimum += shiftY;
        axis->maximum += shiftY;
    }
}
