/*
 * Draws prepared report pages on any QPainter device, turning millimetre rectangles into device
 * units from the device's logical DPI. drawPage paints a page in three passes: fills, gradients
 * and pictures first, then texts, then every frame line, merged per pen by FrameLines.
 * DeviceMetrics lives for one page: it caches metrics, raw fonts and glyph look-ups per font, and
 * tracks the painter's last font and pen so that unchanged state is not set again. renderPage and
 * printReport wrap drawPage for images and printers; printReport can switch the page layout for
 * each page.
 */
#include "PagePainter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <memory>

namespace report {

namespace {

// Font metrics on the painter's device, looked up once per font of a page.
class DeviceMetrics {
public:
    explicit DeviceMetrics(QPaintDevice* device) : device_(device) {}
    // Points at the font of the item that set it last, so it is valid only while drawPage runs
    // over that page. drawPage clears it after a picture.
    const QFont* current = nullptr; // the painter's font, as last set
    QColor penColor;                // the painter's pen, as last set
    // penSet tells "no pen chosen yet" apart from a penColor that happens to equal the item's
    // colour.
    bool penSet = false;

    struct Glyph {
        // An index of 0 marks a character the font lacks. Such entries are cached too, so the
        // failed look-up is not repeated.
        quint32 index = 0;
        double advance = 0;
    };
    // One cache entry: the font as the items hold it, its metrics on the device, the raw font used
    // for glyph runs, and the glyphs already looked up.
    struct Font {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw; // the font at the device's resolution
        QHash<char16_t, Glyph> glyphs;
    };

    // Look-up order: the last font returned, then a cached font sharing this one's data, then an
    // equal font, whose entry is copied under this one's identity, and only then a new entry.
    // References stay valid, because entries are held by unique_ptr and never removed.
    Font& of(const QFont& font) {
        // Items share the fonts of their design objects: identity first.
        if (last_ && last_->font.isCopyOf(font))
            return *last_;
        for (auto& f : cache_)
            if (f->font.isCopyOf(font))
                return *(last_ = f.get());
        for (auto& f : cache_)
            if (f->font == font) { // an equal font: remember this copy too
                // The copy takes over the metrics, raw font and glyph table already built, so
                // nothing is resolved again.
                cache_.push_back(std::make_unique<Font>(*f));
                cache_.back()->font = font;
                return *(last_ = cache_.back().get());
            }
        // The font is resolved for the device, so the raw font matches what the painter draws with
        // on it.
        const QFont resolved(font, device_);
        cache_.push_back(std::make_unique<Font>(
            Font{font, QFontMetricsF(font, device_), QRawFont::fromFont(resolved), {}}));
        return *(last_ = cache_.back().get());
    }

    // A one-line text of Latin, Cyrillic or Greek letters, digits and signs
    // as glyphs of the font with their advances, without shaping (these
    // scripts need none), so that repeated values cost a table look-up.
    // False for other texts, or characters the font lacks: those are drawn
    // as text.
    bool glyphRun(Font& f, const QString& text, QGlyphRun& run, double& width) {
        // Without a raw font, every text in this font is drawn as plain text.
        if (!f.raw.isValid())
            return false;
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(text.size());
        positions.reserve(text.size());
        double x = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // Characters at U+0590 and above, surrogate halves and control characters end the
            // attempt; the caller then draws the text as text.
            if (u >= 0x0590 || c.isSurrogate() || u < 0x20)
                return false;
            auto it = f.glyphs.constFind(u);
            if (it == f.glyphs.constEnd()) {
                Glyph g;
                const QList<quint32> found = f.raw.glyphIndexesForString(QString(c));
                // Glyph index 0 is the font's missing glyph, so g keeps index 0, and the cached
                // miss makes later texts with this character fall back at once.
                if (!found.isEmpty() && found.first() != 0) {
                    g.index = found.first();
                    g.advance = f.raw.advancesForGlyphIndexes(found).value(0).x();
                }
                it = f.glyphs.insert(u, g);
            }
            if (it->index == 0)
                return false;
            indexes.append(it->index);
            positions.append(QPointF(x, 0));
            // Positions add up plain advances with no kerning: advances of 7 and 6 put the third
            // glyph at x 13.
            x += it->advance;
        }
        run.setRawFont(f.raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        // The width is handed back, so a right or centred alignment needs no second measurement.
        width = x;
        return true;
    }

private:
    QPaintDevice* device_;
    std::vector<std::unique_ptr<Font>> cache_;
    Font* last_ = nullptr;
};

// The frame lines of a page, drawn last and together: lines of one pen that
// continue each other (the shared sides of adjacent cells, the columns of a
// table) are joined into one, so a table costs a few long lines instead of
// four per cell.
class FrameLines {
public:
    // Only the sides the frame asks for are recorded, in millimetres, in the group for the frame's
    // colour and width. Adjacent cells thus record their shared side twice, and merged collapses
    // it.
    void add(const Frame& frame, const QRectF& r) {
        Group& g = group(frame);
        if (frame.top)
            g.horizontal.push_back({r.top(), r.left(), r.right()});
        if (frame.bottom)
            g.horizontal.push_back({r.bottom(), r.left(), r.right()});
        if (frame.left)
            g.vertical.push_back({r.left(), r.top(), r.bottom()});
        if (frame.right)
            g.vertical.push_back({r.right(), r.top(), r.bottom()});
    }

