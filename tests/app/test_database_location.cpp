// Where the database is kept: the settings entries and their checks, and
// the main window opening a server that cannot be used (here: nothing
// listens at the port), with the choice to go back to this computer's file.
// The same against a real server: tests/server (scripts/test-server.sh).
#include "AppFixture.h"
#include "DatabaseLocation.h"
#include "IniFile.h"
#include "PasswordStore.h"

#include <gtest/gtest.h>

namespace {

DatabaseLocation serverAt(int port) {
    DatabaseLocation l;
    l.onServer = true;
    l.host = "127.0.0.1";
    l.port = port;
    l.path = "/srv/firebird/zqm.fdb";
    l.user = "ZQM";
    return l;
}

// A main window with the test's password store and answers, started.
struct ServerWindow {
    explicit ServerWindow(AppFixture& app) {
        window = std::make_unique<TMainUniZQMForm>(app.settingsPath(), &app.probe);
        createSecondaryForms(window.get());
        window->programFolder = app.dir.path();
        auto store = std::make_unique<MemoryPasswordStore>();
        passwords = store.get();
        window->setPasswordStore(std::move(store));
        window->askPassword = [this](const DatabaseLocation&, const QString& why) {
            asked << why;
            return password;
        };
        window->offerLocalFile = [this](const QString& message) {
            offers << message;
            return takeLocal;
        };
    }
    void start() {
        window->show();
        QApplication::processEvents();
    }

    std::unique_ptr<TMainUniZQMForm> window;
    MemoryPasswordStore* passwords = nullptr;
    std::optional<QString> password = QStringLiteral("Secret-2024");
    bool takeLocal = true;
    QStringList asked;
    QStringList offers;
};

} // namespace

TEST(DatabaseLocation, KeptInTheSettingsFileWithoutThePassword) {
    IniFile ini;
    DatabaseLocation l = serverAt(3051);
    l.store(ini);
    EXPECT_FALSE(ini.text().contains("Secret")) << ini.text().toStdString();
    DatabaseLocation back;
    back.load(ini);
    EXPECT_EQ(back, l);

    // Damaged entries read as the default where they cannot be used.
    IniFile bad;
    bad.parse("[DatabaseLocation]\nWhere=somewhere\nPort=99999\n");
    DatabaseLocation d;
    d.load(bad);
    EXPECT_FALSE(d.onServer);
    EXPECT_EQ(d.port, 3050);
}

