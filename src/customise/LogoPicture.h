#pragma once
// Reading the picture a logo is made from. Any file may be offered: one that
// is missing, not a picture, damaged, or claims dimensions that would take
// more memory than a logo deserves gets a message saying so, and nothing is
// decoded beyond the header in the last case.
#include <QImage>
#include <QString>
#include <QStringList>

namespace LogoPicture {
// Larger pictures are refused before decoding: 16384 pixels a side and 24
// million pixels in all (about 96 MB at four bytes a pixel).
constexpr int MaxSide = 16384;
constexpr qint64 MaxPixels = 24'000'000;

struct Loaded {
    QImage logo;   // the 256 x 56 one-bit logo; null on failure
    QString error; // why the picture could not be used; empty on success
    bool ok() const { return !logo.isNull(); }
};

// Reads `path` and makes the logo of it (LogoBitmap::fromPicture).
Loaded load(const QString& path);

// Filters of the open dialog: "Bitmaps (*.bmp)" first, then every picture
// format this Qt installation reads.
QStringList openFilters();
} // namespace LogoPicture
