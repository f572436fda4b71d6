// The serial-port driver (SerialDriver over a pseudo-terminal, as the meter
// simulator attaches) against a reply stream cut anywhere: the meter's bytes
// arrive in pieces of any size between the driver's queue counts and reads,
// and the line may vanish (cable pulled) at any point. Whatever arrived is
// read exactly once, in order; after the line vanished the driver neither
// crashes, nor waits, nor hands out bytes that were never sent.
//
// Input: a byte K, then K operation bytes, then the stream. Operation o:
// o & 3 == 0 or 3: the next (o >> 2) + 1 stream bytes are sent (o == 'W':
// the line vanishes instead); 1: the queue is counted; 2: up to (o >> 2) + 1
// of the bytes counted as waiting are read.
//
// Setting the line up again after it vanished means listing the system's
// serial ports, some 20 ms, a hundred times a normal run; so vanishing has a
// byte of its own (not 0xFF, which mutations produce all the time) and is
// carried out for one input in 16 that ask for it, chosen by a hash of the
// input so that every input still runs the same way each time.
#include "FuzzTarget.h"
#include "drivers/FtdiDriver.h"
#include "drivers/SerialDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr char usbSerial[] = "PPFUZZ01";

// The terminal pair and the driver with the port open on it; rebuilt after
// the line vanished.
struct Line {
    int master = -1;
    std::unique_ptr<SerialDriver> driver;
    FtHandle handle = 0;

    bool open() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return false;
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        const QByteArray path = ::ptsname(master);
        qputenv("ZQM_SERIAL_PORTS", path + '=' + usbSerial);
        driver = std::make_unique<SerialDriver>();
        quint32 count = 0;
        driver->createDeviceInfoList(count);
        if (driver->openEx(usbSerial, ftdiValues::openBySerialNumber, handle) != ftStatus::ok)
            return false;
        // Reads never ask for more than is waiting, so the time-out is never
        // waited out; set as the program sets it.
        driver->setTimeouts(handle, 5, 5);
        driver->setBaudRate(handle, 115200);
        return true;
    }
    void close() {
        if (driver)
            driver->close(handle);
        driver.reset();
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    // Drops what the driver wrote towards the meter.
    void drainMaster() const {
        char sink[256];
        while (master >= 0 && ::read(master, sink, sizeof sink) > 0) {
        }
    }
};

Line& line() {
    static Line l;
    if (!l.driver && !l.open()) {
        std::fprintf(stderr, "cannot set up a pseudo-terminal\n");
        std::abort();
    }
    return l;
}

void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_serial_stream";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace

ZQM_FUZZ_TARGET(serial_stream) {
    if (size < 1)
        return 0;
    const size_t opCount = qMin<size_t>(data[0], size - 1);
    const uint8_t* ops = data + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1 + opCount),
                            qsizetype(size - 1 - opCount));
    quint32 hash = 2166136261u; // FNV-1a
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    const bool mayVanish = hash % 16 == 0;
    ensureApplication();
    Line& l = line();
    SerialDriver& driver = *l.driver;
    driver.purge(l.handle, ftdiValues::purgeRx | ftdiValues::purgeTx);

    qsizetype sent = 0;
    QByteArray received;
    quint32 waiting = 0;
    bool vanished = false;
    auto send = [&](qsizetype n) {
        n = qMin(n, stream.size() - sent);
        while (n > 0) {
            const ssize_t w = ::write(l.master, stream.constData() + sent, size_t(n));
            if (w <= 0) {
                // The terminal's buffer is full: let the driver take some.
                quint32 q = 0;
                driver.getQueueStatus(l.handle, q);
                QByteArray chunk(q, '\0');
                quint32 got = 0;
                driver.read(l.handle, chunk.data(), q, got);
                received.append(chunk.left(got));
                waiting = 0;
                continue;
            }
            sent += w;
            n -= w;
        }
    };
    for (size_t i = 0; i < opCount && !vanished; ++i) {
        const uint8_t o = ops[i];
        const quint32 amount = (o >> 2) + 1;
        switch (o & 3) {
        case 1: {
            quint32 q = 0;
            if (driver.getQueueStatus(l.handle, q) == ftStatus::ok)
                waiting = q;
            break;
        }
        case 2: {
            const quint32 want = qMin(amount, waiting);
            QByteArray chunk(qsizetype(want), '\0');
            quint32 got = 0;
            if (driver.read(l.handle, chunk.data(), want, got) == ftStatus::ok) {
                FUZZ_CHECK(got <= want);
                received.append(chunk.left(got));
                waiting -= got;
            }
            break;
        }
        default:
            if (o == 'W' && mayVanish) {
                ::close(l.master);
                l.master = -1;
                vanished = true;
            } else {
                send(amount);
            }
        }
        l.drainMaster();
    }

    if (!vanished) {
        // The rest of the stream goes out; everything sent is then read,
        // once, in order.
        send(stream.size());
        // The driver's own wait (the 5 ms read time-out) covers the moment
        // the terminal takes to pass the bytes on.
        const QDeadlineTimer deadline(2000);
        while (received.size() < sent && !deadline.hasExpired()) {
            const quint32 missing = quint32(sent - received.size());
            QByteArray chunk(qsizetype(missing), '\0');
            quint32 got = 0;
            FUZZ_CHECK(driver.read(l.handle, chunk.data(), missing, got) == ftStatus::ok);
            FUZZ_CHECK(got <= missing);
            received.append(chunk.left(got));
        }
        FUZZ_CHECK(received == stream);
        return 0;
    }

    // The line vanished: what was read is the start of what was sent, and
    // later calls either fail or find nothing new beyond what was sent; they
    // never wait out a time-out or invent bytes. (A pseudo-terminal whose
    // other side closed reads as a silent line, which the program reports as
    // a missing meter or a transfer error, as for an unplugged cable.)
    FUZZ_CHECK(stream.startsWith(received));
    for (int i = 0; i < 4; ++i) {
        quint32 q = 0;
        if (driver.getQueueStatus(l.handle, q) != ftStatus::ok)
            break;
        FUZZ_CHECK(received.size() + qsizetype(q) <= sent);
        QByteArray chunk(qsizetype(q), '\0');
        quint32 got = 0;
        if (driver.read(l.handle, chunk.data(), q, got) != ftStatus::ok)
            break;
        received.append(chunk.left(got));
        FUZZ_CHECK(stream.startsWith(received));
    }
    l.close();
    return 0;
}
