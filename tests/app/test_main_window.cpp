// The main window: its windows, header picture rule, and the start-up
// sequence's last step.
#include "AppFixture.h"
#include "Forms.h"
#include "MeterLink.h"
#include "TDostawcyForm.h"
#include "TFormEditName.h"
#include "TFormKontakt.h"
#include "TInfoForm.h"
#include "TLogoZQMForm.h"
#include "TProgresForm.h"
#include "TPytForm.h"
#include "TWykresForm.h"
#include <QAbstractItemModel>
#include <QTableView>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

// createForms builds the main window and the other windows through global pointers; the checks
// below read those pointers rather than any object the fixture owns.
TEST(MainWindow, NineWindowsInOrderWithTheMainWindowFirst) {
    AppFixture app;
    createForms(app.settingsPath(), &app.probe);
    ASSERT_NE(MainUniZQMForm, nullptr);
    // The other eight are owned by the main window, in creation order.
    QStringList order;
    // children() keeps insertion order, so the list follows creation order; isWindow() skips
    // widgets placed inside the main window.
    for (QObject* child : MainUniZQMForm->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow())
            order << w->metaObject()->className();
    // Menus are top-level widgets too, so they are dropped before comparing against the eight
    // window classes.
    order.removeAll(QStringLiteral("QMenu"));
    EXPECT_EQ(order, (QStringList{"TFormEditName", "TWykresForm", "TProgresForm", "TPytForm",
                                  "TInfoForm", "TFormKontakt", "TLogoZQMForm", "TDostawcyForm"}));
    EXPECT_EQ(FormEditName->parent(), MainUniZQMForm);
    EXPECT_EQ(QString(MainUniZQMForm->metaObject()->className()), "TMainUniZQMForm");
    EXPECT_EQ(MainUniZQMForm->windowTitle(), QStringLiteral("VORZEL S. A.   v.1.15"));
    // destroyForms must reset the globals as well as free them; ProgresForm being null checks
    // that.
    destroyForms();
    EXPECT_EQ(ProgresForm, nullptr);
}

TEST(MainWindow, SecondHeaderPictureOnlyAbove1100Pixels) {
    AppFixture app;
    auto w = app.startWindow();
    struct Case {
        int width;
        bool shown;
    };
    // 1100 hides and 1101 shows, so the rule is strictly wider than 1100; 900 and the designed
    // 1411 check each side of it.
    for (const Case c : {Case{1100, false}, Case{1101, true}, Case{900, false}, Case{1411, true}}) {
        w->resize(c.width, 662);
        // Lets the resize reach the window so its visibility rule has run before Image2 is read.
        QApplication::processEvents();
        EXPECT_EQ(w->Image2->isVisible(), c.shown) << c.width;
    }
}

TEST(MainWindow, SpreadsheetFlagsFollowTheProbe) {
    struct Case {
        QStringList keys;
        bool excel, calc;
    };
    const Case cases[] = {
        {{kExcelKey, kCalcKey}, true, true},
        {{kExcelKey}, true, false},
        {{kCalcKey}, false, true},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so the flags come only from this case's probe keys.
        AppFixture app;
        app.probe.present = c.keys;
        auto w = app.startWindow();
        EXPECT_TRUE(w->startupComplete());
        EXPECT_EQ(w->IsExcelExport, c.excel) << c.keys.join(",").toStdString();
        EXPECT_EQ(w->IsOpenOffExport, c.calc) << c.keys.join(",").toStdString();
    }
}

TEST(MainWindow, ProgramPathEndsWithASeparator) {
    AppFixture app;
    auto w = app.startWindow();
    // The trailing "/" lets callers append a file name straight to ProgramPath.
    EXPECT_EQ(w->ProgramPath, QDir(app.dir.path()).absolutePath() + "/");
}

TEST(MainWindow, BannerOfTheLanguageLiesOnTopWithTheMeterBoxAboveIt) {
    AppFixture app;
    auto w = app.startWindow();
    // childAt returns the topmost child at a point, so this tests stacking order and not just
    // visibility.
    auto topmostAt = [&](QPoint p) { return w->Panel1->childAt(p); };
    // Going 5, then 1, then 0 means a banner raised earlier has to end up below the one shown
    // next.
    for (int lang : {5, 1, 0}) {
        w->showBanner(lang);
        // Over an empty part of the banner, the banner of that language shows.
        EXPECT_EQ(topmostAt({700, 40}), w->banners()[lang]) << lang;
        EXPECT_EQ(topmostAt(w->ButtonConnect->geometry().center()), w->ButtonConnect) << lang;
        EXPECT_EQ(topmostAt(w->Label1->geometry().center()), w->Label1) << lang;
    }
}

