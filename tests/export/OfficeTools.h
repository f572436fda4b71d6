#pragma once
// Reading our exports back with programs no one here wrote: LibreOffice
// (headless, converting every sheet to CSV) and xlrd.
#include "DataSheet.h"

#include <QString>

#include <vector>

namespace office {

struct ReadBack {
    bool ok = false;
    QString log; // what the program printed, for failure messages
    std::vector<report::DataSheet> sheets;
};

// Every sheet of each file, converted by one LibreOffice run with a profile
// of its own (so tests running side by side do not share one). Rows lose
// their trailing empty cells.
std::vector<ReadBack> libreOfficeSheets(const QStringList& files);

// `file` converted by LibreOffice to the format `extension` names ("fods":
// a flat OpenDocument spreadsheet, one XML file); empty when it failed, with
// LibreOffice's output in `log`.
QByteArray libreOfficeConvert(const QString& file, const QString& extension, QString* log);

// Every sheet of an .xls file as xlrd reads it (formatting records parsed
// too); `log` holds xlrd's warnings, empty when it had none.
ReadBack xlrdSheets(const QString& file);

// RFC 4180 fields: comma-separated, double-quoted where needed.
std::vector<report::DataRow> parseCsv(const QString& text);

} // namespace office
