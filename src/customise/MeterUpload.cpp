/*
 * Gives the uploads their shared steps. Each hook in MeterUploadParts (clock, message pump,
 * message display, lexicon lookup) falls back to an application default when it is empty.
 * findMeter and sendAcknowledged wrap the meter search and the retried send over the same link and
 * progress window.
 */
#include "MeterUpload.h"

#include "Clock.h"
#include "MeterLink.h"
#include "TInfoForm.h"
#include "TProgresForm.h"

#include <QApplication>
#include <QMessageBox>

MeterUpload::MeterUpload(MeterUploadParts parts) : parts_(std::move(parts)) {}

Clock& MeterUpload::clock() const {
    return parts_.clock ? *parts_.clock : appClock();
}

void MeterUpload::letMessagesRun() {
    if (parts_.processMessages)
        parts_.processMessages();
    else
        QCoreApplication::processEvents();
}

void MeterUpload::tellUser(const QString& message) {
    if (parts_.showMessage)
        parts_.showMessage(message);
    else
        QMessageBox::warning(QApplication::activeWindow(), QString(), message);
}

QString MeterUpload::lexiconItem(int n) const {
    // With no lookup set, every item is the empty string.
    return parts_.lexiconItem ? parts_.lexiconItem(n) : QString();
}

QString MeterUpload::busyText() {
    return tr("The program is already exchanging data with the meter. Try again when "
              "that has finished.");
}

UploadOutcome MeterUpload::refuseBusy() {
    tellUser(busyText());
    return UploadOutcome::Busy;
}

bool MeterUpload::findMeter() {
    parts_.progress->beginSearch();
    if (parts_.meter->OpenZQMDevice())
        return true;
    parts_.progress->endNoDevice(clock());
    // A meter that is there but may not be opened is not "no meter".
    if (!parts_.meter->accessDeniedPort().isEmpty() && parts_.info)
        parts_.info->DlgShow(MeterLink::accessAdvice(parts_.meter->accessDeniedPort()));
    return false;
}

void MeterUpload::endWithoutStatus() {
    letMessagesRun();
    // Pending messages run first, so the status already set is drawn before the two-second pause.
    clock().sleepMs(2000);
    parts_.progress->endQuietly();
}

bool MeterUpload::sendAcknowledged(QByteArray command, int length, int starAt) {
    for (int send = 0; send < maxSends; ++send) {
        const QByteArray reply = parts_.meter->SendAndGetRSLen(command, length);
        // The size test guards the index: with starAt 1, a one-byte reply fails and the command is
        // sent again.
        if (reply.size() > starAt && reply[starAt] == '*')
            return true;
    }
    // After maxSends (3) replies without '*', the command counts as refused.
    return false;
}
