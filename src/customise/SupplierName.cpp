/*
 * Filters and encodes supplier names and searches the meter's object list for one. filtered holds
 * the single character rule, bytes and command build on it, and listHolds compares names through
 * foldCase.
 */
#include "SupplierName.h"

namespace SupplierName {
namespace {
bool allowed(char16_t c) {
    return c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
           (c >= u'a' && c <= u'z');
}

char foldCase(char c) {
    // Only ASCII a-z is raised; every other byte compares unchanged.
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
} // namespace

QString filtered(const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed)
        if (allowed(c.unicode()))
            out.append(c);
    return out;
}

QByteArray bytes(const QString& text) {
    // Filtering leaves only ASCII, so toLatin1 gives one byte per character.
    return filtered(text).left(MaxLength).toLatin1();
}

QByteArray command(const QByteArray& name) {
    QByteArray c(CommandLength, '\0');
    c[0] = 'N';
    const QByteArray field = name.left(MaxLength);
    std::copy(field.begin(), field.end(), c.begin() + 1);
    c[CommandLength - 1] = '\r';
    return c;
}

bool listHolds(const QByteArray& objectList, const QByteArray& name) {
    // Integer division drops the tail: three records plus "*" make 76 bytes, and 76 / 25 gives 3.
    const int records = int(objectList.size() / RecordSize);
    for (int i = 0; i < records; ++i) {
        QByteArray held = objectList.mid(i * RecordSize + 1, 24);
        const int nul = held.indexOf('\0');
        if (nul >= 0)
            held.truncate(nul);
        if (held.size() != name.size())
            continue;
        bool same = true;
        for (int k = 0; k < held.size() && same; ++k)
            same = foldCase(held[k]) == foldCase(name[k]);
        if (same)
            return true;
    }
    return false;
}
} // namespace SupplierName
