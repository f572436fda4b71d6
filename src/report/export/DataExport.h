#pragma once
// The data exports of a prepared report: XLS, ODS and semicolon-separated
// text, each reading only the data bands. The outputs that write them to
// files are in DataOutputs.h.
#include "CodePage.h"
#include "PreparedReport.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace report {

// The kinds, numbered as the type indexes of the export file dialog.
enum class DataExportKind {
    Xls = 1,  // one worksheet holding every page's rows (continued on further sheets past 65536)
    Ods = 2,  // one sheet per page
    Text = 3, // every page's rows, one line each
};

struct DataExportOptions {
    QString xlsSheetName = QStringLiteral("Data");
    std::function<QString(int page)> odsSheetName = [](int page) {
        return QStringLiteral("Page %1").arg(page);
    };
    CodePage textCodePage = CodePage::system();
};

// The file's bytes; empty with `error` set on failure.
QByteArray dataExportBytes(const PreparedReport& report, DataExportKind kind,
                           const DataExportOptions& options, QString* error = nullptr);

} // namespace report
