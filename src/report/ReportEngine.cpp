/*
 * Lays a report design out into a PreparedReport. PrepareReport builds a Layout whose compile()
 * checks each band's dataset, each field reference and each named rule against what the engine was
 * given, throwing ReportError before any page exists. run() then walks the master and detail
 * datasets, fills each band from the current records and stacks the bands down the pages, starting
 * a new page when a band or group does not fit above the page footer. Page numbers are written in
 * at the end, once the page count is known. Texts are measured through Measure, which caches font
 * metrics and character advances at 1200 dpi.
 */
#include "ReportEngine.h"

#include "ReportError.h"
#include "TemplateLoader.h"
#include "TextExpression.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>
#include <memory>

namespace report {

namespace {

// Stand-ins for [Page] and [TotalPages] while pages are being filled; they are
// replaced once every band has found its page. Private-use characters that no
// data contain.
const QChar PageMark(0xE000);
const QChar TotalPagesMark(0xE001);

// Texts are measured at 1200 dots per inch, where hinting no longer moves
// glyph widths, and converted to millimetres.
class Measure {
public:
    // 1200 dots per inch over 0.0254 m per inch gives 47244 dots per metre, so metrics on this
    // image report lengths in 1/1200 inch.
    Measure() : device_(1, 1, QImage::Format_RGB32) {
        const int dpm = int(std::lround(1200 / 0.0254));
        device_.setDotsPerMeterX(dpm);
        device_.setDotsPerMeterY(dpm);
    }
    struct Font {
        QFont font;
        QFontMetricsF metrics;
        QHash<char16_t, double> advances; // of single characters, in dots
    };
    Font& font(const QFont& font) {
        // Items share the font of their design object: the identity check
        // spares comparing the fonts' descriptions.
        if (last_ && last_->font.isCopyOf(font))
            return *last_;
        for (auto& f : cache_)
            if (f->font.isCopyOf(font))
                return *(last_ = f.get());
        // A font equal to a cached one but not a copy of it reuses that entry instead of building
        // new metrics.
        for (auto& f : cache_)
            if (f->font == font)
                return *(last_ = f.get());
        // Entries are held through unique_ptr, so last_ stays valid as cache_ grows.
        cache_.push_back(std::make_unique<Font>(Font{font, QFontMetricsF(font, &device_), {}}));
        return *(last_ = cache_.back().get());
    }
    // One line of text. Report texts are short runs of Latin, Cyrillic or
    // Greek letters, digits and signs, which need no shaping: their width is
    // the sum of the characters' advances (kerning left out, a fraction of a
    // millimetre). Other scripts are measured whole.
    double width(Font& f, const QString& text) {
        double sum = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // A character from this range upward, or either half of a surrogate pair, sends the
            // whole string to horizontalAdvance; the advances summed so far are dropped.
            if (u >= 0x0590 || c.isSurrogate())
                return f.metrics.horizontalAdvance(text);
            auto it = f.advances.constFind(u);
            // Each character's advance is measured once per font and then read from the table.
            if (it == f.advances.constEnd())
                it = f.advances.insert(u, f.metrics.horizontalAdvance(c));
            sum += *it;
        }
        return sum;
    }
    // Example: 2400 dots give 2400 × 25.4 / 1200 = 50.8 mm.
    static double toMm(double dots) { return dots * 25.4 / 1200.0; }

private:
    QImage device_;
    std::vector<std::unique_ptr<Font>> cache_;
    Font* last_ = nullptr;
};

struct CompiledObject {
    const DesignObject* design = nullptr;
    std::vector<TextPiece> pieces;
    // Indexed like pieces, with nullptr for pieces that are not fields, so evaluate() reads
    // pieces[i] and datasets[i] together.
    std::vector<ReportDataset*> datasets; // of each piece that is a field
    const BeforePrintHook* handler = nullptr;
    // The item as placed before its text is filled in: every placed item is
    // a copy of it, which shares its font instead of making a new one.
    PreparedItem prototype;
};

// Copies only what the object's kind uses; fill() and place() later set the text, its fitting and
// the position on the page.
PreparedItem prototypeOf(const DesignObject& o) {
    PreparedItem item;
    item.kind = o.kind;
    item.name = o.name;
    item.rectMm = o.rectMm;
    item.frame = o.frame;
    item.background = o.background;
    switch (o.kind) {
    case DesignObject::Kind::Text:
        item.font = o.font;
        item.alignment = o.alignment;
        item.wordWrap = o.wordWrap;
        item.textColor = o.textColor;
        break;
    case DesignObject::Kind::Picture:
        item.image = o.image;
        item.smoothPicture = o.smooth;
        item.keepAspect = o.keepAspect;
        break;
    case DesignObject::Kind::Gradient:
        item.startColor = o.startColor;
        item.endColor = o.endColor;
        item.gradientDirection = o.gradientDirection;
        break;
    case DesignObject::Kind::Frame:
        break;
    }
    return item;
}

struct CompiledBand {
    const DesignBand* design = nullptr;
    ReportDataset* dataset = nullptr;
    std::vector<CompiledObject> objects;
};

} // namespace

