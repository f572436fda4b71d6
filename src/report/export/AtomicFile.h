#pragma once
// Writing an export file whole or not at all.
#include <QByteArray>
#include <QString>

namespace report {

// Writes `bytes` to a temporary file beside `fileName` and renames it over
// the target: a failure leaves no half-written file and the old file, if
// any, as it was. An existing file is replaced without a question. On
// failure returns false with `error` naming the file and the reason.
bool writeFileWhole(const QString& fileName, const QByteArray& bytes, QString* error);

} // namespace report
