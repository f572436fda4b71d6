/*
 * Drives the logo upload and the logo removal over the meter link. Each entry point takes the
 * link's exchange guard, looks for the meter, and frames the work between the progress window's
 * beginTransfer and endTransfer. sendLogo sends the opening command, then each block through the
 * inherited retry helper. RunPrinterCommand sends the printer command, then polls the serial queue
 * for the meter's second reply. Both report plain success, which the entry points turn into an
 * outcome.
 */
#include "LogoUpload.h"

#include "Clock.h"
#include "LogoBitmap.h"
#include "TInfoForm.h"
#include "TProgresForm.h"

#include <QProgressBar>

UploadOutcome LogoUpload::BitBtn2Click(const QImage& logo) {
    if (logo.isNull()) {
        tellUser(tr("No logo picture is loaded. Open a picture first, then load it to the "
                    "device."));
        // The null test comes before the guard and the meter search, so this case touches neither
        // the link nor the progress window.
        return UploadOutcome::NoPicture;
    }
    MeterLink::ExchangeGuard exchange(*parts_.meter);
    if (!exchange.acquired())
        return refuseBusy();
    if (!findMeter())
        return UploadOutcome::NoDevice;
    parts_.progress->beginTransfer();

    // Short-circuit: the printer step runs only when the opening and every block were accepted.
    const bool ok = sendLogo(LogoBitmap::pack(logo)) && RunPrinterCommand(2);
    parts_.progress->endTransfer(ok, clock());
    return ok ? UploadOutcome::Ok : UploadOutcome::TransferError;
}

UploadOutcome LogoUpload::Button1Click() {
    MeterLink::ExchangeGuard exchange(*parts_.meter);
    if (!exchange.acquired())
        return refuseBusy();
    if (!findMeter())
        return UploadOutcome::NoDevice;
    parts_.progress->beginTransfer();

    const bool ok = sendOpening() && RunPrinterCommand(1);
    parts_.progress->endTransfer(ok, clock());
    return ok ? UploadOutcome::Ok : UploadOutcome::TransferError;
}

bool LogoUpload::sendOpening() {
    QByteArray command = LogoBitmap::openingCommand();
    const QByteArray reply = parts_.meter->SendAndGetRS(command, 0);
    // The opening goes out once, with no retry; an empty reply or any first byte other than '*'
    // fails it.
    return !reply.isEmpty() && reply[0] == '*';
}

bool LogoUpload::sendLogo(const QByteArray& stream) {
    if (!sendOpening())
        return false;
    for (int b = 0; b < LogoBitmap::BlockCount; ++b) {
        const QByteArray block = LogoBitmap::blockCommand(stream, b);
        letMessagesRun();
        if (!sendAcknowledged(block, LogoBitmap::BlockCommandLength, 0))
            return false;
        // The bar shows the share of blocks done: with 45 blocks it reads 100/45 = 2 after the
        // first block and 100 after the last.
        parts_.progress->ProgressBar1->setValue((b + 1) * 100 / LogoBitmap::BlockCount);
    }
    return true;
}

bool LogoUpload::RunPrinterCommand(int kind) {
    if (parts_.info)
        parts_.info->DlgShow(lexiconItem(12));
    MeterLink& meter = *parts_.meter;
    QByteArray command = LogoBitmap::printerCommand(kind);
    const QByteArray first = meter.SendAndGetRS(command, 1);
    QProgressBar* bar = parts_.progress->ProgressBar1;
    bar->setValue(0);
    if (first.isEmpty() || first[0] != '*')
        return false;

    // The meter answers a second time once the printer has taken the job.
    Clock& c = clock();
    const qint64 startMs = c.nowMs();
    int waiting = 0;
    // The loop leaves on the first queued byte or after printerWaitMs. Each pass sleeps 5 ms, so
    // the bar wraps after about 101 x 5 = 505 ms plus message time.
    for (int v = 0;; v = (v + 1) % 101) {
        waiting = 0;
        meter.FtdiRS->getReceiveQueueStatus(waiting);
        c.sleepMs(5);
        bar->setValue(v);
        letMessagesRun();
        if (waiting >= 1)
            break;
        if (c.nowMs() - startMs > printerWaitMs)
            break;
    }
    // waiting stays zero when the deadline passed with nothing queued.
    if (waiting <= 0)
        return false;
    // The buffer is pre-filled with '!' so that a read delivering nothing fails the test below.
    char second[5] = {'!', 0, 0, 0, 0};
    int got = 0;
    meter.FtdiRS->read(second, 5, got);
    return second[0] == '*';
}
