/*
 * Shows a prepared report in Qt's print preview and lets the user print it or export it through
 * the registered outputs. The constructor takes the paper from the first page, repaints the pages
 * on each paintRequested and builds one export menu entry per output, each routed by its id to
 * exportThrough. exportThrough gets a path from chooseFile or a save dialog and passes write
 * errors to onError instead of throwing. printWithDialog prints without the preview, after the
 * print dialog.
 */
#include "ReportPreview.h"

#include "PagePainter.h"
#include "ReportError.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace report {

ReportPreview::ReportPreview(const PreparedReport& report, const OutputRegistry& outputs,
                             std::function<void(const QString&)> onError, QWidget* parent)
    : QPrintPreviewDialog(parent), report_(report), outputs_(outputs),
      onError_(std::move(onError)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Report"));
    // An empty report keeps the printer's default layout; otherwise the first page's layout sets
    // the paper for the whole report.
    if (!report_.pages.empty()) {
        printer()->setFullPage(true);
        printer()->setPageLayout(pageLayoutOf(report_.pages.front()));
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paintPages);

    exportMenu_ = new QMenu(this);
    exportMenu_->setObjectName(QStringLiteral("exportMenu"));
    for (const ReportOutput* output : outputs_.outputs()) {
        QAction* a = exportMenu_->addAction(output->name());
        a->setData(output->id());
        const QString id = output->id();
        // The id is captured by value, so the entry looks its output up in the registry again when
        // triggered.
        connect(a, &QAction::triggered, this, [this, id] { exportThrough(id); });
    }
    exportAction_ =
        new QAction(QIcon::fromTheme(QStringLiteral("document-save-as")), tr("Export"), this);
    exportAction_->setObjectName(QStringLiteral("exportAction"));
    exportAction_->setToolTip(tr("Export the report to a file"));
    exportAction_->setMenu(exportMenu_);
    connect(exportAction_, &QAction::triggered, this, [this] {
        const auto list = outputs_.outputs();
        // The button itself exports only when there is exactly one output; with more, the choice
        // is left to the menu.
        if (list.size() == 1)
            exportThrough(list.front()->id());
    });
    if (QToolBar* bar = findChild<QToolBar*>()) {
        // The pages open at 100 %, not fitted to the window: through the
        // toolbar's own zoom box, so its fit buttons and factor agree.
        for (auto* zoom : bar->findChildren<QComboBox*>()) {
            const int hundred = zoom->findText(QStringLiteral("100%"));
            if (hundred >= 0) {
                // Setting -1 first makes selecting 100% a real index change even when it is
                // already current, so the zoom box applies it.
                zoom->setCurrentIndex(-1);
                zoom->setCurrentIndex(hundred);
            }
        }
        bar->addSeparator();
        bar->addAction(exportAction_);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportAction_))) {
            button->setPopupMode(QToolButton::InstantPopup);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }
}

void ReportPreview::paintPages(QPrinter* printer) {
    // The paper stays as the user set it up; the pages are drawn from its
    // top-left corner.
    printReport(report_, *printer, false);
}

bool printWithDialog(const PreparedReport& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!report.pages.empty())
        printer.setPageLayout(pageLayoutOf(report.pages.front()));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printReport(report, printer);
}

bool ReportPreview::exportThrough(const QString& outputId) {
    const ReportOutput* output = outputs_.find(outputId);
    if (!output)
        return false;
    QString path;
    if (chooseFile) {
        path = chooseFile(*output);
    } else {
        QFileDialog dialog(this, output->name());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(output->fileFilter());
        dialog.setDefaultSuffix(output->defaultSuffix());
        // No overwrite prompt; the output replaces the file through a temporary file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    // An empty path means the dialog was cancelled or chooseFile gave no name.
    if (path.isEmpty())
        return false;
    try {
        output->write(report_, path);
        return true;
    } catch (const std::exception& e) {
        if (onError_)
            onError_(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace report