TEST(MainWindow, SpeciesNamesLoadedAtStartUp) {
    AppFixture app;
    auto w = app.startWindow();
    EXPECT_TRUE(app.messages.isEmpty());
    EXPECT_GE(w->StringGrid1->rowCount(), 29);
    // The grid is filled at start-up but never shown.
    EXPECT_FALSE(w->StringGrid1->isVisible());
    // Row 1 is the meter's species 0; column 1 English.
    ASSERT_NE(w->StringGrid1->item(1, 1), nullptr);
    EXPECT_FALSE(w->StringGrid1->item(1, 1)->text().isEmpty());
}

TEST(MainWindow, MissingSpeciesFileIsReportedAndStartUpGoesOn) {
    // Started with GatunkiZQM.txt missing; exactly one message names it, and start-up still
    // completes.
    AppFixture app({"GatunkiZQM.txt"});
    auto w = app.startWindow();
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages[0].contains("GatunkiZQM.txt"));
    EXPECT_TRUE(w->startupComplete());
}

TEST(MainWindow, TimerBlanksTheMeterBoxOnlyWhileNoMeterIsIdentified) {
    AppFixture app;
    auto w = app.startWindow();
    ASSERT_NE(w->meter.FtdiRS, nullptr);
    EXPECT_FALSE(w->meter.FlagaJest);
    // The timer runs every 3000 ms from start-up, so the test calls Timer1Timer directly instead
    // of waiting.
    EXPECT_EQ(w->Timer1->interval(), 3000);
    EXPECT_TRUE(w->Timer1->isActive());

    // Identification fills the meter box ...
    ASSERT_TRUE(w->meter.OpenZQMDevice());
    EXPECT_EQ(w->LabNazwa->text(), QStringLiteral("Grain Moisture and Density Meter"));
    EXPECT_TRUE(w->LabSN->text().startsWith("GD"));
    // The firmware text is always four characters, whatever the simulated meter reports.
    EXPECT_EQ(w->LabFV->text().size(), 4);

    // ... and the timer keeps it while the meter counts as found,
    w->meter.FlagaJest = true;
    const QString serial = w->LabSN->text();
    w->Timer1Timer();
    EXPECT_EQ(w->LabSN->text(), serial);
    // but blanks it once it does not.
    w->meter.FlagaJest = false;
    w->Timer1Timer();
    for (QLabel* l : {w->LabNazwa, w->LabSN, w->LabFV})
        EXPECT_EQ(l->text(), QStringLiteral(" "));
}

TEST(MainWindow, ClosingFreesTheLink) {
    AppFixture app;
    auto w = app.startWindow();
    ASSERT_TRUE(w->meter.OpenZQMDevice());
    w->close();
    // Closing runs the window's own close handling, which releases the link.
    EXPECT_EQ(w->meter.FtdiRS, nullptr);
}

TEST(MainWindow, StartDownloadsTheSimulatedMeterIntoTheGrids) {
    AppFixture app;
    auto w = app.startWindow();
    ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    EXPECT_TRUE(w->ButtonConnect->isEnabled());
    EXPECT_EQ(w->jvdbGrHobjects->model()->rowCount(), 0);

    // The information window reports the count; answer it as a user would.
    QString reported;
    QTimer closer;
    // Polls every 20 ms during the clicks below. Whenever the information window is up, it records
    // the text and presses the window's button as a user would.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* info = w->findChild<TInfoForm*>();
        if (info && info->isVisible()) {
            reported = info->Label2->text();
            info->BitBtn1->click();
        }
    });
    closer.start(20);

    // While an upload from another window holds the meter, START says so
    // and downloads nothing.
    {
        // The guard holds the meter only until the closing brace, so the second click finds it
        // free.
        MeterLink::ExchangeGuard upload(w->meter);
        ASSERT_TRUE(upload.acquired());
        w->ButtonConnect->click();
    }
    EXPECT_TRUE(reported.startsWith("The program is already exchanging data with the meter."))
        << reported.toStdString();
    EXPECT_EQ(w->jvdbGrHobjects->model()->rowCount(), 0);

    // Cleared so the next check sees only the report from the real download.
    reported.clear();
    w->ButtonConnect->click();
    closer.stop();

    EXPECT_TRUE(w->meter.FlagaJest);
    EXPECT_TRUE(reported.endsWith(" records read.")) << reported.toStdString();
    // The count is the report's first word; "120 records read." gives 120.
    EXPECT_GT(reported.section(' ', 0, 0).toInt(), 0) << reported.toStdString();
    EXPECT_GT(w->jvdbGrHobjects->model()->rowCount(), 0);
    EXPECT_GT(w->jvdbGrHresults->model()->rowCount(), 0);
    EXPECT_FALSE(w->LabSN->text().trimmed().isEmpty());
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
}