    // Each group sets its pen once and draws all its lines in one call. Coordinates are scaled by
    // sx and sy, and the width by sx alone. Square caps and mitre joins let joined lines meet at
    // corners without gaps.
    void draw(QPainter& p, double sx, double sy) {
        p.setBrush(Qt::NoBrush);
        for (Group& g : groups_) {
            QPen pen(g.color);
            pen.setWidthF(std::max(g.widthMm * sx, 0.0));
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            QList<QLineF> lines;
            for (const Segment& s : merged(g.horizontal))
                lines.append(QLineF(s.from * sx, s.at * sy, s.to * sx, s.at * sy));
            for (const Segment& s : merged(g.vertical))
                lines.append(QLineF(s.at * sx, s.from * sy, s.at * sx, s.to * sy));
            p.drawLines(lines);
        }
    }

private:
    struct Segment {
        double at, from, to; // millimetres: the line's position and its extent along it
    };
    // There is one group per distinct colour and width, matched by exact equality.
    struct Group {
        QColor color;
        double widthMm;
        std::vector<Segment> horizontal, vertical;
    };

    Group& group(const Frame& frame) {
        for (Group& g : groups_)
            if (g.color == frame.color && g.widthMm == frame.widthMm)
                return g;
        groups_.push_back({frame.color, frame.widthMm, {}, {}});
        return groups_.back();
    }

    // Sorts the segments in place, by position within eps and then by start, and folds each one
    // into the previous segment on the same line when it starts at or before that segment's end.
    // For example, at 10, 0–20 and 20–35 become 0–35, while 0–20 and 21–30 stay apart.
    static std::vector<Segment> merged(std::vector<Segment>& segments) {
        constexpr double eps = 1e-6;
        std::sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
            return a.at < b.at - eps || (std::abs(a.at - b.at) <= eps && a.from < b.from);
        });
        std::vector<Segment> out;
        for (const Segment& s : segments) {
            if (!out.empty() && std::abs(out.back().at - s.at) <= eps &&
                s.from <= out.back().to + eps)
                out.back().to = std::max(out.back().to, s.to);
            else
                out.push_back(s);
        }
        return out;
    }

    std::vector<Group> groups_;
};