// One run of PrepareReport: walks the datasets and fills pages.
class ReportEngine::Layout {
public:
    Layout(const ReportEngine& engine, PreparedReport& out)
        : engine_(engine), design_(engine.design_), out_(out) {
        // A clock set on the engine replaces the current time. Date and time are formatted once
        // per run, so every page shows the same moment.
        now_ = engine.now_ ? engine.now_() : QDateTime::currentDateTime();
        dateText_ = formatDateTime(now_, design_.dateFormat);
        timeText_ = formatDateTime(now_, design_.timeFormat);
        // Copied into a vector, so field_ finds a dataset by a plain search over a few names.
        for (auto it = engine.datasets_.cbegin(); it != engine.datasets_.cend(); ++it)
            datasets_.push_back({it.key(), it.value()});
        // Rules and the beforePrint hook read records through field_; an unknown dataset gives an
        // invalid QVariant.
        field_ = [this](const QString& dataset, const QString& field) -> QVariant {
            for (const auto& [name, ds] : datasets_)
                if (name == dataset)
                    return ds->value(field);
            return QVariant();
        };
    }

    // Throws ReportError for references the program cannot fill.
    void compile() {
        for (const DesignBand& band : design_.bands) {
            CompiledBand cb;
            cb.design = &band;
            if (isDataBand(band.kind)) {
                cb.dataset = engine_.dataset(band.dataset);
                if (!cb.dataset)
                    failDataset(band.dataset);
            }
            for (const DesignObject& o : band.objects) {
                CompiledObject co;
                co.design = &o;
                co.prototype = prototypeOf(o);
                if (o.kind == DesignObject::Kind::Text) {
                    co.pieces = *parseText(o.text); // checked by the loader
                    for (const TextPiece& p : co.pieces) {
                        if (p.kind == TextPiece::Kind::Field)
                            checkField(p);
                        // Records the band kind so numberPages() scans only the texts of bands
                        // that can hold page marks.
                        if (p.kind == TextPiece::Kind::Page ||
                            p.kind == TextPiece::Kind::TotalPages)
                            pageRefs_[int(band.kind)] = true;
                        // checkField has already thrown for a missing dataset, so every field
                        // piece gets a non-null dataset here.
                        co.datasets.push_back(p.kind == TextPiece::Kind::Field
                                                  ? engine_.dataset(p.dataset)
                                                  : nullptr);
                    }
                }
                if (!o.onBeforePrint.isEmpty()) {
                    const auto it = engine_.handlers_.constFind(o.onBeforePrint);
                    // An unknown rule name fails the whole preparation before any page is made, as
                    // an unknown dataset or field does.
                    if (it == engine_.handlers_.constEnd())
                        throw ReportError(QCoreApplication::translate(
                                              "report",
                                              "The report template %1 names the rule %2, which "
                                              "this program does not have.")
                                              .arg(fileName(), o.onBeforePrint));
                    co.handler = &*it;
                }
                cb.objects.push_back(std::move(co));
            }
            bands_.push_back(std::move(cb));
        }
    }

