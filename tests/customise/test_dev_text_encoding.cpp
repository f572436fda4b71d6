// The meter's character sets: every worked example, the three tables in full,
// and that nothing beyond them gets through.
#include "DevTextEncoding.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace {
// Builds a byte array from integers so that bytes above 0x7F can be written without char sign
// issues.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

struct Example {
    const char16_t* text;
    int language;
    QByteArray expected;
};

// The character tables as they are listed for checking.
const std::map<char16_t, int> kWestern = {{u'Ä', 0x8E}, {u'É', 0x90}, {u'Ö', 0x99}, {u'Ü', 0x9A},
                                          {u'ß', 0xE1}, {u'à', 0x85}, {u'á', 0xA0}, {u'â', 0x83},
                                          {u'ä', 0x84}, {u'è', 0x8A}, {u'é', 0x82}, {u'ê', 0x88},
                                          {u'í', 0xA1}, {u'ï', 0x8B}, {u'ñ', 0xA4}, {u'ó', 0xA2},
                                          {u'ö', 0x94}, {u'ú', 0xA3}, {u'ü', 0x81}, {u'β', 0xE1}};
const std::map<char16_t, int> kCentral = {
    {u'Á', 0xB5}, {u'á', 0xA0}, {u'â', 0x83}, {u'é', 0x82}, {u'í', 0xA1}, {u'ó', 0xA2},
    {u'ö', 0x94}, {u'ú', 0xA3}, {u'ü', 0x81}, {u'ý', 0xEC}, {u'ă', 0xC7}, {u'ą', 0xA5},
    {u'ć', 0x86}, {u'Č', 0xAC}, {u'č', 0x9F}, {u'ę', 0xA9}, {u'ě', 0xD8}, {u'Ł', 0x9D},
    {u'ł', 0x88}, {u'ń', 0xE4}, {u'ň', 0xE5}, {u'Ő', 0x8A}, {u'ő', 0x8B}, {u'Ř', 0xFC},
    {u'ř', 0xFD}, {u'ś', 0x98}, {u'Ş', 0xB8}, {u'ş', 0xAD}, {u'Š', 0xE6}, {u'š', 0xE7},
    {u'ů', 0x85}, {u'ű', 0xFB}, {u'ź', 0xAB}, {u'Ż', 0xBD}, {u'ż', 0xBE}, {u'Ž', 0xA6},
    {u'ž', 0xA7}, {u'Ș', 0xB8}, {u'ș', 0xAD}, {u'ț', 0xEE}};

// Maps U+0410..U+043F to 0x80 onward and U+0440..U+044F to 0xE0 onward. For example, U+0436 gives
// 0x80 + 0x26 = 0xA6, and U+0451 alone is added at 0xF1.
std::map<char16_t, int> cyrillicTable() {
    std::map<char16_t, int> t;
    for (char16_t c = 0x0410; c <= 0x043F; ++c)
        t[c] = 0x80 + (c - 0x0410);
    for (char16_t c = 0x0440; c <= 0x044F; ++c)
        t[c] = 0xE0 + (c - 0x0440);
    t[0x0451] = 0xF1;
    return t;
}
} // namespace

