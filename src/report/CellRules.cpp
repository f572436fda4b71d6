/*
 * Applies the moisture and density cell rules. One decorate function maps a cell text and its
 * FLAGI bits to the shown text. The public texts and the before-print hooks differ only in whether
 * the "<" and ">" marks are allowed.
 */
#include "CellRules.h"

namespace report {

namespace {
constexpr int Dot = 1;
constexpr int Average = 2;
constexpr int Below = 8;
constexpr int Above = 16;
constexpr int Invalid = 64;

QString decorate(const QString& text, int flagi, bool withBounds) {
    const QString v = text.trimmed();
    QString out = text;
    // The first marks exclude each other in this order: Invalid, then Average, then the bounds.
    // For example, flagi 10 (Average and Below) on " 5.2" gives "5.2 avg", while the bounds keep
    // the untrimmed text.
    if (flagi & Invalid)
        out = QStringLiteral("---");
    else if (flagi & Average)
        out = v + QStringLiteral(" avg");
    else if (withBounds && (flagi & Below))
        out = QLatin1Char('<') + out;
    else if (withBounds && (flagi & Above))
        out = QLatin1Char('>') + out;
    // The dot rebuilds the text from the plain value, whatever came before.
    if (flagi & Dot)
        out = v + QStringLiteral(" .");
    return out;
}

BeforePrintHook rule(QString dataset, bool withBounds) {
    // The hook captures the dataset name by value and reads FLAGI again each time it runs.
    return [dataset = std::move(dataset), withBounds](PreparedItem& item, const FieldValue& field) {
        const int flagi = field(dataset, QStringLiteral("FLAGI")).toInt();
        item.text = decorate(item.text, flagi, withBounds);
    };
}
} // namespace

QString moistureCellText(const QString& text, int flagi) {
    return decorate(text, flagi, true);
}

QString densityCellText(const QString& text, int flagi) {
    return decorate(text, flagi, false);
}

BeforePrintHook moistureRule(const QString& dataset) {
    return rule(dataset, true);
}

BeforePrintHook densityRule(const QString& dataset) {
    return rule(dataset, false);
}

} // namespace report
