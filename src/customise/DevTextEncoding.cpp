#include "DevTextEncoding.h"

#include <optional>

namespace {
std::optional<quint8> western(char16_t c) {
    switch (c) {
    case u'\u00C4':
        return 0x8E; // Ä
    case u'\u00C9':
        return 0x90; // É
    case u'\u00D6':
        return 0x99; // Ö
    case u'\u00DC':
        return 0x9A; // Ü
    case u'\u00DF':
        return 0xE1; // ß
    case u'\u00E0':
        return 0x85; // à
    case u'\u00E1':
        return 0xA0; // á
    case u'\u00E2':
        return 0x83; // â
    case u'\u00E4':
        return 0x84; // ä
    case u'\u00E8':
        return 0x8A; // è
    case u'\u00E9':
        return 0x82; // é
    case u'\u00EA':
        return 0x88; // ê
    case u'\u00ED':
        return 0xA1; // í
    case u'\u00EF':
        return 0x8B; // ï
    case u'\u00F1':
        return 0xA4; // ñ
    case u'\u00F3':
        return 0xA2; // ó
    case u'\u00F6':
        return 0x94; // ö
    case u'\u00FA':
        return 0xA3; // ú
    case u'\u00FC':
        return 0x81; // ü
    case u'\u03B2':
        return 0xE1; // β, typed for ß
    default:
        return std::nullopt;
    }
}

std::optional<quint8> centralEuropean(char16_t c) {
    switch (c) {
    case u'\u00C1':
        return 0xB5; // Á
    case u'\u00E1':
        return 0xA0; // á
    case u'\u00E2':
        return 0x83; // â
    case u'\u00E9':
        return 0x82; // é
    case u'\u00ED':
        return 0xA1; // í
    case u'\u00F3':
        return 0xA2; // ó
    case u'\u00F6':
        return 0x94; // ö
    case u'\u00FA':
        return 0xA3; // ú
    case u'\u00FC':
        return 0x81; // ü
    case u'\u00FD':
        return 0xEC; // ý
    case u'\u0103':
        return 0xC7; // ă
    case u'\u0105':
        return 0xA5; // ą
    case u'\u0107':
        return 0x86; // ć
    case u'\u010C':
        return 0xAC; // Č
    case u'\u010D':
        return 0x9F; // č
    case u'\u0119':
        return 0xA9; // ę
    case u'\u011B':
        return 0xD8; // ě
    case u'\u0141':
        return 0x9D; // Ł
    case u'\u0142':
        return 0x88; // ł
    case u'\u0144':
        return 0xE4; // ń
    case u'\u0148':
        return 0xE5; // ň
    case u'\u0150':
        return 0x8A; // Ő
    case u'\u0151':
        return 0x8B; // ő
    case u'\u0158':
        return 0xFC; // Ř
    case u'\u0159':
        return 0xFD; // ř
    case u'\u015B':
        return 0x98; // ś
    case u'\u015E':
        return 0xB8; // Ş
    case u'\u015F':
        return 0xAD; // ş
    case u'\u0160':
        return 0xE6; // Š
    case u'\u0161':
        return 0xE7; // š
    case u'\u016F':
        return 0x85; // ů
    case u'\u0171':
        return 0xFB; // ű
    case u'\u017A':
        return 0xAB; // ź
    case u'\u017B':
        return 0xBD; // Ż
    case u'\u017C':
        return 0xBE; // ż
    case u'\u017D':
        return 0xA6; // Ž
    case u'\u017E':
        return 0xA7; // ž
    case u'\u0218':
        return 0xB8; // Ș, printed as Ş
    case u'\u0219':
        return 0xAD; // ș, printed as ş
    case u'\u021B':
        return 0xEE; // ț, printed as ţ
    default:
        return std::nullopt;
    }
}

std::optional<quint8> cyrillic(char16_t c) {
    if (c >= 0x0410 && c <= 0x043F) // А .. п
        return quint8(c - 0x0390);
    if (c >= 0x0440 && c <= 0x044F) // р .. я
        return quint8(c - 0x0360);
    if (c == 0x0451) // ё
        return 0xF1;
    return std::nullopt;
}
} // namespace

DevCharTable devCharTable(int languageIndex) {
    switch (languageIndex) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 6:
        return DevCharTable::Western;
    case 1:
        return DevCharTable::CentralEuropean;
    case 5:
        return DevCharTable::Cyrillic;
    default:
        return DevCharTable::None;
    }
}

QByteArray EncodeDevText(const QString& text, int languageIndex) {
    const DevCharTable table = devCharTable(languageIndex);
    QByteArray out;
    if (table == DevCharTable::None)
        return out;
    out.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        std::optional<quint8> byte;
        if (c == 0)
            continue;
        if (c < 0x80)
            byte = quint8(c);
        else if (c == 0x00A0)
            byte = 0x20; // an ordinary space, not the code pages' own no-break space
        else if (c == 0x2013)
            byte = 0x2D;
        else if (table == DevCharTable::Western)
            byte = western(c);
        else if (table == DevCharTable::CentralEuropean)
            byte = centralEuropean(c);
        else
            byte = cyrillic(c);
        if (byte)
            out.append(char(*byte));
    }
    return out;
}
