/*
 * Creates and tracks one global pointer per window. createForms builds the main window and then
 * createSecondaryForms, which parents every other window to it. destroyForms deletes the main
 * window together with its children. forgetForms clears the pointers without deleting anything, so
 * the globals do not point at freed windows.
 */
#include "Forms.h"

#include "TDostawcyForm.h"
#include "TFormEditName.h"
#include "TFormKontakt.h"
#include "TInfoForm.h"
#include "TLogoZQMForm.h"
#include "TMainUniZQMForm.h"
#include "TProgresForm.h"
#include "TPytForm.h"
#include "TWykresForm.h"

TMainUniZQMForm* MainUniZQMForm = nullptr;
TFormEditName* FormEditName = nullptr;
TWykresForm* WykresForm = nullptr;
TProgresForm* ProgresForm = nullptr;
TPytForm* PytForm = nullptr;
TInfoForm* InfoForm = nullptr;
TFormKontakt* FormKontakt = nullptr;
TLogoZQMForm* LogoZQMForm = nullptr;
TDostawcyForm* DostawcyForm = nullptr;

void createForms(const QString& settingsPath, const SpreadsheetProbe* probe) {
    MainUniZQMForm = new TMainUniZQMForm(settingsPath, probe);
    createSecondaryForms(MainUniZQMForm);
}

void createSecondaryForms(TMainUniZQMForm* mainWindow) {
    // The main pointer is set here too, so a main window built outside createForms fills the same
    // globals.
    MainUniZQMForm = mainWindow;
    FormEditName = new TFormEditName(mainWindow);
    WykresForm = new TWykresForm(mainWindow);
    ProgresForm = new TProgresForm(mainWindow);
    PytForm = new TPytForm(mainWindow);
    InfoForm = new TInfoForm(mainWindow);
    FormKontakt = new TFormKontakt(mainWindow);
    // The lambdas keep the main window's pointer; FormKontakt is its child and is deleted with it,
    // so the pointer does not outlive the window.
    FormKontakt->GetActLangNbr = [mainWindow] { return mainWindow->GetActLangNbr(); };
    FormKontakt->programPath = [mainWindow] { return mainWindow->ProgramPath; };
    LogoZQMForm = new TLogoZQMForm(mainWindow);
    DostawcyForm = new TDostawcyForm(mainWindow);
}

void destroyForms() {
    // The other windows are children of the main window and go with it.
    delete MainUniZQMForm;
    forgetForms();
}

void forgetForms() {
    MainUniZQMForm = nullptr;
    FormEditName = nullptr;
    WykresForm = nullptr;
    ProgresForm = nullptr;
    PytForm = nullptr;
    InfoForm = nullptr;
    FormKontakt = nullptr;
    LogoZQMForm = nullptr;
    DostawcyForm = nullptr;
}
