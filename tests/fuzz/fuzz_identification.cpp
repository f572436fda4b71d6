// Discovery and identification (OpenZQMDevice) against what a device can
// send: the serial-number fields of the device listing and the reply to "I".
// Input: one byte with the number of listed devices (0-7), 16 bytes of serial
// field per device, then the identification reply.
#include "Clock.h"
#include "FuzzTarget.h"
#include "MeterLink.h"
#include "ReplyDriver.h"

#include <memory>

ZQM_FUZZ_TARGET(identification) {
    if (size < 1)
        return 0;
    const size_t devices = data[0] % 8;
    if (size < 1 + devices * 16)
        return 0;
    auto driver = std::make_shared<ReplyDriver>();
    for (size_t i = 0; i < devices; ++i)
        driver->serialFields.append(
            QByteArray(reinterpret_cast<const char*>(data + 1 + i * 16), 16));
    const size_t at = 1 + devices * 16;
    driver->reply = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(size - at));

    ManualClock clock;
    MeterLink link(&clock);
    link.processMessages = [] {};
    QString shownSerial, shownFirmware;
    link.showLabels = [&](const QString&, const QString& serial, const QString& firmware) {
        shownSerial = serial;
        shownFirmware = firmware;
    };
    link.createLink(driver);
    const bool identified = link.OpenZQMDevice();

    // A candidate is a listed serial number of more than four characters
    // beginning with "PP"; the meter is the first one, and it is accepted when
    // its reply has 17 bytes or more and begins with "PPGGD".
    QByteArray first;
    for (const QByteArray& field : driver->serialFields) {
        const QByteArray serial = field.left(int(qstrnlen(field.constData(), 16)));
        if (serial.size() > 4 && serial.startsWith("PP")) {
            first = serial;
            break;
        }
    }
    const bool expected =
        !first.isEmpty() && driver->reply.size() >= 17 && driver->reply.startsWith("PPGGD");
    FUZZ_CHECK(identified == expected);
    if (identified) {
        FUZZ_CHECK(link.USBPortSerial == first);
        FUZZ_CHECK(link.DevFirmWare == driver->reply.mid(12, 4));
        FUZZ_CHECK(shownSerial == meterBytesToText(driver->reply.mid(3, 8)));
        FUZZ_CHECK(shownFirmware.size() == 4);
    }
    link.freeLink();
    return 0;
}
