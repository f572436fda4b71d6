#pragma once
// A supplier name for the meter's list: at most 23 characters, each a space,
// a digit or an ASCII letter; the "N" command that adds it; and the test
// whether the meter's object list holds it already.
#include <QByteArray>
#include <QString>

namespace SupplierName {
constexpr int MaxLength = 23;
constexpr int CommandLength = 25;
constexpr int RecordSize = 25; // one record of the object list ("L" CR)

// What the entry field keeps of a typed text (Edit1Change): space, 0-9, A-Z
// and a-z, in order; every other character goes, letters with diacritics
// included. Case is kept and nothing is cut.
QString filtered(const QString& typed);

// The name as the meter gets it: the filtered text as ASCII bytes, cut to 23
// (a longer name can only come from an edited settings file).
QByteArray bytes(const QString& text);

// "N", the name, NUL bytes up to byte 23, CR: always 25 bytes.
QByteArray command(const QByteArray& name);

// True when some record of the object-list reply (each name being the 24
// bytes from offset 1, cut at the first NUL) equals `name` byte for byte,
// ASCII letters compared without case. The final "*" belongs to no record.
bool listHolds(const QByteArray& objectList, const QByteArray& name);
} // namespace SupplierName
