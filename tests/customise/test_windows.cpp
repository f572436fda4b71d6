// The two windows as a user meets them: typing, the stored entries, the
// picture and its preview, and the buttons reaching the meter.
#include "LogoBitmap.h"
#include "TDostawcyForm.h"
#include "TLogoZQMForm.h"
#include "UploadFixture.h"
#include "WindowSettings.h"

#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Settings kept in a map. read tells a missing entry (nullopt) apart from a stored empty string,
// and write merges the entries and counts its calls.
class MemorySettings : public WindowSettings {
public:
    std::optional<QString> read(const QString& entry) const override {
        if (!values.contains(entry))
            return std::nullopt;
        return values.value(entry);
    }
    void write(const QList<std::pair<QString, QString>>& entries) override {
        ++writes;
        for (const auto& [k, v] : entries)
            values[k] = v;
    }
    QMap<QString, QString> values;
    int writes = 0;
};

// Saves a 512 x 112 picture with one black rectangle. Halving on load maps it onto the logo, so a
// 2 x 2 square at the origin becomes pixel (0,0).
QString savePicture(const QTemporaryDir& dir, const QString& name, QRect black) {
    QImage img(512, 112, QImage::Format_RGB32); // twice the logo: shrunk on loading
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(black, Qt::black);
    // The painter must end before the save, so the rectangle is in the image written.
    p.end();
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}

// Types `text` key by key, as a keyboard would deliver it.
void type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with the character as the event text, so only the text itself reaches the
        // entry.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// The preview's pixels, as the user sees them.
