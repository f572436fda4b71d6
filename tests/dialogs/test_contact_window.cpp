// Contact window: national or international details by language, what each
// click opens (captured instead of starting a browser), and a contact file
// that is missing or damaged.
#include "ClickLabel.h"
#include "DesktopOpen.h"
#include "DialogDriver.h"
#include "TFormKontakt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A contact window reading the contact file of `folder`, every opened
// address captured.
class ContactTest : public ::testing::Test {
protected:
    // Every desktop open lands in `opened` instead of a browser. The form asks for its language
    // and folder through lambdas that read the fixture's fields live, so a test can change
    // `language` or `folder` and the form sees the new value the next time it asks.
    void SetUp() override {
        DesktopOpen::setHandler([this](const QUrl& url) { opened << url.toString(); });
        form.GetActLangNbr = [this] { return language; };
        form.programPath = [this] { return folder; };
    }
    // Clears the handler so that later tests in the same process do not call a lambda that holds
    // the `this` of a destroyed fixture.
    void TearDown() override { DesktopOpen::setHandler(nullptr); }

    // Points `folder` at the temporary directory first, so the form reads this file instead of the
    // delivered one. ASSERT_TRUE in a void helper only leaves the helper; the calling test goes
    // on.
    void writeContactFile(const QByteArray& text) {
        folder = dir.path();
        QFile f(dir.filePath("ZQMcontact.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Shows the window as the program does, then clicks `target`.
    QStringList click(QWidget* target) {
        // Cleared first so the result holds only what this one click opened; an empty list means
        // the click opened nothing.
        opened.clear();
        QTest::mouseClick(target, Qt::LeftButton);
        return opened;
    }

    QTemporaryDir dir;
    // Replaced only by writeContactFile and by the missing-file case.
    QString folder = QStringLiteral(ZQM_BIN_DIR); // the delivered file
    int language = 0;
    QStringList opened;
    TFormKontakt form;
};

// Indexed by the language number the form is given and used only to label failure messages. Index
// 1 is the one treated as national.
const char* const kLanguages[] = {"en", "pl", "de", "fr", "es", "ru", "it"};

} // namespace

TEST_F(ContactTest, PolishShowsTheNationalDetailsEveryOtherLanguageTheInternational) {
    // Shown before the loop because isVisible is false for the children of a hidden window;
    // without this, every visibility expectation would read false.
    form.show();
    // Covers all seven language numbers, 0 to 6. Only 1 must show the national address, phone and
    // site.
    for (language = 0; language < 7; ++language) {
        form.FormShow();
        const bool polish = language == 1;
        const char* lang = kLanguages[language];
        for (QWidget* w :
             {static_cast<QWidget*>(form.LabelPL), static_cast<QWidget*>(form.LabelPLtel),
              static_cast<QWidget*>(form.Label3pl)})
            EXPECT_EQ(w->isVisible(), polish) << lang << " " << w->objectName().toStdString();
        for (QWidget* w :
             {static_cast<QWidget*>(form.LabelINT), static_cast<QWidget*>(form.LabelINTtel),
              static_cast<QWidget*>(form.Label3int)})
            EXPECT_EQ(w->isVisible(), !polish) << lang << " " << w->objectName().toStdString();
        // Logo, icons, e-mail and OK always; the per-language pictures never.
        for (QWidget* w : {static_cast<QWidget*>(form.imgPL), static_cast<QWidget*>(form.Image7),
                           static_cast<QWidget*>(form.Image3), static_cast<QWidget*>(form.Label4),
                           static_cast<QWidget*>(form.Image6), static_cast<QWidget*>(form.Image4),
                           static_cast<QWidget*>(form.Image5), static_cast<QWidget*>(form.Image8),
                           static_cast<QWidget*>(form.Image1), static_cast<QWidget*>(form.BitBtn1)})
            EXPECT_TRUE(w->isVisible()) << lang << " " << w->objectName().toStdString();
        // No language shows its per-language picture, not even the language the picture belongs
        // to.
        for (QLabel* l : {form.imgEN, form.imgDE, form.imgFR, form.imgES, form.imgRU})
            EXPECT_FALSE(l->isVisible()) << lang;
    }
}

TEST_F(ContactTest, TheDeliveredFileNamesTheMakerAndOnlyPlaceholderAddresses) {
    language = 1;
    form.FormShow();
    // Taken after FormShow has loaded the file and held by reference into the form.
    const ContactDetails& d = form.details();
    // The maker as the main window's caption names it.
    EXPECT_TRUE(form.LabelPL->text().startsWith("VORZEL S. A.\n"))
        << form.LabelPL->text().toStdString();
    EXPECT_TRUE(form.LabelINT->text().endsWith("\nPoland")) << form.LabelINT->text().toStdString();
    EXPECT_EQ(form.LabelPLtel->text(), "22 000 00 00");
    EXPECT_EQ(form.LabelINTtel->text(), "+48 22 000 00 00");
    EXPECT_EQ(form.Label3pl->text(), "pl.example.com");
    EXPECT_EQ(form.Label3int->text(), "www.example.com");
    EXPECT_EQ(form.Label4->text(), "contact@example.com");
    // One international site, the language sites at indices 1 to 5, and every network. The
    // expected total of 10 leaves exactly four networks, and every one must be on a placeholder
    // host.
    QList<QUrl> all{d.internationalSite};
    for (int i = 1; i <= 5; ++i)
        all << d.languageSites[size_t(i)];
    for (const QUrl& u : d.networks)
        all << u;
    ASSERT_EQ(all.size(), 10);
    for (const QUrl& u : all)
        EXPECT_TRUE(u.host().endsWith("example.com")) << u.toString().toStdString();
}

TEST_F(ContactTest, TheSiteLabelAndIconOpenTheSiteOfTheInterfaceLanguage) {
    const struct {
        int language;
        const char* shownHost; // on the visible site label
        const char* opened;    // nullptr: nothing opens
    } cases[] = {
        {0, "www.example.com", "https://www.example.com/"},
        {1, "pl.example.com", "https://pl.example.com/"},
        {2, "www.example.com", "https://de.example.com/"},
        {3, "www.example.com", "https://fr.example.com/"},
        {4, "www.example.com", "https://es.example.com/"},
        {5, "www.example.com", "https://ru.example.com/"},
        {6, "www.example.com", nullptr},
    };
    form.show();
    for (const auto& c : cases) {
        language = c.language;
        form.FormShow();
        // The label shows the national host only in Polish and the international host otherwise,
        // but a click opens the language's own site. For example, German shows the international
        // host and opens the German site. Italian (6) has no site of its own, so the label and the
        // Image3 icon must both open nothing.
        QLabel* siteLabel = c.language == 1 ? form.Label3pl : form.Label3int;
        EXPECT_EQ(siteLabel->text(), c.shownHost) << kLanguages[c.language];
        // A null `opened` becomes an empty list, the same value click returns when nothing opened.
        const QStringList expected =
            c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList{};
        EXPECT_EQ(click(siteLabel), expected) << kLanguages[c.language] << " label";
        EXPECT_EQ(click(form.Image3), expected) << kLanguages[c.language] << " icon";
    }
}

TEST_F(ContactTest, MailAndNetworkIconsOpenTheirAddressesInEveryLanguage) {
    form.show();
    for (language = 0; language < 7; ++language) {
        form.FormShow();
        // The e-mail text and its icon must open the same mailto address, whatever the language.
        EXPECT_EQ(click(form.Label4), QStringList{"mailto:contact@example.com"});
        EXPECT_EQ(click(form.Image6), QStringList{"mailto:contact@example.com"});
        // Facebook, LinkedIn, YouTube, Instagram from left to right.
        EXPECT_LT(form.Image4->x(), form.Image5->x());
        EXPECT_LT(form.Image5->x(), form.Image8->x());
        EXPECT_LT(form.Image8->x(), form.Image1->x());
        EXPECT_EQ(click(form.Image4), QStringList{"https://facebook.example.com/maker"});
        EXPECT_EQ(click(form.Image5), QStringList{"https://linkedin.example.com/company/maker"});
        EXPECT_EQ(click(form.Image8), QStringList{"https://youtube.example.com/@maker"});
        EXPECT_EQ(click(form.Image1), QStringList{"https://instagram.example.com/maker"});
    }
}

TEST_F(ContactTest, ALanguageChangedWhileClosedShowsNextTime) {
    language = 1;
    // runModal shows the window without the test calling FormShow, so the language must be read
    // when the window is shown.
    runModal(form, [&] { EXPECT_TRUE(form.LabelPL->isVisible()); });
    language = 2;
    int result = runModal(form, [&] {
        EXPECT_FALSE(form.LabelPL->isVisible());
        EXPECT_TRUE(form.LabelINT->isVisible());
        // Return on the focused OK closes the window with the result 1 checked below.
        pressOnFocus(Qt::Key_Return); // OK has the focus
    });
    EXPECT_EQ(result, 1);
}

TEST_F(ContactTest, AMissingOrDamagedFileGivesEmptyDetailsAndOpensNothing) {
    const struct {
        const char* name;
        const char* text; // nullptr: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"not JSON", "[company]\nname=VORZEL"},
        {"cut short", "{\"company\": \"VORZEL S. A.\", \"sites\": {\"international\": "},
        {"an array", "[\"VORZEL S. A.\"]"},
        {"wrong kinds", "{\"company\": 5, \"address\": [], \"email\": {}, \"sites\": 7, "
                        "\"networks\": \"x\"}"},
        {"not web addresses", "{\"email\": \"a@b.example.com?subject=x\", \"sites\": "
                              "{\"international\": \"javascript:alert(1)\", \"de\": "
                              "\"file:///etc/passwd\"}, \"networks\": {\"facebook\": "
                              "\"/relative/page\"}}"},
    };
    form.show();
    for (const auto& c : cases) {
        if (c.text) {
            writeContactFile(c.text);
        } else {
            // A subfolder that was never created stands for a missing file.
            folder = dir.filePath("nowhere");
        }
        // Languages 0, 1 and 2 cover the international details, the national details and a
        // language with a site of its own.
        for (int lang : {0, 1, 2}) {
            language = lang;
            form.FormShow();
            for (QLabel* l :
                 {form.LabelPL, form.LabelINT, form.LabelPLtel, form.LabelINTtel,
                  static_cast<QLabel*>(form.Label3pl), static_cast<QLabel*>(form.Label3int),
                  static_cast<QLabel*>(form.Label4)})
                EXPECT_TRUE(l->text().isEmpty()) << c.name << ": " << l->objectName().toStdString()
                                                 << " = " << l->text().toStdString();
            // Must open nothing, including the case whose values parse as URLs with non-web
            // schemes or as relative paths.
            for (QWidget* w :
                 {static_cast<QWidget*>(form.Label3int), static_cast<QWidget*>(form.Image3),
                  static_cast<QWidget*>(form.Image6), static_cast<QWidget*>(form.Image4),
                  static_cast<QWidget*>(form.Image1)})
                EXPECT_TRUE(click(w).isEmpty()) << c.name << ": " << w->objectName().toStdString();
        }
    }
}

// The numeric e-mail and the numeric German site must not discard the good company name and the
// good international site next to them.
TEST_F(ContactTest, AGoodValueSurvivesABadNeighbour) {
    writeContactFile("{\"company\": \"VORZEL S. A.\", \"email\": 12, \"sites\": "
                     "{\"international\": \"https://www.example.com/\", \"de\": 3}}");
    language = 2;
    form.show();
    form.FormShow();
    EXPECT_EQ(form.LabelINT->text(), "VORZEL S. A.");
    EXPECT_EQ(form.Label3int->text(), "www.example.com");
    // A non-string German entry opens nothing instead of falling back to the international site.
    EXPECT_TRUE(click(form.Label3int).isEmpty()); // no German site configured
    // No FormShow follows this change, yet the next click opens the international site, so the
    // click reads the language when it happens.
    language = 0;
    EXPECT_EQ(click(form.Label3int), QStringList{"https://www.example.com/"});
    // The numeric e-mail leaves the mail label without an address to open.
    EXPECT_TRUE(click(form.Label4).isEmpty());
}