    void run() {
        const CompiledBand* title = band(BandKind::ReportTitle);
        // band() returns the first band of a kind, so a second band of the same kind is never
        // used.
        const CompiledBand* master = band(BandKind::MasterData);
        const CompiledBand* header = band(BandKind::Header);
        const CompiledBand* detail = band(BandKind::DetailData);
        footer_ = band(BandKind::PageFooter);

        // The first page is started before anything else, so a report with no records still has
        // one page with its title and footer.
        startPage();
        if (title)
            place(fill(*title));

        auto detailRows = [&](bool hasFirst) {
            // The header and the first row stay together with what came
            // before them in `group`; the other rows follow one by one.
            if (!hasFirst)
                return;
            while (detail->dataset->next())
                place(fill(*detail));
        };

        if (master) {
            // For each master record the detail dataset is rewound with first(). When there is a
            // detail band and it has no rows, the master is skipped unless printIfDetailEmpty is
            // set; it then prints alone, without the header.
            for (bool ok = master->dataset->first(); ok; ok = master->dataset->next()) {
                const bool hasDetail = detail && detail->dataset->first();
                if (detail && !hasDetail && !master->design->printIfDetailEmpty)
                    continue;
                std::vector<PreparedBand> group;
                group.push_back(fill(*master));
                if (hasDetail) {
                    if (header)
                        group.push_back(fill(*header));
                    group.push_back(fill(*detail));
                }
                // The master, header and first detail row move to a new page together, so a master
                // never ends a page without its first row.
                placeTogether(std::move(group));
                detailRows(hasDetail);
            }
        } else if (detail) {
            const bool hasDetail = detail->dataset->first();
            if (hasDetail) {
                std::vector<PreparedBand> group;
                if (header)
                    group.push_back(fill(*header));
                group.push_back(fill(*detail));
                placeTogether(std::move(group));
                detailRows(true);
            }
        }
        // The last page gets its footer here; newPage() gave every earlier page its footer.
        finishPage();
        numberPages();
    }

private:
    QString fileName() const { return QDir::toNativeSeparators(design_.fileName); }

    [[noreturn]] void failDataset(const QString& name) const {
        throw ReportError(QCoreApplication::translate(
                              "report",
                              "The report template %1 refers to the dataset \"%2\", which this "
                              "program does not provide.")
                              .arg(fileName(), name));
    }
    void checkField(const TextPiece& p) const {
        ReportDataset* ds = engine_.dataset(p.dataset);
        if (!ds)
            failDataset(p.dataset);
        if (!ds->fieldNames().contains(p.field))
            throw ReportError(QCoreApplication::translate(
                                  "report",
                                  "The report template %1 refers to the field %2.\"%3\", which "
                                  "does not exist.")
                                  .arg(fileName(), p.dataset, p.field));
    }

    const CompiledBand* band(BandKind kind) const {
        for (const CompiledBand& b : bands_)
            if (b.design->kind == kind)
                return &b;
        return nullptr;
    }

    double top() const { return design_.page.marginsMm.top(); }
    // Bands must end above the footer's designed height. Example: A4 at 297 mm with a 10 mm bottom
    // margin and a 15 mm footer leaves 272 mm.
    double bottomLimit() const {
        const double bottom = design_.page.sizeMm.height() - design_.page.marginsMm.bottom();
        return bottom - (footer_ ? footer_->design->heightMm : 0.0);
    }

    // A band filled from the current records, its objects placed relative to
    // the band's top-left corner (moved onto the page by place()).
    PreparedBand fill(const CompiledBand& band) {
        PreparedBand out;
        out.kind = band.design->kind;
        // The height starts at the designed height and grows to the lowest item bottom after
        // fitting: a text at 1 mm grown to 7.2 mm tall makes an 8.2 mm band.
        double height = band.design->heightMm;
        out.items.reserve(band.objects.size());
        for (const CompiledObject& co : band.objects) {
            const DesignObject& o = *co.design;
            PreparedItem item = co.prototype;
            // The order matters: the text is filled first, then the object's own rule runs, then
            // the engine-wide hook, and only then is the text fitted, so the fit measures whatever
            // either hook changed.
            if (o.kind == DesignObject::Kind::Text)
                item.text = evaluate(co);
            if (co.handler)
                (*co.handler)(item, field_);
            if (engine_.beforePrint_)
                engine_.beforePrint_(item, field_);
            if (item.kind == PreparedItem::Kind::Text)
                fit(item, o.growToFit);
            height = std::max(height, item.rectMm.bottom());
            out.items.push_back(std::move(item));
        }
        // The band is placed at the left margin with y 0; place() later moves it down to the
        // current position on the page.
        out.rectMm =
            QRectF(design_.page.marginsMm.left(), 0.0, design_.page.printableWidthMm(), height);
        return out;
    }

