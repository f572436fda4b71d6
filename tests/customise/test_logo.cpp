// The printout logo: reading pictures (sound and hostile), the one-bit rule,
// the 1800-byte stream and its 45 blocks.
#include "LogoBitmap.h"
#include "LogoPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A plain white picture at exactly the logo size, 256 by 56, so fromPicture needs no stretching
// and each pixel maps to one bit of the stream.
QImage whiteLogo() {
    QImage img(256, 56, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Packs a white logo with one black pixel, so the test below expects exactly one set bit in the
// 1800-byte stream; its index and value pin down the layout.
QByteArray streamWithBlackPixel(int x, int y) {
    QImage img = whiteLogo();
    img.setPixel(x, y, qRgb(0, 0, 0));
    return LogoBitmap::pack(LogoBitmap::fromPicture(img));
}

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG chunks carry. The mask
// 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
// folded in without a branch. Starting at all ones and inverting at the end gives the standard
// value.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Fixture that writes picture files into a temporary directory, which is removed with the fixture.
class PictureFiles : public ::testing::Test {
protected:
    // Writes the bytes exactly as given, so malformed files can be made; EXPECT rather than ASSERT
    // lets the test go on and report what load makes of the file.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QString save(const QString& name, const QImage& image, const char* format) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QTemporaryDir dir;
};
} // namespace

// The expected layout is byte 1 + 7*x + y/8 with bit 0x80 >> (y % 8): column by column, seven
// bytes per 56-pixel column. For (3,13) that is 1 + 21 + 1 = 23 with 13 % 8 = 5, giving 0x04. For
// (255,55) it is 1 + 1785 + 6 = 1792 with 0x01.
TEST(LogoBitmap, SingleBlackPixelsLandWhereTheStreamSays) {
    const struct {
        int x, y, index, value;
    } cases[] = {
        {0, 0, 1, 0x80},       {0, 8, 2, 0x80}, {1, 0, 8, 0x80},
        {255, 55, 1792, 0x01}, {0, 7, 1, 0x01}, {3, 13, 1 + 7 * 3 + 1, 0x04},
    };
    for (const auto& c : cases) {
        const QByteArray stream = streamWithBlackPixel(c.x, c.y);
        ASSERT_EQ(stream.size(), 1800);
        // Every other byte must stay zero, byte 0 and the seven bytes after 1792 included.
        for (int i = 0; i < stream.size(); ++i)
            ASSERT_EQ(quint8(stream[i]), i == c.index ? c.value : 0)
                << "pixel " << c.x << "," << c.y << " stream index " << i;
    }
}

TEST(LogoBitmap, AllWhiteAndAllBlack) {
    // White packs to all zeros. Black sets bytes 1 to 1792 but leaves byte 0 and the last seven
    // bytes zero, so the 256 x 7 picture bytes sit between a leading byte and a tail that are
    // never drawn on.
    EXPECT_EQ(LogoBitmap::pack(LogoBitmap::fromPicture(whiteLogo())), QByteArray(1800, '\0'));
    QImage black = whiteLogo();
    black.fill(Qt::black);
    const QByteArray stream = LogoBitmap::pack(LogoBitmap::fromPicture(black));
    EXPECT_EQ(stream.at(0), '\0');
    EXPECT_EQ(stream.mid(1, 1792), QByteArray(1792, '\xFF'));
    EXPECT_EQ(stream.mid(1793), QByteArray(7, '\0'));
}

// Each block command is "P", 0x03, the offset's low byte then its high byte, and 40 stream bytes,
// 44 bytes in all; 45 blocks cover the 1800 bytes. For block 44 the offset is 1760 = 0x06E0, sent
// as E0 then 06.
TEST(LogoBitmap, Blocks) {
    QByteArray stream(1800, '\0');
    // Varying filler, so each block's bytes can be told apart; bytes 1793 onward stay zero, as a
    // packed logo leaves them.
    for (int i = 0; i < 1793; ++i)
        stream[i] = char(i * 7 + 3);
    stream[0] = 0;
    const QByteArray first = LogoBitmap::blockCommand(stream, 0);
    EXPECT_EQ(first, QByteArray("P\x03\0\0", 4) + stream.left(40));
    const QByteArray b1 = LogoBitmap::blockCommand(stream, 1);
    EXPECT_EQ(b1.left(4), QByteArray("P\x03\x28\0", 4));
    const QByteArray last = LogoBitmap::blockCommand(stream, 44);
    ASSERT_EQ(last.size(), 44);
    EXPECT_EQ(last.left(4), QByteArray("P\x03\xE0\x06", 4)); // offset 1760
    EXPECT_EQ(last.mid(4), stream.mid(1760, 40));
    EXPECT_EQ(last.right(7), QByteArray(7, '\0'));
    EXPECT_EQ(LogoBitmap::openingCommand(), QByteArray("U9\0\0\r", 5));
    EXPECT_EQ(LogoBitmap::printerCommand(1), QByteArray("V1\r"));
    EXPECT_EQ(LogoBitmap::printerCommand(2), QByteArray("V2\r"));
}

TEST(LogoBitmap, ColourGreyAndTransparentPictures) {
    // Left to right: red, dark grey, light grey, yellow, transparent black,
    // half-transparent black, blue; stretched from 7 x 1 to 256 x 56.
    QImage picture(7, 1, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(255, 0, 0),   qRgb(60, 60, 60),  qRgb(200, 200, 200),
                            qRgb(255, 255, 0), qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 100),
                            qRgb(0, 0, 255)};
    for (int x = 0; x < 7; ++x)
        picture.setPixel(x, 0, colours[x]);
    const QImage logo = LogoBitmap::fromPicture(picture);
    ASSERT_EQ(logo.size(), QSize(256, 56));
    EXPECT_EQ(logo.depth(), 1);
    // Sample the middle of each stretched column stripe.
    const bool black[] = {true, true, false, false, false, false, true};
    // Rows 0, 27 and 55 check that the one-pixel-high picture is stretched over all 56 rows.
    for (int k = 0; k < 7; ++k) {
        // The centre of stripe k, each stripe being 256/7 pixels wide: k = 0 gives 18 and k = 6
        // gives 237.
        const int x = (2 * k + 1) * 256 / 14;
        for (int y : {0, 27, 55})
            EXPECT_EQ(LogoBitmap::isBlack(logo, x, y), black[k]) << "stripe " << k << " row " << y;
    }
    // Aspect is not kept: a tall picture fills the whole width.
    QImage tall(10, 1000, QImage::Format_RGB32);
    tall.fill(Qt::black);
    const QByteArray stream = LogoBitmap::pack(LogoBitmap::fromPicture(tall));
    EXPECT_EQ(stream.mid(1, 1792), QByteArray(1792, '\xFF'));
}

