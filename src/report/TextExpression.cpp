/*
 * Splits a design text into literal pieces and bracketed references in one left-to-right scan.
 * parseText gathers literal characters and, at each '[', finds the closing ']' and hands the
 * inside to parseReference. parseReference recognises the date, time and page variables
 * case-insensitively, or a Dataset.FIELD reference. An unmatched bracket or an unknown reference
 * fails the whole text and reports the offending part.
 */
#include "TextExpression.h"

#include <QRegularExpression>

namespace report {

namespace {
// The text is trimmed first, and "Page#" means the same as "Page". A field has one dot between
// identifiers, with the field either quoted or bare, and the field is upper-cased while the
// dataset keeps its case. For example, ` frxDBObiekty."nazwa" ` gives dataset frxDBObiekty and
// field NAZWA; spaces around the dot fail.
std::optional<TextPiece> parseReference(const QString& inner) {
    const QString ref = inner.trimmed();
    TextPiece piece;
    static const struct {
        const char* name;
        TextPiece::Kind kind;
    } variables[] = {{"Date", TextPiece::Kind::Date},
                     {"Time", TextPiece::Kind::Time},
                     {"Page", TextPiece::Kind::Page},
                     {"Page#", TextPiece::Kind::Page},
                     {"TotalPages", TextPiece::Kind::TotalPages},
                     {"TotalPages#", TextPiece::Kind::TotalPages}};
    for (const auto& v : variables)
        if (ref.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0) {
            piece.kind = v.kind;
            return piece;
        }
    static const QRegularExpression field(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\.(?:\"([A-Za-z_][A-Za-z0-9_]*)\"|([A-Za-z_]["
                       "A-Za-z0-9_]*))$"));
    const QRegularExpressionMatch m = field.match(ref);
    if (!m.hasMatch())
        return std::nullopt;
    piece.kind = TextPiece::Kind::Field;
    piece.dataset = m.captured(1);
    piece.field = (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toUpper();
    return piece;
}
} // namespace

std::optional<std::vector<TextPiece>> parseText(const QString& text, QString* error) {
    std::vector<TextPiece> pieces;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            pieces.push_back({TextPiece::Kind::Literal, literal, {}, {}});
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A ']' outside a reference is an error; for example, "a]b" reports "a]".
        if (c == QLatin1Char(']')) {
            if (error)
                *error = text.mid(0, i + 1);
            return std::nullopt;
        }
        if (c != QLatin1Char('[')) {
            literal += c;
            continue;
        }
        // A second '[' before the closing bracket fails; for example, "[a[b]" reports "[a[b]".
        const qsizetype end = text.indexOf(QLatin1Char(']'), i + 1);
        const qsizetype nested = text.indexOf(QLatin1Char('['), i + 1);
        if (end < 0 || (nested >= 0 && nested < end)) {
            if (error)
                *error = text.mid(i);
            return std::nullopt;
        }
        // "[]" gives an empty inner text, which parseReference rejects, so the error is "[]".
        const QString inner = text.mid(i + 1, end - i - 1);
        const std::optional<TextPiece> piece = parseReference(inner);
        if (!piece) {
            if (error)
                *error = QLatin1Char('[') + inner + QLatin1Char(']');
            return std::nullopt;
        }
        flush();
        pieces.push_back(*piece);
        // The loop's ++i then steps past the ']'.
        i = end;
    }
    // An empty text gives an empty vector, not nullopt.
    flush();
    return pieces;
}

} // namespace report
