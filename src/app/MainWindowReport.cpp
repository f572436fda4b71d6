// The main window's report operations: "Report" and "Export to PDF". The work
// is done by report::ReportRunner; here the window supplies the program
// folder, the language and the file dialog.
#include "ErrorHandler.h"
#include "ReportPreview.h"
#include "ReportRunner.h"
#include "TMainUniZQMForm.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

void TMainUniZQMForm::createReport() {
    reports = std::make_unique<report::ReportRunner>(database);
    addChartToReport(); // the JPEG output and the chart's picture
}

QFileDialog* TMainUniZQMForm::savePdfDialog() {
    // Made on first use, so that it is not among the windows created at start.
    if (dlgSavePDF)
        return dlgSavePDF;
    dlgSavePDF = new QFileDialog(this);
    dlgSavePDF->setObjectName(QStringLiteral("dlgSavePDF"));
    dlgSavePDF->setAcceptMode(QFileDialog::AcceptSave);
    dlgSavePDF->setNameFilter(QStringLiteral("Acrobat Reader (*.pdf)"));
    dlgSavePDF->setDefaultSuffix(QStringLiteral("pdf"));
    // Neither asks before overwriting a file.
    dlgSavePDF->setOption(QFileDialog::DontConfirmOverwrite);
    return dlgSavePDF;
}

void TMainUniZQMForm::PrepareRaport() {
    reports->PrepareRaport(ProgramPath, GetActLangNbr());
}

void TMainUniZQMForm::btnRaportClick() {
    // No check for an empty list: the template prints without objects.
    PrepareRaport();
    const report::PreparedReport& pages = reports->prepare();
    report::ReportPreview preview(pages, reports->outputs, &ErrorHandler::show, this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        preview.resize(qMin(area.width(), 1100), area.height() * 9 / 10);
    }
    preview.exec();
}

void TMainUniZQMForm::btnExportPDFClick() {
    savePdfDialog()->setWindowTitle(btnExportPDF->text());
    if (dlgSavePDF->exec() != QDialog::Accepted)
        return;
    const QString fileName = dlgSavePDF->selectedFiles().value(0);
    if (fileName.isEmpty())
        return;
    PrepareRaport();
    reports->exportTo(QStringLiteral("pdf"), fileName);
}