// Wrapped or multi-line text goes through QPainter's rectangle layout. A single line is placed by
// hand from the cached metrics and drawn as a glyph run when glyphRun accepts it, otherwise as
// text at a point. Padding narrows only the left and right sides.
void drawText(QPainter& p, const PreparedItem& item, const QRectF& r, double sx,
              DeviceMetrics& metrics) {
    if (item.text.isEmpty())
        return;
    // Setting a font or a pen goes into the output each time: only when it
    // changes.
    if (!metrics.current || !metrics.current->isCopyOf(item.font)) {
        p.setFont(item.font);
        metrics.current = &item.font;
    }
    // The pen is compared by colour, so items of one colour set it once per page.
    if (!metrics.penSet || metrics.penColor != item.textColor) {
        p.setPen(item.textColor);
        metrics.penColor = item.textColor;
        metrics.penSet = true;
    }
    const double pad = item.paddingMm * sx;
    const QRectF inner = r.adjusted(pad, 0, -pad, 0);
    // The clip uses the unpadded rectangle. The font and pen are set before save, so restore keeps
    // them and the tracking in metrics stays true.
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
        DeviceMetrics::Font& font = metrics.of(item.font);
        const QFontMetricsF& fm = font.metrics;
        QGlyphRun run;
        double w = 0;
        const bool glyphs = metrics.glyphRun(font, item.text, run, w);
        double x = inner.left();
        // The width is needed only for right or centre alignment; glyphRun already gave it,
        // otherwise it is measured here.
        if (item.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            if (!glyphs)
                w = fm.horizontalAdvance(item.text);
            x = (item.alignment & Qt::AlignRight) ? inner.right() - w
                                                  : inner.left() + (inner.width() - w) / 2;
        }
        // y is a baseline. Bottom alignment keeps the descent above the bottom edge, centre
        // alignment puts the middle between ascent and descent on the centre line, and top
        // alignment puts the ascent below the top edge.
        double y;
        if (item.alignment & Qt::AlignBottom)
            y = inner.bottom() - fm.descent();
        else if (item.alignment & Qt::AlignVCenter)
            y = inner.center().y() + (fm.ascent() - fm.descent()) / 2;
        else
            y = inner.top() + fm.ascent();
        if (glyphs)
            p.drawGlyphRun(QPointF(x, y), run);
        else
            p.drawText(QPointF(x, y), item.text);
    }
    if (item.clipped)
        p.restore();
}

// A drawing callback takes precedence over an image and is clipped to the rectangle. An image with
// keepAspect is scaled and centred: a 200×100 image in a 50×50 rectangle becomes 50×25, placed
// 12.5 below the top.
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
    // sx and sy are device units per millimetre, with 96 dpi assumed when there is no device; 150
    // dpi gives about 5.91.
    const double sx = device ? device->logicalDpiX() / 25.4 : 96 / 25.4;
    const double sy = device ? device->logicalDpiY() / 25.4 : 96 / 25.4;
    DeviceMetrics metrics(device);
    FrameLines frames;
    painter.save();
    auto deviceRect = [&](const QRectF& m) {
        return QRectF(m.left() * sx, m.top() * sy, m.width() * sx, m.height() * sy);
    };
    // Backgrounds, gradients and pictures first, then the texts over them,
    // then every frame line on top.
    for (const PreparedBand& band : page.bands) {
        for (const PreparedItem& item : band.items) {
            const QRectF r = deviceRect(item.rectMm);
            if (item.background.alpha() > 0)
                painter.fillRect(r, item.background);
            if (item.kind == PreparedItem::Kind::Gradient) {
                QLinearGradient g(r.topLeft(), item.gradientDirection == Qt::Vertical
                                                   ? r.bottomLeft()
                                                   : r.topRight());
                g.setColorAt(0, item.startColor);
                g.setColorAt(1, item.endColor);
                painter.fillRect(r, g);
            } else if (item.kind == PreparedItem::Kind::Picture) {
                drawPicture(painter, item, r);
                metrics.current = nullptr; // a drawing may have changed them
                metrics.penSet = false;
            }
            // Frames are collected in millimetres, not device units, so the merging compares
            // unscaled coordinates.
            if (item.frame.any())
                frames.add(item.frame, item.rectMm);
        }
    }
    // Texts come in a pass of their own, so they lie over the backgrounds of every band, including
    // bands drawn later.
    for (const PreparedBand& band : page.bands)
        for (const PreparedItem& item : band.items)
            if (item.kind == PreparedItem::Kind::Text)
                drawText(painter, item, deviceRect(item.rectMm), sx, metrics);
    frames.draw(painter, sx, sy);
    painter.restore();
}

// The size is rounded at the given dpi: 210 × 297 mm at 150 dpi gives 1240 × 1754 pixels. The
// dots-per-metre setting lets drawPage read the same dpi back as the logical DPI.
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

// QPageSize takes the portrait size, with the orientation given apart, so a 297 × 210 mm page
// becomes a 210 × 297 size in landscape. Zero margins, together with setFullPage, put the drawing
// at the paper's edge.
QPageLayout pageLayoutOf(const PreparedPage& page) {
    const QSizeF s = page.sizeMm;
    const bool landscape = s.width() > s.height();
    const QSizeF portrait = landscape ? s.transposed() : s;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Returns false when the printer cannot be begun, and otherwise what QPainter::end reports. With
// takePageSize, the first page's layout is set before begin and each later page's before newPage,
// so every page gets its own size and orientation; without it, the printer's layout is kept.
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
