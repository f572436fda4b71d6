#pragma once
// The four header lines of the meter's printouts: the opening command of a
// text upload and the command that carries one line.
#include <QByteArray>

namespace PrintoutText {
constexpr int LineCount = 4;
constexpr int MaxChars = 39;   // what the entry fields admit
constexpr int FieldBytes = 38; // what the command carries
constexpr int CommandLength = 43;
constexpr int FirstLineNumber = 0x65; // line 1 is 101, line 4 is 104

// "U8", 0x00, 0x00, CR.
QByteArray openingCommand();
// "F", 0x00, the line number, 0x00, 0x80, then the line's bytes cut to 38 and
// NUL bytes to the end: always 43 bytes.
QByteArray lineCommand(const QByteArray& encoded, int lineNumber);
} // namespace PrintoutText
