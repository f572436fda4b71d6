#pragma once
// Draws prepared pages. The one routine every output that shows pages uses:
// the preview and the printer, the PDF, the chart's JPEG.
#include "PreparedReport.h"

#include <QImage>

class QPainter;
class QPrinter;
#include <QPageLayout>

namespace report {

// Draws `page` with its top-left corner at the painter's origin. Millimetres
// are turned into device units through the painter device's resolution
// (logicalDpiX/Y), so fonts given in points come out at their size; a
// transformation already set on the painter (a zoom) applies on top.
void drawPage(QPainter& painter, const PreparedPage& page);

// The page as a picture at `dpi` dots per inch on a white background.
QImage renderPage(const PreparedPage& page, double dpi,
                  QImage::Format format = QImage::Format_RGB32);

// Every page onto `printer`, which is set to full-page mode. With
// `takePageSize` each page takes the size of the prepared page; without it
// the printer keeps the paper the user set up. Returns false when the
// printer could not be started (QPainter::begin failed).
bool printReport(const PreparedReport& report, QPrinter& printer, bool takePageSize = true);

// The paper of a prepared page (portrait or landscape, no margins).
QPageLayout pageLayoutOf(const PreparedPage& page);

} // namespace report
