// "Export data": which output writes the file, or which message stops it.
#include "ExportChoice.h"

#include <gtest/gtest.h>

TEST(ExportChoice, NoObjectsFirstThenTheMissingProgramThenTheType) {
    const struct {
        int type;
        bool objects, excel, calc;
        const char* output;
        int item;
    } cases[] = {
        // Nothing ticked: "No objects to report", whatever else holds.
        {1, false, false, false, "", 9},
        {2, false, true, true, "", 9},
        {3, false, true, true, "", 9},
        // Excel's type needs Excel registered, Calc's needs Calc; text needs neither.
        {1, true, false, true, "", 0},
        {1, true, true, false, "xls", -1},
        {2, true, true, false, "", 1},
        {2, true, false, true, "ods", -1},
        {3, true, false, false, "txt", -1},
    };
    for (const auto& c : cases) {
        const report::ExportChoice choice =
            report::chooseDataExport(c.type, c.objects, c.excel, c.calc);
        EXPECT_EQ(choice.outputId, c.output) << c.type << c.objects << c.excel << c.calc;
        EXPECT_EQ(choice.lexiconItem, c.item) << c.type << c.objects << c.excel << c.calc;
    }
}
