/*
 * Makes the Tahoma family available once per process: the static lambda runs on the first call
 * only, keeps an installed family as it is, otherwise registers each existing file and checks
 * again that the family now exists.
 */
#include "TahomaFont.h"

#include <QFile>
#include <QFontDatabase>

namespace TahomaFont {

bool ensure() {
    static const bool available = [] {
        const QString family = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
            return true;
        bool loaded = false;
        for (const char* file : Files) {
            const QString path = QString::fromLatin1(file);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
                loaded = true;
        }
        return loaded && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    }();
    return available;
}

} // namespace TahomaFont
