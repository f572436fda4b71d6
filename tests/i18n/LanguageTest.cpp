// Language index, the engine's list, switching the application's language and
// the lexicon in every language.
#include "DesignedLexicon.h"
#include "LanguageEngine.h"
#include "LanguagePicker.h"
#include "Languages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window that counts the language changes it is told about.
class LanguageAwareWidget : public QWidget {
public:
    // Incremented by changeEvent for each LanguageChange event the widget receives.
    int changes = 0;

protected:
    // Counts only LanguageChange events and still hands every event to QWidget so its own handling
    // runs.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

} // namespace

// Only the seven exact lower-case codes map past 0; empty, upper- or mixed-case, padded,
// region-suffixed and unknown codes all give 0, the same index as English.
TEST(LanguageIndex, ComparesIsoCodesExactly) {
    const struct {
        const char* iso;
        int index;
    } cases[] = {{"en", 0}, {"pl", 1}, {"de", 2}, {"fr", 3},  {"es", 4}, {"ru", 5},   {"it", 6},
                 {"", 0},   {"EN", 0}, {"It", 0}, {"it ", 0}, {"pt", 0}, {"pl_PL", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LangNbrFromISOCode(QString::fromLatin1(c.iso)), c.index) << c.iso;
}

// The engine's list order is the language index order, so each position's ISO code maps straight
// back to that position.
TEST(LanguageIndex, PickerPositionGivesLanguageIndexAsGetActLangNbrDoes) {
    LanguageEngine engine;
    ASSERT_EQ(engine.languageCount(), 7);
    const char* expectedIso[] = {"en", "pl", "de", "fr", "es", "ru", "it"};
    for (int pos = 0; pos < 7; ++pos) {
        EXPECT_EQ(engine.GetISOCode(pos), QLatin1String(expectedIso[pos]));
        EXPECT_EQ(LangNbrFromISOCode(engine.GetISOCode(pos)), pos);
    }
    // A stored position that names no language: empty code, English index.
    for (int pos : {-1, 7, 42}) {
        // Positions outside 0..6 give an empty code, which LangNbrFromISOCode turns into 0, and an
        // empty name.
        EXPECT_TRUE(engine.GetISOCode(pos).isEmpty()) << pos;
        EXPECT_EQ(LangNbrFromISOCode(engine.GetISOCode(pos)), 0) << pos;
        EXPECT_TRUE(engine.languageName(pos).isEmpty()) << pos;
    }
}

TEST(LanguagePicker, ListsTheSevenLanguagesEnglishFirstWithFlags) {
    LanguageEngine engine;
    QComboBox picker;
    // Each item shows the language's own name, carries its ISO code as item data and has a flag
    // icon, in engine order.
    fillLanguagePicker(&picker, engine);
    const QStringList names = {"English",
                               "Polski",
                               "Deutsch",
                               QString::fromUtf8("Français"),
                               QString::fromUtf8("Español"),
                               QString::fromUtf8("Русский"),
                               "Italiano"};
    ASSERT_EQ(picker.count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(picker.itemText(i), names[i]);
        EXPECT_EQ(picker.itemData(i).toString(), engine.GetISOCode(i));
        EXPECT_FALSE(picker.itemIcon(i).isNull()) << i;
    }
}

TEST(Lexicon, EnglishItemsKeepTheirNumbersAndTexts) {
    LanguageEngine engine;
    ASSERT_TRUE(engine.Translate("en"));
    const char* expected[] = {"Microsoft Office Excel not installed",
                              "Open Office Calc  not installed",
                              "Grain Moisture Meter",
                              "Hay and Straw Moisture Meter",
                              "Hectolitre Weight Tester",
                              "Temperature",
                              "Moisture",
                              "records read.",
                              "records.",
                              "No objects to report",
                              "Grain Moisture and Density Meter",
                              "Density",
                              "Please turn on your Bluetooth printer!",
                              "A supplier with this name is already on your device!"};
    // Items 0 to 13 must match the English texts exactly, including the double space in item 1;
    // indices -1 and 14 give empty strings.
    DesignedLexicon lexicon;
    for (int n = 0; n < DesignedLexicon::ItemCount; ++n)
        EXPECT_EQ(lexicon.GetItem(n), QLatin1String(expected[n])) << n;
    EXPECT_TRUE(lexicon.GetItem(-1).isEmpty());
    EXPECT_TRUE(lexicon.GetItem(14).isEmpty());
}

TEST(LanguageEngine, TranslateSwitchesEveryWindowAndBack) {
    LanguageEngine engine;
    DesignedLexicon lexicon;
    LanguageAwareWidget window;
    LanguageAwareWidget child;
    // The child is parented so the test checks that a language change reaches child widgets as
    // well as the top window.
    child.setParent(&window);

    ASSERT_TRUE(engine.Translate("pl"));
    EXPECT_EQ(engine.currentISOCode(), "pl");
    EXPECT_EQ(lexicon.GetItem(7), "Odczytano");
    EXPECT_GT(window.changes, 0);
    EXPECT_GT(child.changes, 0);

    // A language given by its name, as the picker shows it.
    ASSERT_TRUE(engine.Translate(QString::fromUtf8("Русский")));
    EXPECT_EQ(engine.currentISOCode(), "ru");
    EXPECT_EQ(lexicon.GetItem(7), QString::fromUtf8("Прочитано"));

    // Unknown codes change nothing.
    for (const char* bad : {"", "EN", "xx"}) {
        // A refused Translate returns false and leaves both the current code and the lexicon on
        // the previous language, here Russian.
        EXPECT_FALSE(engine.Translate(QString::fromLatin1(bad))) << bad;
        EXPECT_EQ(engine.currentISOCode(), "ru");
        EXPECT_EQ(lexicon.GetItem(7), QString::fromUtf8("Прочитано"));
    }

    // Recorded so that switching back to English must raise the count again.
    const int before = window.changes;
    ASSERT_TRUE(engine.Translate("en"));
    EXPECT_EQ(engine.currentISOCode(), "en");
    EXPECT_EQ(lexicon.GetItem(7), "records read.");
    EXPECT_GT(window.changes, before);
}

TEST(LanguageEngine, DestroyingTheEngineLeavesEnglish) {
    // The lexicon outlives the engine; once the engine is destroyed, item 11 is expected to read
    // in English again.
    DesignedLexicon lexicon;
    {
        LanguageEngine engine;
        ASSERT_TRUE(engine.Translate("de"));
        EXPECT_EQ(lexicon.GetItem(11), "Dichte");
    }
    EXPECT_EQ(lexicon.GetItem(11), "Density");
}

// Every item is really translated in every language, and the end-of-import
// wording reads as a sentence in each language's order.
TEST(Lexicon, EveryLanguageTranslatesEveryItem) {
    LanguageEngine engine;
    DesignedLexicon lexicon;
    // Starts at 1 so English, whose items equal their source texts, is left out.
    for (int pos = 1; pos < engine.languageCount(); ++pos) {
        const QString iso = engine.GetISOCode(pos);
        ASSERT_TRUE(engine.Translate(iso)) << iso.toStdString();
        for (int n = 0; n < DesignedLexicon::ItemCount; ++n) {
            const QString text = lexicon.GetItem(n);
            EXPECT_FALSE(text.isEmpty()) << iso.toStdString() << " item " << n;
            EXPECT_NE(text, DesignedLexicon::sourceText(n)) << iso.toStdString() << " item " << n;
        }
    }
    const struct {
        const char* iso;
        const char* message; // the import's message for 12 records
    } cases[] = {{"pl", "Odczytano 12 rekordów."},  {"es", "Se han leído 12 registros."},
                 {"ru", "Прочитано 12 записей."},   {"de", "12 Datensätze gelesen."},
                 {"fr", "12 enregistrements lus."}, {"it", "12 record letti."}};
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.Translate(QString::fromLatin1(c.iso)));
        const int index = LangNbrFromISOCode(QString::fromLatin1(c.iso));
        // Polish, Spanish and Russian (indices 1, 4, 5) put item 7 before the count and item 8
        // after it; the others write the count then item 7 alone, so for German item 7 must hold
        // "Datensätze gelesen." by itself.
        const QString message = (index == 1 || index == 4 || index == 5)
                                    ? lexicon.GetItem(7) + " 12 " + lexicon.GetItem(8)
                                    : "12 " + lexicon.GetItem(7);
        EXPECT_EQ(message, QString::fromUtf8(c.message));
    }
    // Returns the application to English so later tests in the same process start from it.
    engine.Translate("en");
}

