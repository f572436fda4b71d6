#include "DisplayFormat.h"

#include "ReportError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace report {

namespace {
struct NumberPattern {
    int minInt = 0; // digits always shown before the point
    int minDec = 0; // decimals always shown
    int maxDec = 0; // decimals shown at most
};

bool parseNumberPattern(const QString& pattern, NumberPattern& out) {
    static const QRegularExpression form(QStringLiteral("^([#0]*)(?:\\.([#0]*))?$"));
    const QRegularExpressionMatch m = form.match(pattern);
    if (pattern.isEmpty() || !m.hasMatch())
        return false;
    out.minInt = int(m.captured(1).count(QLatin1Char('0')));
    const QString dec = m.captured(2);
    out.maxDec = int(dec.size());
    // Decimals are shown up to the last '0'; the '#' after it are optional.
    out.minDec = int(dec.lastIndexOf(QLatin1Char('0'))) + 1;
    return true;
}

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
} // namespace

bool isNumberPattern(const QString& pattern) {
    NumberPattern p;
    return parseNumberPattern(pattern, p);
}

QString formatNumber(double value, const QString& pattern) {
    NumberPattern p;
    if (!parseNumberPattern(pattern, p))
        throw ReportError(
            QCoreApplication::translate("report", "Unknown number format \"%1\".").arg(pattern));
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded to maxDec decimals, half away from zero, in the C locale.
    QString digits = QString::number(std::fabs(value), 'f', p.maxDec);
    QString intPart = digits;
    QString decPart;
    if (const qsizetype dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
        intPart = digits.left(dot);
        decPart = digits.mid(dot + 1);
    }
    while (decPart.size() > p.minDec && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    if (intPart == QLatin1String("0") && p.minInt == 0)
        intPart.clear();
    while (intPart.size() < p.minInt)
        intPart.prepend(QLatin1Char('0'));
    const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString text = intPart;
    if (!decPart.isEmpty())
        text += QLatin1Char('.') + decPart;
    if (value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString formatDateTime(const QDateTime& value, const QString& pattern) {
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false; // "m" right after an hour means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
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
        const bool two = run >= 2;
        switch (lc.unicode()) {
        case 'd':
            out += two ? twoDigits(d.day()) : QString::number(d.day());
            afterHour = false;
            break;
        case 'm':
            if (afterHour)
                out += two ? twoDigits(t.minute()) : QString::number(t.minute());
            else
                out += two ? twoDigits(d.month()) : QString::number(d.month());
            afterHour = false;
            break;
        case 'y':
            out += run >= 3 ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                            : twoDigits(d.year() % 100);
            afterHour = false;
            break;
        case 'h':
            out += two ? twoDigits(t.hour()) : QString::number(t.hour());
            afterHour = true;
            break;
        case 'n':
            out += two ? twoDigits(t.minute()) : QString::number(t.minute());
            afterHour = false;
            break;
        case 's':
            out += two ? twoDigits(t.second()) : QString::number(t.second());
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
        return formatDateTime(QDateTime(QDate(2000, 1, 1), value.toTime()),
                              QStringLiteral("hh:nn:ss"));
    default:
        return value.toString();
    }
}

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
    case Kind::DateTime:
        if (value.canConvert<QDateTime>() && value.toDateTime().isValid())
            return formatDateTime(value.toDateTime(), pattern);
        return plainText(value);
    case Kind::None:
        break;
    }
    return plainText(value);
}

} // namespace report
