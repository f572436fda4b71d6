// Where the database lives: beside a program whose folder is writable, else
// in the user's data folder, copied once from the delivered empty database.
#include "AppFixture.h"
#include "DataFolder.h"
#include "DbError.h"
#include "TInfoForm.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// SHA-256 of the file's bytes, or an empty array when the file cannot be opened.
QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

// Accepts an existing writable folder, and rejects a missing folder and system program folders.
TEST(DataFolder, WhichFoldersMayHoldTheDatabase) {
    QTemporaryDir own;
    EXPECT_TRUE(programFolderHoldsData(own.path()));
    EXPECT_FALSE(programFolderHoldsData(own.filePath("missing")));
#ifdef Q_OS_UNIX
    // Installed programs' folders, whoever runs them (root included).
    EXPECT_FALSE(programFolderHoldsData("/usr/lib"));
    EXPECT_FALSE(programFolderHoldsData("/usr/bin"));
    // No probe file is left behind in a folder that may hold data.
    EXPECT_TRUE(QDir(own.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    if (::geteuid() != 0) { // root writes anywhere the permissions say not to
        QFile::setPermissions(own.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(programFolderHoldsData(own.path()));
        // Write permission is restored so the temporary folder can still be removed.
        QFile::setPermissions(own.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
#endif
}

// With write allowed, the result is the program folder with a trailing slash, and the user folder
// is never created.
TEST(DataFolder, AWritableProgramFolderKeepsTheDatabaseBesideTheProgram) {
    QTemporaryDir program, user;
    QFile::copy(QStringLiteral(ZQM_BIN_DIR "/ZQMBASE.fb"), program.filePath("ZQMBASE.fb"));
    EXPECT_EQ(databaseFolder(program.path(), true, user.filePath("ZQMM")),
              QDir(program.path()).absolutePath() + "/");
    EXPECT_FALSE(QFileInfo::exists(user.filePath("ZQMM")));
}

TEST(DataFolder, AReadOnlyProgramFolderCopiesTheDeliveredDatabaseOnce) {
    QTemporaryDir program, user;
    const QString delivered = program.filePath("ZQMBASE.fb");
    QFile::copy(QStringLiteral(ZQM_BIN_DIR "/ZQMBASE.fb"), delivered);
    // Installed files are read-only for the user.
    QFile::setPermissions(delivered,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Taken before any call, so the end of the test can show that the delivered file never
    // changed.
    const QByteArray deliveredDigest = digest(delivered);
    const QString userFolder = user.filePath("share/ZQMM"); // not there yet

    // The user folder is created and receives a byte-for-byte copy, with no partial file left
    // behind.
    const QString folder = databaseFolder(program.path(), false, userFolder);
    EXPECT_EQ(folder, QDir(userFolder).absolutePath() + "/");
    EXPECT_EQ(digest(folder + "ZQMBASE.fb"), deliveredDigest);
    EXPECT_FALSE(QFileInfo::exists(folder + "ZQMBASE.fb.part"));

    // The copy is the user's to write: data stored in it survive the next
    // start, which copies nothing over it.
    {
        ZqmDatabase db;
        db.connect(folder);
        db.openTables();
        db.storeConfigLang(4);
        db.close();
    }
    // The second call returns the same folder and, as the stored language shows, does not copy
    // over the changed database.
    EXPECT_EQ(databaseFolder(program.path(), false, userFolder), folder);
    {
        ZqmDatabase db;
        db.connect(folder);
        db.openTables();
        EXPECT_EQ(db.configLang(), 4);
        db.close();
    }
    EXPECT_EQ(digest(delivered), deliveredDigest);
}

// Without a delivered database, the DbError message must name both the expected source file and
// the user folder, and the user folder must be left without files.
TEST(DataFolder, WithoutTheDeliveredDatabaseTheMessageNamesIt) {
    QTemporaryDir program, user;
    const QString userFolder = user.filePath("ZQMM");
    try {
        databaseFolder(program.path(), false, userFolder);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(program.filePath("ZQMBASE.fb"))))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(userFolder)))
            << e.message().toStdString();
    }
    EXPECT_TRUE(QDir(userFolder).entryList(QDir::Files).isEmpty());
}

TEST(DataFolder, TheProgramDownloadsIntoTheUsersDataFolder) {
    AppFixture app;
    QTemporaryDir user;
    const QString delivered = app.dir.filePath("ZQMBASE.fb");
    const QByteArray deliveredDigest = digest(delivered);

    // The window is built by hand so that the program folder counts as read-only and the user
    // folder lies in a temporary directory before show starts it up.
    auto w = std::make_unique<TMainUniZQMForm>(app.settingsPath(), &app.probe);
    createSecondaryForms(w.get());
    w->programFolder = app.dir.path();
    w->programFolderWritable = [](const QString&) { return false; };
    w->userDataFolder = user.filePath("ZQMM");
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    EXPECT_EQ(w->DataPath, QDir(user.filePath("ZQMM")).absolutePath() + "/");
    EXPECT_EQ(w->database.filePath(), w->DataPath + "ZQMBASE.fb");
    EXPECT_EQ(w->ProgramPath, QDir(app.dir.path()).absolutePath() + "/"); // the other files

    // A 20 ms timer clicks the info window's button whenever that window is visible, which lets
    // the click on ButtonConnect return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* info = w->findChild<TInfoForm*>();
        if (info && info->isVisible())
            info->BitBtn1->click();
    });
    closer.start(20);
    w->ButtonConnect->click();
    closer.stop();
    EXPECT_GT(w->jvdbGrHresults->model()->rowCount(), 0);
    w->close();
    w.reset();
    forgetForms();
    EXPECT_EQ(digest(delivered), deliveredDigest); // the delivered file untouched
    // The download changed the user's copy, so it now differs from the delivered file.
    EXPECT_NE(digest(user.filePath("ZQMM/ZQMBASE.fb")), deliveredDigest);
}
