#pragma once
// The lexicon (DesignedLexicon1): the numbered messages that code, rather than
// a window caption, shows to the user. Items keep their numbers whether or not
// anything asks for them; translations live in the "DesignedLexicon" context
// of the Qt translation files.
#include <QString>

class DesignedLexicon {
public:
    static constexpr int ItemCount = 14;

    // Item n in the current language; the empty text for a number outside
    // 0..13.
    QString GetItem(int n) const;
    // Item n in the form it takes beside `count` in the current language
    // ("rekord." for 1, "rekordy." for 2, "rekordów." for 5 in Polish).
    // Items 7 and 8 have such forms; the others are as GetItem(n).
    QString GetItem(int n, int count) const;

    // Item n in English, the source language (empty outside 0..13).
    static QString sourceText(int n);
};
