/*
 * Presents the system's serial ports as FTDI devices behind the FtdiDriver calls. The ports listed
 * are those whose USB vendor is FTDI's, plus those named in ZQM_SERIAL_PORTS whose device file
 * exists. openEx finds a port by serial number, opens it and files it in open_ under a new handle.
 * Every later call looks the handle up through find, which also rejects a port that has failed.
 * setTimeouts values become deadlines in write and read, and because no event loop drives the
 * ports, pump drains what the system holds before each count, read or purge.
 */
#include "SerialDriver.h"

#include "DeviceTrace.h"
#include "SerialLatency.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {
constexpr quint16 ftdiVendor = 0x0403;

// Time-outs and other recoverable errors do not count here; only a lost resource, a vanished
// device or a closed port does.
bool portFailed(const QSerialPort& port) {
    return port.error() == QSerialPort::ResourceError ||
           port.error() == QSerialPort::DeviceNotFoundError || !port.isOpen();
}
} // namespace

SerialDriver::SerialDriver() = default;

SerialDriver::~SerialDriver() = default;

QList<SerialDriver::PortEntry> SerialDriver::parsePortList(const QString& value) {
    QList<PortEntry> ports;
    for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int eq = item.lastIndexOf(QLatin1Char('='));
        // Each comma-separated item is path=serial, split at the last "=": "/dev/ttyUSB0 =
        // PP12345" gives path "/dev/ttyUSB0" and serial "PP12345". Items with nothing before or
        // after that "=" are skipped, and the variable's name serves as the description.
        if (eq <= 0 || eq == item.size() - 1)
            continue;
        ports.append({item.left(eq).trimmed(), item.mid(eq + 1).trimmed().toLatin1(),
                      QByteArrayLiteral("ZQM_SERIAL_PORTS")});
    }
    return ports;
}

QList<SerialDriver::PortEntry> SerialDriver::currentPorts() const {
    QList<PortEntry> ports;
    // A port named in the variable whose serial also belongs to a detected port is listed twice;
    // openEx takes the detected one, which comes first.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (info.hasVendorIdentifier() && info.vendorIdentifier() == ftdiVendor)
            ports.append({info.systemLocation(), info.serialNumber().toLatin1(),
                          info.description().toLatin1()});
    // Named ports count only while their device file exists.
    for (const PortEntry& p : parsePortList(qEnvironmentVariable("ZQM_SERIAL_PORTS")))
        if (QFileInfo::exists(p.path))
            ports.append(p);
    return ports;
}

FtStatus SerialDriver::createDeviceInfoList(quint32& numDevs) {
    // The list is kept so that getDeviceInfoList describes exactly the ports counted here, even if
    // ports appear or vanish in between.
    listed_ = currentPorts();
    numDevs = quint32(listed_.size());
    return ftStatus::ok;
}

FtStatus SerialDriver::getDeviceInfoList(ftdiDeviceNode* list, quint32& numDevs) {
    const quint32 n = qMin(numDevs, quint32(listed_.size()));
    for (quint32 i = 0; i < n; ++i) {
        const PortEntry& p = listed_[int(i)];
        ftdiDeviceNode& node = list[i];
        // Zeroing the node and copying at most size − 1 bytes keeps both strings NUL-terminated; a
        // longer serial or description is cut short.
        std::memset(&node, 0, sizeof node);
        // A node is marked opened when any handle of this driver holds the same path.
        for (const auto& [handle, open] : open_)
            if (open.entry.path == p.path)
                node.flags |= ftdiValues::flagOpened;
        // Only the vendor fills id, in its upper 16 bits; locid is the 1-based list position.
        node.id = quint32(ftdiVendor) << 16;
        node.locid = i + 1;
        std::strncpy(node.serialNumber, p.serial.constData(), sizeof node.serialNumber - 1);
        std::strncpy(node.description, p.description.constData(), sizeof node.description - 1);
    }
    numDevs = n;
    return ftStatus::ok;
}

SerialDriver::OpenOutcome SerialDriver::openPort(QSerialPort& port) {
    if (port.open(QIODevice::ReadWrite))
        return OpenOutcome::Opened;
    if (port.error() != QSerialPort::PermissionError)
        return OpenOutcome::Failed;
#ifdef Q_OS_UNIX
    // Qt reports a port locked by another program as a permission error too;
    // only a device file this user may not open is a matter of access rights.
    const QByteArray path = QFile::encodeName(port.portName().startsWith(QLatin1Char('/'))
                                                  ? port.portName()
                                                  : QStringLiteral("/dev/") + port.portName());
    // A bare port name is checked under /dev, and any errno other than EACCES leaves the outcome
    // Failed.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES)
        return OpenOutcome::AccessDenied;
#endif
    return OpenOutcome::Failed;
}

