#pragma once
// Contact window: the maker's logo, address, telephone number, web site and
// e-mail address, and icons of the maker's pages on four networks. A Polish
// interface shows the national address, telephone form and site name, every
// other language the international ones. Clicks open the site of the
// interface language, a new e-mail message or a network page through the
// desktop (DesktopOpen). The details come from ZQMcontact.json beside the
// program, read each time the window is shown.
//
// The window has no translations of its own: its texts are the maker's data.
#include "ContactDetails.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class ClickLabel;

class TFormKontakt : public QDialog {
    Q_OBJECT
public:
    explicit TFormKontakt(QWidget* mainWindow = nullptr);

    // Hooks set by the main window: GetActLangNbr (0 English .. 6 Italian)
    // and the folder the contact file is read from (ProgramPath).
    std::function<int()> GetActLangNbr;
    std::function<QString()> programPath;

    // The details as read by the last FormShow.
    const ContactDetails& details() const { return details_; }

    QLabel* imgPL; // the maker's logo
    QLabel* imgEN; // per-language pictures: never shown
    QLabel* imgDE;
    QLabel* imgFR;
    QLabel* imgES;
    QLabel* imgRU;
    QLabel* LabelPL;
    QLabel* LabelINT;
    QLabel* LabelPLtel;
    QLabel* LabelINTtel;
    QLabel* Image7; // telephone icon
    ClickLabel* Label3pl;
    ClickLabel* Label3int;
    ClickLabel* Image3; // web icon
    ClickLabel* Label4; // e-mail address
    ClickLabel* Image6; // e-mail icon
    ClickLabel* Image4; // Facebook
    ClickLabel* Image5; // LinkedIn
    ClickLabel* Image8; // YouTube
    ClickLabel* Image1; // Instagram
    QPushButton* BitBtn1;

public slots:
    // Reads the contact file, fills the labels and shows the national or the
    // international ones by the interface language.
    void FormShow();
    void Label3intClick(); // Label3int, Label3pl, Image3: the language's site
    void Label4Click();    // Label4, Image6: a new e-mail message
    void Image4Click();    // Facebook
    void Image5Click();    // LinkedIn
    void Image8Click();    // YouTube
    void Image1Click();    // Instagram

protected:
    void showEvent(QShowEvent* event) override;

private:
    int languageIndex() const;
    void fillLabels();

    QWidget* mainWindow_;
    ContactDetails details_;
};