    QString evaluate(const CompiledObject& co) {
        if (co.pieces.size() == 1 && co.pieces[0].kind == TextPiece::Kind::Literal)
            return co.pieces[0].text; // shared, not copied
        QString text;
        text.reserve(64);
        for (size_t i = 0; i < co.pieces.size(); ++i) {
            const TextPiece& p = co.pieces[i];
            switch (p.kind) {
            case TextPiece::Kind::Literal:
                text += p.text;
                break;
            case TextPiece::Kind::Field:
                text += co.design->format.apply(co.datasets[i]->value(p.field));
                break;
            case TextPiece::Kind::Date:
                text += dateText_;
                break;
            case TextPiece::Kind::Time:
                text += timeText_;
                break;
            case TextPiece::Kind::Page:
                text += PageMark;
                break;
            case TextPiece::Kind::TotalPages:
                text += TotalPagesMark;
                break;
            }
        }
        return text;
    }

    // Grows a text to its size when asked to; marks a text that overflows.
    void fit(PreparedItem& item, bool grow) {
        if (item.text.isEmpty())
            return;
        QString sample = item.text;
        // Page numbers are not known yet, so each mark is measured as "999", which leaves room for
        // up to three digits.
        if (sample.contains(PageMark) || sample.contains(TotalPagesMark))
            sample.replace(PageMark, QLatin1String("999"))
                .replace(TotalPagesMark, QLatin1String("999"));
        Measure::Font& font = measure_.font(item.font);
        const QFontMetricsF& fm = font.metrics;
        const double pad = 2 * item.paddingMm;
        double width = 0, height = 0;
        if (item.wordWrap) {
            // Example: a 40 mm item with 0.5 mm padding leaves 39 mm, which is 39 × 1200 / 25.4 ≈
            // 1842.5 dots.
            const double widthDots = (item.rectMm.width() - pad) * 1200 / 25.4;
            // The 1e7-dot height lets the text take as many lines as it needs; max(1.0, …) keeps
            // the width positive when the padding is wider than the rectangle.
            const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, widthDots), 1e7),
                                             int(Qt::TextWordWrap | item.alignment), sample);
            // A wrapped text is taken as exactly as wide as its room, so only its height can
            // overflow or grow.
            width = item.rectMm.width() - pad;
            height = Measure::toMm(r.height());
        } else if (sample.contains(QLatin1Char('\n'))) {
            const QRectF r = fm.boundingRect(QRectF(0, 0, 1e7, 1e7), int(item.alignment), sample);
            width = Measure::toMm(r.width());
            height = Measure::toMm(r.height());
        } else {
            width = Measure::toMm(measure_.width(font, sample));
            height = Measure::toMm(fm.height());
            // The width is kept only when no mark was replaced, because the width of "999" is not
            // the width of the final number.
            if (sample == item.text)
                item.textWidthMm = width;
        }
        if (grow) {
            // A word-wrapped text never widens; it only grows taller.
            if (!item.wordWrap && width + pad > item.rectMm.width())
                item.rectMm.setWidth(width + pad);
            if (height > item.rectMm.height())
                item.rectMm.setHeight(height);
        }
        // The tolerances (1e-6 mm across, 0.05 mm down) stop a text that just fills its rectangle
        // from being marked clipped.
        item.clipped =
            width + pad > item.rectMm.width() + 1e-6 || height > item.rectMm.height() + 0.05;
    }

    void startPage() {
        PreparedPage page;
        page.sizeMm = design_.page.sizeMm;
        out_.pages.push_back(std::move(page));
        y_ = top();
        pageEmpty_ = true;
    }
    void finishPage() {
        if (!footer_)
            return;
        PreparedBand band = fill(*footer_);
        const double bottom = design_.page.sizeMm.height() - design_.page.marginsMm.bottom();
        // The footer sits on the bottom margin but never starts above the top margin, so a footer
        // taller than the printable height starts at the top and overflows.
        moveBand(band, std::max(top(), bottom - band.rectMm.height()));
        out_.pages.back().bands.push_back(std::move(band));
    }
    void newPage() {
        finishPage();
        startPage();
    }

    // Items hold positions relative to the band's top-left corner until this call, so the offset
    // adds the band's left edge and y. Moving a band a second time would shift its items twice.
    static void moveBand(PreparedBand& band, double y) {
        const QPointF offset(band.rectMm.left(), y);
        band.rectMm.moveTop(y);
        for (PreparedItem& item : band.items)
            item.rectMm.translate(offset);
    }

    // Bands stack downward from y_. The 1e-9 tolerance keeps a band that ends exactly at
    // bottomLimit() on the page: y_ 262, a 10 mm band and a limit of 272 still fit.
    void place(PreparedBand band) {
        // A band taller than a whole page goes on a fresh page and overflows it.
        if (!pageEmpty_ && y_ + band.rectMm.height() > bottomLimit() + 1e-9)
            newPage();
        moveBand(band, y_);
        y_ += band.rectMm.height();
        pageEmpty_ = false;
        out_.pages.back().bands.push_back(std::move(band));
    }
    void placeTogether(std::vector<PreparedBand> group) {
        double height = 0;
        for (const PreparedBand& b : group)
            height += b.rectMm.height();
        // After a break the page is empty, so the group fits unless it is taller than a page; its
        // later bands then break onto further pages through place().
        if (!pageEmpty_ && y_ + height > bottomLimit() + 1e-9)
            newPage();
        for (PreparedBand& b : group)
            place(std::move(b));
    }

    void numberPages() {
        // With 12 pages, a text reading "[Page] of [TotalPages]" becomes "3 of 12" on the third
        // page.
        const QString total = QString::number(out_.pages.size());
        for (size_t i = 0; i < out_.pages.size(); ++i) {
            const QString number = QString::number(i + 1);
            for (PreparedBand& band : out_.pages[i].bands) {
                if (!pageRefs_[int(band.kind)])
                    continue;
                for (PreparedItem& item : band.items)
                    if (item.kind == PreparedItem::Kind::Text &&
                        (item.text.contains(PageMark) || item.text.contains(TotalPagesMark)))
                        item.text.replace(PageMark, number).replace(TotalPagesMark, total);
            }
        }
    }

    const ReportEngine& engine_;
    const ReportDesign& design_;
    PreparedReport& out_;
    std::vector<CompiledBand> bands_;
    const CompiledBand* footer_ = nullptr;
    bool pageRefs_[5] = {}; // by band kind: some text holds [Page] or [TotalPages]
    FieldValue field_;
    std::vector<std::pair<QString, ReportDataset*>> datasets_;
    QDateTime now_;
    QString dateText_;
    QString timeText_;
    Measure measure_;
    // The top of the free space on the current page, in millimetres from the page's top edge.
    double y_ = 0;
    // True until a band is placed, so the first band on a page never starts another page.
    bool pageEmpty_ = true;
};

