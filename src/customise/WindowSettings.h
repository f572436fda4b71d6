#pragma once
// A window's own entries in the per-user settings file (its section, entries
// named component_property, e.g. "Edit1_Text"). The application hands each
// window one; windows without it keep nothing between runs.
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class WindowSettings {
public:
    virtual ~WindowSettings() = default;
    // The stored value of `entry`, or nothing when the file has none.
    virtual std::optional<QString> read(const QString& entry) const = 0;
    // Stores the window's entries, keeping everything else in the file.
    virtual void write(const QList<std::pair<QString, QString>>& entries) = 0;
};