// Each example gives the text, a language index and the exact bytes. Characters that the
// language's table lacks are dropped, not replaced.
TEST(DevTextEncoding, WorkedExamples) {
    const Example examples[] = {
        {u"Zażółć", 1, bytes({0x5A, 0x61, 0xBE, 0xA2, 0x88, 0x86})},
        {u"Żółw", 0, bytes({0xA2, 0x77})},
        {u"Ósmy", 1, bytes({0x73, 0x6D, 0x79})},
        {u"Añejo", 4, bytes({0x41, 0xA4, 0x65, 0x6A, 0x6F})},
        {u"Añejo", 5, bytes({0x41, 0x65, 0x6A, 0x6F})},
        {u"Ёж", 5, bytes({0xA6})},
        {u"", 0, QByteArray()},
        {u"", 5, QByteArray()},
        // Żółty, as the printout-line upload sends it
        {u"Żółty", 1, bytes({0xBD, 0xA2, 0x88, 0x74, 0x79})},
        {u"Żółty", 0, bytes({0xA2, 0x74, 0x79})},
        // Capitals whose small letter is listed are dropped.
        {u"ĄĆĘŃÓŚŹ", 1, QByteArray()},
        {u"Ёё", 5, bytes({0xF1})},
        // No Latin letter beyond U+007F is Cyrillic.
        {u"Müller", 5, bytes({'M', 'l', 'l', 'e', 'r'})},
        // Control characters below 0x80 go through, U+0000 is skipped.
        {u"a\u0001\u007Fb", 2, bytes({'a', 0x01, 0x7F, 'b'})},
        // A surrogate pair (an emoji) and a combining acute produce nothing.
        {u"x\U0001F600y", 0, bytes({'x', 'y'})},
        {u"e\u0301", 3, bytes({'e'})},
    };
    for (const Example& e : examples)
        EXPECT_EQ(EncodeDevText(QString::fromUtf16(e.text), e.language), e.expected)
            << QString::fromUtf16(e.text).toStdString() << " language " << e.language;

    // A NUL inserted into an existing QString checks that U+0000 is skipped there too, and not
    // only in a literal.
    QString withNul = QStringLiteral("ab");
    withNul.insert(1, QChar(0));
    EXPECT_EQ(EncodeDevText(withNul, 0), QByteArray("ab"));
}

TEST(DevTextEncoding, SpaceAndDashInEveryLanguage) {
    // The no-break space and the en dash become a plain space and a hyphen under every language
    // index 0..6.
    const QString text = QStringLiteral("1\u00A02\u20133");
    for (int language = 0; language <= 6; ++language)
        EXPECT_EQ(EncodeDevText(text, language), QByteArray("1 2-3")) << language;
}

// Index 7 and index -1 both lie outside the table index and encode to nothing.
TEST(DevTextEncoding, LanguageOutsideTheIndexGivesNothing) {
    EXPECT_EQ(devCharTable(7), DevCharTable::None);
    EXPECT_TRUE(EncodeDevText(QStringLiteral("abc"), 7).isEmpty());
    EXPECT_TRUE(EncodeDevText(QStringLiteral("abc"), -1).isEmpty());
}

// Every code unit above 0x7F: exactly the listed characters (and the no-break
// space and en dash) produce a byte, the listed one.
TEST(DevTextEncoding, TablesHoldExactlyTheListedCharacters) {
    const std::map<char16_t, int> cyrillic = cyrillicTable();
    struct Table {
        int language;
        const std::map<char16_t, int>* listed;
    };
    // Languages 0, 2, 3, 4 and 6 share the Western table, 1 uses the Central table and 5 the
    // Cyrillic.
    const Table tables[] = {{0, &kWestern}, {2, &kWestern}, {3, &kWestern}, {4, &kWestern},
                            {6, &kWestern}, {1, &kCentral}, {5, &cyrillic}};
    for (const Table& t : tables) {
        int produced = 0;
        // Each code unit is tried alone. Lone surrogate halves are included, and they must produce
        // nothing.
        for (int u = 0x80; u <= 0xFFFF; ++u) {
            const char16_t c = char16_t(u);
            const QByteArray out = EncodeDevText(QString(QChar(c)), t.language);
            if (out.isEmpty())
                continue;
            ++produced;
            ASSERT_EQ(out.size(), 1);
            int expected = -1;
            // The two characters outside the tables that every language maps are checked first,
            // then the listed table.
            if (c == 0x00A0)
                expected = 0x20;
            else if (c == 0x2013)
                expected = 0x2D;
            else if (auto it = t.listed->find(c); it != t.listed->end())
                expected = it->second;
            EXPECT_EQ(quint8(out[0]), expected)
                << "U+" << std::hex << u << " language " << std::dec << t.language;
        }
        // The count of outputs must equal the table size plus those two, so no unlisted character
        // ever gets through.
        EXPECT_EQ(produced, int(t.listed->size()) + 2) << "language " << t.language;
    }
}
