// The main window's "Export data": the export file dialog, then the report
// data and template, then the checks in their order, then the output the
// chosen type names. The checks and the outputs are plain code elsewhere
// (chooseDataExport, the data outputs); here the window supplies the dialog,
// the presence flags and the messages.
#include "DataOutputs.h"
#include "ExportChoice.h"
#include "ReportRunner.h"
#include "TInfoForm.h"
#include "TMainUniZQMForm.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSqlQuery>

namespace {
// The export dialog's types in order: type index 1, 2, 3.
const char* const kExportTypes[] = {"xls", "ods", "txt"};
} // namespace

void TMainUniZQMForm::addDataOutputs() {
    report::addDataOutputs(reports->outputs);
}

QFileDialog* TMainUniZQMForm::saveExportDialog() {
    // Made on first use, so that it is not among the windows created at start.
    if (!dlgSaveExport) {
        dlgSaveExport = new QFileDialog(this);
        dlgSaveExport->setObjectName(QStringLiteral("dlgSaveExport"));
        dlgSaveExport->setAcceptMode(QFileDialog::AcceptSave);
        // Neither asks before overwriting a file.
        dlgSaveExport->setOption(QFileDialog::DontConfirmOverwrite);
        // A name typed without extension takes the chosen type's.
        connect(dlgSaveExport, &QFileDialog::filterSelected, this, [this](const QString& filter) {
            const int type = int(dlgSaveExport->nameFilters().indexOf(filter));
            if (type >= 0)
                dlgSaveExport->setDefaultSuffix(QLatin1String(kExportTypes[type]));
        });
    }
    // The type names follow the language.
    QStringList filters;
    for (const char* id : kExportTypes)
        filters << reports->outputs.find(QLatin1String(id))->fileFilter();
    const qsizetype chosen = std::max<qsizetype>(
        0, dlgSaveExport->nameFilters().indexOf(dlgSaveExport->selectedNameFilter()));
    dlgSaveExport->setNameFilters(filters);
    dlgSaveExport->selectNameFilter(filters.value(chosen));
    dlgSaveExport->setDefaultSuffix(QLatin1String(kExportTypes[chosen]));
    dlgSaveExport->setWindowTitle(btnExportXLS->text());
    return dlgSaveExport;
}

void TMainUniZQMForm::btnExportXLSClick() {
    // 1. The file first; cancelling stops here.
    QFileDialog* dialog = saveExportDialog();
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString fileName = dialog->selectedFiles().value(0);
    if (fileName.isEmpty())
        return;
    const int typeIndex = int(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;

    // 2. The data and the template (failures reach the error box).
    PrepareRaport();

    // 3-4. No object to report, or the type's program missing: say so and
    // write nothing.
    const QSqlQuery* objects = reports->frxDBObiekty.query();
    const bool hasObjects = objects && objects->isValid(); // standing on its first record
    const report::ExportChoice choice =
        report::chooseDataExport(typeIndex, hasObjects, IsExcelExport, IsOpenOffExport);
    if (choice.outputId.isEmpty()) {
        if (choice.lexiconItem >= 0)
            findChild<TInfoForm*>(QString(), Qt::FindDirectChildrenOnly)
                ->DlgShow(DesignedLexicon1.GetItem(choice.lexiconItem));
        return;
    }

    // 5. Prepared once and written by the type's output, whatever the name's
    // extension; an existing file is replaced without a question.
    reports->exportTo(choice.outputId, fileName);
}
