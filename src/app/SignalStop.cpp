#include "SignalStop.h"

#include <QLibrary>
#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The parts of the Firebird client library's published interface used here
// (ibase.h): fb_shutdown_callback, its callback type, the confirmation mask
// and the reason given when a signal starts the shutdown.
using FbStatus = intptr_t;
using FbShutdownCallback = int (*)(const int reason, const int mask, void* arg);
using FbShutdownCallbackFn = FbStatus (*)(FbStatus* status, FbShutdownCallback callback,
                                          const int mask, void* arg);
constexpr int fbShutConfirmation = 1;
constexpr int fbShutReasonSignal = -5;
constexpr int fbSuccess = 0;
constexpr int fbRefuse = 1;
constexpr int fbStatusLength = 20;

// Write end of the pipe; -1 while no instance is installed.
volatile int g_writeFd = -1;

void wake(char code) {
#ifdef Q_OS_UNIX
    const int fd = g_writeFd;
    if (fd >= 0) {
        const int saved = errno;
        [[maybe_unused]] const ssize_t n = ::write(fd, &code, 1);
        errno = saved;
    }
#else
    Q_UNUSED(code);
#endif
}

#ifdef Q_OS_UNIX
void onSignal(int number) {
    wake(char(number));
}
#endif

// Runs on the library's own shutdown thread.
int onClientShutdown(const int reason, const int mask, void*) {
    if ((mask & fbShutConfirmation) && reason == fbShutReasonSignal) {
        wake(0);
        return fbRefuse;
    }
    return fbSuccess; // program exit and the like: let the library tidy up
}

} // namespace

SignalStop::SignalStop(QObject* parent) : QObject(parent) {}

SignalStop::~SignalStop() {
#ifdef Q_OS_UNIX
    if (notifier_) {
        for (int number : {SIGTERM, SIGINT})
            std::signal(number, SIG_DFL);
        const int writeFd = g_writeFd;
        g_writeFd = -1;
        ::close(writeFd);
        ::close(int(notifier_->socket()));
        delete notifier_;
        notifier_ = nullptr;
    }
#endif
}

bool SignalStop::install() {
#ifdef Q_OS_UNIX
    if (notifier_ || g_writeFd >= 0)
        return false;
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    for (int fd : fds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_writeFd = fds[1];
    notifier_ = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalStop::drain);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT})
        ::sigaction(number, &action, nullptr);
    return true;
#else
    return false;
#endif
}

void SignalStop::drain() {
#ifdef Q_OS_UNIX
    // Several signals may have come at once; one request covers them.
    char codes[64];
    ssize_t n = 0;
    int last = -1;
    while ((n = ::read(int(notifier_->socket()), codes, sizeof codes)) > 0)
        last = codes[n - 1];
    if (last >= 0)
        emit stopRequested(last);
#endif
}

bool SignalStop::registerWithDatabaseClient() {
#ifdef Q_OS_WIN
    QLibrary library(QStringLiteral("fbclient"));
#else
    QLibrary library(QStringLiteral("fbclient"), 2);
#endif
    // The library stays loaded for the whole run (the database driver uses
    // it too), so the callback stays valid.
    if (!library.load())
        return false;
    auto registerCallback =
        reinterpret_cast<FbShutdownCallbackFn>(library.resolve("fb_shutdown_callback"));
    if (!registerCallback)
        return false;
    FbStatus status[fbStatusLength] = {};
    registerCallback(status, onClientShutdown, fbShutConfirmation, nullptr);
    // Status vector: {1, error code, ...}; an error code of 0 means success.
    return status[1] == 0;
}
