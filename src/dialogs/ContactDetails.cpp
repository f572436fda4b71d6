/*
 * Loads the contact details from a JSON file and checks each field on its own. A text value that
 * is not a string, an e-mail address with forbidden characters, or a site or network value that is
 * not an absolute http(s) address with a host is left empty, and its problem is collected. load
 * returns a value on every path; report joins the collected problems with "; " into the optional
 * output. siteFor, mailUrl and hostName give what the window shows and opens from the loaded
 * fields.
 */
#include "ContactDetails.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Only web addresses are taken: a value that is not an absolute http(s)
// address would hand the desktop something else to "open".
QUrl webAddress(const QJsonValue& value, QStringList& problems, const QString& key) {
    // Absent or null is not a problem: the detail is simply unconfigured and stays empty.
    if (value.isUndefined() || value.isNull())
        return QUrl();
    // StrictMode makes addresses with disallowed characters invalid rather than corrected, so they
    // fail isValid below.
    const QUrl url(value.toString().trimmed(), QUrl::StrictMode);
    if (!value.isString() || !url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty()) {
        problems << QStringLiteral("%1 is not a web address").arg(key);
        return QUrl();
    }
    return url;
}

// Same rule as webAddress: a missing or null value is quietly empty, while any other non-string is
// reported.
QString text(const QJsonObject& o, const char* key, QStringList& problems) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().trimmed();
    if (!v.isUndefined() && !v.isNull())
        problems << QStringLiteral("%1 is not a text").arg(QLatin1String(key));
    return QString();
}

} // namespace

ContactDetails ContactDetails::load(const QString& path, QString* problem) {
    ContactDetails d;
    QStringList problems;
    // Capturing d by reference lets every exit return whatever was filled so far, together with
    // the problems.
    auto report = [&] {
        if (problem)
            *problem = problems.join(QStringLiteral("; "));
        return d;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return report();
    }
    // The file is a few hundred bytes; anything large is not ours.
    const QByteArray bytes = file.read(1 << 20);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The message depends on which check failed: a parse error gives Qt's text, and valid JSON
    // that is an array or a scalar gives "no object at the top".
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        problems << QStringLiteral("%1 is not a contact file: %2")
                        .arg(path, error.error != QJsonParseError::NoError
                                       ? error.errorString()
                                       : QStringLiteral("no object at the top"));
        return report();
    }

    const QJsonObject o = doc.object();
    d.company = text(o, "company", problems);
    d.address = text(o, "address", problems);
    d.country = text(o, "country", problems);
    d.phoneNational = text(o, "phoneNational", problems);
    d.phoneInternational = text(o, "phoneInternational", problems);
    d.email = text(o, "email", problems);
    // An address with characters that would start another mail header or
    // argument is not taken.
    if (d.email.contains(QRegularExpression(QStringLiteral("[\\s?&<>\"]"))) ||
        (!d.email.isEmpty() && !d.email.contains(QLatin1Char('@')))) {
        problems << QStringLiteral("email is not an e-mail address");
        d.email.clear();
    }

    // A missing or non-object "sites" value gives an empty object, so every lookup below is
    // undefined and quietly empty.
    const QJsonObject sites = o.value(QLatin1String("sites")).toObject();
    d.internationalSite = webAddress(sites.value(QLatin1String("international")), problems,
                                     QStringLiteral("sites.international"));
    // The nullptr at index 0 lines the keys up with language indexes 1..5; slots 0 and 6 of
    // languageSites are never written here.
    const char* const languageKeys[] = {nullptr, "pl", "de", "fr", "es", "ru"};
    for (int i = 1; i <= 5; ++i)
        d.languageSites[size_t(i)] =
            webAddress(sites.value(QLatin1String(languageKeys[i])), problems,
                       QStringLiteral("sites.") + QLatin1String(languageKeys[i]));

    const QJsonObject networks = o.value(QLatin1String("networks")).toObject();
    const char* const networkKeys[NetworkCount] = {"facebook", "linkedin", "youtube", "instagram"};
    for (int i = 0; i < NetworkCount; ++i)
        d.networks[size_t(i)] =
            webAddress(networks.value(QLatin1String(networkKeys[i])), problems,
                       QStringLiteral("networks.") + QLatin1String(networkKeys[i]));
    return report();
}

QUrl ContactDetails::siteFor(int languageIndex) const {
    if (languageIndex == 0)
        return internationalSite;
    if (languageIndex >= 1 && languageIndex <= 5)
        return languageSites[size_t(languageIndex)];
    return QUrl(); // Italian has no site of its own
}

QUrl ContactDetails::mailUrl() const {
    if (email.isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("mailto:") + email);
}

QString ContactDetails::hostName(const QUrl& site) {
    return site.host();
}
