#pragma once
// Display formats of report texts, written the way report designs write them:
//   numbers  "#.0"  one decimal, no leading zero (0.5 -> ".5", -0.5 -> "-.5");
//            "0.0"  one decimal with the leading zero; "#", "0.00", ... alike.
//            The separator is always ".", whatever the locale.
//   dates    "dd.mm.yyyy    hh:mm": d dd m mm yy yyyy for the date, h hh for
//            hours, n nn (or m mm right after an hour) for minutes, s ss for
//            seconds; any other character is copied.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace report {

struct DisplayFormat {
    enum class Kind { None, Number, DateTime };
    Kind kind = Kind::None;
    QString pattern;

    // The value as the format shows it. Values of another type than the
    // format's (a text under a number format, a null) are shown plainly.
    QString apply(const QVariant& value) const;
};

// Throws ReportError (without a file name) on a pattern it cannot show.
QString formatNumber(double value, const QString& pattern);
QString formatDateTime(const QDateTime& value, const QString& pattern);
// True when `pattern` is a number pattern formatNumber understands.
bool isNumberPattern(const QString& pattern);

// A value without a display format.
QString plainText(const QVariant& value);

} // namespace report
