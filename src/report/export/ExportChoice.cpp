/*
 * Maps the export dialog's type to an output id, or else to the lexicon item that explains why the
 * export stops.
 */
#include "ExportChoice.h"

namespace report {

ExportChoice chooseDataExport(int typeIndex, bool hasObjects, bool isExcelExport,
                              bool isOpenOffExport) {
    constexpr int kNotExcel = 0;
    constexpr int kNotCalc = 1;
    constexpr int kNoObjects = 9;
    if (!hasObjects)
        return {QString(), kNoObjects};
    switch (typeIndex) {
    case 1:
        return isExcelExport ? ExportChoice{QStringLiteral("xls")}
                             : ExportChoice{QString(), kNotExcel};
    case 2:
        return isOpenOffExport ? ExportChoice{QStringLiteral("ods")}
                               : ExportChoice{QString(), kNotCalc};
    case 3:
        return {QStringLiteral("txt")};
    }
    // Any other type index gives an empty id and no lexicon item (-1).
    return {};
}

} // namespace report
