#include "TMainUniZQMForm.h"

#include "BrowseController.h"
#include "DataFolder.h"
#include "DatabaseChoice.h"
#include "EnterPressesButtons.h"
#include "ErrorHandler.h"
#include "IniFile.h"
#include "LanguageEngine.h"
#include "LanguagePicker.h"
#include "Languages.h"
#include "MeterImport.h"
#include "MeterUpload.h"
#include "ModalResult.h"
#include "PasswordStore.h"
#include "ReportRunner.h"
#include "SpeciesGrid.h"
#include "SpeciesLookup.h"
#include "SpeciesTable.h"
#include "SpreadsheetProbe.h"
#include "TDatabaseForm.h"
#include "TFormEditName.h"
#include "TFormKontakt.h"
#include "TInfoForm.h"
#include "TProgresForm.h"
#include "TPytForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TMainUniZQMForm::TMainUniZQMForm(QString settingsPath, const SpreadsheetProbe* probe)
    : settingsPath_(std::move(settingsPath)), probe_(probe) {
    setObjectName(QStringLiteral("MainUniZQMForm"));
    if (!probe_) {
        ownProbe_ = std::make_unique<PlatformSpreadsheetProbe>();
        probe_ = ownProbe_.get();
    }

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    buildHeader();
    buildLowerArea();
    buildActions();
    LangManEngine1 = new LanguageEngine(this);
    LangManEngine1->setObjectName(QStringLiteral("LangManEngine1"));
    fillLanguagePicker(LangFlagsCombo1, *LangManEngine1);
    // The date pickers' calendars name months and days in the chosen language.
    connect(LangManEngine1, &LanguageEngine::languageChanged, this, [this](const QString& iso) {
        for (QDateTimeEdit* picker : {dtpDataOd, dtpDataDo})
            picker->setLocale(QLocale(iso));
    });
    LangFlagsCombo1->setCurrentIndex(0);
    connect(LangFlagsCombo1, &QComboBox::activated, this, [this](int position) {
        ErrorHandler::guarded([&] {
            LangManEngine1->Translate(LangManEngine1->GetISOCode(position));
            LangFlagsCombo1ChangeLanguage();
        });
    });
    meter.deviceNameText = [this] { return DesignedLexicon1.GetItem(10); };
    meter.showLabels = [this](const QString& name, const QString& serial, const QString& fw) {
        LabNazwa->setText(name);
        LabSN->setText(serial);
        LabFV->setText(fw);
    };
    layout->addWidget(Panel1);
    layout->addWidget(PageControl1, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TMainUniZQMForm::Timer1Timer);
    Timer1->start();

    createReport();
    addDataOutputs();
    passwords_ = std::make_unique<KeychainPasswordStore>();
    askPassword = [this](const DatabaseLocation& location,
                         const QString& why) -> std::optional<QString> {
        QString label = tr("Password of the user %1 on the Firebird server %2:")
                            .arg(location.user, location.host);
        if (!why.isEmpty())
            label = why + QLatin1String("\n\n") + label;
        bool ok = false;
        const QString password = QInputDialog::getText(this, tr("Measurement database"), label,
                                                       QLineEdit::Password, QString(), &ok);
        if (!ok)
            return std::nullopt;
        return password;
    };
    offerLocalFile = [this](const QString& message) {
        return QMessageBox::question(
                   this, tr("Measurement database"),
                   message + QLatin1String("\n\n") +
                       tr("Use the database on this computer instead? (No: the program stays "
                          "without a database until you choose one with \"Database...\".)"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };

    retranslateUi();
    EnterPressesButtons::install(); // Enter presses the focused button, as on Windows
    connectOperations();
    ButtonConnect->setFocus();
    setFocusProxy(ButtonConnect);
}

TMainUniZQMForm::~TMainUniZQMForm() {
    if (settingsRead_ && !settingsWritten_)
        writeSettings();
    // The views go before the grids they show and the connection they read.
    delete browse;
    browse = nullptr;
}

void TMainUniZQMForm::connectOperations() {
    // Each operation runs guarded: an error ends it with a message and the
    // program goes on. Before the views exist (a failed start-up) they do
    // nothing.
    auto onBrowse = [this](auto operation) {
        return [this, operation] {
            if (browse)
                ErrorHandler::guarded([&] { operation(*browse); });
        };
    };
    connect(ButtonConnect, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { ButtonConnectClick(); }); });
    connect(JvBBSup, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { JvBBSupClick(); }); });
    connect(btnDanePunktu, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { btnDanePunktuClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (auto* kontakt = findChild<TFormKontakt*>(QString(), Qt::FindDirectChildrenOnly))
            kontakt->exec(); // the result is of no interest
    });
    connect(btnRaport, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { btnRaportClick(); }); });
    connect(btnExportPDF, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { btnExportPDFClick(); }); });
    connect(btnExportXLS, &QPushButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { btnExportXLSClick(); }); });
    connect(btnDatabase, &QToolButton::clicked, this,
            [this] { ErrorHandler::guarded([this] { btnDatabaseClick(); }); });
    connect(btnSelectDate, &QPushButton::clicked, this, onBrowse([this](BrowseController& b) {
                b.btnSelectDateClick(dtpDataOd->date(), dtpDataDo->date());
            }));
    connect(actChart, &QAction::triggered, this,
            [this] { ErrorHandler::guarded([this] { actChartExecute(); }); });
    connect(actDelRekord, &QAction::triggered, this,
            onBrowse([](BrowseController& b) { b.actDelRekordExecute(); }));
    connect(actDelObject, &QAction::triggered, this,
            onBrowse([](BrowseController& b) { b.actDelObjectExecute(); }));
    connect(actSamplename, &QAction::triggered, this,
            onBrowse([](BrowseController& b) { b.actSamplenameExecute(QCursor::pos()); }));
}

