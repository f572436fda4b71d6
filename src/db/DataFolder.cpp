/*
 * Picks the folder that holds the measurement database. For a per-user folder it also copies in
 * the delivered empty database. programFolderHoldsData decides writability by actually creating a
 * file, and its answer becomes databaseFolder's flag. Every failure becomes a DbError through
 * fail, whose message names the target folder and a reason.
 */
#include "DataFolder.h"

#include "DbError.h"
#include "ZqmDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
// Returns the path made absolute and ending in '/', so a file name can be appended directly;
// "data" with working folder /home/u gives "/home/u/data/".
QString withSeparator(const QString& folder) {
    QString f = QDir(folder).absolutePath();
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// Never returns, so the code after each call to it runs only when the step before succeeded.
[[noreturn]] void fail(const QString& target, const QString& reason) {
    throw DbError(DbError::Reason::Other,
                  QCoreApplication::translate(
                      "ZqmDatabase",
                      "The program's folder cannot be written, so the measurement database is "
                      "kept in %1, but it cannot be set up there: %2")
                      .arg(QDir::toNativeSeparators(target), reason));
}
} // namespace

bool programFolderHoldsData(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
#ifdef Q_OS_UNIX
    const QString canonical = info.canonicalFilePath();
    // The canonical path also catches a symlink into /usr; the prefix includes the slash so that
    // "/usrlocal" does not match.
    if (canonical == QLatin1String("/usr") || canonical.startsWith(QLatin1String("/usr/")))
        return false;
#endif
    // Asking the file system is the only answer that covers permissions,
    // access lists and read-only mounts alike.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zqmm-write-test-XXXXXX")));
    // The probe is removed when it goes out of scope (QTemporaryFile removes its file by default),
    // so the test leaves nothing behind.
    return probe.open();
}

QString databaseFolder(const QString& programPath, bool programFolderWritable,
                       const QString& userDataFolder) {
    if (programFolderWritable)
        return withSeparator(programPath);

    const QString folder = withSeparator(userDataFolder);
    const QString fileName = QString::fromLatin1(ZqmDatabase::FileName);
    const QString target = folder + fileName;
    // An empty user folder is refused outright, because withSeparator would otherwise turn it into
    // the working folder.
    if (userDataFolder.isEmpty() || !QDir().mkpath(folder))
        fail(folder, QCoreApplication::translate("ZqmDatabase", "the folder cannot be created."));
    if (QFileInfo::exists(target))
        return folder; // the user's data: never replaced

    const QString source = withSeparator(programPath) + fileName;
    if (!QFileInfo::exists(source))
        fail(folder,
             QCoreApplication::translate("ZqmDatabase", "the empty database %1 delivered with the "
                                                        "program is missing.")
                 .arg(QDir::toNativeSeparators(source)));
    // A .part file left by an interrupted earlier start is removed first, because QFile::copy does
    // not overwrite an existing file.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile in(source);
    // If the copy fails, the reason is read from `in` before the partial file is removed, and then
    // fail is called.
    if (!in.copy(part)) {
        const QString reason = in.errorString();
        QFile::remove(part);
        fail(folder,
             QCoreApplication::translate("ZqmDatabase", "%1 could not be copied there (%2).")
                 .arg(QDir::toNativeSeparators(source), reason));
    }
    // The delivered file may be read-only for everyone; the copy is the
    // user's, to read and write.
    QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::ReadOwner |
                                    QFileDevice::WriteOwner);
    QFile copy(part);
    // QFile::rename does not replace an existing file, so if another process created the target in
    // the meantime, the rename fails and the check below finds that file.
    if (!copy.rename(target)) {
        QFile::remove(part);
        if (QFileInfo::exists(target))
            return folder; // another copy of the program made it first
        const QString reason = copy.errorString();
        fail(folder,
             QCoreApplication::translate("ZqmDatabase", "%1 could not be copied there (%2).")
                 .arg(QDir::toNativeSeparators(source), reason));
    }
    return folder;
}
