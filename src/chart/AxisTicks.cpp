/*
 * Chooses axis tick positions and labels for charts. Value axes step through 1, 2 and 5 times
 * powers of ten, starting from MinValueStep, until each label has its width. Time axes try a table
 * of calendar steps from shortest to longest and take the first whose sample label plus a gap fits
 * one step's pixels. Chart times are milliseconds converted with chartTime and meterTime. Month
 * and year ticks walk the calendar, while shorter steps are fixed multiples of milliseconds.
 */
#include "AxisTicks.h"

#include "ChartData.h"

#include <QDate>
#include <cmath>

namespace AxisTicks {

// Worked values: 12.04 gives 120 tenths and the label "12"; 12.06 gives 121 tenths and "12.1";
// -0.04 rounds to -0 and prints as "0".
QString valueLabel(double value, const QString& unit, const QLocale& locale) {
    double tenths = std::round(value * 10.0);
    if (tenths == 0.0)
        tenths = 0.0; // no "-0"
    const bool whole = std::fmod(tenths, 10.0) == 0.0;
    return locale.toString(tenths / 10.0, 'f', whole ? 0 : 1) + unit;
}

QList<AxisTick> valueTicks(double minimum, double maximum, double pixels, double labelPixels,
                           const QString& unit, const QLocale& locale) {
    QList<AxisTick> ticks;
    const double span = maximum - minimum;
    // The negated comparisons also reject NaN. An empty, inverted or infinite span yields no
    // ticks.
    if (!(span > 0.0) || !(pixels > 0.0) || !std::isfinite(span))
        return ticks;
    // 1, 2, 5, 10, 20, 50, ... : the first that leaves each label its room.
    double step = MinValueStep;
    // The factors cycle 2, 2.5, 2, so a base s grows to 2s, 5s, 10s, 20s and so on. For example,
    // with a base of 1, a span of 100, 200 pixels and 30-pixel labels, the step needs at least 15
    // and stops at 20. The loop is capped at 60 steps.
    for (int i = 0; step / span * pixels < labelPixels && i < 60; ++i)
        step *= (i % 3 == 1) ? 2.5 : 2.0;
    // Ticks begin at the first multiple of the step at or above the minimum. For example, minimum
    // 13 with step 5 gives k = 3, so the first tick is 15.
    for (double k = std::ceil(minimum / step); k * step <= maximum; k += 1.0)
        ticks.append({k * step, valueLabel(k * step, unit, locale)});
    return ticks;
}

namespace {

enum class Unit { Minute, Hour, Day, Week, Month, Year };

struct TimeStep {
    Unit unit;
    int count;
    // Months and years use average lengths. These serve only to judge a step's width in pixels;
    // their tick positions come from the calendar.
    double approxMs() const {
        constexpr double minute = 60'000.0;
        switch (unit) {
        case Unit::Minute:
            return count * minute;
        case Unit::Hour:
            return count * 60 * minute;
        case Unit::Day:
            return count * ChartAxes::MsPerDay;
        case Unit::Week:
            return count * 7 * ChartAxes::MsPerDay;
        case Unit::Month:
            return count * 30.44 * ChartAxes::MsPerDay;
        case Unit::Year:
            return count * 365.25 * ChartAxes::MsPerDay;
        }
        return 0.0;
    }
};

// The steps are in ascending length, so timeTicks takes the shortest step whose labels fit.
constexpr TimeStep kSteps[] = {
    {Unit::Minute, 1},  {Unit::Minute, 2},  {Unit::Minute, 5}, {Unit::Minute, 10},
    {Unit::Minute, 15}, {Unit::Minute, 30}, {Unit::Hour, 1},   {Unit::Hour, 2},
    {Unit::Hour, 3},    {Unit::Hour, 6},    {Unit::Hour, 12},  {Unit::Day, 1},
    {Unit::Day, 2},     {Unit::Week, 1},    {Unit::Week, 2},   {Unit::Month, 1},
    {Unit::Month, 2},   {Unit::Month, 3},   {Unit::Month, 6},  {Unit::Year, 1},
    {Unit::Year, 2},    {Unit::Year, 5},    {Unit::Year, 10},  {Unit::Year, 20},
    {Unit::Year, 50},   {Unit::Year, 100},
};

QString shortDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

// A label's text; time-of-day steps write the date above the time.
QString timeLabel(const QDateTime& when, Unit unit, const QLocale& locale) {
    switch (unit) {
    case Unit::Minute:
    case Unit::Hour:
        return shortDate(when.date(), locale) + QStringLiteral("<br>") +
               when.time().toString(QStringLiteral("HH:mm"));
    case Unit::Day:
    case Unit::Week:
        return shortDate(when.date(), locale);
    case Unit::Month:
        return locale.toString(when.date(), QStringLiteral("MMM yyyy"));
    case Unit::Year:
        return QString::number(when.date().year());
    }
    return {};
}

// The widest line of a label.
double labelWidth(const QString& label, const QFontMetricsF& metrics) {
    double widest = 0.0;
    for (const QString& line : label.split(QStringLiteral("<br>")))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The tick times of `step` from `minimum` to `maximum`.
QList<double> tickTimes(double minimum, double maximum, TimeStep step) {
    QList<double> times;
    // The start is aligned to a multiple of the step. For example, with 3-month steps, May has
    // month index year*12+4, which aligns to year*12+3, so the walk starts on 1 April. The year
    // formula wraps negative remainders. Dates before the minimum are skipped, and the guard
    // bounds the walk.
    if (step.unit == Unit::Month || step.unit == Unit::Year) {
        const QDate first = meterTime(minimum).date();
        QDate d;
        if (step.unit == Unit::Month) {
            const int monthIndex = first.year() * 12 + first.month() - 1;
            const int aligned = monthIndex - monthIndex % step.count;
            d = QDate(aligned / 12, aligned % 12 + 1, 1);
        } else {
            const int y = first.year() - ((first.year() % step.count) + step.count) % step.count;
            d = QDate(y, 1, 1);
        }
        for (int guard = 0; guard < 10000 && d.isValid(); ++guard) {
            const double t = chartTime(QDateTime(d, QTime(0, 0)));
            if (t > maximum)
                break;
            if (t >= minimum)
                times.append(t);
            d = step.unit == Unit::Month ? d.addMonths(step.count) : d.addYears(step.count);
        }
        return times;
    }
    const double stepMs = step.approxMs();
    // Weeks begin on Monday; 1970-01-05 was one.
    const double origin = step.unit == Unit::Week ? 4.0 * ChartAxes::MsPerDay : 0.0;
    for (double k = std::ceil((minimum - origin) / stepMs); origin + k * stepMs <= maximum;
         k += 1.0)
        times.append(origin + k * stepMs);
    return times;
}

} // namespace

QList<AxisTick> timeTicks(double minimum, double maximum, double pixels,
                          const QFontMetricsF& metrics, const QLocale& locale) {
    QList<AxisTick> ticks;
    const double span = maximum - minimum;
    if (!(span > 0.0) || !(pixels > 0.0) || !std::isfinite(span))
        return ticks;
    // Two "M" widths of space are kept between neighbouring labels.
    const double gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    for (const TimeStep& step : kSteps) {
        const double stepPixels = step.approxMs() / span * pixels;
        // A sample label of this step: the widest a date or time gets.
        const QDateTime sample(QDate(2028, 12, 28), QTime(23, 58));
        if (stepPixels < labelWidth(timeLabel(sample, step.unit, locale), metrics) + gap)
            continue;
        for (double t : tickTimes(minimum, maximum, step))
            ticks.append({t, timeLabel(meterTime(t), step.unit, locale)});
        return ticks;
    }
    return ticks; // a span of centuries on a few pixels: no label fits
}

} // namespace AxisTicks
