// The main window's "Suppliers" and "Owner details" buttons: each shows its
// window modally, handing it the meter, the status windows and its section of
// the settings file the first time.
#include "TMainUniZQMForm.h"

#include "ErrorHandler.h"
#include "IniWindowSettings.h"
#include "TDostawcyForm.h"
#include "TInfoForm.h"
#include "TLogoZQMForm.h"
#include "TProgresForm.h"

// Shows the "Suppliers" and "Owner details" windows modally. The first click on either button
// prepares both windows, found as direct children of the main window. Each gets its own parts
// bundle from uploadParts and a settings object for the section of the settings file named by its
// object name. The bundle holds the meter, the progress and info windows as found at that moment,
// and callbacks for the current language number, lexicon items and the message box. The callbacks
// capture this, so they read the language and lexicon at call time rather than at preparation.
MeterUploadParts TMainUniZQMForm::uploadParts() {
    MeterUploadParts parts;
    parts.meter = &meter;
    parts.progress = findChild<TProgresForm*>(QString(), Qt::FindDirectChildrenOnly);
    parts.info = findChild<TInfoForm*>(QString(), Qt::FindDirectChildrenOnly);
    parts.languageIndex = [this] { return GetActLangNbr(); };
    parts.lexiconItem = [this](int n) { return DesignedLexicon1.GetItem(n); };
    parts.showMessage = &ErrorHandler::show;
    return parts;
}

void TMainUniZQMForm::JvBBSupClick() {
    auto* window = findChild<TDostawcyForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        return;
    // Both buttons share this one flag, so whichever is clicked first prepares both windows, and
    // later clicks on either go straight to exec.
    if (!customiseWindowsReady_)
        prepareCustomiseWindows();
    window->exec();
}

void TMainUniZQMForm::btnDanePunktuClick() {
    auto* window = findChild<TLogoZQMForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        return;
    if (!customiseWindowsReady_)
        prepareCustomiseWindows();
    window->exec();
}

void TMainUniZQMForm::prepareCustomiseWindows() {
    customiseWindowsReady_ = true;
    if (auto* w = findChild<TDostawcyForm*>(QString(), Qt::FindDirectChildrenOnly)) {
        w->setParts(uploadParts());
        w->setSettings(std::make_shared<IniWindowSettings>(settingsPath_, w->objectName()));
    }
    if (auto* w = findChild<TLogoZQMForm*>(QString(), Qt::FindDirectChildrenOnly)) {
        w->setParts(uploadParts());
        w->setSettings(std::make_shared<IniWindowSettings>(settingsPath_, w->objectName()));
    }
}
