/*
 * Holds the user's choice of database, either the local file or a Firebird server, and moves it
 * between the settings file's section and memory. problem and passwordProblem check the entries
 * before any connection is tried. target turns the choice into the DatabaseTarget to open, and
 * passwordKey names the login in the password store.
 */
#include "DatabaseLocation.h"

#include "IniFile.h"
#include "ZqmDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

const QString DatabaseLocation::kSection = QStringLiteral("DatabaseLocation");

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("DatabaseLocation", text);
}
} // namespace

void DatabaseLocation::load(const IniFile& ini) {
    *this = DatabaseLocation();
    // onServer is true only when Where reads exactly "server"; a missing entry, "local" or
    // anything else means this computer.
    onServer = ini.value(kSection, QStringLiteral("Where")) == QLatin1String("server");
    host = ini.value(kSection, QStringLiteral("Host")).trimmed();
    bool ok = false;
    // The default port stays unless the entry is a whole number from 1 to 65535, so "0", "70000"
    // and "abc" all keep DefaultPort.
    const int p = ini.value(kSection, QStringLiteral("Port")).toInt(&ok);
    if (ok && p > 0 && p < 65536)
        port = p;
    path = ini.value(kSection, QStringLiteral("Database")).trimmed();
    user = ini.value(kSection, QStringLiteral("User")).trimmed();
}

void DatabaseLocation::store(IniFile& ini) const {
    ini.setValue(kSection, QStringLiteral("Where"),
                 onServer ? QStringLiteral("server") : QStringLiteral("local"));
    ini.setValue(kSection, QStringLiteral("Host"), host);
    ini.setValue(kSection, QStringLiteral("Port"), QString::number(port));
    ini.setValue(kSection, QStringLiteral("Database"), path);
    ini.setValue(kSection, QStringLiteral("User"), user);
}

QString DatabaseLocation::problem() const {
    if (!onServer)
        return QString();
    // A host name or address: no blanks, and none of the separators of a
    // Firebird connection string ("host/port:path").
    static const QRegularExpression hostPattern(QStringLiteral("^[^\\s/:\\\\]+$"));
    // A bracketed IPv6 address such as "[::1]" is accepted here; without the brackets its colons
    // would fail hostPattern.
    static const QRegularExpression ipv6Pattern(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
    if (host.trimmed().isEmpty())
        return tr("Enter the name or address of the Firebird server.");
    if (!hostPattern.match(host).hasMatch() && !ipv6Pattern.match(host).hasMatch())
        return tr("The server name \"%1\" is not a host name or address.").arg(host);
    if (port < 1 || port > 65535)
        return tr("The port must be a number from 1 to 65535 (Firebird's own is 3050).");
    if (path.trimmed().isEmpty())
        return tr("Enter the database's path on the server, or its alias there.");
    if (user.trimmed().isEmpty())
        return tr("Enter the user name of the server login.");
    return QString();
}

QString DatabaseLocation::passwordProblem(const QString& password) {
    if (password.isEmpty())
        return tr("Enter the password of the server login.");
    // The default password is refused even when the server would accept it, and DatabaseChoice
    // asks again instead of connecting.
    if (ZqmDatabase::isDefaultPassword(password))
        return tr("This is Firebird's documented default password, which everybody knows; the "
                  "program does not use it. Give the login a password of its own.");
    return QString();
}

DatabaseTarget DatabaseLocation::target(const QString& programPath, const QString& password) const {
    if (!onServer) {
        QString folder = programPath;
        // A separator is added only when the folder lacks one: "C:/Prog" becomes "C:/Prog/" +
        // FileName. An empty programPath gives the bare file name.
        if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
            folder += u'/';
        return DatabaseTarget::localFile(folder + QLatin1String(ZqmDatabase::FileName));
    }
    DatabaseTarget t;
    t.host = host.trimmed();
    t.port = port;
    t.path = path.trimmed();
    t.user = user.trimmed();
    t.password = password;
    return t;
}

QString DatabaseLocation::passwordKey() const {
    // For user "zqm", host "srv", port 3050 and path "/data/z.fdb" this gives
    // "zqm@srv:3050:/data/z.fdb", so a change to any of the four entries gives a different stored
    // password.
    return QStringLiteral("%1@%2:%3:%4")
        .arg(user.trimmed(), host.trimmed())
        .arg(port)
        .arg(path.trimmed());
}

QString DatabaseLocation::description() const {
    if (!onServer)
        return tr("Database: on this computer");
    return tr("Database: %1 on the Firebird server %2:%3, user %4")
        .arg(path, host)
        .arg(port)
        .arg(user);
}
