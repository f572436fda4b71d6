// Progress window: ProgressStart and the status protocol of meter operations.
#include "Clock.h"
#include "TProgresForm.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Collects the object names of the status labels that would show with the form. isVisibleTo(&f)
// ignores whether the form itself is shown, so this also works on a hidden form.
std::vector<QString> visibleLines(const TProgresForm& f) {
    std::vector<QString> out;
    for (QLabel* l : {f.LabSearch, f.LabNodevice, f.LabImport, f.LabError, f.LabelOK, f.LabelFTDI})
        if (l->isVisibleTo(&f))
            out.push_back(l->objectName());
    return out;
}
using Lines = std::vector<QString>;
} // namespace

TEST(ProgressWindow, ProgressStartClearsEveryLineAndTheBar) {
    TProgresForm form;
    // As created: "Searching" and "Transfer error" are showing.
    EXPECT_EQ(visibleLines(form), (Lines{"LabSearch", "LabError"}));

    form.ProgressBar1->setValue(70);
    form.ProgressStart();
    EXPECT_TRUE(visibleLines(form).empty());
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    // ProgressStart resets the lines and the bar but never shows the window itself.
    EXPECT_FALSE(form.isVisible()); // hidden stays hidden

    form.show();
    form.LabelOK->show();
    form.ProgressBar1->setValue(100);
    form.ProgressStart();
    EXPECT_TRUE(form.isVisible()); // shown stays shown
    EXPECT_TRUE(visibleLines(form).empty());
    EXPECT_EQ(form.ProgressBar1->value(), 0);
}

TEST(ProgressWindow, StatusProtocolShowsOneLineAtATime) {
    ManualClock clock;
    TProgresForm form;

    form.ProgressBar1->setValue(40);
    // beginSearch shows the window, leaves only the search line and resets the bar from 40 to 0.
    form.beginSearch();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(visibleLines(form), (Lines{"LabSearch"}));
    EXPECT_EQ(form.ProgressBar1->value(), 0);

    // Not found: "Device not connected" for two seconds, then hidden.
    form.endNoDevice(clock);
    EXPECT_EQ(clock.nowMs(), 2000);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(visibleLines(form), (Lines{"LabNodevice"}));

    struct Ending {
        bool ok;
        const char* line;
    };
    for (const Ending e : {Ending{true, "LabelOK"}, Ending{false, "LabError"}}) {
        // Taken before each new search, so the difference checks only this ending's two-second
        // wait.
        const qint64 before = clock.nowMs();
        form.beginSearch();
        form.beginTransfer();
        EXPECT_EQ(visibleLines(form), (Lines{"LabImport"}));
        // With no override cursor this reads as the arrow, so the check fails cleanly instead of
        // dereferencing null.
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                 : Qt::ArrowCursor,
                  Qt::WaitCursor);
        form.endTransfer(e.ok, clock);
        EXPECT_EQ(visibleLines(form), (Lines{e.line}));
        EXPECT_EQ(clock.nowMs() - before, 2000);
        EXPECT_FALSE(form.isVisible());
        // The wait cursor set by beginTransfer must be gone once endTransfer returns.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // Esc during a transfer leaves the window up, so its last line is seen.
    form.beginSearch();
    form.beginTransfer();
    form.activateWindow();
    // Sent while the transfer is running; endTransfer afterwards still has to show its result
    // line.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.endTransfer(true, clock);
    EXPECT_EQ(visibleLines(form), (Lines{"LabelOK"}));
}
