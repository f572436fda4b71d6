// The object list ("L") and a measurement list ("M") as they come from the
// meter, through the import's own decoding: the completeness test, the object
// records with their names and "M" commands, the measurement rows with their
// species names.
#include "FuzzTarget.h"
#include "MeterLink.h"
#include "MeterRecords.h"
#include "ReplyDecoding.h"
#include "SpeciesTable.h"

#include <QByteArray>

namespace {
const SpeciesTable& species() {
    static const SpeciesTable table = [] {
        SpeciesTable t(8);
        for (int row = 1; row < 8; ++row)
            for (int lang = 1; lang <= 7; ++lang)
                t.setCell(row, lang, QStringLiteral("species %1/%2").arg(row).arg(lang));
        return t;
    }();
    return table;
}
} // namespace

ZQM_FUZZ_TARGET(meter_lists) {
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool complete = isCompleteDataReply(reply);
    FUZZ_CHECK(complete == (size > 0 && data[size - 1] == '*'));

    const QList<ObjectRecord> objects = objectRecords(reply);
    FUZZ_CHECK(objects.size() == qsizetype(size / ObjectRecord::Size));
    for (const ObjectRecord& object : objects) {
        FUZZ_CHECK(object.name.size() <= 20 && !object.name.contains('\0'));
        const QString name = meterBytesToText(object.name);
        FUZZ_CHECK(name.size() == object.name.size());
        const QByteArray command = measurementListCommand(object.number);
        FUZZ_CHECK(command.startsWith('M') && command.endsWith('\r'));
        FUZZ_CHECK(command.size() == (object.number == 13 ? 2 : 3));
    }

    int language = 0;
    const QList<MeasurementRow> rows = measurementRows(
        reply, [](int lang, int index) { return species().name(lang, index); },
        [&language] { return language++ % 9 - 1; });
    FUZZ_CHECK(rows.size() <= measurementRecordCount(reply));
    FUZZ_CHECK(measurementRecordCount(reply) == int(size / MeasurementRecord::Size));
    for (const MeasurementRow& row : rows) {
        FUZZ_CHECK(row.dataCzas.isValid());
        FUZZ_CHECK(row.idGatunku >= 1 && row.idGatunku <= 65536);
        FUZZ_CHECK(row.dane3 >= 0 && row.dane3 < (1 << 24));
        FUZZ_CHECK(row.dane1 >= 0 && row.dane5 >= 0);
    }
    return 0;
}
