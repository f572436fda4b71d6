#pragma once
// The main window. It owns the database, the meter link and the language
// state that every other window reaches through it, lays out the header and
// the two grids, and runs the start-up sequence when it is first shown.
#include "DatabaseLocation.h"
#include "DesignedLexicon.h"
#include "MainWindowSettings.h"
#include "MeterLink.h"
#include "MeterUpload.h"
#include "ZqmDatabase.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QToolButton;
class PasswordStore;
struct DatabaseChoice;
class Clock;
class IniFile;
class BrowseController;
class MeterImport;
class LanguageEngine;
class SpreadsheetProbe;
class QFileDialog;
namespace report {
class ReportRunner;
struct PreparedItem;
} // namespace report
class QPrinter;

class TMainUniZQMForm : public QMainWindow {
    Q_OBJECT
public:
    // `settingsPath` is the per-user settings file; `probe` answers the
    // spreadsheet-program question (the platform's when null).
    explicit TMainUniZQMForm(QString settingsPath, const SpreadsheetProbe* probe = nullptr);
    ~TMainUniZQMForm() override;

    // Folder the program's files are taken from; empty means the folder of the
    // executable. Tests point it at a folder of their own.
    QString programFolder;

    // The user's data folder used when the program folder cannot hold the
    // database; empty means QStandardPaths' AppDataLocation. Tests point it
    // at a folder of their own.
    QString userDataFolder;
    // Whether the program folder may hold the database; unset means asking
    // the file system (programFolderHoldsData). Tests answer it themselves.
    std::function<bool(const QString&)> programFolderWritable;

    // State reached by the other windows.
    QString ProgramPath;
    // Folder of the database file ZQMBASE.fb, with a trailing separator:
    // ProgramPath, or the user's data folder when the program folder is not
    // writable (see DataFolder.h).
    QString DataPath;
    bool IsExcelExport = false;
    bool IsOpenOffExport = false;
    // The measurement database: connection, configuration row, device row 20.
    ZqmDatabase database;
    // Where it is kept (this computer or a Firebird server), as chosen with
    // btnDatabase and kept in the settings file.
    DatabaseLocation databaseLocation;
    // Opens `location` in place of the database open now: the views are
    // closed, the database opened, the tables and views opened again. When
    // the new location cannot be used (and the user declines the file on
    // this computer) the previous one is opened again. Returns whether
    // `location` (or the file on this computer) is open.
    bool switchDatabase(const DatabaseLocation& location,
                        std::optional<QString> password = std::nullopt);
    // "Database": the location window, then switchDatabase.
    void btnDatabaseClick();
    // The windows the database choice uses; tests replace them.
    std::function<std::optional<QString>(const DatabaseLocation&, const QString& why)> askPassword;
    std::function<bool(const QString& message)> offerLocalFile;
    // Where server passwords are kept (the desktop's password store unless
    // replaced).
    void setPasswordStore(std::unique_ptr<PasswordStore> store);

    // The object and result views with their sorting, ticking, deleting and
    // renaming (LastSortString and FlSelect_WH live there); created at
    // start-up once the database is open.
    BrowseController* browse = nullptr;
    // Rebuilds the object view (and with it the result view); an empty clause
    // keeps the remembered order.
    void ReopenObiekty(const QString& clause);

    // The report component frxReport1 with its datasets and outputs, used by
    // "Report", "Export to PDF" and the chart's printout.
    std::unique_ptr<report::ReportRunner> reports;
    // Opens the report data and loads the language's template.
    void PrepareRaport();

    // The chart's printout: loads the chart template into frxReport1 and
    // prepares it; then exports it as JPEG into frxJPEGExport1FileName
    // (ToJPG) or prints it on the printer the user picks. Errors (a missing
    // or broken template, a file that cannot be written) are thrown as
    // report::ReportError, with nothing written.
    void PrintChart(bool ToJPG);
    static const QString ChartTemplateName; // "VorzZQMchart.fr3", in ProgramPath
    QString frxJPEGExport1FileName;
    // Sets up the printer for the chart's printout; false cancels. Unset:
    // the print dialog asks the user.
    std::function<bool(QPrinter& printer)> choosePrinter;
    // The report's before-print event: the object "PictureChart" receives
    // the chart as the chart window shows it; every other object is left
    // alone.
    void frxReport1BeforePrint(report::PreparedItem& item);

    // The meter: the link object FtdiRS, FlagaJest, USBPortSerial, ListaPPDev,
    // DevFirmWare and the exchange every window uses.
    MeterLink meter;

    // Language components: the engine behind the picker and the lexicon.
    LanguageEngine* LangManEngine1;
    DesignedLexicon DesignedLexicon1;
    // Language index of the picked language: 0 English, 1 Polish, 2 German,
    // 3 French, 4 Spanish, 5 Russian, 6 Italian; 0 for anything else.
    int GetActLangNbr() const;

