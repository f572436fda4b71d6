/*
 * Writes a prepared report as PDF. write() passes the device it gets from saveAtomically to
 * writePdf. writePdf sizes the first page from the first prepared page, then draws each page
 * through drawPage, switching the layout before each later page.
 */
#include "PdfOutput.h"

#include "PagePainter.h"
#include "ReportError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace report {

QString PdfOutput::name() const {
    return QCoreApplication::translate("report", "PDF document");
}

QString PdfOutput::fileFilter() const {
    return QStringLiteral("Acrobat Reader (*.pdf)");
}

void PdfOutput::write(const PreparedReport& report, const QString& path) const {
    saveAtomically(path, [&](QIODevice& device) {
        // The title is the file name without its last suffix, so "sales.final.pdf" gives
        // "sales.final".
        writePdf(report, device, QFileInfo(path).completeBaseName());
    });
}

void writePdf(const PreparedReport& report, QIODevice& device, const QString& title) {
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("ZQMM"));
    if (!title.isEmpty())
        writer.setTitle(title);
    // drawPage converts millimetres through this resolution, so each millimetre is about 47.2
    // device units.
    writer.setResolution(1200);
    const PreparedPage blank;
    const PreparedPage& first = report.pages.empty() ? blank : report.pages.front();
    writer.setPageLayout(pageLayoutOf(first));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QCoreApplication::translate("report", "The PDF writer could not start."));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            // The layout is set before newPage() so the page it starts takes this prepared page's
            // size and orientation.
            writer.setPageLayout(pageLayoutOf(report.pages[i]));
            writer.newPage();
        }
        drawPage(painter, report.pages[i]);
    }
    painter.end();
}

} // namespace report
