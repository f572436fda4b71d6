#pragma once
// Texts the meter prints reach it as bytes of its printer's character set.
// The interface language picks one of three tables, each a subset of an IBM
// PC code page: Western (437), Central European (852, with the Romanian comma
// letters on the cedilla letters' bytes) and Cyrillic (866). Characters the
// table lacks are left out without notice.
#include <QByteArray>
#include <QString>

enum class DevCharTable { None, Western, CentralEuropean, Cyrillic };

// 0 English, 2 German, 3 French, 4 Spanish, 6 Italian: Western; 1 Polish:
// Central European; 5 Russian: Cyrillic; anything else: none.
DevCharTable devCharTable(int languageIndex);

// One byte per UTF-16 code unit the table holds, in order. U+0001..U+007F are
// themselves in every table, U+00A0 is a space and U+2013 a hyphen; U+0000,
// surrogate halves, combining marks and everything else not listed produce
// nothing. No table (an index outside 0..6): the empty string.
QByteArray EncodeDevText(const QString& text, int languageIndex);
