/*
 * Opens the database on a ZqmDatabase at a DatabaseLocation: the file beside the program directly,
 * or the server after checking its entries and finding a password from the caller, the
 * PasswordStore or the askPassword prompt. Refused logins are retried up to PasswordTries times,
 * and a working password that did not come from the store is saved to it. Every other way out goes
 * through useLocal, which offers the local file or throws DbError.
 */
#include "DatabaseChoice.h"

#include "PasswordStore.h"
#include "ZqmDatabase.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("DatabaseChoice", text);
}
} // namespace

DatabaseLocation DatabaseChoice::open(ZqmDatabase& db, const DatabaseLocation& location,
                                      const QString& programPath,
                                      std::optional<QString> password) const {
    db.close();
    if (!location.onServer) {
        db.open(location.target(programPath, QString()));
        return location;
    }
    if (const QString problem = location.problem(); !problem.isEmpty())
        return useLocal(db, location, programPath, problem);

    const QString key = location.passwordKey();
    bool stored = false; // the password came from the store
    // The store is read only when the caller passed no password; stored then records where the
    // password came from, so that a refused login removes it from the store and a working one is
    // not written back.
    if (!password && passwords) {
        QString error;
        password = passwords->read(key, &error);
        stored = password.has_value();
    }
    QString why;
    for (int tried = 0; tried < PasswordTries; ++tried) {
        // An empty or default password, whether passed in or read from the store, is dropped
        // before any attempt, and its reason becomes `why` for the prompt below.
        if (password && !DatabaseLocation::passwordProblem(*password).isEmpty()) {
            why = DatabaseLocation::passwordProblem(*password);
            password.reset();
        }
        if (!password) {
            password = askPassword ? askPassword(location, why) : std::nullopt;
            stored = false;
            if (!password)
                return useLocal(db, location, programPath,
                                why.isEmpty() ? tr("No password was given for the server login.")
                                              : why);
            // A typed password that fails the check uses up a try without contacting the server;
            // with PasswordTries at 3, three such entries end in useLocal with the last reason.
            if (!DatabaseLocation::passwordProblem(*password).isEmpty()) {
                why = DatabaseLocation::passwordProblem(*password);
                continue; // said on the next prompt
            }
        }
        try {
            db.open(location.target(programPath, *password));
        } catch (const DbError& e) {
            // Only a refused or unsafe login is worth asking again; any other failure, such as a
            // server that cannot be reached, goes straight to the local offer.
            if (e.reason() != DbError::Reason::LoginRefused &&
                e.reason() != DbError::Reason::UnsafeLogin)
                return useLocal(db, location, programPath, e.message());
            if (stored && passwords)
                passwords->remove(key); // it no longer works
            why = e.message();
            password.reset();
            continue;
        }
        // Only a password that has just opened the database and did not come from the store is
        // written, so a password that is refused is never kept.
        if (!stored && passwords) {
            QString error;
            if (!passwords->write(key, *password, &error) && warn)
                warn(tr("The password could not be kept in the desktop's password store, so it "
                        "will be asked for at the next start.\n\n%1")
                         .arg(error));
        }
        return location;
    }
    // Reached after every try has failed; `why` holds the last refusal or password problem.
    return useLocal(db, location, programPath, why);
}

DatabaseLocation DatabaseChoice::useLocal(ZqmDatabase& db, const DatabaseLocation& location,
                                          const QString& programPath, const QString& why) const {
    db.close();
    // Without an offerLocal function, or when the user declines, this throws and `db` stays
    // closed.
    if (!offerLocal || !offerLocal(why))
        throw DbError(DbError::Reason::Other,
                      tr("The measurement database is not open. Choose where it is with the "
                         "\"Database\" button in the window's header.\n\n%1")
                          .arg(why));
    // The copy keeps host, port, path and user, so the server entries are still there if the user
    // switches back later.
    DatabaseLocation local = location;
    local.onServer = false;
    db.open(local.target(programPath, QString()));
    return local;
}
