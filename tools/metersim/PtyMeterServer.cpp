/*
 * Serves a simulated meter through a pseudo-terminal pair: open creates the pair and keeps both
 * ends open, and run then loops, feeding what the program writes on the terminal side to the meter
 * model. Each reply the model returns is handed to the paced line, which releases bytes only once
 * their arrival time has passed. The loop writes those due bytes to the master end and then waits
 * for input, never longer than until the next byte is due. An optional command log is appended
 * after each read, so it follows the model's command list as it grows.
 */
#include "PtyMeterServer.h"

#include "Clock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyMeterServer::PtyMeterServer(MeterModel& meter) : meter_(meter) {}

// A descriptor of -1 means that end was never opened, so only opened ends are closed; after a
// partial failure in open the destructor still closes what was opened.
PtyMeterServer::~PtyMeterServer() {
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyMeterServer::open(QString* error) {
    // O_NOCTTY keeps this process from taking the terminal as its controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        *error = QStringLiteral("cannot create a pseudo-terminal: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    // Holding the terminal side open keeps the pair alive while the program
    // closes and reopens it; raw mode keeps the terminal from echoing or
    // translating the meter's bytes before the program sets the line up.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        *error = QStringLiteral("cannot open %1: %2")
                     .arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

bool PtyMeterServer::setCommandLog(const QString& path, QString* error) {
    log_.setFileName(path);
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = path + QStringLiteral(": ") + log_.errorString();
        return false;
    }
    // The count starts at the commands already received, so only commands arriving after the log
    // is opened are written.
    logged_ = meter_.commands().size();
    return true;
}

void PtyMeterServer::run(const volatile bool* stop) {
    SystemClock clock;
    char buffer[4096];
    // With a null stop pointer the loop ends only when the line reports the port vanished or a
    // write fails.
    while (!(stop && *stop)) {
        const qint64 now = clock.nowUs();
        if (line_.vanished(now))
            return;
        // Only bytes whose arrival time is at or before now are taken; later bytes wait in the
        // line.
        const QByteArray due = line_.take(now, line_.arrived(now));
        for (qsizetype done = 0; done < due.size();) {
            // A negative result counts as zero bytes sent, and the loop retries until every due
            // byte is written.
            const ssize_t n = ::write(master_, due.constData() + done, size_t(due.size() - done));
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            done += n > 0 ? n : 0;
        }
        // Sleep until the next byte is due or the program writes; at most 50 ms.
        const qint64 waitUs =
            qBound(qint64(0), line_.nextArrivalUs() - clock.nowUs(), qint64(50'000));
        pollfd pfd{master_, POLLIN, 0};
        // For a wait of 50'000 us this is 0 seconds and 50'000'000 nanoseconds.
        const timespec ts{time_t(waitUs / 1'000'000), long(waitUs % 1'000'000) * 1000};
        // A timeout, an error or an event other than input goes straight back to sending due
        // bytes.
        if (::ppoll(&pfd, 1, &ts, nullptr) <= 0 || !(pfd.revents & POLLIN))
            continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const qint64 t = clock.nowUs();
        // Every reply is scheduled from the moment of this read, with the number of bytes read
        // passed along.
        for (const MeterReply& reply : meter_.receive(QByteArray(buffer, int(n)), t))
            line_.schedule(reply, t, int(n));
        if (log_.isOpen()) {
            for (; logged_ < meter_.commands().size(); ++logged_)
                log_.write(meter_.commands()[logged_].toHex() + '\n');
            log_.flush();
        }
    }
}
