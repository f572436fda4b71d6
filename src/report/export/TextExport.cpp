/*
 * Builds the semicolon-separated text export. textCell escapes one cell, textLines joins a row's
 * cells with ";" and ends each row with CR LF, and textFile encodes the joined text in the given
 * code page, or in UTF-8 with a byte-order mark when encode returns nothing.
 */
#include "TextExport.h"

#include <algorithm>

namespace report {

QString textCell(const QString& cell) {
    const bool plain = std::none_of(cell.begin(), cell.end(), [](QChar c) {
        return c.unicode() < 32 || c == u';' || c == u'"';
    });
    if (plain)
        return cell;
    QString clean;
    clean.reserve(cell.size());
    for (QChar c : cell) {
        if (c.unicode() >= 32)
            clean.append(c);
    }
    // A second check on the stripped text is needed because the first scan may have failed only on
    // control characters; for example a cell holding a, tab, b is written bare as ab, while a"b
    // becomes "a""b".
    if (!clean.contains(u';') && !clean.contains(u'"'))
        return clean;
    clean.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + clean + u'"';
}

QString textLines(const std::vector<DataRow>& rows) {
    QString out;
    for (const DataRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out.append(u';');
            out.append(textCell(row[i]));
        }
        out.append(QStringLiteral("\r\n"));
    }
    return out;
}

TextFile textFile(const std::vector<DataRow>& rows, const CodePage& codePage) {
    const QString text = textLines(rows);
    if (std::optional<QByteArray> bytes = codePage.encode(text))
        return {std::move(*bytes), false};
    return {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true};
}

} // namespace report