ReportEngine::ReportEngine() = default;
ReportEngine::~ReportEngine() = default;

void ReportEngine::LoadFromFile(const QString& path) {
    // Clears first, so if loadTemplate throws, the engine has no design and no prepared pages.
    clear();
    setDesign(loadTemplate(path));
}

void ReportEngine::setDesign(ReportDesign design) {
    design_ = std::move(design);
    hasDesign_ = true;
    prepared_ = PreparedReport();
}

void ReportEngine::clear() {
    design_ = ReportDesign();
    hasDesign_ = false;
    prepared_ = PreparedReport();
}

void ReportEngine::addDataset(ReportDataset* dataset) {
    // A second dataset with the same name replaces the first; only the pointer is kept.
    datasets_.insert(dataset->name(), dataset);
}

void ReportEngine::removeDataset(const QString& name) {
    datasets_.remove(name);
}

ReportDataset* ReportEngine::dataset(const QString& name) const {
    return datasets_.value(name, nullptr);
}

void ReportEngine::setHandler(const QString& name, BeforePrintHook hook) {
    handlers_.insert(name, std::move(hook));
}

const PreparedReport& ReportEngine::PrepareReport() {
    // Cleared before the check, so after a failure prepared_ holds no pages from an earlier run.
    prepared_ = PreparedReport();
    if (!hasDesign_)
        throw ReportError(QCoreApplication::translate("report", "No report template is loaded."));
    // Pages are built in a local report and moved into prepared_ only after compile() and run()
    // succeed.
    PreparedReport pages;
    Layout layout(*this, pages);
    layout.compile();
    layout.run();
    prepared_ = std::move(pages);
    return prepared_;
}

PreparedReport ReportEngine::takePrepared() {
    // prepared_ is left empty, so the pages belong only to the caller.
    PreparedReport out = std::move(prepared_);
    prepared_ = PreparedReport();
    return out;
}

} // namespace report
