/*
 * Drives the meter over the link object FtdiRS. It finds candidate devices by serial number, opens
 * and configures the first one, identifies it with an "I\r" command, and carries out the timed
 * command exchanges. Every wait and sleep goes through clock(), so a test clock given at
 * construction controls each time-out, and letMessagesRun gives the window's hook (or Qt's event
 * loop) a turn during waits. Both exchanges purge the receive queue before writing, so a reply
 * never begins with leftovers of an earlier one.
 */
#include "MeterLink.h"

#include "Clock.h"
#include "DeviceTrace.h"

#include <QCoreApplication>
#include <cstring>

#ifdef Q_OS_WIN
#include <QStringDecoder>
#endif

namespace {
constexpr int pollMs = 5;
// Once bytes have arrived, 100 ms without the count growing ends the reply; when nothing arrives,
// the wait ends 1000 ms after the write.
constexpr qint64 silenceMs = 100;
constexpr qint64 noAnswerMs = 1000;
// SendAndGetRSLen waits at most this long for the first acknowledgement byte.
constexpr qint64 ackWaitMs = 100;
} // namespace

QString meterBytesToText(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes); // the ANSI code page
#else
    return QString::fromLatin1(bytes);
#endif
}

MeterLink::MeterLink(Clock* clock) : clock_(clock) {}

// acquired_ is read before exchangeBusy_ is set, so a second guard on a busy link gets false and
// its destructor leaves the flag to the first guard.
MeterLink::ExchangeGuard::ExchangeGuard(MeterLink& link)
    : link_(link), acquired_(!link.exchangeBusy_) {
    link_.exchangeBusy_ = true;
}

MeterLink::ExchangeGuard::~ExchangeGuard() {
    if (acquired_)
        link_.exchangeBusy_ = false;
}

MeterLink::~MeterLink() {
    freeLink();
}

Clock& MeterLink::clock() const {
    // A null clock_ is resolved on every call, so each wait uses appClock() as it stands then.
    return clock_ ? *clock_ : appClock();
}

void MeterLink::createLink() {
    freeLink();
    FtdiRS = new tftdichip();
}

void MeterLink::createLink(std::shared_ptr<FtdiDriver> driver) {
    freeLink();
    FtdiRS = new tftdichip(std::move(driver));
}

void MeterLink::freeLink() {
    if (!FtdiRS)
        return;
    // Leaving the device open would keep it locked for the next program.
    if (FtdiRS->fconnected)
        FtdiRS->closeDevice();
    delete FtdiRS;
    FtdiRS = nullptr;
}

void MeterLink::letMessagesRun() {
    if (processMessages)
        processMessages();
    else
        QCoreApplication::processEvents();
}

QByteArray MeterLink::SendAndGetRS(QByteArray& stt, int lenn) {
    Clock& c = clock();
    const qint64 startMs = c.nowMs();
    FtdiRS->purgeQueue(fReceiveQueue);
    int written = 0;
    FtdiRS->write(stt.constData(), int(stt.size()), written);

    qint64 markMs = c.nowMs();
    int last = 0;
    for (;;) {
        int n = 0; // a failed count (device gone) reads as nothing received
        FtdiRS->getReceiveQueueStatus(n);
        c.sleepMs(pollMs);
        if (n > last)
            markMs = c.nowMs();
        last = n;
        if (lenn != 0 && n >= lenn)
            break;
        const qint64 quietMs = c.nowMs() - markMs;
        if (quietMs > silenceMs && n > 0)
            break;
        if (quietMs > noAnswerMs)
            break;
    }
    const int n = last;
    c.sleepMs(10);
    // Example: with lenn 17, polling stops once 17 bytes are queued and 22 bytes are requested
    // (five spare); with lenn 0 and 8 bytes counted after the quiet time, 13 are requested. The
    // reply's size is the last count, which is below lenn when the meter stopped early or time ran
    // out, so callers check the size.
    const int request = (lenn != 0 ? lenn : n) + 5;
    QByteArray buffer(request, '\0');
    int got = 0;
    if (!FtdiRS->read(buffer.data(), request, got))
        got = 0;
    // The reply is the n bytes counted; any read past them is dropped, and
    // positions the read did not fill stay NUL.
    QByteArray reply(n, '\0');
    std::memcpy(reply.data(), buffer.constData(), size_t(qMin(n, got)));
    if (deviceTrace::enabled())
        deviceTrace::line(QStringLiteral("exchange: sent %1, waited for %2, reply %3 bytes "
                                         "after %4 ms: %5")
                              .arg(deviceTrace::hex(stt))
                              .arg(lenn)
                              .arg(reply.size())
                              .arg(c.nowMs() - startMs)
                              .arg(deviceTrace::hex(reply)));
    return reply;
}

