// The settings file VorzZQM.cfp, as bytes: whatever a damaged or foreign file
// holds is read into the main window's settings, which must come out usable
// and survive being written and read again unchanged.
#include "FuzzTarget.h"
#include "IniFile.h"
#include "MainWindowSettings.h"

#include <QByteArray>

namespace {
bool same(const MainWindowSettings& a, const MainWindowSettings& b) {
    return a.dataOd == b.dataOd && a.dataDo == b.dataDo && a.panel8Width == b.panel8Width &&
           a.cbImportName == b.cbImportName && a.hasPlacement == b.hasPlacement &&
           (!a.hasPlacement || (a.placement.normal == b.placement.normal &&
                                a.placement.maximised == b.placement.maximised));
}
} // namespace

ZQM_FUZZ_TARGET(settings_file) {
    IniFile ini;
    ini.loadBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    MainWindowSettings read;
    read.load(ini);
    FUZZ_CHECK(read.dataOd.isValid() && read.dataDo.isValid());
    FUZZ_CHECK(read.panel8Width >= 0 && read.panel8Width <= 20000);
    if (read.hasPlacement)
        FUZZ_CHECK(read.placement.normal.width() >= 100 && read.placement.normal.height() >= 100);

    // Written back (other sections kept) and read again: the same settings.
    read.store(ini);
    IniFile again;
    again.loadBytes(ini.text().toUtf8());
    MainWindowSettings reread;
    reread.load(again);
    FUZZ_CHECK(same(read, reread));
    return 0;
}
