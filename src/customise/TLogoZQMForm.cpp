/*
 * The owner-details window. BitBtn1 picks a file through pickPicture, and LoadLogoPicture turns it
 * into bbm_ and the preview. BitBtn2 and Button1 run LogoUpload, and BitBtn3 runs TextLinesUpload
 * on the four entry texts; all three go through runUpload, which disables the four buttons while
 * it runs. Settings are read at the first showing, which also reloads the stored picture through
 * JvFormStorage1AfterRestorePlacement. They are written at each hide, and at destruction if never
 * written. A load error met while restoring waits in restoreError_ until the window is open.
 */
#include "TLogoZQMForm.h"

#include "CaptionFit.h"
#include "LogoBitmap.h"
#include "LogoPicture.h"
#include "LogoUpload.h"
#include "PrintoutText.h"
#include "PromptLook.h"
#include "TextLinesUpload.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
const QString kPictureEntry = QStringLiteral("LabNazwaPIC_Caption");
QString lineEntry(int i) {
    // Index 0 gives "Edit1_Text", index 3 gives "Edit4_Text".
    return QStringLiteral("Edit%1_Text").arg(i + 1);
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, QIcon icon = {}) {
    auto* b = new QPushButton(icon, QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setIconSize(QSize(22, 22));
    // With autoDefault, Enter presses the button that has focus.
    b->setAutoDefault(true);
    return b;
}
} // namespace

TLogoZQMForm::TLogoZQMForm(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("LogoZQMForm"));
    setModal(true);
    setFont(PromptLook::font(16));
    setFixedSize(818, 296);

    // Logo half
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 400, 24);
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 40, 264, 64);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The label is exactly the logo's size, so the pixmap shows without scaling.
    Image2->setGeometry(20, 44, LogoBitmap::Width, LogoBitmap::Height);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setAutoFillBackground(true);
    QPalette white = Image2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Image2->setPalette(white);

    LabNazwaPIC = new QLabel(this);
    LabNazwaPIC->setObjectName(QStringLiteral("LabNazwaPIC"));
    // The hidden label is the one place the picture path lives; it is what the settings store and
    // read back.
    LabNazwaPIC->hide();

    BitBtn1 = button(this, "BitBtn1", {296, 40, 240, 42},
                     style()->standardIcon(QStyle::SP_DialogOpenButton));
    BitBtn2 =
        button(this, "BitBtn2", {552, 40, 250, 42}, style()->standardIcon(QStyle::SP_ArrowUp));
    Button1 = button(this, "Button1", {552, 88, 250, 32});
    connect(BitBtn1, &QPushButton::clicked, this, &TLogoZQMForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(16, 128, 786, 4);

    // Text half
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        label->setGeometry(16, 144 + 36 * i, 96, 28);
        lineLabels[size_t(i)] = label;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(116, 144 + 36 * i, 300, 28);
        edit->setMaxLength(PrintoutText::MaxChars);
        (i == 0 ? Edit1 : i == 1 ? Edit2 : i == 2 ? Edit3 : Edit4) = edit;
    }
    BitBtn3 =
        button(this, "BitBtn3", {552, 186, 250, 48}, style()->standardIcon(QStyle::SP_ArrowUp));
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

    pickPicture = [this] {
        const QStringList filters = LogoPicture::openFilters();
        // The dialog starts on the first filter, the bitmaps.
        QString chosen = filters.first();
        return QFileDialog::getOpenFileName(this, tr("Open logo picture"), QString(),
                                            filters.join(QStringLiteral(";;")), &chosen);
    };
    retranslateUi();
}

TLogoZQMForm::~TLogoZQMForm() {
    if (settingsRead_ && !settingsWritten_)
        storeSettings();
}

void TLogoZQMForm::retranslateUi() {
    setWindowTitle(tr("Owner details"));
    Label1->setText(tr("Logo on the printout"));
    BitBtn1->setText(tr("Open logo picture"));
    BitBtn2->setText(tr("Load logo picture to the device"));
    Button1->setText(tr("Remove logo from the device"));
    for (int i = 0; i < 4; ++i)
        lineLabels[size_t(i)]->setText(tr("Line %1:").arg(i + 1));
    BitBtn3->setText(tr("Load texts to the device"));
    for (QPushButton* b : {BitBtn1, BitBtn2, Button1, BitBtn3})
        fitButtonCaption(b, 16);
}

void TLogoZQMForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TLogoZQMForm::tellUser(const QString& message) {
    // Unlike the base-class helper, this box is parented to the window and carries its title.
    if (parts_.showMessage)
        parts_.showMessage(message);
    else
        QMessageBox::warning(this, windowTitle(), message);
}

// ---- logo ---------------------------------------------------------------------

