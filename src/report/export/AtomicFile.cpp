#include "AtomicFile.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace report {

bool writeFileWhole(const QString& fileName, const QByteArray& bytes, QString* error) {
    QSaveFile file(fileName);
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), reason);
        file.cancelWriting();
        return false;
    };
    // Unbuffered, so a short write (disk full, size limit) shows in the
    // count: Qt's buffered flush reports a partly written buffer as written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += qsizetype(n);
    }
    if (written != bytes.size() || file.size() != bytes.size()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QString::fromLocal8Bit(std::strerror(errno));
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace report
