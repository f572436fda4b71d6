// Prints how long the logo transfer takes through the serial backend and the
// meter simulator on a pseudo-terminal, beside its line time: the bytes that
// crossed the line both ways at 11,520 bytes a second (115200 baud, ten bits a
// byte). The transfer is the opening command and the 45 blocks; the printer
// step waits for the user and the printer, so it is left out.
//
//   build/bin/bench_customise [rounds]   (default 5)
#include "LogoBitmap.h"
#include "LogoUpload.h"
#include "MeterLink.h"
#include "TProgresForm.h"
#include "drivers/SerialDriver.h"
#include "drivers/TraceDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace {
// Counts the bytes written to and read from the meter.
class CountingDriver : public TraceDriver {
public:
    using TraceDriver::TraceDriver;
    FtStatus write(FtHandle h, const void* buffer, quint32 toWrite, quint32& written) override {
        const FtStatus s = TraceDriver::write(h, buffer, toWrite, written);
        sent += written;
        return s;
    }
    FtStatus read(FtHandle h, void* buffer, quint32 toRead, quint32& got) override {
        const FtStatus s = TraceDriver::read(h, buffer, toRead, got);
        received += got;
        return s;
    }
    qint64 sent = 0;
    qint64 received = 0;
};

QImage testLogo() {
    QImage picture(256, 56, QImage::Format_RGB32);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return LogoBitmap::fromPicture(picture);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    QProcess sim;
    sim.start(QStringLiteral(ZQM_BIN_DIR "/metersim"),
              {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--size"),
               QStringLiteral("10")});
    QByteArray out;
    while (!out.contains("ZQM_SERIAL_PORTS=") || !out.endsWith('\n')) {
        if (!sim.waitForReadyRead(5000)) {
            std::printf("metersim did not start\n");
            return 1;
        }
        out += sim.readAllStandardOutput();
    }
    const int at = out.indexOf("ZQM_SERIAL_PORTS=");
    qputenv("ZQM_SERIAL_PORTS", out.mid(at + 17, out.indexOf('\n', at) - at - 17));

    auto driver = std::make_shared<CountingDriver>(std::make_shared<SerialDriver>());
    MeterLink link;
    link.processMessages = [] { QCoreApplication::processEvents(); };
    link.createLink(driver);
    TProgresForm progress;
    MeterUploadParts parts;
    parts.meter = &link;
    parts.progress = &progress;
    LogoUpload upload(parts);
    if (!link.OpenZQMDevice()) {
        std::printf("the simulated meter was not found\n");
        return 1;
    }
    const QByteArray stream = LogoBitmap::pack(testLogo());

    QList<double> ratios;
    bool ok = true;
    for (int r = 0; r < rounds; ++r) {
        driver->sent = driver->received = 0;
        QElapsedTimer timer;
        timer.start();
        const bool accepted = upload.sendLogo(stream);
        const qint64 ms = timer.elapsed();
        const qint64 bytes = driver->sent + driver->received;
        const double lineMs = bytes * 1000.0 / 11520.0;
        ratios.append(ms / lineMs);
        ok = ok && accepted;
        std::printf("logo transfer %d: %s, %lld ms for %lld bytes sent + %lld received; line time "
                    "%.0f ms; ratio %.2f\n",
                    r + 1, accepted ? "accepted" : "FAILED", ms, driver->sent, driver->received,
                    lineMs, ms / lineMs);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio of transfer time to line time: %.2f\n", ratios[ratios.size() / 2]);
    link.freeLink();
    sim.terminate();
    sim.waitForFinished();
    return ok ? 0 : 1;
}
