/*
 * A modal dialog that picks where the measurement database lives: a local file, or a Firebird
 * server with host, port, path and user. setLocation fills the fields from a DatabaseLocation and
 * always leaves the password empty. location() reads the fields back, while the password is read
 * separately through password(). accept closes the dialog only when the location's own check, and
 * the password check for a server with a typed password, find no problem. Otherwise the problem is
 * shown in red and the dialog stays open. Texts are set again on each language change.
 */
#include "TDatabaseForm.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TDatabaseForm::TDatabaseForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DatabaseForm"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    rbLocal = new QRadioButton(this);
    rbServer = new QRadioButton(this);
    layout->addWidget(rbLocal);
    layout->addWidget(rbServer);

    auto* form = new QFormLayout;
    form->setContentsMargins(24, 0, 0, 0);
    editHost = new QLineEdit(this);
    spinPort = new QSpinBox(this);
    // Ports range from 1 to 65535; the field starts at DatabaseTarget::DefaultPort until
    // setLocation replaces it.
    spinPort->setRange(1, 65535);
    spinPort->setValue(DatabaseTarget::DefaultPort);
    editPath = new QLineEdit(this);
    editUser = new QLineEdit(this);
    editPassword = new QLineEdit(this);
    editPassword->setEchoMode(QLineEdit::Password);
    labelHost = new QLabel(this);
    labelPort = new QLabel(this);
    labelPath = new QLabel(this);
    labelUser = new QLabel(this);
    labelPassword = new QLabel(this);
    form->addRow(labelHost, editHost);
    form->addRow(labelPort, spinPort);
    form->addRow(labelPath, editPath);
    form->addRow(labelUser, editUser);
    form->addRow(labelPassword, editPassword);
    layout->addLayout(form);

    labelHint = new QLabel(this);
    labelHint->setWordWrap(true);
    layout->addWidget(labelHint);
    labelProblem = new QLabel(this);
    labelProblem->setWordWrap(true);
    labelProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(labelProblem);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TDatabaseForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDatabaseForm::reject);
    // Radio buttons under the same parent are auto-exclusive, so checking either one toggles
    // rbServer, and this single connection covers both choices.
    connect(rbServer, &QRadioButton::toggled, this, [this] { updateEnabled(); });
    rbLocal->setChecked(true);
    setMinimumWidth(520);
    retranslateUi();
    // Checking rbLocal above does not toggle the already unchecked rbServer, so the fields'
    // enabled state is set here explicitly.
    updateEnabled();
}

void TDatabaseForm::setLocation(const DatabaseLocation& location) {
    (location.onServer ? rbServer : rbLocal)->setChecked(true);
    editHost->setText(location.host);
    spinPort->setValue(location.port);
    editPath->setText(location.path);
    editUser->setText(location.user);
    // The stored password is never shown; an empty field stands for keeping what is already
    // stored.
    editPassword->clear();
    labelProblem->clear();
    updateEnabled();
}

DatabaseLocation TDatabaseForm::location() const {
    DatabaseLocation l;
    l.onServer = rbServer->isChecked();
    // Host, path and user are trimmed, but the password is returned exactly as typed.
    l.host = editHost->text().trimmed();
    l.port = spinPort->value();
    l.path = editPath->text().trimmed();
    l.user = editUser->text().trimmed();
    return l;
}

QString TDatabaseForm::password() const {
    return editPassword->text();
}

void TDatabaseForm::accept() {
    const DatabaseLocation l = location();
    QString problem = l.problem();
    // An empty password is not checked, and neither is a password for a local file.
    if (problem.isEmpty() && l.onServer && !password().isEmpty())
        problem = DatabaseLocation::passwordProblem(password());
    labelProblem->setText(problem);
    if (problem.isEmpty())
        QDialog::accept();
}

// In local mode all five server fields are disabled but keep their values, so switching back
// restores them.
void TDatabaseForm::updateEnabled() {
    const bool server = rbServer->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(editHost), static_cast<QWidget*>(spinPort),
                       static_cast<QWidget*>(editPath), static_cast<QWidget*>(editUser),
                       static_cast<QWidget*>(editPassword)})
        w->setEnabled(server);
}

void TDatabaseForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TDatabaseForm::retranslateUi() {
    setWindowTitle(tr("Measurement database"));
    rbLocal->setText(tr("On this computer (the database file ZQMBASE.fb)"));
    rbServer->setText(tr("On a Firebird server, shared by several computers"));
    labelHost->setText(tr("Server:"));
    labelPort->setText(tr("Port:"));
    labelPath->setText(tr("Database path or alias:"));
    labelUser->setText(tr("User name:"));
    labelPassword->setText(tr("Password:"));
    editPassword->setPlaceholderText(tr("kept in the desktop's password store"));
    labelHint->setText(tr("The database on the server must hold the program's tables: see "
                          "\"Several computers, one database\" in the README for setting up "
                          "the server and copying this computer's data to it."));
}
