/*
 * Turns a measurement-list reply into database rows: the reply is read in whole records of
 * MeasurementRecord::Size bytes, each one decoded and its fields copied onto a MeasurementRow.
 */
#include "ReplyDecoding.h"

#include "MeterRecords.h"

QList<MeasurementRow> measurementRows(const QByteArray& reply, const SpeciesNameLookup& speciesName,
                                      const std::function<int()>& languageIndex) {
    QList<MeasurementRow> rows;
    const int count = measurementRecordCount(reply);
    rows.reserve(count);
    for (int k = 0; k < count; ++k) {
        const auto record =
            MeasurementRecord::decode(reply.constData() + k * MeasurementRecord::Size);
        // A record the decoder rejects is dropped, so the list can be shorter than count.
        if (!record)
            continue;
        const int language = languageIndex ? languageIndex() : 0;
        MeasurementRow row;
        // The stored species id is one above the record's index, while the name lookup takes the
        // index itself.
        row.idGatunku = record->speciesIndex + 1;
        row.nazwaGat = speciesName ? speciesName(language, record->speciesIndex) : QString();
        row.dataCzas = record->when;
        row.dane1 = float(record->moisture);
        row.dane2 = float(record->temperature);
        row.dane3 = int(record->number);
        row.dane5 = float(record->density);
        row.flagi = record->flags;
        rows.append(row);
    }
    return rows;
}
