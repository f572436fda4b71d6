#pragma once
// The maker's contact details shown by the contact window, read from the data
// file ZQMcontact.json beside the program (the maker fills it in; the program
// only reads it). A missing, unreadable or malformed file, or a value of the
// wrong kind, leaves the affected details empty: the window then shows empty
// lines and opens nothing for them.
#include <QString>
#include <QUrl>
#include <array>

struct ContactDetails {
    static constexpr char FileName[] = "ZQMcontact.json";

    // The network pages, in the order of the window's icons.
    enum Network { Facebook, LinkedIn, YouTube, Instagram, NetworkCount };

    QString company;
    QString address; // street, postcode and town; may hold line breaks
    QString country;
    QString phoneNational;
    QString phoneInternational;
    QString email;
    QUrl internationalSite;
    // Sites of the other languages by language index 1..5 (Polish, German,
    // French, Spanish, Russian); index 0 and 6 stay empty.
    std::array<QUrl, 7> languageSites;
    std::array<QUrl, NetworkCount> networks;

    // Reads `path`. `problem`, when given, receives why nothing (or not
    // everything) could be taken from the file; empty when all went well.
    static ContactDetails load(const QString& path, QString* problem = nullptr);

    // The site opened for a language index: 0 the international site, 1..5
    // that language's site, 6 (Italian) and anything else none (empty).
    QUrl siteFor(int languageIndex) const;
    // "mailto:" with the e-mail address; empty without an address.
    QUrl mailUrl() const;
    // Host name shown for a site ("www.example.com").
    static QString hostName(const QUrl& site);
};