    // True once every start-up step has run.
    bool startupComplete() const { return startupComplete_; }

    // Header
    QWidget* Panel1;
    QLabel* imgEN;
    QLabel* imgPL;
    QLabel* imgDE;
    QLabel* imgFR;
    QLabel* imgES;
    QLabel* imgRU;
    QLabel* imgIT;
    QLabel* Image2; // second header picture, right of the banners
    QLabel* Label1; // "Device:"
    QLabel* Label3; // "SN:"
    QLabel* Label4; // "FV:"
    QLabel* LabNazwa;
    QLabel* LabSN;
    QLabel* LabFV;
    QFrame* Shape3; // frame around the date controls
    QPushButton* ButtonConnect;
    QComboBox* LangFlagsCombo1;
    QToolButton* btnDatabase; // under the language picker: the database's location
    QPushButton* btnRaport;
    QPushButton* btnExportPDF;
    QPushButton* btnExportXLS;
    QPushButton* JvBitBtn1;
    QPushButton* btnSelectDate;
    QLabel* LabelOd;
    QLabel* LabelDo;
    QDateTimeEdit* dtpDataOd;
    QDateTimeEdit* dtpDataDo;
    QCheckBox* CBImportName;
    QPushButton* btnDanePunktu;
    QPushButton* JvBBSup;
    QPushButton* BitBtn1;
    // "Export to PDF"'s file dialog, made on first use.
    QFileDialog* dlgSavePDF = nullptr;
    QFileDialog* savePdfDialog();
    // "Export data"'s file dialog (types 1 XLS, 2 ODS, 3 text), made on first use.
    QFileDialog* dlgSaveExport = nullptr;
    QFileDialog* saveExportDialog();

    // Lower area
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QSplitter* Splitter1;
    QWidget* Panel8;
    QWidget* PanelResults;
    QPushButton* btnEditName;
    QPushButton* btnDelObject;
    QPushButton* btnDelRekord;
    QTableView* jvdbGrHobjects;
    QTableView* jvdbGrHresults;
    QTableWidget* StringGrid1;

    QAction* actChart;
    QAction* actSamplename;
    QAction* actDelObject;
    QAction* actDelRekord;
    QMenu* PopupObjects;
    QMenu* PopupResults;

    QTimer* Timer1;

    // The seven banner pictures in language-index order.
    std::array<QLabel*, 7> banners() const;
    // Brings the banner of `languageIndex` to the front, then the meter box
    // and the date frame above it.
    void showBanner(int languageIndex);

    // Settings file handling, exposed for the tests.
    void readSettings();
    void writeSettings();
    const QString& settingsPath() const { return settingsPath_; }

public slots:
    void FormShow();
    void Timer1Timer();
    void LangFlagsCombo1ChangeLanguage();
    // START: download from the meter.
    void ButtonConnectClick();
    // "Suppliers" and "Owner details": the windows that customise the meter.
    void JvBBSupClick();
    void btnDanePunktuClick();
    // "Report": the preview of the ticked data.
    void btnRaportClick();
    // "Export to PDF".
    void btnExportPDFClick();
    // "Chart": fills the chart window with the ticked results of the current
    // object line and shows it modally.
    void actChartExecute();
    // "Export data": XLS, ODS or semicolon-separated text.
    void btnExportXLSClick();
    // A stop asked from outside (SIGTERM, SIGINT): the window closes as its
    // user would close it, settings written, once no operation is under way.
    // A running download stops at its next message point and an open dialog
    // is cancelled; what was committed stays. The program then ends with 0.
    void closeWhenIdle();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildHeader();
    void buildLowerArea();
    void buildActions();
    void retranslateUi();
    void FormResize();
    void LoadGatunki();
    void restoreLanguage(int pickerPosition);
    void FormClose();
    void applySettings(const MainWindowSettings& s);
    MainWindowSettings collectSettings() const;

    std::vector<std::function<void()>> startupSteps();
    std::unique_ptr<MeterImport> createImport();
    void openViews();
    void openDatabase();
    DatabaseChoice databaseChoice();
    void storeDatabaseLocation();
    void afterDatabaseOpened();
    void connectOperations();
    void createReport();
    void addChartToReport();
    bool showPrintDialog(QPrinter& printer);
    void addDataOutputs();

    QString settingsPath_;
    const SpreadsheetProbe* probe_;
    std::unique_ptr<SpreadsheetProbe> ownProbe_;
    MainWindowSettings loadedSettings_;
    bool settingsRead_ = false;
    bool settingsWritten_ = false;
    bool shownOnce_ = false;
    bool startupComplete_ = false;
    std::unique_ptr<MeterImport> import_;

    MeterUploadParts uploadParts();
    void prepareCustomiseWindows();
    bool customiseWindowsReady_ = false;
    std::unique_ptr<PasswordStore> passwords_;
    bool closeWhenIdlePending_ = false;
};
