#include "LogoPicture.h"

#include "LogoBitmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace LogoPicture {
namespace {
quint32 le32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// Some readers decode a cut-off file without complaint, filling what is
// missing: an uncompressed bitmap shorter than its rows, or a JPEG whose
// last scan never ends. Those are caught here from the file itself.
bool cutOff(const QString& path, const QByteArray& format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // the reader says why
    const qint64 size = file.size();
    if (format == "bmp") {
        const QByteArray head = file.read(54);
        if (head.size() < 30)
            return true;
        const quint32 dataOffset = le32(head, 10);
        const quint32 headerSize = le32(head, 14);
        if (headerSize < 40 || head.size() < 34)
            return false; // old OS/2 headers: left to the reader
        const qint64 width = qint32(le32(head, 18));
        const qint64 height = qAbs(qint64(qint32(le32(head, 22))));
        const int bits = quint8(head[28]) | quint8(head[29]) << 8;
        const quint32 compression = le32(head, 30);
        if (compression != 0 && compression != 3) // run-length coded: no fixed size
            return false;
        const qint64 stride = ((qAbs(width) * bits + 31) / 32) * 4;
        return size < qint64(dataOffset) + stride * height;
    }
    if (format == "jpeg" || format == "jpg") {
        // The image ends with EOI (FF D9) after its last scan (FF DA).
        // Mapped, not read: the file may be of any size.
        uchar* mapped = file.map(0, size);
        if (!mapped)
            return false;
        const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
        const qsizetype lastScan = all.lastIndexOf(QByteArray("\xFF\xDA"));
        return lastScan < 0 || all.indexOf(QByteArray("\xFF\xD9"), lastScan) < 0;
    }
    return false;
}
} // namespace

Loaded load(const QString& path) {
    Loaded out;
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        out.error =
            QCoreApplication::translate("LogoPicture", "The logo picture %1 does not exist.")
                .arg(shown);
        return out;
    }
    QImageReader reader(path);
    // The contents decide, not the name: a PNG saved as .bmp still loads.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        out.error = QCoreApplication::translate(
                        "LogoPicture", "The file %1 is not a picture this program can read (%2).")
                        .arg(shown, reader.errorString());
        return out;
    }
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide ||
                           qint64(size.width()) * size.height() > MaxPixels)) {
        out.error =
            QCoreApplication::translate(
                "LogoPicture", "The picture %1 is %2 x %3 pixels, too large to be used as a logo.")
                .arg(shown)
                .arg(size.width())
                .arg(size.height());
        return out;
    }
    if (cutOff(path, reader.format())) {
        out.error = QCoreApplication::translate("LogoPicture",
                                                "The picture %1 is incomplete: the file ends "
                                                "before the picture does.")
                        .arg(shown);
        return out;
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        out.error =
            QCoreApplication::translate("LogoPicture", "The picture %1 could not be read: %2.")
                .arg(shown, reader.errorString());
        return out;
    }
    out.logo = LogoBitmap::fromPicture(picture);
    return out;
}

QStringList openFilters() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return {QCoreApplication::translate("LogoPicture", "Bitmaps (*.bmp)"),
            QCoreApplication::translate("LogoPicture", "All pictures (%1)")
                .arg(patterns.join(QLatin1Char(' ')))};
}
} // namespace LogoPicture