QImage preview(const TLogoZQMForm& form) {
    // Converted to RGB32 so pixels can be compared with qGray whatever format the pixmap holds.
    return form.Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Each test gets new in-memory settings and a temporary directory for pictures.
class WindowTest : public UploadTest {
protected:
    void SetUp() override {
        UploadTest::SetUp();
        settings = std::make_shared<MemorySettings>();
    }
    std::shared_ptr<MemorySettings> settings;
    QTemporaryDir dir;
};

// "-." is refused as it is typed, leaving the text as it was and the cursor after its 7
// characters. Of the 26 letters, only 16 fit before the 23-character limit.
TEST_F(WindowTest, SupplierEntryKeepsOnlyWhatTheMeterTakes) {
    TDostawcyForm form;
    form.show();
    form.Edit1->setFocus();
    type(form.Edit1, QStringLiteral("Müller 5"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Mller 5"));
    type(form.Edit1, QStringLiteral("-."));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Mller 5"));
    EXPECT_EQ(form.Edit1->cursorPosition(), 7);
    type(form.Edit1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(form.Edit1->text().size(), 23);
    form.hide();
}

// A stored name is filtered and cut when the window shows, and hiding the window writes the
// current name back.
TEST_F(WindowTest, SupplierNameIsKeptAndStoredNamesAreCut) {
    settings->values[QStringLiteral("Edit1_Text")] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-ü");
    TDostawcyForm form;
    form.setSettings(settings);
    form.show();
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
    form.Edit1->setText(QStringLiteral("FARM 7"));
    form.hide();
    EXPECT_EQ(settings->values.value(QStringLiteral("Edit1_Text")), QStringLiteral("FARM 7"));
}

// "FARM 7" is 6 bytes, so 17 NUL bytes pad it to 23; the button is enabled again once the upload
// ends.
TEST_F(WindowTest, SupplierButtonUploadsTheTypedName) {
    addMeter();
    TDostawcyForm form;
    form.setParts(parts);
    form.Edit1->setText(QStringLiteral("FARM 7"));
    form.BitBtn3->click();
    EXPECT_EQ(uploads().last(), QByteArray("NFARM 7") + QByteArray(17, '\0') + '\r');
    EXPECT_EQ(statusLines(), QStringList{"LabelOK"});
    EXPECT_TRUE(form.BitBtn3->isEnabled());
}

// The picture path is restored from LabNazwaPIC_Caption and loaded on show. Edit4's stored 50
// characters are cut to 39.
TEST_F(WindowTest, LogoWindowRestoresLinesAndPicture) {
    const QString path = savePicture(dir, QStringLiteral("logo.png"), {0, 0, 2, 2});
    settings->values[QStringLiteral("Edit1_Text")] = QStringLiteral("Jan Nowak");
    settings->values[QStringLiteral("Edit4_Text")] = QString(50, QLatin1Char('x'));
    settings->values[QStringLiteral("LabNazwaPIC_Caption")] = path;
    TLogoZQMForm form;
    form.setParts(parts);
    form.setSettings(settings);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(form.Edit4->text().size(), 39);
    ASSERT_FALSE(form.bbm().isNull());
    EXPECT_TRUE(LogoBitmap::isBlack(form.bbm(), 0, 0));
    EXPECT_FALSE(LogoBitmap::isBlack(form.bbm(), 5, 5));

    // The preview shows exactly the logo's pixels, one for one.
    const QImage shown = preview(form);
    ASSERT_EQ(shown.size(), QSize(256, 56));
    // A preview pixel darker than grey 128 must be a black logo pixel, and the reverse, for all
    // 256 x 56 pixels. The label itself is sized exactly to the logo.
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(qGray(shown.pixel(x, y)) < 128, LogoBitmap::isBlack(form.bbm(), x, y))
                << x << "," << y;
    EXPECT_EQ(form.Image2->size(), QSize(256, 56));

    // Hiding the window stores each line and the picture path.
    form.Edit2->setText(QStringLiteral("ul. Polna 1"));
    form.hide();
    EXPECT_EQ(settings->values.value(QStringLiteral("Edit2_Text")), QStringLiteral("ul. Polna 1"));
    EXPECT_EQ(settings->values.value(QStringLiteral("LabNazwaPIC_Caption")), path);
}

// A missing stored picture is reported through showMessage with the file's name, yet the window
// still opens, with no logo and an empty preview.
TEST_F(WindowTest, MissingStoredPictureIsToldAndTheWindowOpens) {
    settings->values[QStringLiteral("LabNazwaPIC_Caption")] =
        dir.filePath(QStringLiteral("gone.bmp"));
    TLogoZQMForm form;
    form.setParts(parts);
    form.setSettings(settings);
    form.show();
    EXPECT_TRUE(form.isVisible());
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("gone.bmp")));
    EXPECT_TRUE(form.bbm().isNull());
    EXPECT_TRUE(form.Image2->pixmap().isNull());
    form.hide();
}

TEST_F(WindowTest, ShortStoredPathIsNotLoaded) {
    // Five characters or fewer are not taken for a picture, even one that exists.
    QDir::setCurrent(dir.path());
    savePicture(dir, QStringLiteral("a.png"), {0, 0, 2, 2});
    settings->values[QStringLiteral("LabNazwaPIC_Caption")] = QStringLiteral("a.png");
    TLogoZQMForm form;
    form.setSettings(settings);
    form.setParts(parts);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.bbm().isNull());
    EXPECT_TRUE(told.isEmpty());
    form.hide();
}

TEST_F(WindowTest, OpeningAPicture) {
    TLogoZQMForm form;
    form.setParts(parts);
    // The 12 x 12 square at (500,100) reaches the picture's far corner, so after halving it covers
    // pixel (255,55).
    const QString good = savePicture(dir, QStringLiteral("good.png"), {500, 100, 12, 12});
    form.pickPicture = [&] { return good; };
    form.BitBtn1->click();
    EXPECT_EQ(form.LabNazwaPIC->text(), good);
    EXPECT_TRUE(LogoBitmap::isBlack(form.bbm(), 255, 55));
    EXPECT_TRUE(told.isEmpty());

    // A damaged file: said why; the previous picture and its path stay.
    QFile bad(dir.filePath(QStringLiteral("bad.bmp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM not really");
    bad.close();
    form.pickPicture = [&] { return bad.fileName(); };
    // The damaged file gives one message, and the label and logo still hold the previous picture.
    form.BitBtn1->click();
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(form.LabNazwaPIC->text(), good);
    EXPECT_TRUE(LogoBitmap::isBlack(form.bbm(), 255, 55));

    // Cancelled: nothing changes.
    form.pickPicture = [] { return QString(); };
    // An empty path from the picker counts as cancelled: no message and no change.
    form.BitBtn1->click();
    EXPECT_EQ(form.LabNazwaPIC->text(), good);
    EXPECT_EQ(told.size(), 1);
}

TEST_F(WindowTest, LogoButtonsReachTheMeter) {
    addMeter();
    TLogoZQMForm form;
    form.setParts(parts);

    // No picture yet: refused with a message, nothing sent.
    form.BitBtn2->click();
    // Clicking upload with no picture gives one message and sends nothing.
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(meter->commands().isEmpty());

    const QString path = savePicture(dir, QStringLiteral("logo.bmp"), {0, 0, 2, 2});
    // LoadLogoPicture returns whether the load worked. The upload then puts exactly the packed
    // logo on the meter, with pixel (0,0) as 0x80 in byte 1.
    ASSERT_TRUE(form.LoadLogoPicture(path));
    form.BitBtn2->click();
    EXPECT_EQ(meter->logo(), LogoBitmap::pack(form.bbm()));
    EXPECT_TRUE(meter->logoPrinted());
    EXPECT_EQ(meter->logo()[1], char(0x80));

    form.Edit1->setText(QStringLiteral("Line one"));
    form.Edit3->setText(QStringLiteral("Line three"));
    // The lines go out as typed, and the empty Edit2 becomes an empty line.
    form.BitBtn3->click();
    EXPECT_EQ(meter->textLines()[0], QByteArray("Line one"));
    EXPECT_EQ(meter->textLines()[1], QByteArray());
    EXPECT_EQ(meter->textLines()[2], QByteArray("Line three"));

    // The removal ends with "V1" and clears the logo; all four buttons are enabled again
    // afterwards.
    form.Button1->click();
    EXPECT_EQ(meter->commands().last(), QByteArray("V1\r"));
    EXPECT_EQ(meter->logo(), QByteArray(1800, '\0'));
    for (QPushButton* b : {form.BitBtn1, form.BitBtn2, form.Button1, form.BitBtn3})
        EXPECT_TRUE(b->isEnabled());
}