FtStatus SerialDriver::openEx(const char* arg, quint32 flags, FtHandle& handle) {
    accessDenied_.clear();
    // Only opening by serial number is supported; any other flag value is refused before ports are
    // searched.
    if (flags != ftdiValues::openBySerialNumber)
        return ftStatus::invalidParameter;
    const QByteArray serial(arg);
    // Ports are listed afresh, so a port attached after the last createDeviceInfoList can still be
    // opened.
    for (const PortEntry& p : currentPorts()) {
        if (p.serial != serial)
            continue;
        Open o;
        o.entry = p;
        o.port = std::make_unique<QSerialPort>();
        o.port->setPortName(p.path);
        switch (openPort(*o.port)) {
        case OpenOutcome::Opened:
            break;
        case OpenOutcome::AccessDenied:
            accessDenied_ = p.path;
            return ftStatus::deviceNotOpened;
        case OpenOutcome::Failed:
            return ftStatus::deviceNotOpened;
        }
        // The vendor driver starts every device at 9600 baud 8N1 without flow control.
        o.port->setBaudRate(9600);
        o.port->setDataBits(QSerialPort::Data8);
        o.port->setStopBits(QSerialPort::OneStop);
        o.port->setParity(QSerialPort::NoParity);
        o.port->setFlowControl(QSerialPort::NoFlowControl);
        // Pseudo-terminals refuse the modem-line ioctl ("Inappropriate ioctl for
        // device"); a real adapter takes it. Neither outcome matters to the meter.
        o.port->setDataTerminalReady(true);
        // Clearing the error drops anything the DTR call left behind, and clearing both directions
        // discards bytes held from before the open.
        o.port->clearError();
        o.port->clear(QSerialPort::AllDirections);
        // Each open takes the next counter value, so handles of closed ports are not handed out
        // again.
        handle = nextHandle_++;
        open_.emplace(handle, std::move(o));
        return ftStatus::ok;
    }
    return ftStatus::deviceNotFound;
}

SerialDriver::Open* SerialDriver::find(FtHandle handle, FtStatus& status) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        status = ftStatus::invalidHandle;
        return nullptr;
    }
    // status is set on every path. A known handle whose port has failed yields ioError and no
    // record, so callers only need to test the pointer and return the status.
    status = portFailed(*it->second.port) ? ftStatus::ioError : ftStatus::ok;
    return status == ftStatus::ok ? &it->second : nullptr;
}

bool SerialDriver::pump(QSerialPort& port) {
    // waitForReadyRead(0) reads what the system holds without blocking; repeat
    // while it keeps finding more.
    for (int i = 0; i < 64 && port.waitForReadyRead(0); ++i) {
    }
    // A time-out from the zero-length wait is expected; it is cleared so it does not linger in
    // port.error().
    if (port.error() == QSerialPort::TimeoutError)
        port.clearError();
    return !portFailed(port);
}

FtStatus SerialDriver::close(FtHandle handle) {
    const auto it = open_.find(handle);
    if (it == open_.end())
        return ftStatus::invalidHandle;
    // close does not go through find, so a port that has failed can still be closed and its handle
    // removed.
    it->second.port->close();
    open_.erase(it);
    return ftStatus::ok;
}

FtStatus SerialDriver::resetDevice(FtHandle handle) {
    FtStatus s;
    if (Open* o = find(handle, s))
        o->port->clear(QSerialPort::AllDirections);
    return s;
}

FtStatus SerialDriver::setBaudRate(FtHandle handle, quint32 baud) {
    FtStatus s;
    Open* o = find(handle, s);
    if (o && !o->port->setBaudRate(qint32(baud)))
        s = ftStatus::ioError;
    return s;
}

FtStatus SerialDriver::setDataCharacteristics(FtHandle handle, quint8 wordLength, quint8 stopBits,
                                              quint8 parity) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                   QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                   QSerialPort::SpaceParity};
    // The values follow the vendor's encoding: stopBits 0 is one stop bit and 2 is two, and parity
    // 0 to 4 indexes the table above. These checks come after find, so an unknown handle reports
    // invalidHandle first.
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > 4)
        return ftStatus::invalidParameter;
    bool ok = o->port->setDataBits(wordLength == 8 ? QSerialPort::Data8 : QSerialPort::Data7);
    // Each setter runs even when an earlier one failed, because it is called before "&& ok" is
    // evaluated.
    ok = o->port->setStopBits(stopBits == 0 ? QSerialPort::OneStop : QSerialPort::TwoStop) && ok;
    ok = o->port->setParity(parities[parity]) && ok;
    return ok ? ftStatus::ok : ftStatus::ioError;
}

