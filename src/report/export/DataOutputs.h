#pragma once
// The data exports as report outputs ("xls", "ods", "txt"): what the
// preview's export button offers beside the PDF, and what "Export data"
// writes through.
#include "ReportOutput.h"

namespace report {

// Adds the three outputs to `registry`.
void addDataOutputs(OutputRegistry& registry);

} // namespace report
