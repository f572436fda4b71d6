// The main window's chart operations: the chart window filled with the ticked
// results of the current object line, and the chart's printout and picture
// through the report engine and the chart template.
#include "TMainUniZQMForm.h"

#include "BrowseController.h"
#include "ChartData.h"
#include "ChartPicture.h"
#include "ErrorHandler.h"
#include "JpegOutput.h"
#include "PagePainter.h"
#include "ReportError.h"
#include "ReportRunner.h"
#include "TWykresForm.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <cmath>

namespace {
// Report units are pixels at 96 per inch.
int reportUnits(double mm) {
    return int(std::lround(mm / 25.4 * 96.0));
}
} // namespace

const QString TMainUniZQMForm::ChartTemplateName = QStringLiteral("VorzZQMchart.fr3");

void TMainUniZQMForm::actChartExecute() {
    auto* wykres = findChild<TWykresForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!wykres || !browse)
        return; // no chart window, or no views after a failed start-up
    wykres->PrintChart = [this](bool toJpg, const QString& jpegFile) {
        ErrorHandler::guarded([&] {
            if (toJpg)
                frxJPEGExport1FileName = jpegFile;
            PrintChart(toJpg);
        });
    };
    wykres->numerChart = PageControl1->currentIndex();
    wykres->clearSeries();

    // The current line of the object view; with none the chart is empty.
    const GridModel* objects = browse->FDQObiekty();
    const int row = browse->currentObjectRow();
    auto field = [&](const char* name) {
        return row < 0 ? QString() : objects->fieldValue(row, name).toString();
    };
    wykres->setChartTitle(chartTitle(field("NAZWA_DEV"), field("OPIS"), field("NAZWAGATUNKU")));
    const int idob = row < 0 ? 0 : objects->fieldInt(row, "IDOB");
    wykres->addPoints(loadTickedResults(database.database(), idob));
    wykres->setLegendTexts(DesignedLexicon1.GetItem(6), DesignedLexicon1.GetItem(11));
    wykres->RescaleAxis();
    wykres->exec();
}

void TMainUniZQMForm::addChartToReport() {
    reports->outputs.add(std::make_unique<report::JpegOutput>());
    // Every report run offers each object to frxReport1BeforePrint.
    reports->frxReport1.setBeforePrint(
        [this](report::PreparedItem& item, const report::FieldValue&) {
            frxReport1BeforePrint(item);
        });
}

void TMainUniZQMForm::PrintChart(bool ToJPG) {
    if (!reports)
        return; // no report engine after a failed start-up
    // A missing or broken template stops here, before anything is written.
    reports->frxReport1.LoadFromFile(ProgramPath + ChartTemplateName);
    if (ToJPG) {
        reports->exportTo(QStringLiteral("jpeg"), frxJPEGExport1FileName);
        return;
    }
    const report::PreparedReport& pages = reports->frxReport1.PrepareReport();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        report::pageLayoutOf(pages.pages.empty() ? report::PreparedPage() : pages.pages.front()));
    if (!(choosePrinter ? choosePrinter(printer) : showPrintDialog(printer)))
        return;
    if (!report::printReport(pages, printer))
        throw report::ReportError(tr("The printer could not be started."));
}

bool TMainUniZQMForm::showPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void TMainUniZQMForm::frxReport1BeforePrint(report::PreparedItem& item) {
    if (item.name != QLatin1String("PictureChart"))
        return;
    auto* wykres = findChild<TWykresForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!wykres)
        return;
    // The chart as the window shows it now, laid out at the object's size
    // in report units and drawn as vectors wherever the output allows.
    const QSizeF size(reportUnits(item.rectMm.width()), reportUnits(item.rectMm.height()));
    auto picture = std::make_shared<const ChartPicture>(*wykres->scene());
    item.drawing = std::make_shared<const report::Drawing>(
        [picture, size](QPainter& painter, const QRectF& target) {
            picture->draw(painter, target, size);
        });
}
