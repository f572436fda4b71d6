/*
 * Turns a failed attachment into a DbError that carries a translated message. classify and
 * classifyServer choose a Reason from the engine's text, its SQL code and, for local files, the
 * file itself. reasonText and serverReasonText give that reason in plain words. makeOpenError and
 * makeServerOpenError assemble "Cannot open …: reason", followed by an optional Details block. The
 * describe functions chain classification and message building, while the make functions also
 * serve reasons the program finds itself.
 */
#include "OpenFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Case-insensitive substring test, so "permission denied" and "Permission denied" both match.
bool has(const QString& text, const char* needle) {
    return text.contains(QLatin1String(needle), Qt::CaseInsensitive);
}

// The tests run in order and the first match wins. For example, "I/O error during "open" …
// Permission denied" on an existing file matches none of the lock, in-use or read-only tests, so
// it becomes Unreadable.
DbError::Reason classify(const QString& filePath, const QString& engine, const QString& code) {
    using R = DbError::Reason;
    const QFileInfo file(filePath);
    // A missing file decides the reason before any engine text is looked at.
    if (!file.exists())
        return R::Missing;
    // The lock messages first: they are I/O errors like the file ones.
    if (has(engine, "lock files' directory") || has(engine, "lock file") ||
        has(engine, "directive access failed"))
        return R::LockDir;
    // The "lock" operation phrase matches the in-use message, which is an I/O error like the file
    // ones and must be caught before them.
    if (has(engine, "already opened with engine instance") || has(engine, "\"lock\" operation"))
        return R::InUse;
    // Either the -551 code or the engine's wording alone is enough.
    if (code == QLatin1String("-551") || has(engine, "no permission for read-write"))
        return R::ReadOnly;
    // A file this process cannot read counts as Unreadable even when the engine's text says
    // nothing of permissions.
    if (has(engine, "Permission denied") || !file.isReadable())
        return R::Unreadable;
    // A zero-length file counts as Damaged whatever the engine reports.
    if (has(engine, "less than expected") || has(engine, "corrupt") || file.size() == 0)
        return R::Damaged;
    if (has(engine, "on-disk structure"))
        return R::WrongVersion;
    // Tested after the damage and version checks, so a file that matches those keeps the more
    // specific reason.
    if (code == QLatin1String("-922") || has(engine, "not a valid database"))
        return R::NotADatabase;
    // Reached only when nothing about the file itself matched; what is left is taken as the engine
    // or its plugin failing to load.
    if (has(engine, "unavailable database") || has(engine, "network request") ||
        has(engine, "plugin") || has(engine, "provider"))
        return R::EngineMissing;
    return R::Other;
}

// Declared here because serverReasonText, defined first, falls back to it.
QString reasonText(DbError::Reason reason);

// No file is inspected here, since the path lives on the server. Reachability and login are tested
// first, because the database itself was never reached when they fail.
DbError::Reason classifyServer(const QString& engine, const QString& code) {
    using R = DbError::Reason;
    if (has(engine, "network request") || has(engine, "connection refused") ||
        has(engine, "connection lost") || has(engine, "failed to establish"))
        return R::Unreachable;
    if (has(engine, "user name and password") || has(engine, "login"))
        return R::LoginRefused;
    // Missing is decided from the engine's text alone, unlike the local classifier.
    if (has(engine, "No such file") || has(engine, "not found") || has(engine, "cannot find"))
        return R::Missing;
    if (has(engine, "Permission denied"))
        return R::Unreadable;
    if (code == QLatin1String("-551") || has(engine, "no permission for read-write"))
        return R::ReadOnly;
    if (has(engine, "less than expected") || has(engine, "corrupt"))
        return R::Damaged;
    if (has(engine, "on-disk structure"))
        return R::WrongVersion;
    if (code == QLatin1String("-922") || has(engine, "not a valid database"))
        return R::NotADatabase;
    return R::Other;
}