void TMainUniZQMForm::openViews() {
    browse =
        new BrowseController(jvdbGrHobjects, jvdbGrHresults, database,
                             findChild<TPytForm*>(QString(), Qt::FindDirectChildrenOnly),
                             findChild<TFormEditName*>(QString(), Qt::FindDirectChildrenOnly),
                             findChild<TInfoForm*>(QString(), Qt::FindDirectChildrenOnly), this);
    browse->setErrorSink(&ErrorHandler::show);
    ReopenObiekty(QString());
}

void TMainUniZQMForm::ReopenObiekty(const QString& clause) {
    if (browse)
        browse->ReopenObiekty(clause);
}

std::array<QLabel*, 7> TMainUniZQMForm::banners() const {
    return {imgEN, imgPL, imgDE, imgFR, imgES, imgRU, imgIT};
}

void TMainUniZQMForm::showBanner(int languageIndex) {
    const auto all = banners();
    all[(languageIndex >= 0 && languageIndex < 7) ? languageIndex : 0]->raise();
    // The buttons and fields laid over the banner stay in front of it ...
    for (QWidget* w : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (std::find(all.begin(), all.end(), w) == all.end() && w != Image2)
            w->raise();
    // ... and so do the date frame and the meter box, in this order.
    for (QWidget* w : {static_cast<QWidget*>(Shape3), static_cast<QWidget*>(LabFV),
                       static_cast<QWidget*>(LabNazwa), static_cast<QWidget*>(LabSN),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4)})
        w->raise();
}

// ---- settings ------------------------------------------------------------

void TMainUniZQMForm::readSettings() {
    IniFile ini;
    ini.load(settingsPath_); // a damaged file still yields what it can; the rest is default
    loadedSettings_.load(ini);
    applySettings(loadedSettings_);
    settingsRead_ = true;
}

