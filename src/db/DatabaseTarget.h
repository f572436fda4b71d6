#pragma once
// Where one attachment goes: the database file through the embedded engine
// (no host), or a database on a Firebird server (host, port, the path or
// alias the server knows it by, a login). Every attachment the program makes
// (the main window's connection, the import's writer, the tests' second
// connections) is opened from one of these, so a second attachment always
// reaches the same database as the first.
#include <QSqlDatabase>
#include <QString>

struct DatabaseTarget {
    QString host;     // empty: the embedded engine opens `path` itself
    int port = 0;     // 0: the server's default (3050)
    QString path;     // the file (embedded) or the server-side path or alias
    QString user;     // the login; the embedded engine takes the program's own
    QString password; // never written anywhere by this class

    static constexpr int DefaultPort = 3050;

    // The database file through the embedded engine, with the program's login.
    static DatabaseTarget localFile(const QString& filePath);

    bool isServer() const { return !host.isEmpty(); }
    // How a message names the database: the file's path, or
    // "host:port:path" for a server.
    QString displayName() const;
    // Fills in a QIBASE connection (database name, host, port, login).
    void configure(QSqlDatabase& db) const;

    friend bool operator==(const DatabaseTarget&, const DatabaseTarget&) = default;
};
