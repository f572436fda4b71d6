#pragma once
// Times of the data exports of a prepared report (XLS, ODS, text), each
// printed beside the time libxlsxwriter takes to write the same cells to an
// XLSX file, a well-kept C writer of a comparable zip-and-XML format.
#include "PreparedReport.h"

#include <QString>

namespace bench {

// Writes each export `repeats` times into `folder` and prints the median
// time of each, and the ratio of our ODS and XLS to libxlsxwriter's time.
void printExportTimes(const report::PreparedReport& report, const QString& folder, int repeats);

// The shortest time of `repeats` runs of libxlsxwriter writing the data
// cells of `report` to the XLSX file `path`, the file then synced to disk
// as our outputs do before renaming theirs.
double libxlsxwriterBestMs(const report::PreparedReport& report, const QString& path, int repeats);

} // namespace bench
