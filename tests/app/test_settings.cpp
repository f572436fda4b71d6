// Per-user settings: first-run defaults, what a run leaves for the next one,
// and damaged files.
#include "AppFixture.h"
#include "FormStorage.h"
#include "IniFile.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

TEST(Settings, FirstRunUsesTheDesignedValues) {
    AppFixture app;
    auto w = app.startWindow();
    // With no settings file, the window's frame sits at the top-left of the available screen area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(w->size(), QSize(1411, 662));
    // The default range covers one whole day, from 00:00:00 to 23:59:59.
    EXPECT_EQ(w->dtpDataOd->dateTime(), QDateTime(QDate(2025, 6, 1), QTime(0, 0, 0)));
    EXPECT_EQ(w->dtpDataDo->dateTime(), QDateTime(QDate(2025, 6, 1), QTime(23, 59, 59)));
    EXPECT_FALSE(w->CBImportName->isChecked());
    EXPECT_EQ(w->Splitter1->sizes().value(0), 572);
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
}

TEST(Settings, MaximisedWindowAndWiderPaneComeBack) {
    AppFixture app;
    {
        // The inner scope ends this window before the second start, and closing writes the
        // settings file.
        auto w = app.startWindow();
        w->Splitter1->setSizes({700, 500});
        w->dtpDataOd->setDateTime(QDateTime(QDate(2026, 8, 3), QTime(0, 0)));
        w->CBImportName->setChecked(true);
        w->showMaximized();
        // Lets the maximised state take effect before close saves it.
        QApplication::processEvents();
        ASSERT_TRUE(w->isMaximized());
        w->close();
    }
    const QString text = app.settingsText();
    EXPECT_TRUE(text.contains("[MainUniZQMForm]"));
    EXPECT_TRUE(text.contains("CBImportName_Checked=TRUE"));
    // The splitter's first pane is saved as Panel8_Width, so 700 here means that pane's width.
    EXPECT_TRUE(text.contains("Panel8_Width=700"));
    EXPECT_TRUE(text.contains("dtpDataOd_Date=2026-08-03"));

    auto again = app.startWindow();
    EXPECT_TRUE(again->isMaximized());
    EXPECT_EQ(again->Splitter1->sizes().value(0), 700);
    EXPECT_TRUE(again->CBImportName->isChecked());
    EXPECT_EQ(again->dtpDataOd->date(), QDate(2026, 8, 3));
    // Un-maximised, the window returns to the size it had before.
    again->showNormal();
    QApplication::processEvents();
    // Only the maximised flag came back on top of the old normal size, so un-maximising gives the
    // designed 1411 x 662 again.
    EXPECT_EQ(again->size(), QSize(1411, 662));
}

TEST(Settings, NormalPlacementComesBack) {
    AppFixture app;
    {
        auto w = app.startWindow();
        w->setGeometry(120, 90, 1200, 700);
        w->close();
    }
    auto again = app.startWindow();
    EXPECT_FALSE(again->isMaximized());
    // geometry() excludes the frame, so this matches the setGeometry call exactly.
    EXPECT_EQ(again->geometry(), QRect(120, 90, 1200, 700));
}

