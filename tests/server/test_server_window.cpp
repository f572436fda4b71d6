// The main window on a database on the server: started from the settings,
// with the password from the password store; a stored password that no
// longer works is asked for again, and the new one is kept there (never in
// the settings file).
#include "DatabaseLocation.h"
#include "ErrorHandler.h"
#include "Forms.h"
#include "IniFile.h"
#include "PasswordStore.h"
#include "SpreadsheetProbe.h"
#include "TMainUniZQMForm.h"
#include "TempDatabase.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Answers false to every lookup, so the window sees no such key whatever the machine running the
// test has.
class NoSpreadsheets : public SpreadsheetProbe {
public:
    bool classesRootKeyExists(const QString&) const override { return false; }
};
} // namespace

TEST(ServerWindow, StartsOnTheServerWithThePasswordFromTheStore) {
    // The test needs a real server connection and is skipped when the temporary database is not on
    // one.
    if (!TempDatabase::onServer())
        GTEST_SKIP() << "needs a Firebird server (scripts/test-server.sh)";
    TempDatabase tdb; // the server's copy, with a supplier stored through the server
    // The id returned here links the supplier to its grain type below; this supplier is the single
    // row the window must show.
    const int idObj = tdb.procedures().updateObiektTemp(20, 1, QStringLiteral("On the server"));
    tdb.procedures().updateGatunek(idObj, 1, QStringLiteral("Wheat"));
    const DatabaseTarget target = tdb.target();

    QTemporaryDir program;
    // The window reads this file from its program folder, which is pointed at this temporary
    // folder further down.
    ASSERT_TRUE(QFile::copy(ZQM_BIN_DIR "/GatunkiZQM.txt", program.filePath("GatunkiZQM.txt")));
    const QString settings = program.filePath("VorzZQM.cfp");
    DatabaseLocation location;
    location.onServer = true;
    location.host = target.host;
    location.port = target.port;
    location.path = target.path;
    location.user = target.user;
    IniFile ini;
    // The location is written to the settings without any password; the end of the test checks
    // that it stays absent.
    location.store(ini);
    ASSERT_TRUE(ini.save(settings));

    QStringList messages;
    // Error messages are collected so that a failed startup reports them.
    ErrorHandler::setSink([&](const QString& m) { messages << m; });
    NoSpreadsheets probe;
    QStringList asked;
    {
        TMainUniZQMForm window(settings, &probe);
        createSecondaryForms(&window);
        window.programFolder = program.path();
        auto store = std::make_unique<MemoryPasswordStore>();
        // A raw pointer is kept before ownership moves to the window, so the store can be
        // inspected while the window is alive.
        MemoryPasswordStore* passwords = store.get();
        // The stored password is deliberately outdated, so the server refuses it and the window
        // must ask exactly once.
        passwords->passwords.insert(location.passwordKey(), target.password + "-old");
        window.setPasswordStore(std::move(store));
        // Records the reason shown to the user and supplies the working password.
        window.askPassword = [&](const DatabaseLocation&, const QString& why) {
            asked << why;
            return std::optional<QString>(target.password);
        };
        // Declining the local-file offer keeps the window on the server.
        window.offerLocalFile = [](const QString&) { return false; };
        window.show();
        // Lets the startup queued by show run before the checks.
        QApplication::processEvents();

        EXPECT_TRUE(window.startupComplete()) << messages.join('\n').toStdString();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains("refused the user name and password"))
            << asked[0].toStdString();
        EXPECT_TRUE(window.database.target().isServer());
        // After the new password succeeds it replaces the outdated one in the store.
        EXPECT_EQ(passwords->passwords.value(location.passwordKey()), target.password);
        ASSERT_EQ(window.jvdbGrHobjects->model()->rowCount(), 1);
        window.close();
        forgetForms();
    }
    // Cleared so that no later error reaches a lambda that refers to this test's local list.
    ErrorHandler::setSink(nullptr);
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("Where=server")) << text.toStdString();
    // The working password must not have leaked into the settings file.
    EXPECT_FALSE(text.contains(target.password)) << text.toStdString();
}
