/*
 * Formats report values for display. A number pattern is parsed into a count of required integer
 * digits and a range of decimals, then applied to a fixed-point rendering made by std::to_chars,
 * so the point never follows the locale. A date pattern is walked in runs of one letter.
 * DisplayFormat::apply chooses between these and plainText by the value's type, and falls back to
 * plainText when the type does not suit the format.
 */
#include "DisplayFormat.h"

#include "ReportError.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstring>

namespace report {

namespace {
struct NumberPattern {
    // Only a '0' before the point counts here; a '#' adds nothing, because the integer digits are
    // printed anyway.
    int minInt = 0; // digits always shown before the point
    int minDec = 0; // decimals always shown
    int maxDec = 0; // decimals shown at most
};

// Only '#', '0' and a single '.' are accepted, and any other character, including a second point,
// gives false. For example, "#0.0#" gives minInt 1, minDec 1 and maxDec 2.
bool parseNumberPattern(const QString& pattern, NumberPattern& out) {
    // [#0]* ( '.' [#0]* )?
    if (pattern.isEmpty())
        return false;
    NumberPattern p;
    bool afterPoint = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!afterPoint) {
                p.minInt += c == QLatin1Char('0');
            } else {
                ++p.maxDec;
                // A '0' after a '#' makes that '#' required as well: "0.#0" gives minDec 2.
                if (c == QLatin1Char('0'))
                    p.minDec = p.maxDec; // decimals are shown up to the last '0'
            }
        } else {
            return false;
        }
    }
    out = p;
    return true;
}

// Appends `v` with at least `width` digits.
void appendNumber(QString& out, int v, int width) {
    // Digits are collected from the lowest one up and emitted reversed, after the sign and the
    // zero padding. The padding counts digits only, so 7 at width 2 gives "07" and -5 gives "-05".
    char digits[12];
    int n = 0;
    unsigned u = unsigned(v < 0 ? -v : v);
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u && n < 11);
    if (v < 0)
        out += QLatin1Char('-');
    for (int i = n; i < width; ++i)
        out += QLatin1Char('0');
    while (n > 0)
        out += QLatin1Char(digits[--n]);
}
} // namespace

bool isNumberPattern(const QString& pattern) {
    NumberPattern p;
    return parseNumberPattern(pattern, p);
}

QString formatNumber(double value, const QString& pattern) {
    NumberPattern p;
    // With at most 30 decimals, the 400-character buffer holds even the largest double's 309
    // integer digits, the point and the decimals.
    if (!parseNumberPattern(pattern, p) || p.maxDec > 30)
        throw ReportError(
            QCoreApplication::translate("report", "Unknown number format \"%1\".").arg(pattern));
    // NaN and the infinities ignore the pattern and are shown as QString::number prints them.
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded to maxDec decimals, with a point whatever the locale: the C
    // library's printf would follow the system's numbers (a comma in Polish
    // or German), which the application takes over at start-up.
    char buffer[400];
    // The absolute value is printed here, and the sign is added later only when the rounded text
    // is not all zeros.
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, p.maxDec);
    if (written.ec != std::errc())
        return QString::number(value);
    const int length = int(written.ptr - buffer);
    const char* dot = std::strchr(buffer, '.');
    const int intLength = dot ? int(dot - buffer) : length;
    int decLength = dot ? length - intLength - 1 : 0;
    // dot points at the point, so dot[decLength] is the last kept decimal. For example, 2.5 with
    // "0.0#" renders "2.50", decLength falls from 2 to 1, and the result is "2.5".
    while (decLength > p.minDec && dot[decLength] == '0')
        --decLength;
    // zero is true when rounding left only zeros, so -0.004 with "0.0" shows "0.0" without a
    // minus.
    bool zero = true;
    for (int i = 0; i < length; ++i)
        zero = zero && (buffer[i] == '0' || buffer[i] == '.');
    QString text;
    text.reserve(intLength + decLength + 4);
    if (value < 0 && !zero)
        text += QLatin1Char('-');
    // A lone integer "0" is left out when the pattern has no '0' before the point: 0.5 with "#.0"
    // gives ".5", and 0 with "#" gives an empty text.
    const bool bareZero = intLength == 1 && buffer[0] == '0';
    if (!(bareZero && p.minInt == 0)) {
        // The integer part is padded on the left to minInt digits: 5 with "000" gives "005".
        for (int i = intLength; i < p.minInt; ++i)
            text += QLatin1Char('0');
        text += QLatin1String(buffer, intLength);
    }
    if (decLength > 0) {
        text += QLatin1Char('.');
        text += QLatin1String(dot + 1, decLength);
    }
    return text;
}