TEST(Settings, BooleanTexts) {
    struct Case {
        const char* text;
        bool fallback;
        bool expected;
    };
    // TRUE/YES/Y give true and FALSE/NO/N give false whatever the fallback; text that is not
    // recognised, or empty, returns the fallback.
    const Case cases[] = {
        {"TRUE", false, true},  {"YES", false, true},    {"Y", false, true},
        {"FALSE", true, false}, {"NO", true, false},     {"N", true, false},
        {"maybe", true, true},  {"maybe", false, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.parse(QStringLiteral("[S]\nCBImportName_Checked=%1\n").arg(QLatin1String(c.text)));
        FormStorage s(ini, QStringLiteral("S"));
        // The key is given as CBImportName.Checked and is read from the entry
        // CBImportName_Checked.
        EXPECT_EQ(s.readBool(QStringLiteral("CBImportName.Checked"), c.fallback), c.expected)
            << c.text;
    }
}

TEST(Settings, DamagedFileFallsBackToDefaults) {
    struct Case {
        const char* name;
        QByteArray content;
        bool checked;
        int pane;
    };
    QByteArray binary;
    // Uses 4096 bytes from a fixed formula, so every run sees the same garbage.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 131 + 7) % 256));
    // Only the last case has usable entries, Y and 640; the junk lines around them are skipped,
    // and every other value falls back to its default.
    const Case cases[] = {
        {"binary garbage", binary, false, 572},
        {"cut in the middle of an entry", "[MainUniZQMForm]\nPanel8_Wi", false, 572},
        {"nonsense values",
         "[MainUniZQMForm]\nPanel8_Width=wide\nLeft=x\nClientWidth=-5\n"
         "dtpDataOd_Date=yesterday\nCBImportName_Checked=perhaps\n",
         false, 572},
        {"good entries among junk lines",
         "junk line\n[MainUniZQMForm]\n=\nCBImportName_Checked=Y\n\x01\x02\nPanel8_Width=640\n",
         true, 640},
    };
    for (const Case& c : cases) {
        AppFixture app;
        app.writeSettings(c.content);
        auto w = app.startWindow();
        EXPECT_EQ(w->CBImportName->isChecked(), c.checked) << c.name;
        EXPECT_EQ(w->Splitter1->sizes().value(0), c.pane) << c.name;
        EXPECT_EQ(w->size(), QSize(1411, 662)) << c.name;
        EXPECT_EQ(w->dtpDataOd->dateTime(), QDateTime(QDate(2025, 6, 1), QTime(0, 0))) << c.name;
        EXPECT_TRUE(w->startupComplete()) << c.name;
        w->close();
        // Closing replaces the damaged file with a readable one.
        IniFile ini;
        EXPECT_TRUE(ini.load(app.settingsPath())) << c.name;
        // After close, the file can be read again and holds the pane actually used, such as 572 or
        // 640.
        EXPECT_EQ(ini.value("MainUniZQMForm", "Panel8_Width"), QString::number(c.pane)) << c.name;
    }
}

TEST(Settings, OtherWindowsSectionsSurviveTheMainWindowsWrite) {
    AppFixture app;
    app.writeSettings("[DostawcyForm]\nEdit1_Text= Kowalski, Jan \n");
    app.startWindow()->close();
    IniFile ini;
    ini.load(app.settingsPath());
    // The spaces and the comma in the other window's value come back unchanged.
    EXPECT_EQ(ini.value("DostawcyForm", "Edit1_Text"), QStringLiteral(" Kowalski, Jan "));
}

#ifdef Q_OS_UNIX
// A disk that takes no more bytes (here: a file-size limit on the process)
// must leave the old settings file as it was, not an empty one.
TEST(Settings, FileThatCannotBeWrittenWholeIsLeftAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VorzZQM.cfp"));
    const QByteArray old = "[MainUniZQMForm]\nPanel8_Width=600\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    IniFile ini;
    ini.load(path);
    ini.setValue(QStringLiteral("MainUniZQMForm"), QStringLiteral("Panel8_Width"),
                 QStringLiteral("700"));
    ini.setValue(QStringLiteral("DostawcyForm"), QStringLiteral("Edit1_Text"),
                 QString(200, QLatin1Char('x')));

    // Keeps the current limits so they can be restored right after the save.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
    struct rlimit small = saved;
    // The old file is 34 bytes, and the new text carries a 200-character value, so it cannot fit
    // in 64.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = ini.save(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // No temporary or partial file is left beside the settings file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("VorzZQM.cfp")});

    // With room again, the same write goes through.
    EXPECT_TRUE(ini.save(path));
    IniFile back;
    back.load(path);
    EXPECT_EQ(back.value(QStringLiteral("MainUniZQMForm"), QStringLiteral("Panel8_Width")),
              QStringLiteral("700"));
}
#endif
