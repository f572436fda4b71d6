// Labels of the chart's axes: the "0.#" number format with its unit, the
// label step of at least 1, and round times on the time axis.
#include "AxisTicks.h"
#include "ChartAxes.h"
#include "ChartData.h"
#include "ChartScene.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
const QLocale C(QLocale::C);

QList<double> values(const QList<AxisTick>& ticks) {
    QList<double> v;
    for (const AxisTick& t : ticks)
        v << t.value;
    return v;
}
QStringList labels(const QList<AxisTick>& ticks) {
    QStringList l;
    for (const AxisTick& t : ticks)
        l << t.label;
    return l;
}
} // namespace

TEST(AxisTicks, OneOptionalDecimalAndTheUnit) {
    struct Case {
        double value;
        const char* unit;
        const char* text;
    };
    const Case cases[] = {
        {14.0, "%", "14%"},    {14.5, "%", "14.5%"},       {14.04, "%", "14%"},
        {14.06, "%", "14.1%"}, {78.0, "kg/hl", "78kg/hl"}, {78.5, "kg/hl", "78.5kg/hl"},
        {-2.0, "%", "-2%"},    {-0.01, "%", "0%"},         {0.0, "kg/hl", "0kg/hl"},
        {99.96, "%", "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisTicks::valueLabel(c.value, c.unit, C), c.text) << c.value;
    // The decimal separator is the locale's.
    EXPECT_EQ(AxisTicks::valueLabel(14.5, "%", QLocale(QLocale::Polish)), "14,5%");
}

TEST(AxisTicks, ValueStepIsAtLeastOneAndLabelsDoNotCrowd) {
    struct Case {
        double minimum, maximum, pixels;
        QList<double> expected;
    };
    const Case cases[] = {
        // Room for every whole number.
        {11.5, 16.5, 300.0, {12, 13, 14, 15, 16}},
        // Zoomed in below one unit: whole numbers only, so none or one.
        {14.2, 14.8, 300.0, {}},
        {13.8, 14.4, 300.0, {14}},
        // Less room: steps of 2, then 5.
        {0.0, 10.0, 200.0, {0, 2, 4, 6, 8, 10}},
        {0.0, 10.0, 100.0, {0, 5, 10}},
        {0.0, 30.0, 100.0, {0, 10, 20, 30}},
        {-2.0, 2.0, 400.0, {-2, -1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        const QList<AxisTick> ticks =
            AxisTicks::valueTicks(c.minimum, c.maximum, c.pixels, 32.0, "%", C);
        EXPECT_EQ(values(ticks), c.expected) << c.minimum << ".." << c.maximum;
    }
    EXPECT_EQ(labels(AxisTicks::valueTicks(76.0, 79.0, 300.0, 32.0, "kg/hl", C)),
              (QStringList{"76kg/hl", "77kg/hl", "78kg/hl", "79kg/hl"}));
    EXPECT_TRUE(AxisTicks::valueTicks(5.0, 5.0, 300.0, 32.0, "%", C).isEmpty());
}

TEST(AxisTicks, TimeLabelsAtRoundTimesThatFit) {
    const QFontMetricsF metrics(ChartScene::font(ChartScene::LabelPixels));
    auto at = [](int y, int m, int d, int h = 0, int min = 0) {
        return chartTime(QDateTime(QDate(y, m, d), QTime(h, min)));
    };
    // 30 days over 700 pixels: whole days, every label on a midnight, and
    // neighbours at least a label's width apart.
    const double from = at(2024, 3, 1, 10, 17);
    const double to = at(2024, 3, 31, 10, 17);
    const QList<AxisTick> month = AxisTicks::timeTicks(from, to, 700.0, metrics, C);
    ASSERT_GE(month.size(), 3);
    for (const AxisTick& t : month) {
        EXPECT_EQ(meterTime(t.value).time(), QTime(0, 0));
        EXPECT_GE(t.value, from);
        EXPECT_LE(t.value, to);
        EXPECT_EQ(t.label, C.toString(meterTime(t.value).date(), QLocale::ShortFormat));
    }
    const double pixelsApart = (month.at(1).value - month.at(0).value) / (to - from) * 700.0;
    EXPECT_GE(pixelsApart, metrics.horizontalAdvance(month.at(0).label));

    // Six hours: date and time of day, on whole hours.
    const QList<AxisTick> hours =
        AxisTicks::timeTicks(at(2024, 3, 5, 9, 10), at(2024, 3, 5, 15, 10), 700.0, metrics, C);
    ASSERT_GE(hours.size(), 3);
    for (const AxisTick& t : hours) {
        EXPECT_EQ(meterTime(t.value).time().minute(), 0);
        EXPECT_TRUE(t.label.endsWith(meterTime(t.value).time().toString("HH:mm")))
            << t.label.toStdString();
    }

    // Three years: months or years, on the first of a month.
    const QList<AxisTick> years =
        AxisTicks::timeTicks(at(2021, 2, 3), at(2024, 2, 3), 700.0, metrics, C);
    ASSERT_GE(years.size(), 2);
    for (const AxisTick& t : years)
        EXPECT_EQ(meterTime(t.value).date().day(), 1);
}
