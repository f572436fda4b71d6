#pragma once
// Turns SIGTERM and SIGINT (a desktop logout, `kill`, Ctrl+C in a terminal)
// into a request, delivered on the user-interface thread, to close the
// program the way its user would.
//
// The Firebird client library sets handlers of its own for both signals once
// a database is attached. Left alone, it answers a signal by shutting down
// every attachment from a thread of its own and does not end the program: the
// signal is swallowed, the settings are never written, and the connections
// the windows still use are gone. So:
//
//  - install() sets our handler before the library sets its own; the library
//    keeps a handler it replaces and calls it from its own, so the signal
//    still reaches us;
//  - registerWithDatabaseClient() registers a shutdown callback with the
//    library that refuses the library's own shutdown when a signal started it
//    (the program closes its connections itself, in order) and asks for the
//    stop as well, should our handler have been replaced after all.
//
// The handler and the callback only write a byte to a pipe; the byte wakes a
// socket notifier on the user-interface thread, which emits stopRequested.
#include <QObject>

class QSocketNotifier;

class SignalStop : public QObject {
    Q_OBJECT
public:
    explicit SignalStop(QObject* parent = nullptr);
    ~SignalStop() override;

    // Installs the handlers for SIGTERM and SIGINT; false where the platform
    // has no such signals or the pipe cannot be made. One instance at a time.
    bool install();

    // Registers the shutdown callback with the database client library,
    // loaded here if not yet loaded. False when the library or its
    // fb_shutdown_callback is not found (the program then relies on our
    // handler alone).
    static bool registerWithDatabaseClient();

signals:
    // `signalNumber` is the signal, or 0 when the database client library
    // reported it.
    void stopRequested(int signalNumber);

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
};
