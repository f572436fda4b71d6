#pragma once
// The report's moisture and density rules: the cell text of a result row
// decorated from its FLAGI bits (64 "---", 2 " avg", 8 "<", 16 ">", 1 " .").
// Bit 1 rebuilds the text from the plain value, dropping what the other
// bits did; the density cell never takes "<" or ">".
#include "PreparedReport.h"

#include <QString>

namespace report {

QString moistureCellText(const QString& text, int flagi);
QString densityCellText(const QString& text, int flagi);

// The two rules as before-print hooks reading FLAGI of `dataset`'s current
// record (the design's Memo7OnBeforePrint and Memo16OnBeforePrint).
BeforePrintHook moistureRule(const QString& dataset = QStringLiteral("frxDBWyniki"));
BeforePrintHook densityRule(const QString& dataset = QStringLiteral("frxDBWyniki"));

} // namespace report
