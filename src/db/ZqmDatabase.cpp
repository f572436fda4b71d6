/*
 * Opens the program's Firebird database, either a local file through the embedded engine or a
 * server target, on a freshly named QIBASE connection. It then checks that the expected tables,
 * views and procedures exist before the connection counts as usable. openTables reads the first
 * configuration row and the device row whose IDDEV equals DeviceId into cached records, trimming
 * padded CHAR texts. The language accessors and storeConfigLang work on that cache. close drops
 * the cache, commits anything pending and removes the connection; open calls it first and the
 * destructor calls it last, so one object holds at most one connection.
 */
#include "ZqmDatabase.h"

#include "EmbeddedEngine.h"
#include "OpenFailure.h"
#include "SqlTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

constexpr char Driver[] = "QIBASE";

// Over a UTF8 connection QIBASE hands a CHAR(n) value over padded to 4n
// characters; the program has always seen fixed-length texts trimmed, so we
// trim them in the rows we hand out.
void trimFixedTexts(QSqlRecord& record) {
    // Masking bit 0 matches both 452 and the nullable 453. For a CHAR(10) field holding "AB", the
    // regular expression strips only the trailing spaces, so leading spaces stay.
    constexpr int SqlText = 452; // SQL_TEXT of the Firebird API; +1 when nullable
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        if ((field.typeID() & ~1) == SqlText && !field.isNull())
            record.setValue(
                i, field.value().toString().remove(QRegularExpression(QStringLiteral(" +$"))));
    }
}

// The counter only grows, so each open gets a name not used before in the run ("zqm-db-1", then
// "zqm-db-2"), and it never collides with a connection Qt still registers.
QString nextConnectionName() {
    static int counter = 0;
    return QStringLiteral("zqm-db-%1").arg(++counter);
}

} // namespace

ZqmDatabase::ZqmDatabase() = default;

ZqmDatabase::~ZqmDatabase() {
    close();
}

// A separator is added only to a non-empty path that lacks one: "C:\prog" becomes "C:\prog/" plus
// FileName. An empty path leaves the bare FileName.
void ZqmDatabase::connect(const QString& programPath) {
    QString folder = programPath;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    open(DatabaseTarget::localFile(folder + QLatin1String(FileName)));
}

// A server target is described by its display name, a file target by its path.
DbError ZqmDatabase::openError(DbError::Reason reason, const QString& detail) const {
    return target_.isServer() ? makeServerOpenError(reason, target_.displayName(), detail)
                              : makeOpenError(reason, target_.path, detail);
}

void ZqmDatabase::open(const DatabaseTarget& target) {
    // Closing first means a failed open leaves nothing connected. target_ is set before any check
    // so that openError describes the new target.
    close();
    target_ = target;

    if (!QSqlDatabase::isDriverAvailable(QLatin1String(Driver)))
        throw openError(
            DbError::Reason::EngineMissing,
            QCoreApplication::translate("ZqmDatabase",
                                        "Qt's Firebird driver (QIBASE plugin) is not available."));
    if (target_.isServer()) {
        // A server login with the default password is refused before any connection is tried.
        if (isDefaultPassword(target_.password))
            throw openError(DbError::Reason::UnsafeLogin, QString());
    } else {
        // Missing: said before the engine is asked, which would only add an
        // I/O error about the same thing.
        if (!QFileInfo(target_.path).isFile())
            throw openError(DbError::Reason::Missing, QString());
        prepareEmbeddedEngine(QFileInfo(target_.path).absolutePath() + u'/');
    }

    const QString name = nextConnectionName();
    {
        // The handle lives in an inner scope and is reset on failure, because removeDatabase must
        // run only after every QSqlDatabase copy of the connection is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(Driver), name);
        target_.configure(db);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            if (target_.isServer())
                throw describeServerOpenFailure(target_.displayName(), error.databaseText(),
                                                error.nativeErrorCode());
            throw describeOpenFailure(target_.path, error.databaseText(), error.nativeErrorCode());
        }
    }
    // The name is recorded only after a successful open, so database() stays invalid until then.
    // checkSchema needs it set, and a schema failure closes and rethrows.
    connectionName_ = name;
    try {
        checkSchema();
    } catch (...) {
        close();
        throw;
    }
}

bool ZqmDatabase::isDefaultPassword(const QString& password) {
    // Firebird's documented SYSDBA password; the legacy login compares only
    // its first eight characters.
    const QString p = password.trimmed().toLower();
    // The password is trimmed and lowercased first, so " MasterKey " and "masterke" are both
    // refused.
    return p == QLatin1String("masterkey") || p == QLatin1String("masterke");
}

