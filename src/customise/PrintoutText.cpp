/*
 * Builds the byte commands for printout header lines: a fixed opening and one fixed-length command
 * per line.
 */
#include "PrintoutText.h"

namespace PrintoutText {
QByteArray openingCommand() {
    return QByteArray("U8\0\0\r", 5);
}

QByteArray lineCommand(const QByteArray& encoded, int lineNumber) {
    QByteArray c(CommandLength, '\0');
    c[0] = 'F';
    // Only the low byte is kept: 0x65 gives 101.
    c[2] = char(quint8(lineNumber));
    c[4] = char(0x80);
    const QByteArray field = encoded.left(FieldBytes);
    std::copy(field.begin(), field.end(), c.begin() + 5);
    return c;
}
} // namespace PrintoutText
