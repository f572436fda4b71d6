#include "PagePainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace report {

namespace {

// Font metrics on the painter's device, looked up once per font of a page.
class DeviceMetrics {
public:
    explicit DeviceMetrics(QPaintDevice* device) : device_(device) {}
    const QFontMetricsF& of(const QFont& font) {
        for (auto& [f, m] : cache_)
            if (f == font)
                return m;
        cache_.emplace_back(font, QFontMetricsF(font, device_));
        return cache_.back().second;
    }

private:
    QPaintDevice* device_;
    std::vector<std::pair<QFont, QFontMetricsF>> cache_;
};

void drawFrame(QPainter& p, const Frame& frame, const QRectF& r, double dotsPerMm) {
    QPen pen(frame.color);
    pen.setWidthF(std::max(frame.widthMm * dotsPerMm, 0.0));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (frame.left && frame.top && frame.right && frame.bottom) {
        p.drawRect(r);
        return;
    }
    if (frame.left)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.top)
        p.drawLine(r.topLeft(), r.topRight());
    if (frame.right)
        p.drawLine(r.topRight(), r.bottomRight());
    if (frame.bottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void drawText(QPainter& p, const PreparedItem& item, const QRectF& r, double sx,
              DeviceMetrics& metrics) {
    if (item.text.isEmpty())
        return;
    p.setFont(item.font);
    p.setPen(item.textColor);
    const double pad = item.paddingMm * sx;
    const QRectF inner = r.adjusted(pad, 0, -pad, 0);
    if (item.clipped) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    if (item.wordWrap || item.text.contains(QLatin1Char('\n'))) {
        int flags = int(item.alignment);
        if (item.wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(inner, flags, item.text);
    } else {
        // One line: placed from the font's own metrics and drawn at a point,
        // which spares the text layout a rectangle would need.
        const QFontMetricsF& fm = metrics.of(item.font);
        double x = inner.left();
        if (item.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            const double w = fm.horizontalAdvance(item.text);
            x = (item.alignment & Qt::AlignRight) ? inner.right() - w
                                                  : inner.left() + (inner.width() - w) / 2;
        }
        double y;
        if (item.alignment & Qt::AlignBottom)
            y = inner.bottom() - fm.descent();
        else if (item.alignment & Qt::AlignVCenter)
            y = inner.center().y() + (fm.ascent() - fm.descent()) / 2;
        else
            y = inner.top() + fm.ascent();
        p.drawText(QPointF(x, y), item.text);
    }
    if (item.clipped)
        p.restore();
}

void drawPicture(QPainter& p, const PreparedItem& item, const QRectF& r) {
    if (item.drawing) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        (*item.drawing)(p, r);
        p.restore();
        return;
    }
    if (item.image.isNull())
        return;
    QRectF target = r;
    if (item.keepAspect) {
        const QSizeF size = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF(r.left() + (r.width() - size.width()) / 2,
                                r.top() + (r.height() - size.height()) / 2),
                        size);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, item.smoothPicture);
    p.drawImage(target, item.image);
    p.restore();
}

} // namespace

void drawPage(QPainter& painter, const PreparedPage& page) {
    QPaintDevice* device = painter.device();
    const double sx = device ? device->logicalDpiX() / 25.4 : 96 / 25.4;
    const double sy = device ? device->logicalDpiY() / 25.4 : 96 / 25.4;
    DeviceMetrics metrics(device);
    painter.save();
    for (const PreparedBand& band : page.bands) {
        for (const PreparedItem& item : band.items) {
            const QRectF& m = item.rectMm;
            const QRectF r(m.left() * sx, m.top() * sy, m.width() * sx, m.height() * sy);
            if (item.background.alpha() > 0)
                painter.fillRect(r, item.background);
            switch (item.kind) {
            case PreparedItem::Kind::Gradient: {
                QLinearGradient g(r.topLeft(), item.gradientDirection == Qt::Vertical
                                                   ? r.bottomLeft()
                                                   : r.topRight());
                g.setColorAt(0, item.startColor);
                g.setColorAt(1, item.endColor);
                painter.fillRect(r, g);
                break;
            }
            case PreparedItem::Kind::Picture:
                drawPicture(painter, item, r);
                break;
            case PreparedItem::Kind::Text:
                drawText(painter, item, r, sx, metrics);
                break;
            case PreparedItem::Kind::Frame:
                break;
            }
            if (item.frame.any())
                drawFrame(painter, item.frame, r, sx);
        }
    }
    painter.restore();
}

QImage renderPage(const PreparedPage& page, double dpi, QImage::Format format) {
    const QSize size(int(std::lround(page.sizeMm.width() / 25.4 * dpi)),
                     int(std::lround(page.sizeMm.height() / 25.4 * dpi)));
    QImage image(size, format);
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPage(painter, page);
    painter.end();
    return image;
}

QPageLayout pageLayoutOf(const PreparedPage& page) {
    const QSizeF s = page.sizeMm;
    const bool landscape = s.width() > s.height();
    const QSizeF portrait = landscape ? s.transposed() : s;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

bool printReport(const PreparedReport& report, QPrinter& printer, bool takePageSize) {
    printer.setFullPage(true);
    if (takePageSize && !report.pages.empty())
        printer.setPageLayout(pageLayoutOf(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            if (takePageSize)
                printer.setPageLayout(pageLayoutOf(report.pages[i]));
            printer.newPage();
        }
        drawPage(painter, report.pages[i]);
    }
    return painter.end();
}

} // namespace report
