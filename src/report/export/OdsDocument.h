#pragma once
// OpenDocument spreadsheets (.ods), packed with libzip: the "mimetype" entry
// first and stored uncompressed (how programs recognise the package), then
// the manifest, content.xml with one table per sheet, styles.xml and
// meta.xml. Every cell is a text cell holding the report's text as printed;
// blanks, tabs and line breaks inside a cell are kept. Where a sheet carries
// its cells' looks, each cell gets the fill and frame lines the report
// paints, as an automatic cell style.
#include "DataSheet.h"

#include <QByteArray>
#include <QString>

namespace report {

// The package's bytes; an empty array with `error` set when libzip fails.
QByteArray odsFile(const std::vector<DataSheet>& sheets, QString* error = nullptr);

// The content.xml part alone (the tests read it).
QByteArray odsContentXml(const std::vector<DataSheet>& sheets);

} // namespace report