FtStatus SerialDriver::setFlowControl(FtHandle handle, quint16 flow, quint8, quint8) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    QSerialPort::FlowControl mode;
    switch (flow) {
    case ftdiValues::flowNone:
        mode = QSerialPort::NoFlowControl;
        break;
    case ftdiValues::flowRtsCts:
        mode = QSerialPort::HardwareControl;
        break;
    case ftdiValues::flowXonXoff:
        mode = QSerialPort::SoftwareControl;
        break;
    default:
        return ftStatus::notSupported; // DTR/DSR handshaking has no QSerialPort mode
    }
    return o->port->setFlowControl(mode) ? ftStatus::ok : ftStatus::ioError;
}

FtStatus SerialDriver::setTimeouts(FtHandle handle, quint32 readMs, quint32 writeMs) {
    FtStatus s;
    if (Open* o = find(handle, s)) {
        // The time-outs are only stored; write and read turn them into deadlines, and 0 means no
        // deadline.
        o->readTimeoutMs = readMs;
        o->writeTimeoutMs = writeMs;
    }
    return s;
}

FtStatus SerialDriver::setLatencyTimer(FtHandle handle, quint8 ms) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    // See SerialLatency.h; a port that takes neither way keeps its timer,
    // which is no failure of the call.
    const SerialLatencyOutcome outcome =
        setSerialLatency(o->entry.path, int(o->port->handle()), ms);
    if (deviceTrace::enabled())
        deviceTrace::line(outcome.text);
    return ftStatus::ok;
}

FtStatus SerialDriver::setUSBParameters(FtHandle handle, quint32, quint32) {
    FtStatus s;
    // The buffer sizes are ignored; the call only reports whether the handle is usable.
    find(handle, s);
    return s;
}

FtStatus SerialDriver::write(FtHandle handle, const void* buffer, quint32 toWrite,
                             quint32& written) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    if (o->port->write(static_cast<const char*>(buffer), qint64(toWrite)) < 0)
        return ftStatus::ioError;
    // Push the bytes out now: nothing else drives the port while the program waits.
    QDeadlineTimer deadline(o->writeTimeoutMs ? qint64(o->writeTimeoutMs) + 50 : -1);
    while (o->port->bytesToWrite() > 0 && !deadline.hasExpired())
        if (!o->port->waitForBytesWritten(
                deadline.isForever() ? 1000 : int(qMin<qint64>(deadline.remainingTime(), 1000))) &&
            portFailed(*o->port))
            return ftStatus::ioError;
    // written counts the bytes no longer queued, so it falls below toWrite when the deadline
    // expired first; the call still returns ok.
    written = toWrite - quint32(o->port->bytesToWrite());
    return ftStatus::ok;
}

FtStatus SerialDriver::read(FtHandle handle, void* buffer, quint32 toRead, quint32& got) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    // Example: with a 5 ms read time-out, a request for 22 bytes returns whatever arrived within
    // about 5 ms, and got may be below 22 with status ok; with 0, it waits in 100 ms slices until
    // all 22 are in or the port fails.
    QDeadlineTimer deadline(o->readTimeoutMs ? qint64(o->readTimeoutMs) : -1);
    pump(*o->port);
    while (o->port->bytesAvailable() < qint64(toRead) && !deadline.hasExpired()) {
        o->port->waitForReadyRead(
            deadline.isForever() ? 100 : int(qMin<qint64>(deadline.remainingTime(), 100)));
        if (!pump(*o->port))
            break;
    }
    const qint64 n = o->port->read(static_cast<char*>(buffer), qint64(toRead));
    if (n < 0)
        return ftStatus::ioError;
    got = quint32(n);
    return ftStatus::ok;
}

FtStatus SerialDriver::getQueueStatus(FtHandle handle, quint32& rxBytes) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    // Pumping first makes the count include bytes the system holds but Qt has not yet read.
    if (!pump(*o->port))
        return ftStatus::ioError;
    rxBytes = quint32(o->port->bytesAvailable());
    return ftStatus::ok;
}

FtStatus SerialDriver::purge(FtHandle handle, quint32 mask) {
    FtStatus s;
    Open* o = find(handle, s);
    if (!o)
        return s;
    if (mask & ftdiValues::purgeRx) {
        // Pumping before the clear, and reading whatever remains after it, leaves no byte from
        // before the purge to be counted by the next exchange.
        pump(*o->port);
        o->port->clear(QSerialPort::Input);
        o->port->readAll();
    }
    if (mask & ftdiValues::purgeTx)
        o->port->clear(QSerialPort::Output);
    return ftStatus::ok;
}
