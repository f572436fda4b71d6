// Enter on a focused push button presses it, in the main window (START) as in
// every other window.
#include "AppFixture.h"
#include "TFormKontakt.h"
#include "TInfoForm.h"

#include <QAbstractItemModel>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Starts the main window and gives it the keyboard.
std::unique_ptr<TMainUniZQMForm> activeWindow(AppFixture& app) {
    auto w = app.startWindow();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitForWindowActive(w.get(), 1000);
    return w;
}
} // namespace

TEST(EnterKey, EnterOnStartDownloadsTheMeter) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        AppFixture app;
        auto w = activeWindow(app);
        ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
        w->ButtonConnect->setFocus();
        ASSERT_TRUE(w->ButtonConnect->hasFocus());

        QString reported;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* info = w->findChild<TInfoForm*>();
            if (info && info->isVisible()) {
                reported = info->Label2->text();
                info->BitBtn1->click();
            }
        });
        closer.start(20);
        QTest::keyClick(w->ButtonConnect, key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        closer.stop();

        EXPECT_TRUE(w->meter.FlagaJest) << key;
        EXPECT_TRUE(reported.endsWith(" records read.")) << reported.toStdString();
        EXPECT_GT(w->jvdbGrHresults->model()->rowCount(), 0) << key;
    }
}

TEST(EnterKey, EnterPressesOtherButtonsOnlyWithoutModifiers) {
    AppFixture app;
    auto w = activeWindow(app);
    ASSERT_TRUE(w->startupComplete());
    // "Contact us" opens the contact window; its OK closes it on Enter too.
    int opened = 0;
    bool closedByEnter = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* k = w->findChild<TFormKontakt*>();
        if (k && k->isVisible()) {
            ++opened;
            QTest::keyClick(k->BitBtn1, Qt::Key_Return);
            closedByEnter = !k->isVisible();
            if (k->isVisible())
                k->done(0);
        }
    });
    answer.start(20);
    w->BitBtn1->setFocus();
    QTest::keyClick(w->BitBtn1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(w->BitBtn1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(opened, 0);
    QTest::keyClick(w->BitBtn1, Qt::Key_Return);
    answer.stop();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(closedByEnter);
    // A disabled button takes no key at all; Enter elsewhere presses nothing.
    bool pressed = false;
    QObject::connect(w->btnSelectDate, &QPushButton::clicked, [&] { pressed = true; });
    w->dtpDataOd->setFocus();
    QTest::keyClick(w->dtpDataOd, Qt::Key_Return);
    EXPECT_FALSE(pressed);
}
