#pragma once
// The semicolon-separated text export: ";" between cells, each line ended by
// CR LF. A cell loses its characters below code 32; a cell that then holds a
// ";" or a double quote is enclosed in double quotes with its inner quotes
// doubled, every other cell is written bare.
//
// The file is written in the system's 8-bit code page when every character
// has a place in it. When one has not (a Polish or Cyrillic name on a Western
// system; any non-ASCII text in a UTF-8 locale) the whole file is written in
// UTF-8 with a byte-order mark instead, which current spreadsheet programs
// read, rather than losing the characters the code page lacks.
#include "CodePage.h"
#include "DataSheet.h"

#include <QByteArray>

namespace report {

// One cell as it goes between the separators.
QString textCell(const QString& cell);

// The lines, joined and ended as above (still Unicode).
QString textLines(const std::vector<DataRow>& rows);

struct TextFile {
    QByteArray bytes;
    bool utf8 = false; // written in UTF-8 with a byte-order mark
};

TextFile textFile(const std::vector<DataRow>& rows, const CodePage& codePage);

} // namespace report
