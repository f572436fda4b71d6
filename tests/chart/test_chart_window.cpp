// The chart window opened from the main window: what it plots, its title and
// legend, the first view, the buttons and the mouse.
#include "ChartFixture.h"
#include "ChartPicture.h"
#include "ChartPlot.h"

#include <QChart>
#include <QHelpEvent>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// Milliseconds per day, so the tests can state time bounds in days against axes that count
// milliseconds.
constexpr double Day = ChartAxes::MsPerDay;

// The tolerance scales with the expected value but never falls below 1e-6, so 0.5 allows 1e-6 and
// 80 allows 8e-5. Both ends are checked on their own, and the label says which axis failed.
void expectBounds(const AxisBounds& actual, double minimum, double maximum, const QString& what) {
    EXPECT_NEAR(actual.minimum, minimum, 1e-6 * std::max(1.0, std::abs(minimum)))
        << what.toStdString();
    EXPECT_NEAR(actual.maximum, maximum, 1e-6 * std::max(1.0, std::abs(maximum)))
        << what.toStdString();
}

QList<QPointF> points(const QLineSeries* series) {
    return series->points();
}

} // namespace

// Both openers are run in turn, and the same checks apply to each window they open.
TEST_F(ChartFixture, OpensFromTheButtonAndTheObjectListMenu) {
    addLine(1, "DOST01", "Wheat", {{at(3), 14.5, 76.0}, {at(4), 15.0, 77.0}});
    ASSERT_TRUE(w->JvBitBtn1->isEnabled());
    ASSERT_TRUE(w->actChart->isEnabled());
    EXPECT_TRUE(w->PopupObjects->actions().contains(w->actChart));

    const std::function<void()> ways[] = {
        [this] { QTest::mouseClick(w->JvBitBtn1, Qt::LeftButton); },
        [this] {
            // Goes through the menu's own list of actions, so the test fails if the chart action
            // is not really in that menu.
            w->PopupObjects->actions()
                .at(w->PopupObjects->actions().indexOf(w->actChart))
                ->trigger();
        },
    };
    for (const auto& open : ways)
        withChart(
            [](TWykresForm& c) {
                EXPECT_EQ(c.numerChart, 0);
                EXPECT_EQ(c.SeriesH->count(), 2);
                // The supplier name is empty here, so nothing stands between the colon and the
                // comma.
                EXPECT_EQ(c.Chart1->chart()->title(), "DOST01: , Wheat");
                EXPECT_TRUE(c.Chart1->chart()->legend()->isVisible());
                EXPECT_EQ(c.SeriesH->name(), "Moisture");
                EXPECT_EQ(c.SeriesD->name(), "Density");
            },
            open);
}

// The entries marked false are unticked. The points go in out of time order, and the results view
// is sorted by moisture, so the series order can only come from the result times.
TEST_F(ChartFixture, OnlyTickedResultsJoinedInTimeOrderWhateverTheSort) {
    const int idg = addLine(1, "DOST01", "Wheat",
                            {{at(5), 15.0, 75.0},
                             {at(2), 13.0, 73.0, false},
                             {at(1), 12.0, 72.0},
                             {at(4), 17.0, 71.0, false},
                             {at(3), 14.0, 74.0}});
    // A supplier name of the user's own goes into the title.
    QSqlQuery rename(w->database.database());
    // Gives the object a supplier name of its own, and ReopenObiekty reloads the object list so
    // the chart reads the new name.
    ASSERT_TRUE(rename.exec("update OBIEKTY set OPIS = 'Kowalski' where IDOB = (select IDOB from "
                            "GATUNKI where IDG = " +
                            QString::number(idg) + ")"));
    w->ReopenObiekty(QString());
    // The results view sorted by moisture, descending.
    ASSERT_TRUE(w->browse->jvdbWynikiUserSort("DANE1", false));
    // The top row after the descending sort is 17, which belongs to an unticked result, so the
    // sort has reached all rows and not just the ticked ones.
    ASSERT_EQ(w->browse->FDQWyniki()->fieldValue(0, "DANE1").toDouble(), 17.0);

    withChart([&](TWykresForm& c) {
        EXPECT_EQ(c.Chart1->chart()->title(), "DOST01: Kowalski, Wheat");
        // Only days 1, 3 and 5 remain, in time order, whatever order the view shows them in.
        EXPECT_EQ(points(c.SeriesH),
                  (QList<QPointF>{{time(1), 12.0}, {time(3), 14.0}, {time(5), 15.0}}));
        EXPECT_EQ(points(c.SeriesD),
                  (QList<QPointF>{{time(1), 72.0}, {time(3), 74.0}, {time(5), 75.0}}));
    });
}

