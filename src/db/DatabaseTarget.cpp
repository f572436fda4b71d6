/*
 * Builds attachment targets and applies them to connections. localFile gives an embedded target
 * with the program's own login. displayName formats a target for messages, and configure copies it
 * into a QIBASE connection. In both of those, a port of zero or below means DefaultPort.
 */
#include "DatabaseTarget.h"

#include "ZqmDatabase.h"

#include <QDir>

DatabaseTarget DatabaseTarget::localFile(const QString& filePath) {
    DatabaseTarget t;
    t.path = filePath;
    t.user = QLatin1String(ZqmDatabase::UserName);
    t.password = QLatin1String(ZqmDatabase::Password);
    return t;
}

QString DatabaseTarget::displayName() const {
    if (!isServer())
        return QDir::toNativeSeparators(path);
    // For example, host "srv", port 0 and path "zqm" give "srv:3050:zqm".
    return QStringLiteral("%1:%2:%3").arg(host).arg(port > 0 ? port : DefaultPort).arg(path);
}

void DatabaseTarget::configure(QSqlDatabase& db) const {
    if (isServer()) {
        // QIBASE builds "host/port:path" from these.
        db.setHostName(host);
        db.setPort(port > 0 ? port : DefaultPort);
        db.setDatabaseName(path);
    } else {
        // An embedded target sets no host, so the engine opens the file directly.
        db.setDatabaseName(QDir::toNativeSeparators(path));
    }
    db.setUserName(user);
    db.setPassword(password);
}
