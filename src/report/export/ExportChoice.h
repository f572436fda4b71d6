#pragma once
// What "Export data" does with the user's choice, apart from the window:
// the checks in their order and the output that writes the file.
#include <QString>

namespace report {

struct ExportChoice {
    // The output's id ("xls", "ods", "txt"); empty when the export stops.
    QString outputId;
    // The lexicon item to show when it stops (-1: none).
    int lexiconItem = -1;
};

// `typeIndex` is the export dialog's type (1 Microsoft Excel, 2 Open Office
// Calc, 3 Text file). No object to report stops first (item 9), whatever
// the type; then Excel's type is refused while no Excel is registered (item
// 0) and Calc's while no Calc is (item 1). The output follows the type, not
// the extension of the name typed.
ExportChoice chooseDataExport(int typeIndex, bool hasObjects, bool isExcelExport,
                              bool isOpenOffExport);

} // namespace report
