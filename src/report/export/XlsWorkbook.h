#pragma once
// Excel 97-2003 workbooks (BIFF8), written by our own code: every cell is a
// text cell holding the report's text as printed (numbers stay text, as the
// report shows them with their units and markers).
#include "DataSheet.h"

#include <QByteArray>

namespace report {

// Limits of the format; the writer keeps within them.
inline constexpr int kXlsMaxRows = 65536;
inline constexpr int kXlsMaxColumns = 256;
inline constexpr int kXlsMaxCellChars = 32767;

// The BIFF8 workbook stream: the globals (fonts, cell formats, sheet list and
// the shared string table, continued over CONTINUE records where it outgrows
// one record) followed by one worksheet per sheet. Cells beyond the format's
// limits are cut off: rows past 65536, columns past 256, text past 32767
// characters. At least one sheet is written.
QByteArray xlsWorkbookStream(const std::vector<DataSheet>& sheets);

// The .xls file: the workbook stream inside a compound document.
QByteArray xlsFile(const std::vector<DataSheet>& sheets);

// Splits rows into sheets of at most 65536 rows: the first named `name`, the
// next "name (2)", "name (3)" and so on. Always at least one sheet.
std::vector<DataSheet> xlsSheets(const QString& name, std::vector<DataRow> rows);

} // namespace report
