#include "WriteConflict.h"

#include <QThread>
#include <algorithm>

namespace WriteConflict {

bool isConflict(const QSqlError& error) {
    if (error.type() == QSqlError::NoError)
        return false;
    // The driver gives the SQLCODE as the native code; -913 covers deadlock
    // and update conflict, -901 also many unrelated failures, so the engine's
    // texts (always English) decide for the others.
    if (error.nativeErrorCode() == QLatin1String("-913"))
        return true;
    // -803: a unique key another transaction has just stored (see isConflict).
    if (error.nativeErrorCode() == QLatin1String("-803"))
        return true;
    const QString text = error.databaseText();
    for (const char* mark :
         {"update conflicts with concurrent update", "deadlock",
          "lock conflict on no wait transaction", "lock time-out on wait",
          "attempt to store duplicate value", "violation of PRIMARY or UNIQUE KEY"})
        if (text.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    return false;
}

void pauseAfter(int attempt) {
    const int shift = std::clamp(attempt - 1, 0, 6);
    QThread::msleep(std::min(25UL << shift, 400UL));
}

} // namespace WriteConflict
