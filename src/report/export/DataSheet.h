#pragma once
// The data of a prepared report as the spreadsheet and text exports see it:
// only the data bands (master and detail), one row per band, the cells being
// the band's text items from left to right, exactly as the report prints them.
#include "PreparedReport.h"

#include <QString>

#include <functional>
#include <vector>

namespace report {

using DataRow = std::vector<QString>;

// How the report paints a cell: the fill behind it (an invalid colour when
// there is none) and the lines around it. Only the ODS sheets keep it.
struct CellLook {
    QColor fill;
    Frame frame;
};
using DataRowLook = std::vector<CellLook>;

struct DataSheet {
    QString name;
    std::vector<DataRow> rows;
    // Parallel to `rows`, cell for cell; empty when the look is not known
    // (every cell plain).
    std::vector<DataRowLook> looks{};
};

// The cells of one data band: its text items ordered by left edge (items
// sharing a left edge by their top). Pictures, gradients and frames are not
// data. An empty vector when the band holds no text. With `look`, each
// cell's look too: its text item's own background, else the colour of the
// fill or gradient drawn beneath the item's centre (a gradient as the mean
// of its two colours, as a cell has one colour), and the item's frame.
DataRow dataRow(const PreparedBand& band, DataRowLook* look = nullptr);

// Every data row of the page, top to bottom. Bands whose cells are all empty
// are left out (the exports write no empty lines).
std::vector<DataRow> dataRows(const PreparedPage& page);

// Every data row of the report, page after page.
std::vector<DataRow> dataRows(const PreparedReport& report);

// One sheet per page that holds data, named by `sheetName(pageNumber)`
// (page numbers count from 1), with the cells' looks. A report without any
// data row still gives one empty sheet, named after page 1, so the workbook
// is never without a sheet.
std::vector<DataSheet> dataSheetsPerPage(const PreparedReport& report,
                                         const std::function<QString(int)>& sheetName);

// The sheets' names as a spreadsheet accepts them: 1 to 31 characters, none
// of : \ / ? * [ ], not beginning or ending with an apostrophe, and no two
// alike (letter case ignored); a clash gets " (2)", " (3)", ... appended.
std::vector<QString> uniqueSheetNames(const std::vector<DataSheet>& sheets);

// The longest line of a cell's text, in characters (for column widths).
int longestLine(const QString& text);

} // namespace report
