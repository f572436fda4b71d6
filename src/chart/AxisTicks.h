#pragma once
// Where the chart's axes carry labels and what the labels say.
//
// Value axes: labels at whole multiples of a step of at least 1.0 (1, 2, 5,
// 10, 20, 50, ...), the smallest step whose labels do not crowd each other;
// each value is written with at most one decimal and its unit right after it
// ("14%", "14.5%", "78kg/hl").
//
// Time axis: labels at round times (whole minutes, hours, days, weeks, months
// or years), the step again the smallest that leaves room for the labels; the
// text shows what the step needs (time of day, date, month).
#include <QFontMetricsF>
#include <QList>
#include <QLocale>
#include <QString>

struct AxisTick {
    double value = 0.0;
    QString label;
    bool operator==(const AxisTick&) const = default;
};

namespace AxisTicks {

inline constexpr double MinValueStep = 1.0;

// `value` with at most one decimal (a trailing zero dropped) and `unit`.
QString valueLabel(double value, const QString& unit, const QLocale& locale);

// Labels of a value axis from `minimum` to `maximum` drawn over `pixels`,
// each label needing `labelPixels` of room.
QList<AxisTick> valueTicks(double minimum, double maximum, double pixels, double labelPixels,
                           const QString& unit, const QLocale& locale);

// Labels of the time axis (milliseconds, see ChartData.h) drawn over `pixels`
// wide, measured with `metrics`.
QList<AxisTick> timeTicks(double minimum, double maximum, double pixels,
                          const QFontMetricsF& metrics, const QLocale& locale);

} // namespace AxisTicks
