#pragma once
// One window's section of the per-user settings file, for the windows that
// keep entry fields between runs (the supplier and owner-details windows).
// Each read and write goes to the file itself, so the sections the other
// windows write in between are kept.
#include "WindowSettings.h"

class IniWindowSettings : public WindowSettings {
public:
    IniWindowSettings(QString path, QString section);

    std::optional<QString> read(const QString& entry) const override;
    void write(const QList<std::pair<QString, QString>>& entries) override;

private:
    QString path_;
    QString section_;
};
