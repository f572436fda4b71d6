#pragma once
// The preview window of a prepared report: the pages as they will print,
// with print, page set-up, zoom and page navigation, and an export button
// offering every registered output.
#include "PreparedReport.h"
#include "ReportOutput.h"

#include <QPrintPreviewDialog>
#include <functional>

class QAction;
class QMenu;

namespace report {

class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // `report` and `outputs` must outlive the window. Errors of an export are
    // handed to `onError` (the program's error box).
    ReportPreview(const PreparedReport& report, const OutputRegistry& outputs,
                  std::function<void(const QString&)> onError, QWidget* parent = nullptr);

    // The export button and its menu, one entry per output (data: its id).
    QAction* exportAction() const { return exportAction_; }
    QMenu* exportMenu() const { return exportMenu_; }

    // Asks for a file name and writes the report through `outputId`; the
    // file dialog can be answered by `chooseFile` in tests. Returns true when
    // a file was written.
    bool exportThrough(const QString& outputId);
    std::function<QString(const ReportOutput& output)> chooseFile;

private:
    void paintPages(QPrinter* printer);

    const PreparedReport& report_;
    const OutputRegistry& outputs_;
    std::function<void(const QString&)> onError_;
    QAction* exportAction_ = nullptr;
    QMenu* exportMenu_ = nullptr;
};

// Prints `report` after the platform's print dialog; false when the user
// cancels it or the printer cannot be started.
bool printWithDialog(const PreparedReport& report, QWidget* parent = nullptr);

} // namespace report