TEST(DatabaseLocation, ServerEntriesAndPasswordsAreChecked) {
    struct Case {
        std::function<void(DatabaseLocation&)> change;
        const char* problem; // a part of the message; nullptr: usable
    };
    const Case cases[] = {
        {[](DatabaseLocation&) {}, nullptr},
        {[](DatabaseLocation& l) { l.host = "db.mill.example"; }, nullptr},
        {[](DatabaseLocation& l) { l.host = "[::1]"; }, nullptr},
        {[](DatabaseLocation& l) { l.host = " "; }, "name or address"},
        {[](DatabaseLocation& l) { l.host = "db/3050"; }, "is not a host name"},
        {[](DatabaseLocation& l) { l.host = "db:x"; }, "is not a host name"},
        {[](DatabaseLocation& l) { l.host = "my server"; }, "is not a host name"},
        {[](DatabaseLocation& l) { l.port = 0; }, "port"},
        {[](DatabaseLocation& l) { l.path.clear(); }, "path on the server"},
        {[](DatabaseLocation& l) { l.user.clear(); }, "user name"},
        {[](DatabaseLocation& l) {
             l.onServer = false;
             l.host.clear();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        DatabaseLocation l = serverAt(3050);
        c.change(l);
        SCOPED_TRACE(l.host.toStdString());
        if (c.problem)
            EXPECT_TRUE(l.problem().contains(c.problem)) << l.problem().toStdString();
        else
            EXPECT_TRUE(l.problem().isEmpty()) << l.problem().toStdString();
    }
    for (const char* refused : {"", "masterkey", "MasterKey", "masterke", " masterkey "})
        EXPECT_FALSE(DatabaseLocation::passwordProblem(refused).isEmpty()) << refused;
    for (const char* fine : {"Secret-2024", "masterkeys", "plain"})
        EXPECT_TRUE(DatabaseLocation::passwordProblem(fine).isEmpty()) << fine;

    const DatabaseTarget t = serverAt(3051).target("/opt/zqm/", "pw");
    EXPECT_EQ(t.host, "127.0.0.1");
    EXPECT_EQ(t.port, 3051);
    EXPECT_EQ(t.displayName(), "127.0.0.1:3051:/srv/firebird/zqm.fdb");
    EXPECT_EQ(DatabaseLocation().target("/opt/zqm", "pw").path, "/opt/zqm/ZQMBASE.fb");
}

// No server answers: the user is told why and takes the file on this
// computer; the choice is kept, the password was never stored (it never
// worked) and is nowhere in the settings file.
TEST(DatabaseLocation, UnreachableServerAtStartOffersTheLocalFile) {
    AppFixture app;
    IniFile ini;
    serverAt(1).store(ini);
    ASSERT_TRUE(ini.save(app.settingsPath()));
    ServerWindow w(app);
    w.start();

    ASSERT_EQ(w.asked.size(), 1);
    ASSERT_EQ(w.offers.size(), 1);
    EXPECT_TRUE(w.offers[0].contains("no Firebird server answers")) << w.offers[0].toStdString();
    EXPECT_TRUE(w.window->startupComplete());
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join('\n').toStdString();
    EXPECT_FALSE(w.window->database.target().isServer());
    EXPECT_TRUE(w.window->database.tablesOpen());
    EXPECT_FALSE(w.window->databaseLocation.onServer);
    EXPECT_TRUE(w.passwords->passwords.isEmpty());
    EXPECT_TRUE(app.settingsText().contains("Where=local")) << app.settingsText().toStdString();
    EXPECT_FALSE(app.settingsText().contains("Secret")) << app.settingsText().toStdString();
}

// Declined: the window stays without a database and says how to choose one;
// nothing was opened, so nothing can be written anywhere.
TEST(DatabaseLocation, DecliningTheLocalFileLeavesNoDatabaseOpen) {
    AppFixture app;
    IniFile ini;
    serverAt(1).store(ini);
    ASSERT_TRUE(ini.save(app.settingsPath()));
    ServerWindow w(app);
    w.takeLocal = false;
    w.start();
    EXPECT_FALSE(w.window->startupComplete());
    EXPECT_FALSE(w.window->database.isConnected());
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages[0].contains("\"Database\"")) << app.messages[0].toStdString();
    EXPECT_TRUE(app.settingsText().contains("Where=server")) << app.settingsText().toStdString();
}

// The documented default password is refused before anything is sent and
// asked for again; a user who gives none is offered the local file.
TEST(DatabaseLocation, DefaultPasswordIsAskedForAgainAndNeverTried) {
    AppFixture app;
    IniFile ini;
    serverAt(1).store(ini);
    ASSERT_TRUE(ini.save(app.settingsPath()));
    ServerWindow w(app);
    w.passwords->passwords.insert(serverAt(1).passwordKey(), "masterkey");
    w.password = std::nullopt; // the user cancels the prompt
    w.start();
    ASSERT_EQ(w.asked.size(), 1);
    EXPECT_TRUE(w.asked[0].contains("documented default password")) << w.asked[0].toStdString();
    ASSERT_EQ(w.offers.size(), 1);
    EXPECT_FALSE(w.offers[0].contains("no Firebird server")) << w.offers[0].toStdString();
    EXPECT_FALSE(w.window->database.target().isServer());
}

// Switching at run time to a server that cannot be used, declining the
// local file: the database that was open is opened again, views and all.
TEST(DatabaseLocation, FailedSwitchKeepsTheDatabaseThatWasOpen) {
    AppFixture app;
    ServerWindow w(app);
    w.takeLocal = false;
    w.start();
    ASSERT_TRUE(w.window->startupComplete());
    EXPECT_FALSE(w.window->switchDatabase(serverAt(1), QStringLiteral("Secret-2024")));
    EXPECT_EQ(w.offers.size(), 1);
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(w.window->database.tablesOpen());
    EXPECT_FALSE(w.window->database.target().isServer());
    EXPECT_NE(w.window->browse, nullptr);
    EXPECT_FALSE(w.window->databaseLocation.onServer);
    EXPECT_TRUE(w.passwords->passwords.isEmpty());
}
