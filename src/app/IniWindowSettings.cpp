/*
 * Stores one window's entries in a section of the settings file, reloading the file before each
 * read and each write.
 */
#include "IniWindowSettings.h"

#include "IniFile.h"

IniWindowSettings::IniWindowSettings(QString path, QString section)
    : path_(std::move(path)), section_(std::move(section)) {}

std::optional<QString> IniWindowSettings::read(const QString& entry) const {
    IniFile ini;
    ini.load(path_); // a damaged file still yields what it can
    // contains is checked first, so a missing entry reads as nullopt while an empty value reads as
    // an empty string.
    if (!ini.contains(section_, entry))
        return std::nullopt;
    return ini.value(section_, entry);
}

void IniWindowSettings::write(const QList<std::pair<QString, QString>>& entries) {
    IniFile ini;
    ini.load(path_);
    for (const auto& [name, value] : entries)
        ini.setValue(section_, name, value);
    if (!ini.save(path_))
        qWarning("Settings could not be written to %s", qPrintable(path_));
}