// Row 1 (DOST02) has one ticked result and row 0 (DOST01) has none. Opening the second chart after
// the first checks that no points carry over from the earlier opening.
TEST_F(ChartFixture, NothingTickedGivesTheEmptyAxesAndLastOpeningLeavesNothing) {
    addLine(1, "DOST01", "Wheat", {{at(3), 14.5, 76.0, false}});
    addLine(2, "DOST02", "Rye", {{at(3), 11.0, 70.0}});
    w->jvdbGrHobjects->selectRow(1);
    ASSERT_EQ(w->browse->FDQObiekty()->fieldValue(w->browse->currentObjectRow(), "NAZWA_DEV"),
              "DOST02");
    withChart([](TWykresForm& c) { EXPECT_EQ(c.SeriesH->count(), 1); });

    w->jvdbGrHobjects->selectRow(0);
    withChart([](TWykresForm& c) {
        EXPECT_EQ(c.SeriesH->count(), 0);
        EXPECT_EQ(c.SeriesD->count(), 0);
        // With no points the axes fall back to fixed ranges: moisture -2..2 and density 0..2.
        expectBounds(ChartFixture::shown(c.scene()->leftAxis), -2.0, 2.0, "left");
        expectBounds(ChartFixture::shown(c.scene()->rightAxis), 0.0, 2.0, "right");
    });
}

// The view ends at the latest result and spans 30 days. The vertical ranges take every result with
// a margin of 2, so moisture 9..15 gives 7..17 and density 75..82 gives 73..84.
TEST_F(ChartFixture, ThirtyDaysUpToTheLatestAndOlderResultsByTheRightArrow) {
    // One result 100 days before the others, with the lowest moisture and
    // the highest density.
    addLine(1, "DOST01", "Wheat",
            {{at(0), 9.0, 82.0}, {at(95), 14.0, 75.0}, {at(100), 15.0, 76.0}});
    withChart([&](TWykresForm& c) {
        const QCategoryAxis* bottom = c.scene()->bottomAxis;
        expectBounds(shown(bottom), time(100) - 30 * Day, time(100), "first view");
        // The vertical ranges cover the old result too.
        expectBounds(shown(c.scene()->leftAxis), 7.0, 17.0, "left");
        expectBounds(shown(c.scene()->rightAxis), 73.0, 84.0, "right");

        // Each press shows 3 days earlier: 70 days take 24 presses.
        int presses = 0;
        // The first view starts at day 70, and each press moves it 3 days earlier, so 70 / 3 =
        // 23.3 rounds up to 24 presses before day 0 is reached. The cap of 100 ends the loop if
        // the button stops moving the axis.
        while (bottom->min() > time(0) && presses < 100) {
            QTest::mouseClick(c.BitBtn7, Qt::LeftButton);
            ++presses;
        }
        EXPECT_EQ(presses, 24);
        // Panning moves the window without resizing it; the 1 ms tolerance covers rounding.
        EXPECT_NEAR(bottom->max() - bottom->min(), 30 * Day, 1.0);
    });
}

// Each button step is 10% of the current span. Zoom in trims 3 days off each end of 30 days and
// 0.8 off each end of the moisture range 10..18 (span 8). Zoom out adds the same amounts. The left
// and right arrows shift time by 3 days. The up arrow lowers both value ranges by 0.8, and the
// down arrow raises them.
TEST_F(ChartFixture, ButtonsZoomAndMoveEveryAxis) {
    // First view: moisture 10..18, density 72..80, the 30 days to day 40.
    addLine(1, "DOST01", "Wheat", {{at(20), 12.0, 74.0}, {at(40), 16.0, 78.0}});
    struct Case {
        const char* button;
        // A pointer to member, so one table can name which button of the chart window each case
        // clicks.
        QPushButton* TWykresForm::*field;
        AxisBounds bottomDays; // in days from the first view's start
        AxisBounds left, right;
    };
    const Case cases[] = {
        {"zoom in", &TWykresForm::BitBtn2, {3, 27}, {10.8, 17.2}, {72.8, 79.2}},
        {"zoom out", &TWykresForm::BitBtn3, {-3, 33}, {9.2, 18.8}, {71.2, 80.8}},
        {"left arrow", &TWykresForm::BitBtn5, {3, 33}, {10, 18}, {72, 80}},
        {"right arrow", &TWykresForm::BitBtn7, {-3, 27}, {10, 18}, {72, 80}},
        {"up arrow", &TWykresForm::BitBtn6, {0, 30}, {9.2, 17.2}, {71.2, 79.2}},
        {"down arrow", &TWykresForm::BitBtn8, {0, 30}, {10.8, 18.8}, {72.8, 80.8}},
    };
    // The first view runs from day 10 to day 40, and each case's day offsets are added to day 10.
    const double start = time(40) - 30 * Day;
    // Each case opens its own chart, so it is measured from the first view and not from the
    // previous case.
    for (const Case& c : cases)
        withChart([&](TWykresForm& chart) {
            QTest::mouseClick(chart.*c.field, Qt::LeftButton);
            expectBounds(shown(chart.scene()->bottomAxis), start + c.bottomDays.minimum * Day,
                         start + c.bottomDays.maximum * Day, QString(c.button) + " bottom");
            expectBounds(shown(chart.scene()->leftAxis), c.left.minimum, c.left.maximum,
                         QString(c.button) + " left");
            expectBounds(shown(chart.scene()->rightAxis), c.right.minimum, c.right.maximum,
                         QString(c.button) + " right");
        });
}

