// The axes' arithmetic: the fit to the data, the percentage zoom, the arrow
// buttons, and zooming and moving with the mouse.
#include "ChartAxes.h"
#include "ChartData.h"

#include <gtest/gtest.h>

namespace {

constexpr double Day = ChartAxes::MsPerDay;

void expectBounds(const AxisBounds& actual, double minimum, double maximum, const char* what) {
    EXPECT_NEAR(actual.minimum, minimum, 1e-9 * std::max(1.0, std::abs(minimum))) << what;
    EXPECT_NEAR(actual.maximum, maximum, 1e-9 * std::max(1.0, std::abs(maximum))) << what;
}

ChartAxes someAxes() {
    ChartAxes a;
    a.bottom = {100.0 * Day, 130.0 * Day};
    a.left = {10.0, 20.0};
    a.right = {70.0, 90.0};
    return a;
}

} // namespace

TEST(ChartAxes, FitToTheData) {
    struct Case {
        const char* name;
        ChartExtent data;
        bool fitDensity;
        AxisBounds left, right;
    };
    const AxisBounds earlierRight{33.0, 44.0}; // what the right axis showed before
    const Case cases[] = {
        // No ticked result: both series report 0 as largest and smallest value.
        {"empty", {500.0 * Day, 0, 0, 0, 0}, true, {-2.0, 2.0}, {0.0, 2.0}},
        {"plain", {500.0 * Day, 12.5, 16.0, 72.0, 79.5}, true, {10.5, 18.0}, {70.0, 81.5}},
        // The density axis never starts below 0; moisture may.
        {"density floor", {500.0 * Day, 1.0, 3.0, 1.5, 5.0}, true, {-1.0, 5.0}, {0.0, 7.0}},
        {"density on 2", {500.0 * Day, 1.0, 3.0, 2.0, 5.0}, true, {-1.0, 5.0}, {0.0, 7.0}},
        {"moisture below 0", {500.0 * Day, -4.0, 0.5, 60.0, 60.0}, true, {-6.0, 2.5}, {58.0, 62.0}},
        // Another results tab: the density axis keeps its bounds.
        {"not fitted", {500.0 * Day, 12.5, 16.0, 72.0, 79.5}, false, {10.5, 18.0}, earlierRight},
    };
    for (const Case& c : cases) {
        ChartAxes axes;
        axes.right = earlierRight;
        axes.rescale(c.data, c.fitDensity);
        expectBounds(axes.left, c.left.minimum, c.left.maximum, c.name);
        expectBounds(axes.right, c.right.minimum, c.right.maximum, c.name);
        // The time axis: the 30 days up to the latest point.
        expectBounds(axes.bottom, 470.0 * Day, 500.0 * Day, c.name);
    }
}

TEST(ChartAxes, ExtentCoversEveryPointAndEmptyIsZero) {
    ChartData data;
    const ChartExtent none = data.extent(7.0 * Day);
    EXPECT_EQ(none.latestTime, 7.0 * Day);
    EXPECT_EQ(none.moistureMin, 0.0);
    EXPECT_EQ(none.moistureMax, 0.0);
    EXPECT_EQ(none.densityMin, 0.0);
    EXPECT_EQ(none.densityMax, 0.0);

    // A point far before the 30-day window still widens the vertical ranges.
    data.add(10.0 * Day, 9.0, 80.0);
    data.add(200.0 * Day, 15.0, 70.0);
    data.add(201.0 * Day, 14.0, 71.0);
    const ChartExtent e = data.extent(0.0);
    EXPECT_EQ(e.latestTime, 201.0 * Day);
    EXPECT_EQ(e.moistureMin, 9.0);
    EXPECT_EQ(e.moistureMax, 15.0);
    EXPECT_EQ(e.densityMin, 70.0);
    EXPECT_EQ(e.densityMax, 80.0);
}

TEST(ChartAxes, PercentageZoomBothWays) {
    // a + (b - a)(P - 100)/100 and b - (b - a)(P - 100)/100 on every axis.
    struct Case {
        double percent;
        AxisBounds bottom, left, right;
    };
    const Case cases[] = {
        {110.0, {103.0 * Day, 127.0 * Day}, {11.0, 19.0}, {72.0, 88.0}},
        {90.0, {97.0 * Day, 133.0 * Day}, {9.0, 21.0}, {68.0, 92.0}},
    };
    for (const Case& c : cases) {
        ChartAxes axes = someAxes();
        axes.zoomPercent(c.percent);
        expectBounds(axes.bottom, c.bottom.minimum, c.bottom.maximum, "bottom");
        expectBounds(axes.left, c.left.minimum, c.left.maximum, "left");
        expectBounds(axes.right, c.right.minimum, c.right.maximum, "right");
    }
    // In then out is not the identity: each works on the span it finds.
    ChartAxes axes = someAxes();
    axes.zoomPercent(110.0);
    axes.zoomPercent(90.0);
    expectBounds(axes.left, 10.2, 19.8, "in, out");
}

