/*
 * Gives each test its own copy of the built database in a temporary folder and connects to it in
 * one of two ways: as a local file, or through a server named by environment variables. The
 * constructor copies the file and opens it only in Open mode. target() builds the connection
 * details that both the main connection and the second connection use. The second connection is
 * opened lazily under a unique name, and committedInt reads through it to see only committed data.
 * The destructor closes the second connection before the main one.
 */
#include "TempDatabase.h"

#include "EmbeddedEngine.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#ifndef ZQM_BIN_DIR
#error "ZQM_BIN_DIR must name the folder that holds the built ZQMBASE.fb"
#endif

// On a server the template path comes from the environment; otherwise it is the database file in
// the build folder fixed at compile time.
QString TempDatabase::builtFile() {
    if (onServer())
        return qEnvironmentVariable("ZQM_TEST_SERVER_TEMPLATE");
    return QStringLiteral(ZQM_BIN_DIR "/") + QLatin1String(ZqmDatabase::FileName);
}

bool TempDatabase::onServer() {
    return !qEnvironmentVariableIsEmpty("ZQM_TEST_SERVER");
}

DatabaseTarget TempDatabase::target() const {
    if (!onServer())
        return DatabaseTarget::localFile(filePath());
    DatabaseTarget t;
    const QString server = qEnvironmentVariable("ZQM_TEST_SERVER"); // host/port
    // "host/port" is split at the slash. With no port part, toInt gives 0.
    t.host = server.section(u'/', 0, 0);
    t.port = server.section(u'/', 1, 1).toInt();
    t.path = filePath();
    t.user = qEnvironmentVariable("ZQM_TEST_SERVER_USER");
    t.password = qEnvironmentVariable("ZQM_TEST_SERVER_PASSWORD");
    return t;
}

TempDatabase::TempDatabase(Mode mode) {
    if (!dir_.isValid())
        throw std::runtime_error("TempDatabase: cannot create a temporary folder");
    const QString source = builtFile();
    if (!QFile::exists(source))
        throw std::runtime_error(
            ("TempDatabase: the built database is missing: " + source).toStdString());
    // The temporary folder is new, so the destination does not exist yet; QFile::copy would refuse
    // to overwrite an existing file.
    if (!QFile::copy(source, filePath()))
        throw std::runtime_error(("TempDatabase: cannot copy " + source).toStdString());
    // The copy keeps the source's mode; the program needs to write it.
    QFile::setPermissions(filePath(),
                          QFile::permissions(filePath()) | QFile::WriteOwner | QFile::ReadOwner);
    // CopyOnly stops here, leaving the bare file for failure tests.
    if (mode == Open) {
        db_.open(target());
        db_.openTables();
    }
}

TempDatabase::~TempDatabase() {
    // The named second connection is removed first, then the main one is closed.
    closeSecondConnection();
    db_.close();
}

QString TempDatabase::programPath() const {
    return dir_.path() + QLatin1Char('/');
}

QString TempDatabase::filePath() const {
    return programPath() + QLatin1String(ZqmDatabase::FileName);
}

QSqlDatabase TempDatabase::secondConnection() {
    if (secondName_.isEmpty()) {
        // Connection names are process-wide in QSqlDatabase, and the counter makes each fixture's
        // name unique.
        static int counter = 0;
        secondName_ = QStringLiteral("zqm-test-second-%1").arg(++counter);
        prepareEmbeddedEngine(programPath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), secondName_);
        target().configure(db);
        if (!db.open())
            throw std::runtime_error(
                ("TempDatabase: second connection failed: " + db.lastError().text()).toStdString());
    }
    // Passing false returns the open connection without trying to reopen it.
    return QSqlDatabase::database(secondName_, false);
}

void TempDatabase::closeSecondConnection() {
    if (secondName_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(secondName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(secondName_);
    secondName_.clear();
}

int TempDatabase::committedInt(const QString& sql) {
    QSqlQuery query(secondConnection());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw std::runtime_error(("TempDatabase: " + query.lastError().text()).toStdString());
    // An empty result gives 0, and so does NULL, because toInt on a null value returns 0.
    return query.next() ? query.value(0).toInt() : 0;
}