// Gives server wording only where it differs. Every other reason, for example Damaged or InUse,
// falls through to reasonText's file wording.
QString serverReasonText(DbError::Reason reason) {
    using R = DbError::Reason;
    switch (reason) {
    case R::Unreachable:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "no Firebird server answers at that address. Check the server's name and port, "
            "that the server is running, and that no firewall stands between.");
    case R::LoginRefused:
        return QCoreApplication::translate(
            "ZqmDatabase", "the server refused the user name and password. Check both, or ask the "
                           "server's administrator for a login.");
    case R::UnsafeLogin:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the password is Firebird's documented default password, which everybody knows. "
            "Give the server's administrator user a password of its own, or use another "
            "user.");
    case R::Missing:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the server has no database at that path or alias. Check the path, or put the "
            "program's tables on the server first (see the README).");
    // Both reasons get one text, because the remedy lies in the permissions on the server in
    // either case.
    case R::Unreadable:
    case R::ReadOnly:
        return QCoreApplication::translate(
            "ZqmDatabase", "the server cannot read and write the database file. Check the file's "
                           "permissions on the server.");
    case R::NotOurDatabase:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the database on the server is not the program's measurement database. Put the "
            "program's tables on it first (see the README).");
    default:
        break;
    }
    return reasonText(reason);
}

// The switch names every Reason and has no default. Reasons that break out of it share the generic
// refusal text.
QString reasonText(DbError::Reason reason) {
    using R = DbError::Reason;
    switch (reason) {
    case R::Missing:
        return QCoreApplication::translate(
            "ZqmDatabase", "the file does not exist. The database file ZQMBASE.fb belongs in the "
                           "program's folder; reinstall the program or put the file back.");
    case R::Unreadable:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the program is not allowed to read the file. Check the file's permissions.");
    case R::ReadOnly:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the file is read-only, and the program needs to write to it. Make the file "
            "writable for your user (and check that its folder is not on a read-only "
            "medium).");
    case R::NotADatabase:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the file is not a database (it is not a Firebird database file). Restore the "
            "file from a backup or reinstall the program.");
    case R::Damaged:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the file is damaged: it is shorter than a database file must be. Restore the "
            "file from a backup or reinstall the program.");
    case R::WrongVersion:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the file was written by another version of the Firebird database engine and "
            "cannot be opened by this one.");
    case R::InUse:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the database is in use by another copy of the program. Close the other copy "
            "(only one copy can work with the database at a time) and start the program "
            "again.");
    case R::LockDir:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the database engine cannot use its folder for lock files. Check the folder "
            "named in the details, or name another one in the environment variable "
            "FIREBIRD_LOCK.");
    case R::EngineMissing:
        return QCoreApplication::translate(
            "ZqmDatabase",
            "the embedded Firebird database engine is not installed or cannot be loaded.");
    case R::NotOurDatabase:
        return QCoreApplication::translate(
            "ZqmDatabase", "the file is a database, but not the program's measurement database.");
    // These include the server-only reasons, which reach this point only through
    // serverReasonText's fallback.
    case R::Other:
    case R::Statement:
    case R::Conflict:
    case R::Unreachable:
    case R::LoginRefused:
    case R::UnsafeLogin:
        break;
    }
    return QCoreApplication::translate("ZqmDatabase", "the database engine refused to open it.");
}

} // namespace

// Message form: "Cannot open the database file "<native path>": <reason>".
DbError makeOpenError(DbError::Reason reason, const QString& filePath, const QString& detail) {
    QString message =
        QCoreApplication::translate("ZqmDatabase", "Cannot open the database file \"%1\": %2")
            .arg(QDir::toNativeSeparators(filePath), reasonText(reason));
    // Whitespace-only details add nothing; otherwise the trimmed detail follows after a blank
    // line.
    if (!detail.trimmed().isEmpty())
        message += QLatin1String("\n\n") +
                   QCoreApplication::translate("ZqmDatabase", "Details: %1").arg(detail.trimmed());
    return DbError(reason, message);
}

DbError describeOpenFailure(const QString& filePath, const QString& engineText,
                            const QString& sqlCode) {
    // The engine's text becomes the detail, so the user also sees the engine's own words.
    return makeOpenError(classify(filePath, engineText, sqlCode), filePath, engineText);
}

// `name` is used as given and is not converted to native separators, since it is host:port:path
// rather than a local file.
DbError makeServerOpenError(DbError::Reason reason, const QString& name, const QString& detail) {
    QString message =
        QCoreApplication::translate("ZqmDatabase",
                                    "Cannot open the database \"%1\" on the Firebird server: %2")
            .arg(name, serverReasonText(reason));
    if (!detail.trimmed().isEmpty())
        message += QLatin1String("\n\n") +
                   QCoreApplication::translate("ZqmDatabase", "Details: %1").arg(detail.trimmed());
    return DbError(reason, message);
}

DbError describeServerOpenFailure(const QString& name, const QString& engineText,
                                  const QString& sqlCode) {
    // Built the same way as the local message, from the server classifier and its texts.
    return makeServerOpenError(classifyServer(engineText, sqlCode), name, engineText);
}