// The pattern is read in runs of one letter, case-insensitively, and the run's length chooses the
// width: one letter gives plain digits, two or more give two digits. For years, three or more
// letters give four digits and fewer letters give the last two.
QString formatDateTime(const QDateTime& value, const QString& pattern) {
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    out.reserve(pattern.size() + 4);
    bool afterHour = false; // "m" right after an hour means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        // A quote without a closing mate copies the rest of the pattern.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) { // quoted text, copied
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == lc)
            ++run;
        const int width = run >= 2 ? 2 : 1;
        switch (lc.unicode()) {
        case 'd':
            appendNumber(out, d.day(), width);
            afterHour = false;
            break;
        case 'm':
            // In "hh:mm" the ':' leaves afterHour set, so mm means minutes; in "dd.mm" it means
            // the month.
            appendNumber(out, afterHour ? t.minute() : d.month(), width);
            afterHour = false;
            break;
        case 'y':
            if (run >= 3)
                appendNumber(out, d.year(), 4);
            else
                appendNumber(out, d.year() % 100, 2);
            afterHour = false;
            break;
        case 'h':
            appendNumber(out, t.hour(), width);
            afterHour = true;
            break;
        case 'n':
            appendNumber(out, t.minute(), width);
            afterHour = false;
            break;
        case 's':
            appendNumber(out, t.second(), width);
            afterHour = false;
            break;
        default:
            out += pattern.mid(i, run); // separators keep "afterHour" as it is
            break;
        }
        i += run;
    }
    return out;
}

// Null and invalid values give empty text. Doubles and floats get seven significant digits, and
// dates and times use fixed day.month.year and 24-hour patterns, so the result does not depend on
// the locale.
QString plainText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Measured values are stored in single precision: seven digits show
        // them as they were written.
        return QString::number(value.toDouble(), 'g', 7);
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime(), QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    case QMetaType::QDate:
        return formatDateTime(value.toDate().startOfDay(), QStringLiteral("dd.mm.yyyy"));
    case QMetaType::QTime:
        // A bare time is put on a valid date only because formatDateTime takes a QDateTime; this
        // pattern reads nothing but the time.
        return formatDateTime(QDateTime(QDate(2000, 1, 1), value.toTime()),
                              QStringLiteral("hh:nn:ss"));
    default:
        return value.toString();
    }
}

// A Number format takes any value that converts to double, except strings and date-times, which
// are shown plainly, so "3.14159" stays as written. A DateTime format formats only QDateTime or
// QDate values that give a valid date-time. A bad number pattern throws through formatNumber.
QString DisplayFormat::apply(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (kind) {
    case Kind::Number: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        const int type = value.metaType().id();
        if (!ok || type == QMetaType::QString || type == QMetaType::QDateTime)
            return plainText(value);
        return formatNumber(d, pattern);
    }
    case Kind::DateTime: {
        const int type = value.metaType().id();
        if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
            const QDateTime dt = value.toDateTime();
            if (dt.isValid())
                return formatDateTime(dt, pattern);
        }
        return plainText(value);
    }
    case Kind::None:
        break;
    }
    return plainText(value);
}

} // namespace report
