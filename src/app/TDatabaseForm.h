#pragma once
// "Database": where the measurement database is kept. On this computer (the
// file beside the program) or on a Firebird server (host, port, the
// database's path or alias there, user name and password). The window only
// reads and checks its fields (DatabaseLocation); the main window opens what
// was chosen.
#include "DatabaseLocation.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TDatabaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TDatabaseForm(QWidget* parent = nullptr);

    void setLocation(const DatabaseLocation& location);
    DatabaseLocation location() const;
    // The password typed (empty: keep the one in the password store).
    QString password() const;

    QRadioButton* rbLocal;
    QRadioButton* rbServer;
    QLineEdit* editHost;
    QSpinBox* spinPort;
    QLineEdit* editPath;
    QLineEdit* editUser;
    QLineEdit* editPassword;
    QLabel* labelProblem;
    QDialogButtonBox* buttons;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void updateEnabled();

    QLabel* labelHost;
    QLabel* labelPort;
    QLabel* labelPath;
    QLabel* labelUser;
    QLabel* labelPassword;
    QLabel* labelHint;
};
