/*
 * Loads, edits and saves an INI file in memory, as a map of sections to name and value pairs. load
 * and loadBytes decode the bytes and hand the text to parse, which sets clean_ whenever a line is
 * not understood. save writes text() through QSaveFile so the old file stays in place until the
 * new one is complete.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

bool IniFile::load(const QString& path) {
    sections_.clear();
    clean_ = true;
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        clean_ = false;
        return false;
    }
    // Only the first 4 MiB (4,194,304 bytes) are read; a longer file is parsed up to that point.
    return loadBytes(f.read(4 * 1024 * 1024));
}

bool IniFile::loadBytes(const QByteArray& bytes) {
    sections_.clear();
    clean_ = true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read again as Latin-1, so every byte becomes a character,
    // and the file is marked unclean.
    if (utf8.hasError()) {
        clean_ = false;
        text = QString::fromLatin1(bytes);
    }
    parse(text);
    return clean_;
}

void IniFile::parse(const QString& text) {
    QString section;
    const auto lines = text.split(QLatin1Char('\n'));
    for (QString raw : lines) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // A byte order mark is stripped from any line, not only the first, so it never becomes
        // part of a header or name.
        if (raw.startsWith(QChar(0xFEFF)))
            raw.remove(0, 1);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        // A line with no '=', an empty name, no section above it or a NUL character is skipped and
        // marks the file unclean. A repeated name keeps the later value.
        if (eq < 0 || raw.left(eq).trimmed().isEmpty() || section.isEmpty() ||
            raw.contains(QChar(0))) {
            clean_ = false;
            continue;
        }
        // Values keep their blanks: a supplier name may begin or end with one.
        sections_[section][raw.left(eq).trimmed()] = raw.mid(eq + 1);
    }
}

QString IniFile::text() const {
    QString out;
    // QMap iterates in key order, so sections and names are written sorted, not in the order the
    // file had them.
    for (auto s = sections_.cbegin(); s != sections_.cend(); ++s) {
        out += QLatin1Char('[') + s.key() + QLatin1String("]\n");
        for (auto e = s->cbegin(); e != s->cend(); ++e)
            out += e.key() + QLatin1Char('=') + e.value() + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out;
}

bool IniFile::save(const QString& path) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The write is flushed and checked before commit: QSaveFile would
    // otherwise put the new file in place even when the buffered bytes could
    // not be written (a full disk), leaving an empty settings file instead of
    // the old one.
    const QByteArray bytes = text().toUtf8();
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        // After cancelWriting, commit discards the temporary file and returns false, leaving the
        // file at `path` as it was.
        f.commit();
        return false;
    }
    return f.commit();
}

bool IniFile::contains(const QString& section, const QString& name) const {
    auto s = sections_.constFind(section);
    return s != sections_.cend() && s->contains(name);
}

QString IniFile::value(const QString& section, const QString& name, const QString& fallback) const {
    auto s = sections_.constFind(section);
    if (s == sections_.cend())
        return fallback;
    // The fallback is returned both for a missing section and for a missing name; contains tells a
    // missing entry from an empty one.
    return s->value(name, fallback);
}

void IniFile::setValue(const QString& section, const QString& name, const QString& value) {
    QString v = value;
    // Line breaks would split the value into further lines on reload: "a\r\nb" is stored as "a b".
    v.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    sections_[section][name] = v;
}