void TMainUniZQMForm::applySettings(const MainWindowSettings& s) {
    dtpDataOd->setDateTime(s.dataOd);
    dtpDataDo->setDateTime(s.dataDo);
    CBImportName->setChecked(s.cbImportName);
    Splitter1->setSizes({s.panel8Width, qMax(200, width() - s.panel8Width)});
    Panel8->resize(s.panel8Width, Panel8->height());

    if (s.hasPlacement) {
        setGeometry(s.placement.normal);
        if (s.placement.maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // First run: top-left corner with the designed client size.
        QPoint corner(0, 0);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            corner = screen->availableGeometry().topLeft();
        resize(MainWindowSettings::kDesignClientWidth, MainWindowSettings::kDesignClientHeight);
        move(corner);
    }
}

MainWindowSettings TMainUniZQMForm::collectSettings() const {
    MainWindowSettings s = loadedSettings_;
    s.dataOd = dtpDataOd->dateTime();
    s.dataDo = dtpDataDo->dateTime();
    s.cbImportName = CBImportName->isChecked();
    s.panel8Width = Splitter1->sizes().value(0, Panel8->width());
    s.hasPlacement = true;
    s.placement.maximised = isMaximized();
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    s.placement.normal = normal.isValid() ? normal : geometry();
    return s;
}

void TMainUniZQMForm::writeSettings() {
    IniFile ini;
    ini.load(settingsPath_); // keep the other windows' sections
    collectSettings().store(ini);
    if (!ini.save(settingsPath_))
        qWarning("Settings could not be written to %s", qPrintable(settingsPath_));
    settingsWritten_ = true;
}

// ---- window events ---------------------------------------------------------

void TMainUniZQMForm::setVisible(bool visible) {
    if (visible && !settingsRead_)
        readSettings(); // before the first show handler
    QMainWindow::setVisible(visible);
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        // The start-up sequence runs once the window is on the screen, so
        // that a message about a failing step appears over it.
        QMetaObject::invokeMethod(this, &TMainUniZQMForm::FormShow, Qt::QueuedConnection);
    }
}

void TMainUniZQMForm::closeEvent(QCloseEvent* event) {
    FormClose();
    writeSettings();
    QMainWindow::closeEvent(event);
}

void TMainUniZQMForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainUniZQMForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void TMainUniZQMForm::FormResize() {
    Image2->setVisible(width() > 1100);
    LangFlagsCombo1->move(width() - LangFlagsCombo1->width() - 12, 8);
    LangFlagsCombo1->raise();
    btnDatabase->move(LangFlagsCombo1->x(), LangFlagsCombo1->y() + LangFlagsCombo1->height() + 4);
    btnDatabase->raise();
}

// ---- the download ------------------------------------------------------------

std::unique_ptr<MeterImport> TMainUniZQMForm::createImport() {
    MeterImportParts parts;
    parts.meter = &meter;
    parts.database = &database;
    parts.progress = findChild<TProgresForm*>(QString(), Qt::FindDirectChildrenOnly);
    parts.info = findChild<TInfoForm*>(QString(), Qt::FindDirectChildrenOnly);
    parts.speciesName = speciesNameFromGrid(StringGrid1);
    parts.languageIndex = [this] { return GetActLangNbr(); };
    parts.lexiconItem = [this](int n, int count) { return DesignedLexicon1.GetItem(n, count); };
    parts.importName = [this] { return CBImportName->isChecked(); };
    parts.reopenObjects = [this] { ReopenObiekty(QString()); };
    return std::make_unique<MeterImport>(parts);
}

