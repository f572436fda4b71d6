/*
 * Shows a frameless, always-on-top, non-modal status window in which six status labels sit on the
 * same spot above a progress bar, and showOnly keeps just one of them visible. Callers start with
 * beginSearch, then end with endNoDevice, or call beginTransfer or beginTransferKeepSearching and
 * end with endTransfer or endQuietly. busyCursor_ records whether this window has pushed the
 * application's wait cursor, so it is pushed at most once and each end call pops it. The two end
 * calls that show a result force a paint, then block for two seconds on the supplied Clock before
 * hiding.
 */
#include "TProgresForm.h"

#include "Clock.h"
#include "PromptLook.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

TProgresForm::TProgresForm(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ProgresForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    PromptLook::apply(this, 413, 108);

    // Every status line gets the same geometry, so the lines overlap and only the one left visible
    // can be read.
    auto statusLine = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(8, 24, 397, 23);
        l->setAlignment(Qt::AlignCenter);
        l->hide();
        return l;
    };
    LabSearch = statusLine("LabSearch");
    LabNodevice = statusLine("LabNodevice");
    LabImport = statusLine("LabImport");
    LabError = statusLine("LabError");
    LabelOK = statusLine("LabelOK");
    // The larger bold font needs a taller box; y 22 with height 27 keeps the centre at 35.5, the
    // same as 24 with height 23.
    LabelOK->setFont(PromptLook::font(21, true));
    LabelOK->setGeometry(8, 22, 397, 27);
    LabelFTDI = statusLine("LabelFTDI");
    // As designed, the window first comes up with these two lines showing;
    // every operation starts with ProgressStart, which hides them.
    LabSearch->show();
    LabError->show();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(40, 66, 333, 31);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // Texts are set here so they exist before the first show; changeEvent sets them again on every
    // language change.
    retranslateUi();
}

void TProgresForm::retranslateUi() {
    LabSearch->setText(tr("Searching"));
    LabNodevice->setText(tr("Device not connected"));
    LabImport->setText(tr("Transferring Data"));
    LabError->setText(tr("Transfer error"));
    LabelOK->setText(tr("OK"));
    LabelFTDI->setText(tr("Installing FTDI driver"));
}

void TProgresForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TProgresForm::ProgressStart() {
    for (QLabel* l : {LabNodevice, LabImport, LabError, LabSearch, LabelFTDI, LabelOK})
        l->hide();
    ProgressBar1->setValue(0);
}

void TProgresForm::showOnly(QLabel* line) {
    for (QLabel* l : {LabNodevice, LabImport, LabError, LabSearch, LabelFTDI, LabelOK})
        if (l != line)
            l->hide();
    line->show();
}

void TProgresForm::letPaint() {
    // Runs every pending event, including paint events, so the status line just shown is drawn
    // before the caller's blocking sleep.
    QCoreApplication::processEvents();
}

void TProgresForm::beginSearch() {
    ProgressStart();
    // The window is centred before it is shown, so it never appears in its old place first.
    PromptLook::centreOver(this, mainWindow_);
    show();
    raise();
    LabSearch->show();
    letPaint();
}

void TProgresForm::endNoDevice(Clock& clock) {
    showOnly(LabNodevice);
    letPaint();
    clock.sleepMs(2000);
    hide();
    restoreCursor();
}

void TProgresForm::beginTransfer() {
    showOnly(LabImport);
    beginTransferKeepSearching();
}

void TProgresForm::beginTransferKeepSearching() {
    // Qt's override cursors form a stack that needs one restore per set; the flag keeps repeated
    // calls from stacking cursors that restoreCursor would not undo.
    if (!busyCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyCursor_ = true;
    }
}

void TProgresForm::endTransfer(bool ok, Clock& clock) {
    showOnly(ok ? LabelOK : LabError);
    letPaint();
    clock.sleepMs(2000);
    hide();
    restoreCursor();
}

void TProgresForm::endQuietly() {
    hide();
    restoreCursor();
}

void TProgresForm::restoreCursor() {
    if (busyCursor_) {
        QApplication::restoreOverrideCursor();
        busyCursor_ = false;
    }
}

void TProgresForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The key is accepted and the base handler skipped, because QDialog would treat Escape as
        // reject and hide the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
