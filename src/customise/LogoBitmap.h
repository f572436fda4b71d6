#pragma once
// The printout logo: a 256 x 56 one-bit picture (colour 0 black, the printed
// pixels), the 1800-byte stream the meter takes, and the commands that carry
// it. The stream is one leading zero byte, then column by column from the
// left and, within a column, the seven bands of eight rows from the top, one
// byte each with the band's top row in bit 7; the last seven bytes are zero.
#include <QByteArray>
#include <QImage>

namespace LogoBitmap {
constexpr int Width = 256;
constexpr int Height = 56;
constexpr int Bands = Height / 8;
constexpr int StreamSize = 1800;
constexpr int BlockBytes = 40;
constexpr int BlockCount = StreamSize / BlockBytes; // 45
constexpr int BlockCommandLength = 4 + BlockBytes;  // 44
// Pixels darker than this (luminance 0..255) are printed.
constexpr int Threshold = 128;

// The logo of any picture: stretched to exactly 256 x 56 whatever its aspect
// (shrinking averages the pixels it combines), laid on white so that
// transparent parts stay white, then black where the luminance
// (0.299 R + 0.587 G + 0.114 B) is below the threshold. A null picture gives
// a null image.
QImage fromPicture(const QImage& picture);

// Whether the logo pixel is printed: its colour is 0 (black).
bool isBlack(const QImage& logo, int x, int y);

// The 1800-byte stream of a 256 x 56 logo.
QByteArray pack(const QImage& logo);

// Block b (0..44): "P", 0x03, the offset 40 b low byte first, then the 40
// stream bytes from that offset. Always 44 bytes.
QByteArray blockCommand(const QByteArray& stream, int b);

// "U9", 0x00, 0x00, CR: opens a logo upload or removal.
QByteArray openingCommand();
// The printer step: "V1" CR for a removal (kind 1), "V2" CR after an upload (kind 2).
QByteArray printerCommand(int kind);
} // namespace LogoBitmap
