// The import's bar positions and the word order of its end message.
#include "BarPosition.h"
#include "DesignedLexicon.h"
#include "ImportMessage.h"
#include "LanguageEngine.h"

#include <gtest/gtest.h>

// The expected positions fit 60 + 40·i/n rounded half to even: object 1 of 3 gives 73.33, so 73,
// and object 254 of 255 gives 99.84, so 100.
TEST(ImportBar, PositionsRoundHalvesToEven) {
    const struct {
        int i, n, bar;
    } cases[] = {
        {0, 8, 60},     {1, 8, 65},  {7, 8, 95}, // the 8-object run
        {1, 3, 73},     {2, 3, 87},              // thirds round to nearest
        {1, 16, 62},    {3, 16, 68},             // 62.5 -> 62, 67.5 -> 68
        {1, 80, 60},    {3, 80, 62}, {0, 1, 60}, // 60.5 -> 60, 61.5 -> 62
        {254, 255, 100}                          // 99.84 -> 100
    };
    for (const auto& c : cases)
        EXPECT_EQ(importBarPosition(c.i, c.n), c.bar) << c.i << " of " << c.n;
}

TEST(ImportMessage, WordOrderFollowsTheLanguage) {
    for (int language = 0; language < 7; ++language) {
        // Polish, Spanish and Russian put the first word before the count and the second after it;
        // the other languages print the count and the first word only, dropping the second.
        const bool itemFirst = language == 1 || language == 4 || language == 5;
        EXPECT_EQ(importMessage(12, language, "read", "recs"),
                  itemFirst ? QString("read 12 recs") : QString("12 read"))
            << language;
    }
    // A count of zero gets no special wording.
    EXPECT_EQ(importMessage(0, 0, "records read.", "records."), "0 records read.");
}

TEST(ImportMessage, CountTakesItsPluralFormKeepingTheWordOrder) {
    // Polish takes rekord for 1, rekordy for counts ending in 2..4 outside the teens (2, 22) and
    // rekordów otherwise (5, 21, 25, 112, 0); Russian takes запись for counts ending in 1 but not
    // 11 (1, 21), and the verb agrees with it.
    const struct {
        const char* iso;
        int language;
        int count;
        const char* expected;
    } cases[] = {
        {"pl", 1, 1, "Odczytano 1 rekord."},
        {"pl", 1, 2, "Odczytano 2 rekordy."},
        {"pl", 1, 5, "Odczytano 5 rekordów."},
        {"pl", 1, 21, "Odczytano 21 rekordów."},
        {"pl", 1, 22, "Odczytano 22 rekordy."},
        {"pl", 1, 25, "Odczytano 25 rekordów."},
        {"pl", 1, 111, "Odczytano 111 rekordów."},
        {"pl", 1, 112, "Odczytano 112 rekordów."},
        {"pl", 1, 0, "Odczytano 0 rekordów."},
        {"ru", 5, 1, "Прочитана 1 запись."},
        {"ru", 5, 2, "Прочитано 2 записи."},
        {"ru", 5, 5, "Прочитано 5 записей."},
        {"ru", 5, 21, "Прочитана 21 запись."},
        {"ru", 5, 22, "Прочитано 22 записи."},
        {"ru", 5, 25, "Прочитано 25 записей."},
        {"ru", 5, 111, "Прочитано 111 записей."},
        {"ru", 5, 0, "Прочитано 0 записей."},
        {"es", 4, 1, "Se ha leído 1 registro."},
        {"es", 4, 12, "Se han leído 12 registros."},
        {"de", 2, 1, "1 Datensatz gelesen."},
        {"de", 2, 12, "12 Datensätze gelesen."},
        {"fr", 3, 1, "1 enregistrement lu."},
        {"fr", 3, 12, "12 enregistrements lus."},
        {"it", 6, 1, "1 record letto."},
        {"it", 6, 12, "12 record letti."},
        {"en", 0, 1, "1 record read."},
        {"en", 0, 0, "0 records read."},
        {"en", 0, 12, "12 records read."},
    };
    LanguageEngine engine;
    DesignedLexicon lexicon;
    // Translate runs before each lookup, since the lexicon answers in whichever language the
    // engine last installed.
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.Translate(QString::fromLatin1(c.iso)));
        EXPECT_EQ(importMessage(c.count, c.language, lexicon.GetItem(7, c.count),
                                lexicon.GetItem(8, c.count)),
                  QString::fromUtf8(c.expected))
            << c.iso << " " << c.count;
    }
    // The plain items stay as they were; other items have no counted form.
    ASSERT_TRUE(engine.Translate("pl"));
    // Without a count, item 8 in Polish is the many form.
    EXPECT_EQ(lexicon.GetItem(8), QString::fromUtf8("rekordów."));
    // Item 11 has no counted form, so passing a count leaves its text unchanged.
    EXPECT_EQ(lexicon.GetItem(11, 3), lexicon.GetItem(11));
    // Restores English for tests that follow in the same process.
    engine.Translate("en");
}
