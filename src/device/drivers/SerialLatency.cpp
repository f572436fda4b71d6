/*
 * Lowers a serial port's latency on Linux in two steps. It first writes the millisecond value to
 * the usb-serial device's sysfs latency_timer file. If that fails, it sets ASYNC_LOW_LATENCY on
 * the open descriptor through TIOCGSERIAL and TIOCSSERIAL. Each failed step becomes a reason text,
 * so the returned outcome records which way took effect and, when a later one was needed, why the
 * earlier ones did not. On other systems nothing is touched and only a trace line is returned.
 */
#include "SerialLatency.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace {
#ifdef Q_OS_LINUX
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sets ASYNC_LOW_LATENCY on the port; empty when it took effect, else why not.
QString setLowLatencyFlag(int fd) {
    if (fd < 0)
        return QStringLiteral("the port is not open");
    // Zeroed so the struct holds defined bytes even in fields the read does not fill.
    serial_struct serial;
    std::memset(&serial, 0, sizeof serial);
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return QStringLiteral("TIOCGSERIAL: ") + systemError(errno);
    // Only the flag is added; every other setting just read is written back unchanged.
    serial.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0)
        return QStringLiteral("TIOCSSERIAL: ") + systemError(errno);
    // Read back: a driver may accept the call and drop the flag.
    serial_struct check;
    std::memset(&check, 0, sizeof check);
    if (::ioctl(fd, TIOCGSERIAL, &check) != 0)
        return QStringLiteral("TIOCGSERIAL after TIOCSSERIAL: ") + systemError(errno);
    if (!(check.flags & ASYNC_LOW_LATENCY))
        return QStringLiteral("the driver did not keep ASYNC_LOW_LATENCY");
    return {};
}
#endif
} // namespace

SerialLatencyOutcome setSerialLatency(const QString& portPath, int fd, int ms,
                                      const QString& sysfsDevices) {
    SerialLatencyOutcome outcome;
#ifdef Q_OS_LINUX
    // Following links gives the kernel's tty name, which names the sysfs folder; /dev/ttyUSB0
    // gives ttyUSB0.
    const QString tty = QFileInfo(portPath).canonicalFilePath().section(QLatin1Char('/'), -1);
    const QString sysfs = sysfsDevices + QLatin1Char('/') + tty + QStringLiteral("/latency_timer");
    QFile file(sysfs);
    QString sysfsFailure;
    // The checks stop at the first failure, so sysfsFailure holds one reason; an empty value means
    // the number was written and flushed.
    if (!QFileInfo::exists(sysfs))
        sysfsFailure = QStringLiteral("%1 does not exist").arg(sysfs);
    else if (!file.open(QIODevice::WriteOnly))
        sysfsFailure = QStringLiteral("%1: %2").arg(sysfs, file.errorString());
    else if (file.write(QByteArray::number(ms)) < 0 || !file.flush())
        sysfsFailure = QStringLiteral("%1: %2").arg(sysfs, file.errorString());
    file.close();
    if (sysfsFailure.isEmpty()) {
        outcome.way = SerialLatencyOutcome::Way::SysfsTimer;
        outcome.text = QStringLiteral("latency: %1 ms written to %2").arg(ms).arg(sysfs);
        return outcome;
    }
    // Reached only when sysfs failed; the flag sets no exact value, so the outcome still reports
    // ms as not written.
    const QString flagFailure = setLowLatencyFlag(fd);
    if (flagFailure.isEmpty()) {
        outcome.way = SerialLatencyOutcome::Way::LowLatencyFlag;
        outcome.text = QStringLiteral("latency: low_latency set through TIOCSSERIAL "
                                      "(%1 ms not written: %2)")
                           .arg(ms)
                           .arg(sysfsFailure);
        return outcome;
    }
    outcome.text = QStringLiteral("latency: not changed (%1 ms not written: %2; %3)")
                       .arg(ms)
                       .arg(sysfsFailure, flagFailure);
#else
    Q_UNUSED(portPath);
    Q_UNUSED(fd);
    Q_UNUSED(sysfsDevices);
    outcome.text = QStringLiteral("latency: %1 ms left to the system's driver").arg(ms);
#endif
    return outcome;
}