// The 50 x 30 rectangle covers x 10 to 59 and y 10 to 39. The checks use a point well inside it
// and one well outside, so JPEG's lossy edges do not affect them.
TEST_F(PictureFiles, FormatsQtReadsAllLoad) {
    QImage picture = whiteLogo();
    {
        QPainter p(&picture);
        p.fillRect(10, 10, 50, 30, Qt::black);
    }
    for (const char* format : {"bmp", "png", "jpg"}) {
        const QString path = save(QStringLiteral("logo.") + format, picture, format);
        const LogoPicture::Loaded loaded = LogoPicture::load(path);
        ASSERT_TRUE(loaded.ok()) << format << ": " << loaded.error.toStdString();
        EXPECT_TRUE(LogoBitmap::isBlack(loaded.logo, 30, 20)) << format;
        EXPECT_FALSE(LogoBitmap::isBlack(loaded.logo, 100, 20)) << format;
    }
    // A PNG named .bmp loads all the same: the contents decide.
    QFile::copy(dir.filePath(QStringLiteral("logo.png")), dir.filePath(QStringLiteral("png.bmp")));
    EXPECT_TRUE(LogoPicture::load(dir.filePath(QStringLiteral("png.bmp"))).ok());

    // The first filter offers bitmaps alone; the second must list every pattern below.
    const QStringList filters = LogoPicture::openFilters();
    ASSERT_GE(filters.size(), 2);
    EXPECT_EQ(filters.first(), QStringLiteral("Bitmaps (*.bmp)"));
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
        EXPECT_TRUE(filters[1].contains(QString::fromLatin1(pattern))) << pattern;
}

// Each case must end in a failed load whose error names the file by its native path, not in a
// crash.
TEST_F(PictureFiles, BadFilesGetAMessageNotACrash) {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage big(400, 300, QImage::Format_RGB32);
        big.fill(Qt::gray);
        big.save(&buffer, "PNG");
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        whiteLogo().save(&buffer, "BMP");
    }
    // A BMP header claiming 60000 x 60000 pixels, 24 bits, with no pixel data.
    QByteArray hugeBmp = bmp.left(54);
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            hugeBmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put32(18, 60000);
    put32(22, 60000);
    // A PNG header claiming 100000 x 100000 pixels.
    QByteArray hugePng = png; // the rest of the file as it was
    // PNG stores integers big-endian. The IHDR data starts at byte 16, after the 8-byte signature,
    // the 4-byte length and the 4-byte type, so the width is at 16 and the height at 20.
    auto putBE32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            hugePng[at + i] = char((v >> (8 * (3 - i))) & 0xFF);
    };
    putBE32(16, 100000);
    putBE32(20, 100000);
    // The chunk CRC at byte 29 covers the type and the 13 data bytes, bytes 12 to 28. The file is
    // therefore refused for its size, not for a bad checksum.
    putBE32(29, crc32(hugePng.mid(12, 17))); // a header with a correct checksum
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage noisy(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                noisy.setPixel(x, y, qRgb(x * y % 256, x % 256, y % 256));
        noisy.save(&buffer, "JPEG");
    }

    // The cases are text, an empty file, truncations at several points, huge headers, a JPEG
    // missing its last two bytes under a .bmp name, and the 8-byte PNG signature alone.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.bmp", "This is not a picture at all.\n"},
        {"empty.bmp", QByteArray()},
        {"truncated.png", png.left(png.size() / 3)},
        {"truncated.bmp", bmp.left(70)},
        {"huge.bmp", hugeBmp},
        {"huge.png", hugePng},
        {"truncated.jpg", jpeg.left(jpeg.size() / 2)},
        {"truncated-named.bmp", jpeg.left(jpeg.size() - 2)},
        {"header-only.png", png.left(8)},
    };
    for (const auto& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        const LogoPicture::Loaded loaded = LogoPicture::load(path);
        EXPECT_FALSE(loaded.ok()) << c.name;
        EXPECT_TRUE(loaded.error.contains(QDir::toNativeSeparators(path))) << c.name;
    }
    // A path that does not exist gets its own wording rather than a decoding error.
    const LogoPicture::Loaded missing = LogoPicture::load(dir.filePath(QStringLiteral("gone.bmp")));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains(QStringLiteral("does not exist")));
    // Huge dimensions are refused from the header, before decoding. (Qt's own
    // bitmap reader already refuses the huge bitmap's header.)
    const LogoPicture::Loaded huge = LogoPicture::load(dir.filePath(QStringLiteral("huge.png")));
    EXPECT_TRUE(huge.error.contains(QStringLiteral("too large"))) << huge.error.toStdString();
}