void TMainUniZQMForm::ButtonConnectClick() {
    // Without the database (a failed start-up) there is nowhere to store
    // what the meter holds: say so instead of talking to the meter.
    if (!database.tablesOpen()) {
        ErrorHandler::show(tr("The measurement database is not open, so nothing can be "
                              "downloaded from the meter. Restart the program after "
                              "correcting the problem reported at start-up."));
        return;
    }
    if (!import_)
        import_ = createImport();
    // A START pressed while the download lets window messages run does
    // nothing: the import refuses to nest. One pressed while an upload from
    // another window holds the meter is refused with a word to the user.
    const bool downloading = import_->running();
    const MeterImport::Result result = import_->ButtonConnectClick();
    if (!downloading && result.outcome == MeterImport::Outcome::AlreadyRunning)
        findChild<TInfoForm*>(QString(), Qt::FindDirectChildrenOnly)
            ->DlgShow(MeterUpload::busyText());
}

void TMainUniZQMForm::closeWhenIdle() {
    // Whatever is under way is ended the way its user could end it: the
    // download stops at its next message point, an open dialog is cancelled.
    if (import_ && import_->running())
        import_->requestStop();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(mrCancel);
        else
            modal->close();
    }
    // The window closes only from the main loop, with no handler below on the
    // stack that would go on working with the freed link or a closed window.
    const auto* app = dynamic_cast<const ZqmApplication*>(QCoreApplication::instance());
    const bool handlerBelow = app && app->eventDepth() > 1;
    if (handlerBelow || (import_ && import_->running()) || QApplication::activeModalWidget()) {
        if (!closeWhenIdlePending_) {
            closeWhenIdlePending_ = true;
            QTimer::singleShot(50, this, [this] {
                closeWhenIdlePending_ = false;
                closeWhenIdle();
            });
        }
        return;
    }
    if (close())
        QCoreApplication::exit(0);
}

void TMainUniZQMForm::FormClose() {
    meter.freeLink();
}

// ---- languages -------------------------------------------------------------

int TMainUniZQMForm::GetActLangNbr() const {
    return LangNbrFromISOCode(LangManEngine1->GetISOCode(LangFlagsCombo1->currentIndex()));
}

void TMainUniZQMForm::LangFlagsCombo1ChangeLanguage() {
    // The choice is stored at once, so it survives a crash as well as a restart.
    if (database.tablesOpen())
        database.storeConfigLang(LangFlagsCombo1->currentIndex());
    showBanner(GetActLangNbr());
    ButtonConnect->setFocus();
}

void TMainUniZQMForm::restoreLanguage(int pickerPosition) {
    // A stored position that names no language leaves the picker without a
    // selection: index 0, English banner, captions as they are.
    const bool known = pickerPosition >= 0 && pickerPosition < LangFlagsCombo1->count();
    LangFlagsCombo1->setCurrentIndex(known ? pickerPosition : -1);
    LangManEngine1->Translate(LangManEngine1->GetISOCode(LangFlagsCombo1->currentIndex()));
}

void TMainUniZQMForm::LoadGatunki() {
    const SpeciesLoadResult loaded = ::LoadGatunki(ProgramPath + speciesFileName());
    fillStringGrid(StringGrid1, loaded.table);
    // Refused lines are reported once; the good ones are kept and start-up
    // goes on.
    if (!loaded.message.isEmpty())
        ErrorHandler::show(loaded.message);
}

void TMainUniZQMForm::Timer1Timer() {
    // While no meter is identified the meter box stays blank.
    if (!meter.FlagaJest)
        for (QLabel* l : {LabFV, LabSN, LabNazwa})
            l->setText(QStringLiteral(" "));
}

// ---- start-up --------------------------------------------------------------

