/*
 * Writes a prepared report as one JPEG. reportPicture stacks the pages drawn by renderPage onto a
 * white picture as wide as the widest page. write saves that picture through saveAtomically at the
 * class's quality and turns each failure into a ReportError that names the file.
 */
#include "JpegOutput.h"

#include "PagePainter.h"
#include "ReportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QPainter>

namespace report {

QString JpegOutput::name() const {
    return QCoreApplication::translate("report", "JPEG picture");
}

QString JpegOutput::fileFilter() const {
    return QStringLiteral("JPEG Image File (*.jpg)");
}

QImage reportPicture(const PreparedReport& report, double dpi) {
    double heightMm = 0.0;
    double widthMm = 0.0;
    for (const PreparedPage& page : report.pages) {
        heightMm += page.sizeMm.height();
        widthMm = std::max(widthMm, page.sizeMm.width());
    }
    if (report.pages.empty() || heightMm <= 0.0 || widthMm <= 0.0)
        return {};
    // Many pages: a lower resolution, so that the picture stays writable.
    dpi = std::min(dpi, JpegOutput::MaxHeight / (heightMm / 25.4));
    const int width = int(std::lround(widthMm / 25.4 * dpi));
    QImage picture(width, int(std::lround(heightMm / 25.4 * dpi)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int dpm = int(std::lround(dpi / 0.0254));
    picture.setDotsPerMeterX(dpm);
    picture.setDotsPerMeterY(dpm);
    QPainter painter(&picture);
    int top = 0;
    // Pages are stacked at the left edge, one under the other, each at its own rendered height, so
    // a narrower page leaves white to its right.
    for (const PreparedPage& page : report.pages) {
        const QImage one = renderPage(page, dpi);
        painter.drawImage(QPoint(0, top), one);
        top += one.height();
    }
    painter.end();
    return picture;
}

void JpegOutput::write(const PreparedReport& report, const QString& path) const {
    auto cannotWrite = [&path](const QString& reason) {
        return ReportError(
            QCoreApplication::translate("report", "The file %1 cannot be written: %2.")
                .arg(QDir::toNativeSeparators(path), reason));
    };
    const QImage picture = reportPicture(report);
    // An empty report, or one whose pages have no size, gives a null picture; this is raised as an
    // error and no file is written.
    if (picture.isNull())
        throw cannotWrite(QCoreApplication::translate("report", "the report has no page"));
    saveAtomically(path, [&](QIODevice& device) {
        QImageWriter writer(&device, "jpg");
        writer.setQuality(Quality);
        if (!writer.write(picture))
            throw cannotWrite(writer.errorString());
    });
}

} // namespace report