void TLogoZQMForm::BitBtn1Click() {
    // With no picker set, a click does nothing.
    const QString path = pickPicture ? pickPicture() : QString();
    if (path.isEmpty())
        return;
    // The path is recorded only after a successful load, so a failed pick keeps the previous path
    // and logo.
    if (LoadLogoPicture(path))
        LabNazwaPIC->setText(path);
}

bool TLogoZQMForm::LoadLogoPicture(const QString& fileName) {
    const LogoPicture::Loaded loaded = LogoPicture::load(fileName);
    if (!loaded.ok()) {
        tellUser(loaded.error);
        return false;
    }
    // bbm_ and the preview change only on success.
    bbm_ = loaded.logo;
    showPreview();
    return true;
}

void TLogoZQMForm::showPreview() {
    // One screen pixel per logo dot: the preview is exactly what is sent.
    Image2->setPixmap(bbm_.isNull() ? QPixmap() : QPixmap::fromImage(bbm_));
}

void TLogoZQMForm::JvFormStorage1AfterRestorePlacement() {
    const QString path = LabNazwaPIC->text();
    // Paths of five characters or fewer, the empty one included, are not loaded.
    if (path.size() <= 5)
        return;
    const LogoPicture::Loaded loaded = LogoPicture::load(path);
    if (loaded.ok()) {
        bbm_ = loaded.logo;
        showPreview();
    } else {
        // Said once the window is up, so that it opens all the same.
        restoreError_ = loaded.error;
    }
}

template <class Upload> UploadOutcome TLogoZQMForm::runUpload(Upload&& upload) {
    // The buttons stay off while an upload lets window messages run.
    const std::array<QPushButton*, 4> buttons{BitBtn1, BitBtn2, Button1, BitBtn3};
    // upload() runs to completion before the buttons come back, and it may let messages run
    // meanwhile.
    for (QPushButton* b : buttons)
        b->setEnabled(false);
    const UploadOutcome outcome = upload();
    for (QPushButton* b : buttons)
        b->setEnabled(true);
    return outcome;
}

UploadOutcome TLogoZQMForm::BitBtn2Click() {
    // A LogoUpload is built per click from the current parts. A null bbm_ is passed on as it is,
    // and the upload answers NoPicture.
    return runUpload([this] { return LogoUpload(parts_).BitBtn2Click(bbm_); });
}

UploadOutcome TLogoZQMForm::Button1Click() {
    return runUpload([this] { return LogoUpload(parts_).Button1Click(); });
}

// ---- text lines ---------------------------------------------------------------

UploadOutcome TLogoZQMForm::BitBtn3Click() {
    // The texts are copied before the buttons are disabled and the upload starts.
    std::array<QString, PrintoutText::LineCount> lines;
    for (int i = 0; i < PrintoutText::LineCount; ++i)
        lines[size_t(i)] = edits()[size_t(i)]->text();
    // Capturing lines by reference is sound because runUpload calls the lambda before it returns.
    return runUpload([&] { return TextLinesUpload(parts_).BitBtn3Click(lines); });
}

// ---- settings -----------------------------------------------------------------

void TLogoZQMForm::setVisible(bool visible) {
    if (visible && !settingsRead_) {
        restoreSettings();
        // A zero-delay timer fires only once the event loop runs, which is after the window is
        // shown.
        if (!restoreError_.isEmpty())
            QTimer::singleShot(0, this, [this] {
                const QString message = restoreError_;
                // Cleared before the message is shown, so it appears only once.
                restoreError_.clear();
                if (!message.isEmpty())
                    tellUser(message);
            });
    }
    QDialog::setVisible(visible);
}

void TLogoZQMForm::hideEvent(QHideEvent* event) {
    // Writing only after reading keeps a window that was never shown from blanking the stored
    // lines and path.
    if (settingsRead_)
        storeSettings();
    QDialog::hideEvent(event);
}

void TLogoZQMForm::restoreSettings() {
    settingsRead_ = true;
    if (!settings_)
        return;
    // The fields' own limit cuts longer stored lines to 39 characters.
    for (int i = 0; i < 4; ++i)
        if (const auto text = settings_->read(lineEntry(i)))
            edits()[size_t(i)]->setText(*text);
    if (const auto path = settings_->read(kPictureEntry))
        LabNazwaPIC->setText(*path);
    // This runs after the path label is set: it reloads the picture, or keeps the error for the
    // timer in setVisible.
    JvFormStorage1AfterRestorePlacement();
}

void TLogoZQMForm::storeSettings() {
    settingsWritten_ = true;
    if (!settings_)
        return;
    // Four line entries, then the picture path.
    QList<std::pair<QString, QString>> entries;
    for (int i = 0; i < 4; ++i)
        entries.append({lineEntry(i), edits()[size_t(i)]->text()});
    entries.append({kPictureEntry, LabNazwaPIC->text()});
    settings_->write(entries);
}
