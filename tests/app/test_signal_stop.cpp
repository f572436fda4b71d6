// SIGTERM and SIGINT close the program as its user's close would: settings
// written, the database closed, exit code 0; a download under way stops at its
// next message point and keeps what it committed; an open question is
// cancelled, not answered.
#include "AppFixture.h"
#include "SignalStop.h"
#include "TInfoForm.h"
#include "TProgresForm.h"
#include "TPytForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace {

int countOf(TMainUniZQMForm& w, const char* table) {
    QSqlQuery q(w.database.database());
    q.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toInt() : -1;
}

// True once process `pid` holds `file` open (the database is attached).
bool holdsOpen(qint64 pid, const QString& file) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == file)
            return true;
    return false;
}

} // namespace

#ifdef Q_OS_LINUX
// The real program, started from a folder of its own as an installed copy.
TEST(SignalStop, TermAndIntEndTheProgramWithItsSettingsWrittenAndCodeZero) {
    for (int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number == SIGTERM ? "SIGTERM" : "SIGINT");
        QTemporaryDir dir;
        const QString prog = dir.filePath(QStringLiteral("prog"));
        const QString config = dir.filePath(QStringLiteral("config"));
        ASSERT_TRUE(QDir().mkpath(prog) && QDir().mkpath(config));
        for (const char* name : {"zqmm", "ZQMBASE.fb", "GatunkiZQM.txt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + QLatin1String(name),
                                    prog + QLatin1Char('/') + QLatin1String(name)));
        QFile::setPermissions(prog + QStringLiteral("/zqmm"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZQM_DRIVER"), QStringLiteral("sim"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(prog + QStringLiteral("/zqmm"), {});
        ASSERT_TRUE(program.waitForStarted(10000));

        // The client library sets its own signal handlers when the database
        // is attached: the signal must come after that to show anything.
        const QString database = prog + QStringLiteral("/ZQMBASE.fb");
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return holdsOpen(program.processId(), database); }, 20000));
        QTest::qWait(300);
        const QString settings = config + QStringLiteral("/VorzZQM.cfp");
        EXPECT_FALSE(QFile::exists(settings));

        ::kill(pid_t(program.processId()), number);
        const bool ended = program.waitForFinished(15000);
        if (!ended)
            program.kill();
        ASSERT_TRUE(ended) << "the program ignored the signal";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        QFile written(settings);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        EXPECT_TRUE(text.contains("[MainUniZQMForm]")) << text.constData();
        EXPECT_TRUE(text.contains("ClientWidth=")) << text.constData();

        // The database was closed: this process can attach it now.
        ZqmDatabase reopened;
        EXPECT_NO_THROW(reopened.connect(prog));
    }
}
#endif

class SignalStopInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stop.install());
        SignalStop::registerWithDatabaseClient();
    }
    void connectTo(TMainUniZQMForm* w) {
        QObject::connect(&stop, &SignalStop::stopRequested, w, &TMainUniZQMForm::closeWhenIdle);
    }
    SignalStop stop;
};

TEST_F(SignalStopInWindow, DownloadStopsAtItsNextMessagePointAndKeepsWhatWasCommitted) {
    AppFixture app;
    // 3,000 measurements in 40 objects: about four seconds on the line.
    qputenv("ZQM_SIM_SIZE", "3000");
    auto w = app.startWindow();
    qunsetenv("ZQM_SIM_SIZE");
    ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    connectTo(w.get());

    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(::getpid(), SIGTERM);
    });
    w->ButtonConnect->click(); // returns when the import has stopped
    sender.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 5000));

    // Part of the download is stored, whole objects only, and nothing was
    // reported: the information window never came up.
    const int stored = countOf(*w, "WYNIKI");
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, 3000);
    QSqlQuery perObject(w->database.database());
    perObject.exec(QStringLiteral("select count(*) from WYNIKI w join GATUNKI g on g.IDG = "
                                  "w.IDOB group by g.IDOB"));
    int objectsStored = 0;
    while (perObject.next())
        ++objectsStored;
    EXPECT_GT(objectsStored, 0);
    EXPECT_LT(objectsStored, 40);
    EXPECT_FALSE(w->findChild<TInfoForm*>()->isVisible());
    EXPECT_FALSE(w->findChild<TProgresForm*>()->isVisible());
    EXPECT_TRUE(app.settingsText().contains("[MainUniZQMForm]"));
    EXPECT_EQ(w->meter.FtdiRS, nullptr); // closed as the user's close does
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
}

TEST_F(SignalStopInWindow, OpenQuestionIsCancelledNotAnswered) {
    AppFixture app;
    auto w = app.startWindow();
    ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    connectTo(w.get());
    QTimer infoCloser;
    QObject::connect(&infoCloser, &QTimer::timeout, [&] {
        auto* info = w->findChild<TInfoForm*>();
        if (info && info->isVisible())
            info->BitBtn1->click();
    });
    infoCloser.start(20);
    w->ButtonConnect->click();
    infoCloser.stop();
    const int lines = countOf(*w, "GATUNKI");
    ASSERT_GT(lines, 0);

    // "Delete object" asks first; the signal comes while it asks.
    QTimer::singleShot(200, [] { ::kill(::getpid(), SIGTERM); });
    w->actDelObject->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 5000));
    EXPECT_EQ(countOf(*w, "GATUNKI"), lines);
    EXPECT_TRUE(app.settingsText().contains("[MainUniZQMForm]"));
}
