#pragma once
// A measurement-list reply turned into the rows the database stores, as the
// import does it: each whole 16-byte record decoded, its species name looked
// up in the language of the moment. Records whose date or time does not exist
// are left out, uncounted.
#include "Procedures.h"
#include "SpeciesLookup.h"

#include <QByteArray>
#include <QList>
#include <functional>

// `languageIndex` is asked for each record (nullptr: 0); `speciesName` may be
// empty (every name empty).
QList<MeasurementRow> measurementRows(const QByteArray& reply, const SpeciesNameLookup& speciesName,
                                      const std::function<int()>& languageIndex);
