#pragma once
// What the three uploads to the meter (supplier name, printout lines, logo)
// and the logo removal share: the parts of the program they work on, their
// outcomes, and the steps of the status protocol they all follow.
//
// Each holds the link's ExchangeGuard while it runs: all of them let window
// messages run while they wait, so without it a button pressed meanwhile (in
// this window or another) would start a second exchange on the same link.
#include "MeterLink.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

class Clock;
class TInfoForm;
class TProgresForm;

struct MeterUploadParts {
    MeterLink* meter = nullptr;
    TProgresForm* progress = nullptr;
    TInfoForm* info = nullptr;
    // The two-second pauses and the printer wait; nullptr: appClock().
    Clock* clock = nullptr;
    // GetActLangNbr, asked when a text line is sent.
    std::function<int()> languageIndex;
    // DesignedLexicon1.GetItem(n): items 12 and 13.
    std::function<QString(int)> lexiconItem;
    // Lets pending window messages run; default QCoreApplication::processEvents().
    std::function<void()> processMessages;
    // Tells the user why an upload was refused before it began; default: a
    // message box.
    std::function<void(const QString&)> showMessage;
};

enum class UploadOutcome {
    Ok,             // everything accepted: "OK"
    NoDevice,       // no meter found: "Device not connected"
    TransferError,  // a command not accepted: "Transfer error"
    ListIncomplete, // supplier: the object list did not end in "*"; nothing sent
    Duplicate,      // supplier: the meter holds the name already; nothing sent
    NoPicture,      // logo: no picture loaded; refused before anything was sent
    Busy,           // another exchange with the meter runs; refused
};

class MeterUpload {
    Q_DECLARE_TR_FUNCTIONS(MeterUpload)
public:
    static constexpr int maxSends = 3;

    // What the user is told when an exchange with the meter is asked for
    // while another one runs (an upload, or a download started by START).
    static QString busyText();

protected:
    explicit MeterUpload(MeterUploadParts parts);

    Clock& clock() const;
    void letMessagesRun();
    void tellUser(const QString& message);
    QString lexiconItem(int n) const;
    UploadOutcome refuseBusy();

    // Status protocol steps 1 and 2: "Searching", then the meter is looked
    // for; when it is not found, "Device not connected" for two seconds and
    // false.
    bool findMeter();
    // Ends keeping the status line that is showing (or none) for two
    // seconds, then hides the window.
    void endWithoutStatus();

    // Sends `command` (its first `length` bytes) with SendAndGetRSLen, at
    // most three times, until the acknowledgement holds "*" at `starAt`.
    bool sendAcknowledged(QByteArray command, int length, int starAt);

    MeterUploadParts parts_;
};
