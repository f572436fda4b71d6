// The logo picture the user picks: any file, read through the loader
// (format by content, size limits, cut-off files), stretched to 256 x 56,
// made one-bit and packed into the meter's stream and its upload blocks.
// The input is written to a file first, since the loader reads files.
#include "FuzzTarget.h"
#include "LogoBitmap.h"
#include "LogoPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_logo_picture";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

QString scratchFile() {
    // Memory-backed where there is such a folder: one write per input.
    const QString shm = QStringLiteral("/dev/shm");
    const QString folder = QDir(shm).exists() ? shm : QDir::tempPath();
    return folder + QStringLiteral("/zqm_fuzz_logo_%1.bmp").arg(QCoreApplication::applicationPid());
}
} // namespace

ZQM_FUZZ_TARGET(logo_picture) {
    ensureApplication();
    static const QString path = scratchFile();
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const LogoPicture::Loaded loaded = LogoPicture::load(path);
    FUZZ_CHECK(loaded.ok() == loaded.error.isEmpty());
    if (!loaded.ok())
        return 0;
    const QImage& logo = loaded.logo;
    FUZZ_CHECK(logo.width() == LogoBitmap::Width && logo.height() == LogoBitmap::Height);
    const QByteArray stream = LogoBitmap::pack(logo);
    FUZZ_CHECK(stream.size() == LogoBitmap::StreamSize);
    FUZZ_CHECK(stream.at(0) == 0 && stream.endsWith(QByteArray(7, '\0')));
    // Each printed pixel is one bit of the stream, and nothing else is.
    int printed = 0;
    for (int y = 0; y < LogoBitmap::Height; ++y)
        for (int x = 0; x < LogoBitmap::Width; ++x)
            printed += LogoBitmap::isBlack(logo, x, y) ? 1 : 0;
    int bits = 0;
    for (char byte : stream)
        bits += qPopulationCount(quint8(byte));
    FUZZ_CHECK(bits == printed);
    for (int b = 0; b < LogoBitmap::BlockCount; ++b) {
        const QByteArray block = LogoBitmap::blockCommand(stream, b);
        FUZZ_CHECK(block.size() == LogoBitmap::BlockCommandLength && block.startsWith('P'));
    }
    return 0;
}
