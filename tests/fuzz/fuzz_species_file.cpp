// The species file GatunkiZQM.txt, as bytes: byte-order marks, line ends,
// row numbers and "#"-separated names of any shape.
#include "FuzzTarget.h"
#include "SpeciesTable.h"

#include <QByteArray>

ZQM_FUZZ_TARGET(species_file) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SpeciesLoadResult loaded = parseGatunki(bytes, QStringLiteral("GatunkiZQM.txt"));
    const SpeciesTable& table = loaded.table;
    FUZZ_CHECK(table.rowCount() >= 5 && table.columnCount() == SpeciesTable::ColumnCount);
    FUZZ_CHECK(loaded.message.isEmpty() ==
               (loaded.refusedLines.isEmpty() && loaded.truncatedLines.isEmpty()));
    for (int line : loaded.refusedLines)
        FUZZ_CHECK(line >= 1 && line <= table.rowCount() - 5);
    // Every lookup the import can make answers, inside the table or not.
    for (int lang = -1; lang <= 7; ++lang)
        for (int index : {-1, 0, 1, table.rowCount() - 2, table.rowCount() - 1, 65535})
            FUZZ_CHECK(table.name(lang, index) == table.cell(index + 1, lang + 1) || lang < 0);
    return 0;
}
