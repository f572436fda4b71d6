#pragma once
// Where the user keeps the measurement database: the file ZQMBASE.fb beside
// the program (the default, no set-up), or a database on a Firebird server
// shared by several computers. Kept in the settings file, section
// [DatabaseLocation]; the password never is (PasswordStore keeps it).
#include "DatabaseTarget.h"

#include <QString>

class IniFile;

struct DatabaseLocation {
    static const QString kSection;

    bool onServer = false;
    QString host;
    int port = DatabaseTarget::DefaultPort;
    QString path; // the database's path on the server, or its alias there
    QString user;

    // Missing or malformed entries read as the default (this computer).
    void load(const IniFile& ini);
    void store(IniFile& ini) const;

    // What is wrong with the server entries, in words; empty when they can be
    // tried (always empty for this computer).
    QString problem() const;
    // What is wrong with a password for the server; empty when it can be tried.
    // An empty password, and Firebird's documented default, are refused.
    static QString passwordProblem(const QString& password);

    // The attachment: the file in `programPath`, or the server with `password`.
    DatabaseTarget target(const QString& programPath, const QString& password) const;
    // The password store's key of this server login.
    QString passwordKey() const;
    // The location in a few words, for the main window's tool tip.
    QString description() const;

    friend bool operator==(const DatabaseLocation&, const DatabaseLocation&) = default;
};