// The start-up sequence, in order.
std::vector<std::function<void()>> TMainUniZQMForm::startupSteps() {
    return {
        [this] { // 1. the program folder
            const QString folder =
                programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
            ProgramPath = QDir(folder).absolutePath() + QLatin1Char('/');
        },
        [this] { // 2. the database file: beside the program, or in the user's data folder
            const bool writable = programFolderWritable ? programFolderWritable(ProgramPath)
                                                        : programFolderHoldsData(ProgramPath);
            const QString userFolder =
                userDataFolder.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    : userDataFolder;
            DataPath = databaseFolder(ProgramPath, writable, userFolder);
            openDatabase(); // the file in DataPath, or the server chosen
        },
        [this] { // 3. the link object
            meter.createLink();
            meter.FlagaJest = false;
        },
        [this] { LoadGatunki(); },         // 4. species names
        [this] { database.openTables(); }, // 5, 6. configuration row, device row 20
        [this] { openViews(); },           // 7. object and result views
        [this] { restoreLanguage(database.configLang()); }, // 8. the stored language
        [this] { showBanner(GetActLangNbr()); },            // 9. its banner in front
        [this] { // 10. spreadsheet programs for the export
            const SpreadsheetPrograms found = probeSpreadsheetPrograms(*probe_);
            IsOpenOffExport = found.IsOpenOffExport;
            IsExcelExport = found.IsExcelExport;
        },
    };
}

void TMainUniZQMForm::FormShow() {
    // A failing step shows its message; the steps after it do not run and
    // the window stays open.
    for (const auto& step : startupSteps())
        if (!ErrorHandler::guarded(step))
            return;
    startupComplete_ = true;
}

// ---- where the database is kept ---------------------------------------------

void TMainUniZQMForm::setPasswordStore(std::unique_ptr<PasswordStore> store) {
    passwords_ = std::move(store);
}

DatabaseChoice TMainUniZQMForm::databaseChoice() {
    DatabaseChoice choice;
    choice.passwords = passwords_.get();
    choice.askPassword = askPassword;
    choice.offerLocal = offerLocalFile;
    choice.warn = [](const QString& message) { ErrorHandler::show(message); };
    return choice;
}

void TMainUniZQMForm::storeDatabaseLocation() {
    IniFile ini;
    ini.load(settingsPath_);
    databaseLocation.store(ini);
    if (!ini.save(settingsPath_))
        qWarning("Settings could not be written to %s", qPrintable(settingsPath_));
    btnDatabase->setToolTip(databaseLocation.description());
}

void TMainUniZQMForm::openDatabase() {
    IniFile ini;
    ini.load(settingsPath_);
    databaseLocation.load(ini);
    btnDatabase->setToolTip(databaseLocation.description());
    const DatabaseLocation opened = databaseChoice().open(database, databaseLocation, DataPath);
    if (!(opened == databaseLocation)) {
        databaseLocation = opened; // the user took the file on this computer
        storeDatabaseLocation();
    }
}

void TMainUniZQMForm::afterDatabaseOpened() {
    database.openTables();
    openViews();
    restoreLanguage(database.configLang());
    showBanner(GetActLangNbr());
}

bool TMainUniZQMForm::switchDatabase(const DatabaseLocation& location,
                                     std::optional<QString> password) {
    if (import_ && import_->running())
        return false; // not while a download writes to the open one
    // The views and the import go with the connection they read and write.
    delete browse;
    browse = nullptr;
    import_.reset();
    const DatabaseLocation previous = databaseLocation;
    bool switched = true;
    try {
        databaseLocation = databaseChoice().open(database, location, DataPath, password);
    } catch (const DbError& e) {
        ErrorHandler::show(e.message());
        switched = false;
        // Back to the database that was open (its password is in the store,
        // or asked for again).
        databaseLocation = previous;
        databaseLocation = databaseChoice().open(database, previous, DataPath);
    }
    storeDatabaseLocation();
    afterDatabaseOpened();
    return switched;
}

void TMainUniZQMForm::btnDatabaseClick() {
    TDatabaseForm form(this);
    form.setLocation(databaseLocation);
    if (form.exec() != QDialog::Accepted)
        return;
    const DatabaseLocation chosen = form.location();
    const QString password = form.password();
    if (chosen == databaseLocation && password.isEmpty() && database.isConnected())
        return; // nothing changed
    switchDatabase(chosen, password.isEmpty() ? std::nullopt : std::optional<QString>(password));
}