QByteArray MeterLink::SendAndGetRSLen(QByteArray& stt, int lenn) {
    Clock& c = clock();
    const qint64 startMs = c.nowMs();
    FtdiRS->purgeQueue(fReceiveQueue);
    // A command shorter than `lenn` is sent padded with NUL bytes rather than
    // with whatever lies beyond it in memory.
    QByteArray command = stt.left(qMax(lenn, 0));
    if (command.size() < lenn)
        command.append(QByteArray(lenn - command.size(), '\0'));
    int written = 0;
    FtdiRS->write(command.constData(), int(command.size()), written);

    const qint64 markMs = c.nowMs();
    for (;;) {
        // Unlike SendAndGetRS, this loop does not sleep: it lets messages run between status
        // checks and stops at the first byte or after ackWaitMs.
        letMessagesRun();
        int n = 0;
        FtdiRS->getReceiveQueueStatus(n);
        if (n >= 1)
            break;
        if (c.nowMs() - markMs > ackWaitMs)
            break;
    }
    // Undelivered positions keep "x", which no caller takes for an acknowledgement.
    QByteArray reply(5, 'x');
    int got = 0;
    FtdiRS->read(reply.data(), 5, got);
    if (deviceTrace::enabled())
        deviceTrace::line(QStringLiteral("acknowledged exchange: sent %1, reply after %2 ms: %3")
                              .arg(deviceTrace::hex(command))
                              .arg(c.nowMs() - startMs)
                              .arg(deviceTrace::hex(reply)));
    return reply;
}

int MeterLink::collectCandidates(pftdiDeviceList list, quint32 count, bool messagesFirst) {
    int found = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (messagesFirst)
            letMessagesRun();
        const char* serial = list[i].serialNumber;
        // qstrnlen bounds the serial by its field, so a field without a terminating NUL is not
        // read past; USBPortSerial ends up holding the last entry examined, whether or not it
        // qualified.
        USBPortSerial = QByteArray(serial, int(qstrnlen(serial, sizeof list[i].serialNumber)));
        if (!messagesFirst)
            letMessagesRun();
        // Example: "PP1234" qualifies, while "PP12" (four characters) does not; qualifying entries
        // beyond maxCandidates are dropped.
        if (USBPortSerial.size() > 4 && USBPortSerial.startsWith("PP") && found < maxCandidates)
            ListaPPDev[size_t(found++)] = USBPortSerial;
    }
    return found;
}

int MeterLink::FindPPDevices() {
    quint32 count = 0;
    pftdiDeviceList list = nullptr;
    if (!FtdiRS->createDeviceInfoList(count, list))
        count = 0;
    int found = collectCandidates(list, count, false);
    // When the first pass finds nothing, it is retried once after two seconds, and this time
    // messages run before each entry.
    if (found == 0) {
        FtdiRS->destroyDeviceInfoList(list);
        clock().sleepMs(2000);
        count = 0;
        if (!FtdiRS->createDeviceInfoList(count, list))
            count = 0;
        found = collectCandidates(list, count, true);
    }
    FtdiRS->destroyDeviceInfoList(list);
    if (FtdiRS->fconnected)
        FtdiRS->closeDevice();
    return found;
}

QString MeterLink::accessAdvice(const QString& port) {
    return QCoreApplication::translate(
               "MeterLink",
               "The meter at %1 cannot be opened: this user has no access to it. Add the user "
               "to the group \"dialout\" and log in again, or install the program's package, "
               "whose udev rule gives access to whoever is logged in.")
        .arg(port);
}

bool MeterLink::OpenZQMDevice() {
    accessDeniedPort_.clear();
    if (FindPPDevices() == 0)
        return false;
    // Only the first candidate is tried; any further meters found stay in ListaPPDev.
    USBPortSerial = ListaPPDev[0];
    if (FtdiRS->fconnected)
        FtdiRS->closeDevice();
    letMessagesRun();

    // Results are not checked: a failed open or set-up shows up as a missing
    // or wrong identification below.
    if (!FtdiRS->openDeviceBySerial(USBPortSerial))
        accessDeniedPort_ = FtdiRS->driver().accessDeniedPort();
    FtdiRS->resetDevice();
    FtdiRS->setBaudRate(fBaud115200);
    FtdiRS->setDataCharacteristics(fBits8, fStopBits1, fParityNone);
    FtdiRS->setLatencyTimer(2);
    FtdiRS->driver().setUSBParameters(FtdiRS->fhandle, 16, 16);
    FtdiRS->setFlowControl(fFlowNone, 0, 0);
    FtdiRS->setTimeouts(5, 5);
    clock().sleepMs(100);

    QByteArray command("I\r");
    const QByteArray reply = SendAndGetRS(command, 17);
    letMessagesRun();
    // The identification needs 17 bytes: it must begin with "PPGGD", the serial number is taken
    // from bytes 3 to 10 and the firmware from bytes 12 to 15.
    if (reply.size() < 17)
        return false;
    if (!reply.startsWith("PPGGD"))
        return false;
    DevFirmWare = reply.mid(12, 4);
    const QString serial = meterBytesToText(reply.mid(3, 8));
    // Without a deviceNameText hook the name is empty; without showLabels nothing is shown, but
    // DevFirmWare is still stored.
    const QString name = deviceNameText ? deviceNameText() : QString();
    if (showLabels)
        showLabels(name, serial, meterBytesToText(DevFirmWare));
    return true;
}
