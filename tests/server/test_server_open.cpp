// Opening a database on a Firebird server: every way it can fail says so
// plainly, names the server, and leaves nothing open and nothing written.
#include "TempDatabase.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty database on the server with isql-fb. The user and password are passed through
// ISC_USER and ISC_PASSWORD in its environment, not on the command line. Closing the write channel
// ends isql's input after the single create statement. The result is true only if isql finishes
// within 30 seconds with exit code 0.
bool createEmptyDatabase(const DatabaseTarget& t) {
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ISC_USER", t.user);
    env.insert("ISC_PASSWORD", t.password);
    isql.setProcessEnvironment(env);
    isql.start("isql-fb", {"-q", "-b"});
    // The connection string has the form host/port:path.
    isql.write(QStringLiteral("create database '%1/%2:%3';\n")
                   .arg(t.host)
                   .arg(t.port)
                   .arg(t.path)
                   .toUtf8());
    isql.closeWriteChannel();
    return isql.waitForFinished(30000) && isql.exitCode() == 0;
}

} // namespace

TEST(ServerOpen, FailuresNameTheServerAndTheReason) {
    if (!TempDatabase::onServer())
        GTEST_SKIP() << "needs a Firebird server (scripts/test-server.sh)";
    TempDatabase tdb(TempDatabase::CopyOnly);
    // Each case starts from a copy of this working target and spoils one field, so the reason seen
    // comes from that field alone.
    const DatabaseTarget good = tdb.target();
    QTemporaryDir dir;

    struct Case {
        const char* name;
        std::function<void(DatabaseTarget&)> spoil;
        DbError::Reason reason;
        const char* says;
    };
    // Port 1 stands for a port where no server listens.
    const Case cases[] = {
        {"no server at the port", [](DatabaseTarget& t) { t.port = 1; },
         DbError::Reason::Unreachable, "no Firebird server answers"},
        {"wrong password", [](DatabaseTarget& t) { t.password += "x"; },
         DbError::Reason::LoginRefused, "refused the user name and password"},
        {"unknown user", [](DatabaseTarget& t) { t.user = "NOBODY_HERE"; },
         DbError::Reason::LoginRefused, "refused the user name and password"},
        // Refused before anything is sent: even a port where nothing
        // listens gives this reason, not "unreachable".
        {"documented default password",
         [](DatabaseTarget& t) {
             t.port = 1;
             t.password = "masterkey";
         },
         DbError::Reason::UnsafeLogin, "documented default password"},
        {"no database at the path",
         [&](DatabaseTarget& t) { t.path = dir.filePath("nothing-here.fdb"); },
         DbError::Reason::Missing, "no database at that path"},
        {"a database without the program's tables",
         [&](DatabaseTarget& t) {
             // The database is created inside the spoil, so it exists with no tables when open()
             // reaches it.
             t.path = dir.filePath("empty.fdb");
             ASSERT_TRUE(createEmptyDatabase(t));
         },
         DbError::Reason::NotOurDatabase, "not the program's measurement database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so spoils from earlier cases don't add up.
        DatabaseTarget t = good;
        c.spoil(t);
        ZqmDatabase db;
        try {
            db.open(t);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run after an unexpected
            // open.
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.reason(), c.reason) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.says)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1:%1:").arg(t.port)))
                << e.message().toStdString();
        }
        // Whatever the failure, the ZqmDatabase must not be left connected.
        EXPECT_FALSE(db.isConnected());
    }

    // The database without our tables was left as it was.
    DatabaseTarget empty = good;
    empty.path = dir.filePath("empty.fdb");
    {
        // Reopens the empty database through Qt's InterBase driver directly, bypassing
        // ZqmDatabase, to check that the failed open created no tables.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QIBASE", "server-open-raw");
        empty.configure(raw);
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        // Counts user relations, those whose system flag is 0 or null; any table created by the
        // failed open would make this nonzero.
        ASSERT_TRUE(q.exec("select count(*) from RDB$RELATIONS where "
                           "coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
    // Called after the block closes, so no QSqlDatabase or QSqlQuery still holds the named
    // connection.
    QSqlDatabase::removeDatabase("server-open-raw");

    // And the good target opens, through the network.
    ZqmDatabase db;
    ASSERT_NO_THROW(db.open(good));
    QSqlQuery q(db.database());
    // NETWORK_PROTOCOL is "TCPv4" only for an attachment made over TCP/IPv4, which shows that
    // open() went through the server and not a local attachment.
    ASSERT_TRUE(q.exec("select rdb$get_context('SYSTEM', 'NETWORK_PROTOCOL') from rdb$database"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "TCPv4");
}
