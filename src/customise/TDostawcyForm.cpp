/*
 * The supplier window. A line edit is filtered on every change, and an upload button runs
 * SupplierUpload on the entry's bytes. Settings are read at the first showing and written at each
 * hide. The destructor writes them once more if they were read but never written.
 */
#include "TDostawcyForm.h"

#include "CaptionFit.h"
#include "PromptLook.h"
#include "SupplierName.h"
#include "SupplierUpload.h"
#include "WindowSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
const QString kNameEntry = QStringLiteral("Edit1_Text");
}

TDostawcyForm::TDostawcyForm(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("DostawcyForm"));
    setModal(true);
    setFont(PromptLook::font(16));
    setFixedSize(476, 167);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 14, 428, 24);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(24, 42, 428, 40);
    Edit1->setFont(PromptLook::font(21, true));
    // The limit also cuts text set from code, which is how restoreSettings keeps a stored name to
    // 23.
    Edit1->setMaxLength(SupplierName::MaxLength);
    // Edit1Change also fires for its own setText; that second pass finds nothing to drop and
    // returns at once.
    connect(Edit1, &QLineEdit::textChanged, this, &TDostawcyForm::Edit1Change);

    BitBtn3 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(24, 100, 428, 48);
    BitBtn3->setIconSize(QSize(24, 24));
    BitBtn3->setAutoDefault(true);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

    retranslateUi();
}

TDostawcyForm::~TDostawcyForm() {
    // A window that was shown but never hidden still writes its settings once.
    if (settingsRead_ && !settingsWritten_)
        storeSettings();
}

void TDostawcyForm::retranslateUi() {
    setWindowTitle(tr("Suppliers"));
    Label1->setText(tr("New supplier ZQMM name:"));
    BitBtn3->setText(tr("Load new supplier name to the device"));
    fitButtonCaption(BitBtn3, 16);
}

void TDostawcyForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TDostawcyForm::Edit1Change() {
    const QString text = Edit1->text();
    const QString kept = SupplierName::filtered(text);
    if (kept == text)
        return;
    // The cursor stays where it was, less the characters removed before it.
    const int cursor = int(SupplierName::filtered(text.left(Edit1->cursorPosition())).size());
    Edit1->setText(kept);
    Edit1->setCursorPosition(cursor);
}

UploadOutcome TDostawcyForm::BitBtn3Click() {
    // The button stays off while the upload lets window messages run.
    BitBtn3->setEnabled(false);
    // The parts are copied at each click, so parts set later apply to the next upload.
    SupplierUpload upload(parts_);
    const UploadOutcome outcome = upload.BitBtn3Click(SupplierName::bytes(Edit1->text()));
    BitBtn3->setEnabled(true);
    return outcome;
}

void TDostawcyForm::setVisible(bool visible) {
    // Settings are read once, before the first showing. Centring happens only then, so a later
    // position is kept on later showings.
    if (visible && !settingsRead_) {
        restoreSettings();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}

void TDostawcyForm::hideEvent(QHideEvent* event) {
    // Writing only after reading keeps a window that was never shown from overwriting the stored
    // name with an empty field.
    if (settingsRead_)
        storeSettings();
    QDialog::hideEvent(event);
}

void TDostawcyForm::restoreSettings() {
    settingsRead_ = true;
    if (!settings_)
        return;
    // The field's own limit cuts a longer stored name to 23 characters, and
    // Edit1Change drops what the meter cannot take.
    if (const auto name = settings_->read(kNameEntry))
        Edit1->setText(*name);
}

void TDostawcyForm::storeSettings() {
    settingsWritten_ = true;
    if (settings_)
        settings_->write({{kNameEntry, Edit1->text()}});
}
