#pragma once
// An upload against the in-process simulated meter on a test clock, with a
// real progress window and information window. The information window is
// answered by a timer that notes its text; refusals told to the user are
// noted too. The meter keeps every command it received, so tests compare
// bytes.
#include "Clock.h"
#include "MeterLink.h"
#include "MeterUpload.h"
#include "TInfoForm.h"
#include "TProgresForm.h"
#include "drivers/SimDriver.h"
#include "sim/MeterFaults.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

class UploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        link.processMessages = [this] { clock.advanceUs(50); };
        link.deviceNameText = [] { return QStringLiteral("Grain Moisture and Density Meter"); };

        parts.meter = &link;
        parts.progress = &progress;
        parts.info = &info;
        parts.clock = &clock;
        parts.languageIndex = [this] { return languageIndex; };
        parts.lexiconItem = [](int n) { return QStringLiteral("lexicon item %1").arg(n); };
        parts.processMessages = [this] {
            ++messageRuns;
            bars.append(progress.ProgressBar1->value());
            clock.advanceUs(50);
        };
        parts.showMessage = [this](const QString& m) { told.append(m); };

        infoCloser.setInterval(0);
        QObject::connect(&infoCloser, &QTimer::timeout, [this] {
            if (!info.isVisible())
                return;
            dialogs.append(info.Label2->text());
            info.BitBtn1->click();
        });
        infoCloser.start();
    }

    std::shared_ptr<MeterModel> addMeter(MeterData data = {}) {
        meter = driver->addMeter("PP0023A1", std::make_shared<MeterModel>(std::move(data)));
        return meter;
    }
    void addFaults(const char* text) {
        const auto faults = parseMeterFaults(QString::fromLatin1(text));
        ASSERT_TRUE(faults.has_value()) << text;
        meter->faults().append(*faults);
    }

    // The commands the meter received after the identification.
    QList<QByteArray> uploads() const {
        QList<QByteArray> out;
        for (const QByteArray& c : meter->commands())
            if (c != QByteArray("I\r"))
                out.append(c);
        return out;
    }
    // The status lines left showing in the progress window.
    QStringList statusLines() const {
        QStringList out;
        for (QLabel* l : {progress.LabSearch, progress.LabNodevice, progress.LabImport,
                          progress.LabError, progress.LabelOK, progress.LabelFTDI})
            if (l->isVisibleTo(&progress))
                out.append(l->objectName());
        return out;
    }

    ManualClock clock;
    std::shared_ptr<SimDriver> driver;
    MeterLink link{&clock};
    std::shared_ptr<MeterModel> meter;
    TProgresForm progress;
    TInfoForm info;
    MeterUploadParts parts;
    QTimer infoCloser;
    int languageIndex = 0;
    int messageRuns = 0;
    QList<int> bars;
    QStringList dialogs;
    QStringList told;
};
