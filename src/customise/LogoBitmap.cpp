/*
 * Turns any picture into the meter's 256 x 56 one-bit logo, packs that logo into the 1800-byte
 * stream, and cuts the stream into 45 block commands of 44 bytes each. The two short command
 * builders give the fixed opening and printer steps.
 */
#include "LogoBitmap.h"

#include <QPainter>

namespace LogoBitmap {
QImage fromPicture(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage stretched =
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage onWhite(Width, Height, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    {
        // The painter is scoped so that it has finished with onWhite before its pixels are read.
        QPainter p(&onWhite);
        p.drawImage(0, 0, stretched);
    }
    QImage logo(Width, Height, QImage::Format_Mono);
    logo.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        for (int x = 0; x < Width; ++x) {
            const QRgb c = line[x];
            // The weights are per mille. For example, pure red (255, 0, 0) gives 76, which is
            // below 128, so that pixel is black.
            const int luminance = (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
            logo.setPixel(x, y, luminance < Threshold ? 0u : 1u);
        }
    }
    return logo;
}

bool isBlack(const QImage& logo, int x, int y) {
    return (logo.pixel(x, y) & 0x00FFFFFFu) == 0;
}

QByteArray pack(const QImage& logo) {
    QByteArray stream(StreamSize, '\0');
    // A logo smaller than 256 x 56 gives an all-zero stream.
    if (logo.width() < Width || logo.height() < Height)
        return stream;
    for (int x = 0; x < Width; ++x)
        for (int band = 0; band < Bands; ++band) {
            quint8 byte = 0;
            for (int i = 0; i < 8; ++i)
                if (isBlack(logo, x, 8 * band + i))
                    byte |= quint8(0x80 >> i);
            // Column x's bands go at 1 + 7x onwards, so column 255 fills bytes 1786..1792 and
            // leaves 1793..1799 zero.
            stream[1 + Bands * x + band] = char(byte);
        }
    return stream;
}

QByteArray blockCommand(const QByteArray& stream, int b) {
    const int offset = BlockBytes * b;
    QByteArray c(BlockCommandLength, '\0');
    c[0] = 'P';
    c[1] = 0x03;
    // For example, block 44 has offset 1760 (0x06E0), which is written as 0xE0 followed by 0x06.
    c[2] = char(offset & 0xFF);
    c[3] = char((offset >> 8) & 0xFF);
    const QByteArray data = stream.mid(offset, BlockBytes);
    std::copy(data.begin(), data.end(), c.begin() + 4);
    return c;
}

QByteArray openingCommand() {
    return QByteArray("U9\0\0\r", 5);
}

QByteArray printerCommand(int kind) {
    return kind == 1 ? QByteArray("V1\r") : QByteArray("V2\r");
}
} // namespace LogoBitmap