// A Firebird file without the program's tables opens fine; say so at once
// rather than with an unknown-table error at the first query.
void ZqmDatabase::checkSchema() {
    // Names are compared exactly against the trimmed, non-system relation and procedure names.
    // Procedures are checked too, although the message speaks of tables or views.
    const QStringList expected = {QStringLiteral("KONFIGURACJA"),
                                  QStringLiteral("VRZDEVICES"),
                                  QStringLiteral("OBIEKTY"),
                                  QStringLiteral("GATUNKI"),
                                  QStringLiteral("WYNIKI"),
                                  QStringLiteral("V_OBIEKTY"),
                                  QStringLiteral("P_UPDATEOBIEKT_TEMP"),
                                  QStringLiteral("P_UPDATEGATUNEK"),
                                  QStringLiteral("P_WYNIKI_UI"),
                                  QStringLiteral("P_SELECT_WYNIKI"),
                                  QStringLiteral("P_SELECTDATES"),
                                  QStringLiteral("P_SELECT_OBJECTS")};
    QStringList present;
    {
        // The scoped query releases its cursor before the comparison and before any throw.
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                       "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                       "union all "
                                       "select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES "
                                       "where coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
            throw openError(DbError::Reason::Other, query.lastError().text());
        while (query.next())
            present << query.value(0).toString();
    }
    QStringList missing;
    for (const QString& table : expected)
        if (!present.contains(table))
            missing << table;
    if (!missing.isEmpty())
        throw openError(DbError::Reason::NotOurDatabase,
                        QCoreApplication::translate("ZqmDatabase", "Missing tables or views: %1.")
                            .arg(missing.join(QStringLiteral(", "))));
}

bool ZqmDatabase::isConnected() const {
    return !connectionName_.isEmpty() && database().isOpen();
}

void ZqmDatabase::close() {
    // The cached rows and the open flag are reset even when there is no connection to close.
    tablesOpen_ = false;
    config_ = QSqlRecord();
    device_ = QSqlRecord();
    if (connectionName_.isEmpty())
        return;
    {
        // The handle must be gone before removeDatabase, hence the inner scope.
        QSqlDatabase db = database();
        if (db.isOpen()) {
            // Nothing is left open by the data layer itself; a transaction
            // someone else started on the connection is committed, not lost.
            db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
}

QSqlDatabase ZqmDatabase::database() const {
    if (connectionName_.isEmpty())
        return QSqlDatabase();
    // Passing false means asking for the handle never reopens a closed connection.
    return QSqlDatabase::database(connectionName_, false);
}

void ZqmDatabase::openTables() {
    // The flag is cleared first so that any throw below leaves it false. config_ and device_ are
    // replaced only after both reads and both checks succeed.
    tablesOpen_ = false;
    if (!isConnected())
        throw DbError(DbError::Reason::Statement,
                      QCoreApplication::translate("ZqmDatabase", "The database is not connected."));
    auto readError = [this](const QString& table, const QSqlError& error) {
        return DbError(
            DbError::Reason::Statement,
            QCoreApplication::translate("ZqmDatabase",
                                        "The database file \"%1\" reported an error reading %2: %3")
                .arg(target_.displayName(), table, error.text()));
    };

    QSqlRecord config, device;
    {
        // Read and let go at once: a cursor left open would keep a
        // transaction open for the whole run.
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.exec(QLatin1String(SqlTexts::ConfigurationTable)))
            throw readError(QStringLiteral("KONFIGURACJA"), query.lastError());
        // Only the first row, the lowest IDD, becomes the configuration.
        if (query.next())
            config = query.record();
    }
    {
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.exec(QLatin1String(SqlTexts::DevicesTable)))
            throw readError(QStringLiteral("VRZDEVICES"), query.lastError());
        // The scan stops at the first row whose IDDEV equals DeviceId; other devices are ignored.
        while (query.next()) {
            if (query.value(QStringLiteral("IDDEV")).toInt() == DeviceId) {
                device = query.record();
                break;
            }
        }
    }
    if (config.isEmpty())
        throw openError(DbError::Reason::NotOurDatabase,
                        QCoreApplication::translate(
                            "ZqmDatabase", "The configuration table KONFIGURACJA has no row."));
    if (device.isEmpty())
        throw openError(DbError::Reason::NotOurDatabase,
                        QCoreApplication::translate(
                            "ZqmDatabase", "The devices table VRZDEVICES has no row with IDDEV %1.")
                            .arg(DeviceId));
    trimFixedTexts(config);
    trimFixedTexts(device);
    config_ = config;
    device_ = device;
    tablesOpen_ = true;
}

int ZqmDatabase::currentDeviceId() const {
    // A NULL value reads as 0, through outputInt.
    return Procedures::outputInt(device_.value(QStringLiteral("IDDEV")));
}

int ZqmDatabase::configLang() const {
    return Procedures::outputInt(config_.value(QStringLiteral("LANG")));
}

void ZqmDatabase::storeConfigLang(int pos) {
    // Requires a successful openTables, since the key IDD comes from the cached configuration row.
    if (!tablesOpen_)
        throw DbError(
            DbError::Reason::Statement,
            QCoreApplication::translate(
                "ZqmDatabase", "The configuration table is not open (storing the language)."));
    const int idd = config_.value(QStringLiteral("IDD")).toInt();
    // The database is written before the cache, so if storeLanguage throws, the cached LANG keeps
    // its old value.
    procedures().storeLanguage(idd, pos);
    config_.setValue(QStringLiteral("LANG"), pos);
}