TEST(ChartAxes, ArrowButtonsMoveEachAxisByATenthOfItsSpan) {
    struct Case {
        const char* button;
        void (ChartAxes::*press)();
        AxisBounds bottom, left, right;
    };
    const Case cases[] = {
        {"left arrow",
         &ChartAxes::moveLinesLeft,
         {103.0 * Day, 133.0 * Day},
         {10.0, 20.0},
         {70.0, 90.0}},
        {"right arrow",
         &ChartAxes::moveLinesRight,
         {97.0 * Day, 127.0 * Day},
         {10.0, 20.0},
         {70.0, 90.0}},
        {"up arrow",
         &ChartAxes::moveLinesUp,
         {100.0 * Day, 130.0 * Day},
         {9.0, 19.0},
         {68.0, 88.0}},
        {"down arrow",
         &ChartAxes::moveLinesDown,
         {100.0 * Day, 130.0 * Day},
         {11.0, 21.0},
         {72.0, 92.0}},
    };
    for (const Case& c : cases) {
        ChartAxes axes = someAxes();
        (axes.*c.press)();
        expectBounds(axes.bottom, c.bottom.minimum, c.bottom.maximum, c.button);
        expectBounds(axes.left, c.left.minimum, c.left.maximum, c.button);
        expectBounds(axes.right, c.right.minimum, c.right.maximum, c.button);
    }
}

TEST(ChartAxes, MouseRectangleAndDrag) {
    ChartAxes axes = someAxes();
    // The right half of the plot, its upper quarter to its middle.
    axes.zoomToPlotRect(QRectF(0.5, 0.25, 0.5, 0.25));
    expectBounds(axes.bottom, 115.0 * Day, 130.0 * Day, "bottom");
    expectBounds(axes.left, 15.0, 17.5, "left");
    expectBounds(axes.right, 80.0, 85.0, "right");

    // A rectangle drawn backwards is the same rectangle; one without area
    // changes nothing.
    ChartAxes backwards = someAxes();
    backwards.zoomToPlotRect(QRectF(1.0, 0.5, -0.5, -0.25));
    EXPECT_EQ(backwards, axes);
    ChartAxes flat = someAxes();
    flat.zoomToPlotRect(QRectF(0.2, 0.3, 0.4, 0.0));
    EXPECT_EQ(flat, someAxes());

    // Dragging right and down by a tenth: earlier times and higher values
    // come into view, so the lines follow the mouse.
    ChartAxes dragged = someAxes();
    dragged.dragBy(0.1, 0.1);
    expectBounds(dragged.bottom, 97.0 * Day, 127.0 * Day, "drag bottom");
    expectBounds(dragged.left, 11.0, 21.0, "drag left");
    expectBounds(dragged.right, 72.0, 92.0, "drag right");
}

TEST(ChartData, PointsInTimeOrderKeepingPairs) {
    ChartData data;
    data.add(3.0, 13.0, 73.0);
    data.add(1.0, 11.0, 71.0);
    data.add(2.0, 12.0, 72.0);
    data.add(1.0, 11.5, 71.5); // same time as the second: stays after it
    data.putInTimeOrder();
    const QList<QPointF> moisture{{1.0, 11.0}, {1.0, 11.5}, {2.0, 12.0}, {3.0, 13.0}};
    const QList<QPointF> density{{1.0, 71.0}, {1.0, 71.5}, {2.0, 72.0}, {3.0, 73.0}};
    EXPECT_EQ(data.moisture, moisture);
    EXPECT_EQ(data.density, density);
}

TEST(ChartData, MeterTimeRoundTripsThroughSummerTimeChanges) {
    // The meter's clock has no time zone: an hour on the meter is an hour on
    // the chart, also across a summer time change of the computer's zone.
    const QDateTime before(QDate(2024, 3, 31), QTime(1, 30));
    const QDateTime after(QDate(2024, 3, 31), QTime(2, 30));
    EXPECT_EQ(chartTime(after) - chartTime(before), 3'600'000.0);
    EXPECT_EQ(meterTime(chartTime(after)), after);
}

TEST(ChartData, PointUnderThePointer) {
    ChartData data;
    data.add(10.0 * Day, 15.0, 75.0);
    data.add(11.0 * Day, 16.0, 80.0);
    ChartAxes axes;
    axes.bottom = {10.0 * Day, 20.0 * Day}; // 100 px a day
    axes.left = {10.0, 20.0};               // 40 px a percent
    axes.right = {70.0, 90.0};              // 20 px a kg/hl
    const QRectF plot(50.0, 20.0, 1000.0, 400.0);
    struct Case {
        QPointF pos;
        qsizetype index;
    };
    const Case cases[] = {
        {{50.0, 220.0}, 0},  // first moisture point: (50, 420 - 5 * 40)
        {{53.0, 225.0}, 0},  // a few pixels off
        {{50.0, 320.0}, 0},  // its density point: (50, 420 - 5 * 20)
        {{150.0, 180.0}, 1}, // second moisture point
        {{100.0, 220.0}, -1}, {{50.0, 260.0}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestPoint(data, axes, plot, c.pos, 8.0), c.index)
            << c.pos.x() << "," << c.pos.y();
    EXPECT_EQ(nearestPoint(ChartData(), axes, plot, {50.0, 220.0}, 8.0), -1);
}

TEST(ChartData, TitleKeepsBothSeparatorsForAnEmptySupplierName) {
    EXPECT_EQ(chartTitle("DOST01", "Kowalski", "Pszenica"), "DOST01: Kowalski, Pszenica");
    EXPECT_EQ(chartTitle("DOST01", "", "Pszenica"), "DOST01: , Pszenica");
}
