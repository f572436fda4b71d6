#pragma once
// A compound document file (the container of Excel 97-2003 workbooks)
// holding one stream under the root storage.
#include <QByteArray>
#include <QString>

namespace report {

// The whole file: header, the stream's sectors, the directory and the
// allocation tables (with extra allocation-table index sectors for streams
// beyond about 7 MB). 512-byte sectors, version 3. A stream shorter than the
// 4096-byte threshold of the short-stream store is padded with zero bytes up
// to it, so every stream lives in ordinary sectors.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

} // namespace report
