// The latency timer of a serial port on Linux: the sysfs file where it can be
// written, else the low-latency flag through the serial ioctl, and a trace
// line that says which took effect. A pseudo-terminal stands in for the port:
// it has no sysfs entry and refuses the serial ioctl, as the trace must say.
#include "DeviceTrace.h"
#include "FTDItypes.h"
#include "drivers/SerialDriver.h"
#include "drivers/SerialLatency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair; `path` is the terminal side a program opens.
struct Pty {
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            path = QString::fromLocal8Bit(::ptsname(master));
        if (!path.isEmpty())
            slave = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    }
    ~Pty() {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
    }
    int master = -1;
    int slave = -1;
    QString path;
};

} // namespace

TEST(SerialLatency, SysfsFileFirstThenTheIoctlAndTheOutcomeSaysWhich) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    const QString tty = QFileInfo(pty.path).canonicalFilePath().section('/', -1);
    QTemporaryDir sysfs;
    ASSERT_TRUE(QDir(sysfs.path()).mkpath(tty));
    const QString timer = sysfs.path() + "/" + tty + "/latency_timer";

    // Writable (as for root): the exact value goes to the driver's file.
    {
        QFile f(timer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("16");
    }
    SerialLatencyOutcome outcome = setSerialLatency(pty.path, pty.slave, 2, sysfs.path());
    EXPECT_EQ(outcome.way, SerialLatencyOutcome::Way::SysfsTimer);
    EXPECT_TRUE(outcome.text.contains("2 ms written to " + timer)) << outcome.text.toStdString();
    {
        QFile f(timer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "2");
    }

    // Refused (here a folder where the file should be, since the tests may
    // run as root), or missing: the serial ioctl is asked next, which a
    // pseudo-terminal refuses; the text names both failures.
    ASSERT_TRUE(QFile::remove(timer));
    ASSERT_TRUE(QDir().mkpath(timer));
    outcome = setSerialLatency(pty.path, pty.slave, 2, sysfs.path());
    EXPECT_EQ(outcome.way, SerialLatencyOutcome::Way::None);
    EXPECT_TRUE(outcome.text.startsWith("latency: not changed")) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.text.contains(timer)) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.text.contains("TIOCGSERIAL: Inappropriate ioctl for device"))
        << outcome.text.toStdString();

    outcome = setSerialLatency(pty.path, pty.slave, 2, sysfs.path() + "/none");
    EXPECT_EQ(outcome.way, SerialLatencyOutcome::Way::None);
    EXPECT_TRUE(outcome.text.contains("does not exist")) << outcome.text.toStdString();
}

// Through the serial driver, as the line set-up calls it: the call succeeds
// (a port without a timer is no failure) and the trace tells what happened.
TEST(SerialLatency, SerialDriverTracesTheOutcome) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    QTemporaryDir dir;
    const QString trace = dir.filePath("trace.txt");
    qputenv("ZQM_TRACE", trace.toLocal8Bit());
    qputenv("ZQM_SERIAL_PORTS", (pty.path + "=PP0023A1").toLocal8Bit());
    deviceTrace::reset();
    {
        SerialDriver driver;
        FtHandle handle = 0;
        ASSERT_EQ(driver.openEx("PP0023A1", ftdiValues::openBySerialNumber, handle), ftStatus::ok);
        EXPECT_EQ(driver.setLatencyTimer(handle, 2), ftStatus::ok);
        driver.close(handle);
    }
    qunsetenv("ZQM_TRACE");
    qunsetenv("ZQM_SERIAL_PORTS");
    deviceTrace::reset();
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(f.readAll());
    EXPECT_TRUE(text.contains("latency: not changed (2 ms not written: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("TIOCGSERIAL: Inappropriate ioctl for device")) << text.toStdString();
}