TEST_F(ChartFixture, ResetAfterZoomAndPanGivesTheFirstView) {
    // The point at day 1 sits outside the first 30-day view but still sets the vertical ranges:
    // 3..16 becomes 1..18 and 4..78 becomes 2..80.
    addLine(1, "DOST01", "Wheat", {{at(1), 3.0, 4.0}, {at(10), 12.0, 74.0}, {at(40), 16.0, 78.0}});
    withChart([&](TWykresForm& c) {
        const ChartAxes first = c.axes();
        for (QPushButton* b : {c.BitBtn2, c.BitBtn2, c.BitBtn5, c.BitBtn6, c.BitBtn3, c.BitBtn8,
                               c.BitBtn8, c.BitBtn7, c.BitBtn7, c.BitBtn7})
            QTest::mouseClick(b, Qt::LeftButton);
        // Panning may take the density axis below 0.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
        // Five more presses of the up arrow push density below zero, which shows that panning does
        // not clamp the axis at 0.
        EXPECT_LT(c.axes().right.minimum, 0.0);
        // Makes sure the buttons changed the view, so the reset check that follows means
        // something.
        ASSERT_FALSE(c.axes() == first);

        QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
        // The reset restores both the stored axes and what the axes show.
        EXPECT_EQ(c.axes(), first);
        expectBounds(shown(c.scene()->bottomAxis), first.bottom.minimum, first.bottom.maximum,
                     "bottom");
        expectBounds(shown(c.scene()->leftAxis), 1.0, 18.0, "left");
        expectBounds(shown(c.scene()->rightAxis), 2.0, 80.0, "right");
    });
}

