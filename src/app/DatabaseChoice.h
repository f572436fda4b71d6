#pragma once
// Opening the database where the user chose to keep it, with what happens
// when a server cannot be used: the login is asked for again when the server
// refused it, and otherwise the user is told why and offered the file on this
// computer instead. Nothing is written anywhere before a database has opened
// and passed the schema check, so a wrong server, a wrong login or a
// database that is not ours never receives a row. The windows this needs
// (the password prompt, the question) come in as functions, so the logic is
// tested without them.
#include "DatabaseLocation.h"

#include <QString>
#include <functional>
#include <optional>

class PasswordStore;
class ZqmDatabase;

struct DatabaseChoice {
    // Keeps the server password between runs; may be nullptr (then it is
    // asked for each time).
    PasswordStore* passwords = nullptr;
    // Asks for the password of `location`'s login; `why` says why it is asked
    // (empty the first time). nullopt: the user gave none.
    std::function<std::optional<QString>(const DatabaseLocation& location, const QString& why)>
        askPassword;
    // Shows why the server cannot be used and asks whether to use the database
    // file on this computer instead; true: use it.
    std::function<bool(const QString& message)> offerLocal;
    // Tells the user something worth knowing that stops nothing (the desktop's
    // password store could not keep the password).
    std::function<void(const QString& message)> warn;

    // How many passwords are tried before the server is given up.
    static constexpr int PasswordTries = 3;

    // Opens `location` on `db` (closing what it had open) and returns the
    // location that was opened: `location` itself, or the same entries with
    // onServer false when the user took the file on this computer instead.
    // `password`, when given, is tried first and kept in the password store
    // once it has worked. Throws DbError when nothing could be opened: the
    // local file's own error, or a short note when the user declined it.
    DatabaseLocation open(ZqmDatabase& db, const DatabaseLocation& location,
                          const QString& programPath,
                          std::optional<QString> password = std::nullopt) const;

private:
    DatabaseLocation useLocal(ZqmDatabase& db, const DatabaseLocation& location,
                              const QString& programPath, const QString& why) const;
};