// Qt's own texts (the message box buttons, an edit box's context menu, the
// calendar's) follow the language too, from Qt's translations
// (qt6-translations-l10n), and go back to English with it.
TEST(LanguageEngine, QtsOwnTextsFollowTheLanguage) {
    // Needs Qt's Polish base translation in Qt's translations path; without it the test stops with
    // advice on installing it.
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm"))
        << "Qt's translations are not installed (scripts/install-deps.sh installs them)";
    // Builds a new message box and edit box on every call so the texts come from the translators
    // installed at that moment: the Yes, No and Cancel buttons, then each non-separator menu
    // action with its tab-separated shortcut cut off.
    auto texts = [] {
        QMessageBox box(QMessageBox::Question, "t", "m", QMessageBox::Yes | QMessageBox::No);
        box.addButton(QMessageBox::Cancel);
        QLineEdit edit;
        // The caller owns the menu createStandardContextMenu returns; unique_ptr deletes it when
        // the lambda returns.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList shown = {box.button(QMessageBox::Yes)->text(),
                             box.button(QMessageBox::No)->text(),
                             box.button(QMessageBox::Cancel)->text()};
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text().section('\t', 0, 0);
        return shown;
    };
    const QStringList english = texts();
    // Confirms the English baseline really includes the context menu before other languages are
    // compared against it.
    ASSERT_TRUE(english.contains("&Undo")) << english.join('|').toStdString();
    LanguageEngine engine;
    struct Case {
        const char* iso;
        const char* cancel;
    };
    for (const Case& c : {Case{"pl", "Anuluj"}, Case{"ru", "Отмена"}, Case{"de", "Abbrechen"}}) {
        ASSERT_TRUE(engine.Translate(c.iso));
        const QStringList shown = texts();
        SCOPED_TRACE(shown.join('|').toStdString());
        // Index 2 is Cancel; mnemonic ampersands are removed before comparing with the plain word.
        EXPECT_EQ(QString(shown[2]).remove('&'), QString::fromUtf8(c.cancel));
        // Compares position by position, relying on each language giving the same buttons and
        // actions in the same order.
        for (int i = 0; i < english.size(); ++i)
            EXPECT_NE(shown[i], english[i])
                << c.iso << " left in English: " << english[i].toStdString();
    }
    ASSERT_TRUE(engine.Translate("en"));
    // Switching back to English must restore exactly the baseline list.
    EXPECT_EQ(texts(), english);
}