TEST_F(ChartFixture, MouseZoomsIntoARectangleMovesWithTheRightButtonAndNamesThePoint) {
    addLine(1, "DOST01", "Wheat", {{at(20), 12.0, 74.0}, {at(40), 16.0, 78.0}});
    withChart([&](TWykresForm& c) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        QWidget* viewport = c.Chart1->viewport();
        // Maps the chart's plot area from chart coordinates through the scene to viewport pixels,
        // where the mouse events are sent.
        auto plotArea = [&c] {
            QApplication::processEvents(); // new labels may have moved the plot's edges
            return QRectF(
                c.Chart1->mapFromScene(c.Chart1->chart()->mapToScene(c.Chart1->chart()->plotArea()))
                    .boundingRect());
        };
        QRectF plot = plotArea();
        // A wide plot keeps the 1-pixel inset and the quarter-width drag well above pixel
        // rounding.
        ASSERT_GT(plot.width(), 300);
        const ChartAxes first = c.axes();

        // The left half of the plot, its upper half.
        const QPoint from = plot.topLeft().toPoint() + QPoint(1, 1);
        const QPoint to = plot.center().toPoint();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        // A drag from the top-left corner to the centre keeps the earliest time and the top value
        // and halves both spans. The 2% tolerance covers pixel rounding.
        EXPECT_NEAR(c.axes().bottom.span(), first.bottom.span() / 2, first.bottom.span() * 0.02);
        EXPECT_NEAR(c.axes().bottom.minimum, first.bottom.minimum, first.bottom.span() * 0.02);
        EXPECT_NEAR(c.axes().left.maximum, first.left.maximum, first.left.span() * 0.02);
        EXPECT_NEAR(c.axes().left.minimum, first.left.maximum - first.left.span() / 2,
                    first.left.span() * 0.02);
        expectBounds(shown(c.scene()->bottomAxis), c.axes().bottom.minimum, c.axes().bottom.maximum,
                     "shown after the rectangle");

        // A right-button drag of a quarter of the plot to the right.
        const ChartAxes before = c.axes();
        plot = plotArea();
        const QPoint grab = plot.center().toPoint();
        const QPoint dropped = grab + QPoint(qRound(plot.width() / 4), 0);
        QTest::mousePress(viewport, Qt::RightButton, {}, grab);
        // The move is built by hand, with the right button among its held buttons, so the viewport
        // receives it as part of a right-button drag.
        QMouseEvent move(QEvent::MouseMove, dropped, viewport->mapToGlobal(dropped), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, dropped);
        // Dragging to the right by a quarter of the width moves the view a quarter of its span
        // earlier. The value axis must not change at all.
        EXPECT_NEAR(c.axes().bottom.minimum, before.bottom.minimum - before.bottom.span() / 4,
                    before.bottom.span() * 0.01);
        EXPECT_EQ(c.axes().left, before.left);

        // Reset, then the pointer on the latest point shows its values.
        QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
        QApplication::processEvents();
        // Maps the latest point (day 40, moisture 16) to viewport pixels, after the reset has
        // settled.
        const QPointF latest = c.Chart1->chart()->mapToPosition(QPointF(time(40), 16.0), c.SeriesH);
        const QPoint onPoint = c.Chart1->mapFromScene(c.Chart1->chart()->mapToScene(latest));
        // A pointer 2 pixels off the point still finds index 1, the second and latest point of the
        // moisture series.
        ASSERT_EQ(c.Chart1->pointAt(onPoint + QPoint(2, -2)), 1);
        QHelpEvent help(QEvent::ToolTip, onPoint, viewport->mapToGlobal(onPoint));
        QApplication::sendEvent(viewport, &help);
        const QString tip = QToolTip::text();
        // The date is formatted the same way the system locale formats it, so the check holds
        // under any locale.
        EXPECT_TRUE(tip.contains(QLocale::system().toString(at(40).date(), QLocale::ShortFormat)))
            << tip.toStdString();
        EXPECT_TRUE(tip.contains("Moisture: 16%")) << tip.toStdString();
        EXPECT_TRUE(tip.contains("Density: 78kg/hl")) << tip.toStdString();
        // Hides the tooltip so that it cannot leak into later tests.
        QToolTip::hideText();
    });
}

namespace {
// Mean difference of two equally sized pictures, per colour channel (0..255).
double meanDifference(const QImage& a, const QImage& b) {
    // Both images are taken as 32-bit RGB, and the second is scaled to the first's size so that
    // pixels pair up. The result is the mean absolute difference per channel: one channel off by
    // 255 in a single pixel of a 10×10 image gives 255 / 300 = 0.85.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(x.size());
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}
} // namespace

TEST_F(ChartFixture, PictureShowsWhatTheWindowShowsAfterZoomAndPan) {
    QList<Result> results;
    // Sixty days of results at hours 8..16, with values spread by the modulo steps so that the
    // lines are not flat.
    for (int day = 0; day < 60; ++day)
        results.append(
            {at(day, 8 + day % 9), 12.0 + (day * 7 % 11) * 0.5, 70.0 + (day * 5 % 13) * 0.6});
    addLine(1, "DOST01", "Wheat", results);
    withChart([&](TWykresForm& c) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        const QSize chartSize(700, 400);
        // The window adds StripHeight above the chart, so this size leaves the chart widget at
        // exactly 700×400, the size of the pictures.
        c.resize(chartSize.width(), TWykresForm::StripHeight + chartSize.height());
        QApplication::processEvents();
        ASSERT_EQ(c.Chart1->size(), chartSize);
        const QImage firstView = ChartPicture(*c.scene()).image(chartSize);

        for (QPushButton* b : {c.BitBtn2, c.BitBtn2, c.BitBtn7, c.BitBtn7, c.BitBtn6})
            QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        const QImage window = c.Chart1->grab().toImage();
        const QImage picture = ChartPicture(*c.scene()).image(chartSize);

        // The same lines, labels and legend: only antialiasing may differ.
        EXPECT_LT(meanDifference(window, picture), 1.0);
        // The zoom and pan must change the image far more than the gap between window and picture,
        // so that the first comparison cannot pass by chance.
        EXPECT_GT(meanDifference(window, firstView), 4.0 * meanDifference(window, picture) + 1.0);

        // Taken now, the picture keeps this view when the window moves on.
        const ChartPicture taken(*c.scene());
        QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
        // A picture taken before the reset still draws the zoomed view, so it keeps its own copy
        // of what it draws.
        EXPECT_LT(meanDifference(taken.image(chartSize), picture), 0.5);
    });
}
