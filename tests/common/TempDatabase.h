#pragma once
// Test fixture: a fresh copy of the built ZQMBASE.fb in a temporary folder,
// opened the way the program opens it (connect + openTables). Every test
// that touches the database uses its own copy, so tests run in any order and
// in parallel.
//
//   TempDatabase tdb;                       // copied, connected, tables open
//   tdb.procedures().updateObiektTemp(20, 1, "Kowalski");
//   QSqlQuery q(tdb.sql());
//
//   TempDatabase raw(TempDatabase::CopyOnly); // for failure tests: just the file
//
// On a Firebird server: when ZQM_TEST_SERVER names one ("host/port"), the
// copy is made of the database the server-schema script put there
// (ZQM_TEST_SERVER_TEMPLATE, a file the server can reach under the same path)
// and every connection of the fixture goes through the server with the login
// ZQM_TEST_SERVER_USER / ZQM_TEST_SERVER_PASSWORD. The same tests then run
// against the server (scripts/test-server.sh).
#include "ZqmDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

class TempDatabase {
public:
    enum Mode { Open, CopyOnly };

    // Copies ZQM_BIN_DIR/ZQMBASE.fb; throws std::runtime_error when the
    // built file is missing or cannot be copied, DbError when it cannot be
    // opened.
    explicit TempDatabase(Mode mode = Open);
    ~TempDatabase();

    // The folder holding the copy, with a trailing separator (a ProgramPath).
    QString programPath() const;
    QString filePath() const;
    // The built database file the copies are made from.
    static QString builtFile();

    // Whether the fixture works through a Firebird server (ZQM_TEST_SERVER).
    static bool onServer();
    // Where the fixture's connections go: the copy, embedded or on the server.
    DatabaseTarget target() const;

    ZqmDatabase& db() { return db_; }
    QSqlDatabase sql() const { return db_.database(); }
    Procedures procedures() const { return db_.procedures(); }

    // A second, independent connection to the same file in this process
    // (another attachment of the same engine): what it sees is committed.
    // Closed with the fixture or by closeSecondConnection.
    QSqlDatabase secondConnection();
    void closeSecondConnection();

    // A single integer from a query on the second connection (0 for NULL or
    // no row); for checking what has been committed.
    int committedInt(const QString& sql);

private:
    QTemporaryDir dir_;
    ZqmDatabase db_;
    QString secondName_;
};
