#pragma once
// The latency timer of a serial port on Linux: how long the USB adapter holds
// a partly filled buffer before it sends it. The line set-up asks for 2 ms;
// the kernel's FTDI driver starts at 16 ms, which slows every reply.
//
// Two ways to lower it, tried in this order:
//   1. the driver's sysfs file latency_timer (the exact value), which only
//      root may write as installed;
//   2. the serial ioctl TIOCGSERIAL/TIOCSSERIAL with ASYNC_LOW_LATENCY, what
//      "setserial low_latency" does, which a user who may open the port may
//      also use; the FTDI driver then sets its timer to 1 ms.
// Ports without either (pseudo-terminals, other adapters) keep what they
// have; the outcome says which way took effect, or why none did.
#include <QString>

struct SerialLatencyOutcome {
    enum class Way { SysfsTimer, LowLatencyFlag, None };
    Way way = Way::None;
    QString text; // one line for the trace
};

// `portPath` is the port's device file (links are followed), `fd` its open
// file descriptor. `sysfsDevices` is the folder holding the usb-serial
// devices (a test may give another).
SerialLatencyOutcome
setSerialLatency(const QString& portPath, int fd, int ms,
                 const QString& sysfsDevices = QStringLiteral("/sys/bus/usb-serial/devices"));
