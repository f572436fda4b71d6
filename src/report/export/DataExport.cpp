/*
 * Turns a prepared report into the bytes of one data export, chosen by kind. The XLS and text
 * paths take every data row of the report as one flat list; the ODS path takes one sheet per page
 * that holds data.
 */
#include "DataExport.h"

#include "DataSheet.h"
#include "OdsDocument.h"
#include "TextExport.h"
#include "XlsWorkbook.h"

namespace report {

QByteArray dataExportBytes(const PreparedReport& report, DataExportKind kind,
                           const DataExportOptions& options, QString* error) {
    switch (kind) {
    case DataExportKind::Xls:
        return xlsFile(xlsSheets(options.xlsSheetName, dataRows(report)));
    case DataExportKind::Ods:
        return odsFile(dataSheetsPerPage(report, options.odsSheetName), error);
    case DataExportKind::Text:
        return textFile(dataRows(report), options.textCodePage).bytes;
    }
    return {};
}

} // namespace report
