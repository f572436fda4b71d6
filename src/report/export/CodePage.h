#pragma once
// An 8-bit code page for the text export: the system's (Windows: the ANSI
// code page; elsewhere: the code set of the locale) or one named outright.
#include <QByteArray>
#include <QString>

#include <optional>

namespace report {

class CodePage {
public:
    // Windows: the ANSI code page (GetACP). Elsewhere: the code set of the
    // current locale when it is an 8-bit one; a multi-byte locale (UTF-8)
    // has no 8-bit code page, and only ASCII counts as fitting.
    static CodePage system();

    // A code page by name: "CP1250", "ISO-8859-2", "ASCII" (Windows also
    // takes the number alone, "1250").
    static CodePage named(const QByteArray& name);

    QByteArray name() const { return name_; }

    // The text in this code page, or nothing when a character of it has no
    // place in the code page (it would be lost or replaced).
    std::optional<QByteArray> encode(const QString& text) const;

private:
    explicit CodePage(QByteArray name) : name_(std::move(name)) {}
    QByteArray name_;
};

} // namespace report
