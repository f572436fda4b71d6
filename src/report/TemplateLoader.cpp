/*
 * Turns a template's XML into a ReportDesign in one forward pass of a QXmlStreamReader, checking
 * each element and attribute as it is read. loadTemplate reads the file whole and passes the bytes
 * to parseTemplate, which runs a Parser. The Parser's run reads the <report> root and its page,
 * style and band children, and each band reads its text, picture, gradient and frame objects. A
 * style must come before the objects that name it, and a duplicate band kind is caught, because
 * both checks look only at the part of the design built so far. Every fault throws ReportError
 * through fail, so no partial design is ever returned.
 */
#include "TemplateLoader.h"

#include "ReportError.h"
#include "TextExpression.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QXmlStreamReader>

namespace report {

namespace {

// One pass over the XML; every fault ends it with a ReportError that names
// the file, the line and what is wrong.
class Parser {
public:
    Parser(const QByteArray& xml, QString fileName, QString folder)
        : xml_(xml), fileName_(std::move(fileName)), folder_(std::move(folder)) {}

    ReportDesign run() {
        ReportDesign design;
        design.fileName = fileName_;
        // nextElement skips the XML declaration, comments and whitespace to the first start
        // element, so an empty file or one whose first element is not <report> fails here.
        if (!nextElement() || xml_.name() != QLatin1String("report"))
            fail(QCoreApplication::translate("report",
                                             "the file does not begin with a <report> element"));
        // "version" is accepted so that it is not refused, but nothing reads it.
        attributes({"dateFormat", "timeFormat", "version"});
        // An absent attribute leaves the ReportDesign default in place.
        if (const QString f = attr("dateFormat"); !f.isNull())
            design.dateFormat = f;
        if (const QString f = attr("timeFormat"); !f.isNull())
            design.timeFormat = f;
        // nextChild returns only direct children of <report> and returns false at </report>. A
        // second <page> overwrites the first, while styles and bands accumulate.
        while (nextChild()) {
            const auto name = xml_.name();
            if (name == QLatin1String("page"))
                readPage(design.page);
            else if (name == QLatin1String("style"))
                design.styles.push_back(readStyle());
            else if (name == QLatin1String("band"))
                design.bands.push_back(readBand(design));
            else
                fail(QCoreApplication::translate("report", "unknown element <%1>")
                         .arg(name.toString()));
        }
        // Anything after the root element, or an XML fault at its end.
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            fail(xml_.errorString());
        return design;
    }

private:
    [[noreturn]] void fail(QString reason) {
        while (reason.endsWith(QLatin1Char('.'))) // Qt's XML messages end with one
            reason.chop(1);
        throw ReportError(QCoreApplication::translate(
                              "report", "The report template %1 is not valid: line %2: %3.")
                              .arg(QDir::toNativeSeparators(fileName_))
                              .arg(xml_.lineNumber())
                              .arg(reason));
    }

    // The next start element at any depth; false at the end.
    bool nextElement() {
        // Descends to any depth. It is used only to find the root, where anything before the first
        // start element may be skipped.
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement)
                return true;
        }
        if (xml_.hasError())
            fail(xml_.errorString());
        return false;
    }
    // The next child element of the current one; false at its end tag.
    bool nextChild() {
        // readNextStartElement also returns false on a reader error, so hasError is what tells a
        // broken document from the parent's end tag.
        const bool found = xml_.readNextStartElement();
        if (xml_.hasError())
            fail(xml_.errorString());
        return found;
    }
    // Called after a leaf element's attributes are read, and consumes everything up to that
    // element's end tag. A nested element or non-whitespace text inside it fails.
    void skipRest() {
        // Elements without children; text inside them is refused.
        while (!xml_.atEnd()) {
            const auto t = xml_.readNext();
            if (t == QXmlStreamReader::EndElement)
                return;
            if (t == QXmlStreamReader::StartElement)
                fail(QCoreApplication::translate("report", "unknown element <%1>")
                         .arg(xml_.name().toString()));
            if (t == QXmlStreamReader::Characters && !xml_.isWhitespace())
                fail(QCoreApplication::translate("report", "unexpected text \"%1\"")
                         .arg(xml_.text().toString().trimmed()));
        }
        if (xml_.hasError())
            fail(xml_.errorString());
    }

    // Checks every attribute of the current element against `allowed` and fails on the first one
    // not listed.
    void attributes(std::initializer_list<const char*> allowed) {
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            bool ok = false;
            for (const char* name : allowed)
                ok = ok || a.name() == QLatin1String(name);
            if (!ok)
                fail(QCoreApplication::translate("report", "unknown attribute \"%1\" of <%2>")
                         .arg(a.name().toString(), xml_.name().toString()));
        }
    }
    // Returns a null QString when the attribute is absent. Callers rely on isNull to tell an
    // attribute that is absent from one that was given.
    QString attr(const char* name) const {
        const QXmlStreamAttributes as = xml_.attributes();
        return as.hasAttribute(QLatin1String(name)) ? as.value(QLatin1String(name)).toString()
                                                    : QString();
    }
    // The message quotes the attribute's raw text.
    [[noreturn]] void badValue(const char* name) {
        fail(QCoreApplication::translate("report", "attribute \"%1\" has the invalid value \"%2\"")
                 .arg(QLatin1String(name), attr(name)));
    }
    QString required(const char* name) {
        const QString v = attr(name);
        if (v.isNull())
            fail(QCoreApplication::translate("report", "attribute \"%1\" is missing")
                     .arg(QLatin1String(name)));
        return v;
    }
    double number(const char* name, double fallback, bool mustHave = false) {
        const QString v = mustHave ? required(name) : attr(name);
        if (v.isNull())
            return fallback;
        bool ok = false;
        const double d = v.toDouble(&ok); // C locale: "4.65"
        if (!ok || d < 0 || d > 10000)
            badValue(name);
        return d;
    }
    // Only the exact, case-sensitive strings true, false, 1 and 0 are accepted, so "TRUE" fails.
    bool boolean(const char* name, bool fallback) {
        const QString v = attr(name);
        if (v.isNull())
            return fallback;
        if (v == QLatin1String("true") || v == QLatin1String("1"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("0"))
            return false;
        // badValue never returns, so this path needs no return value.
        badValue(name);
    }
    // Named colours such as "red" are refused by the '#' check even though QColor::fromString
    // accepts them. Other '#' forms that QColor parses, such as "#RGB", pass.
    QColor color(const char* name, const QColor& fallback) {
        const QString v = attr(name);
        if (v.isNull())
            return fallback;
        if (v == QLatin1String("transparent"))
            return Qt::transparent;
        const QColor c = QColor::fromString(v);
        if (!c.isValid() || !v.startsWith(QLatin1Char('#')))
            badValue(name);
        return c;
    }
    // All four values are required, and each must lie in 0..10000 because of number().
    QRectF rect() {
        return QRectF(number("left", 0, true), number("top", 0, true), number("width", 0, true),
                      number("height", 0, true));
    }

    // Changes the font it is given, so the style's font or the Tahoma 10 default stays in place
    // for each attribute that is absent. A family that is only blanks is refused.
    void readFont(QFont& font) {
        if (const QString f = attr("font"); !f.isNull()) {
            if (f.trimmed().isEmpty())
                badValue("font");
            font.setFamily(f);
        }
        // The size is checked twice: first against number's 0..10000, then against the narrower
        // 1..400. The fallback of 10 is never used, because the attribute is known to be present.
        if (!attr("size").isNull()) {
            const double size = number("size", 10);
            if (size < 1 || size > 400)
                badValue("size");
            font.setPointSizeF(size);
        }
        font.setBold(boolean("bold", font.bold()));
        font.setItalic(boolean("italic", font.italic()));
    }
    // A frame attribute replaces all four sides, even sides a style set. For example, "left,
    // bottom" sets left and bottom and clears top and right. An empty item such as the one in
    // "left," fails.
    void readFrame(Frame& frame) {
        if (const QString f = attr("frame"); !f.isNull()) {
            frame.left = frame.top = frame.right = frame.bottom = false;
            if (f == QLatin1String("all")) {
                frame.left = frame.top = frame.right = frame.bottom = true;
            } else if (f != QLatin1String("none")) {
                for (const QString& side : f.split(QLatin1Char(','))) {
                    const QString s = side.trimmed();
                    if (s == QLatin1String("left"))
                        frame.left = true;
                    else if (s == QLatin1String("top"))
                        frame.top = true;
                    else if (s == QLatin1String("right"))
                        frame.right = true;
                    else if (s == QLatin1String("bottom"))
                        frame.bottom = true;
                    else
                        badValue("frame");
                }
            }
        }
        // When absent, width and colour keep the incoming frame's values, so a style's frame
        // settings carry over to objects that use the style.
        frame.widthMm = number("frameWidth", frame.widthMm);
        frame.color = color("frameColor", frame.color);
    }

    // The defaults are an A4 page with 10 mm margins. The checks refuse a page that leaves no
    // printable height; for example, top 150 plus bottom 147 on a height of 297 fails.
    void readPage(PageSetup& page) {
        attributes({"width", "height", "left", "top", "right", "bottom"});
        page.sizeMm = QSizeF(number("width", 210), number("height", 297));
        page.marginsMm = QMarginsF(number("left", 10), number("top", 10), number("right", 10),
                                   number("bottom", 10));
        if (page.sizeMm.width() < 10 || page.sizeMm.height() < 10)
            fail(QCoreApplication::translate("report", "the page is too small"));
        if (page.printableWidthMm() <= 0 ||
            page.marginsMm.top() + page.marginsMm.bottom() >= page.sizeMm.height())
            fail(QCoreApplication::translate("report", "the margins leave no room on the page"));
        skipRest();
    }

    // A style starts from Tahoma 10 and TextStyle's own colour and frame before its attributes
    // apply. ReportDesign::style returns the first style with a given name.
    TextStyle readStyle() {
        attributes({"name", "font", "size", "bold", "italic", "color", "frame", "frameWidth",
                    "frameColor"});
        TextStyle style;
        style.name = required("name");
        style.font = QFont(QStringLiteral("Tahoma"), 10);
        readFont(style.font);
        style.color = color("color", style.color);
        readFrame(style.frame);
        skipRest();
        return style;
    }

    // Matches kind case-sensitively against the table below.
    DesignBand readBand(const ReportDesign& design) {
        attributes({"kind", "name", "height", "dataset", "printIfDetailEmpty"});
        DesignBand band;
        static const struct {
            const char* name;
            BandKind kind;
        } kinds[] = {{"ReportTitle", BandKind::ReportTitle},
                     {"MasterData", BandKind::MasterData},
                     {"Header", BandKind::Header},
                     {"DetailData", BandKind::DetailData},
                     {"PageFooter", BandKind::PageFooter}};
        const QString kind = required("kind");
        bool known = false;
        for (const auto& k : kinds)
            if (kind == QLatin1String(k.name)) {
                band.kind = k.kind;
                known = true;
            }
        if (!known)
            fail(QCoreApplication::translate("report", "unknown band kind \"%1\"").arg(kind));
        // Only bands already pushed are seen, so a second MasterData band fails when it is read.
        if (design.band(band.kind))
            fail(QCoreApplication::translate("report", "a second band of kind %1").arg(kind));
        band.name = attr("name");
        band.heightMm = number("height", 0, true);
        band.dataset = attr("dataset");
        // Bands for which isDataBand holds need a non-empty dataset. Other bands must not carry
        // the attribute at all, not even an empty one, which is why this check uses isNull where
        // the previous one used isEmpty. The dataset name is not checked against any dataset here.
        if (isDataBand(band.kind) && band.dataset.isEmpty())
            fail(QCoreApplication::translate("report", "attribute \"%1\" is missing")
                     .arg(QStringLiteral("dataset")));
        if (!isDataBand(band.kind) && !band.dataset.isNull())
            fail(QCoreApplication::translate("report", "unknown attribute \"%1\" of <%2>")
                     .arg(QStringLiteral("dataset"), kind));
        band.printIfDetailEmpty = boolean("printIfDetailEmpty", false);
        // Every child becomes an object, and readObject rejects unknown element names.
        while (nextChild())
            band.objects.push_back(readObject(design));
        return band;
    }

    // Each object kind has its own list of allowed attributes. For example, "style" on a <picture>
    // fails as an unknown attribute.
    DesignObject readObject(const ReportDesign& design) {
        DesignObject o;
        const auto element = xml_.name();
        if (element == QLatin1String("text")) {
            o.kind = DesignObject::Kind::Text;
            attributes({"name",       "left",         "top",        "width",      "height",
                        "style",      "font",         "size",       "bold",       "italic",
                        "color",      "align",        "valign",     "wordWrap",   "growToFit",
                        "frame",      "frameWidth",   "frameColor", "background", "format",
                        "formatKind", "onBeforePrint"});
            readCommon(o);
            // Order of precedence: the Tahoma 10 default, then the style's font, colour and frame,
            // then the object's own attributes. For example, a bold size-12 style with size="9"
            // gives the style's family, bold, at 9 points.
            o.font = QFont(QStringLiteral("Tahoma"), 10);
            if (const QString s = attr("style"); !s.isNull()) {
                const TextStyle* style = design.style(s);
                if (!style)
                    fail(QCoreApplication::translate("report", "the style \"%1\" is not defined")
                             .arg(s));
                o.style = s;
                o.font = style->font;
                o.textColor = style->color;
                o.frame = style->frame;
            }
            readFont(o.font);
            o.textColor = color("color", o.textColor);
            readFrame(o.frame);
            o.alignment = alignment();
            o.wordWrap = boolean("wordWrap", false);
            o.growToFit = boolean("growToFit", false);
            o.onBeforePrint = attr("onBeforePrint");
            readFormat(o.format);
            // Reads up to </text>, so skipRest is not needed here. A child element inside the text
            // becomes a reader error.
            o.text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (xml_.hasError())
                fail(xml_.errorString());
            QString bad;
            // parseText only validates the text here; o.text keeps the raw text with its
            // [references]. `bad` receives the offending part.
            if (!parseText(o.text, &bad))
                fail(
                    QCoreApplication::translate("report", "malformed field reference %1").arg(bad));
            return o;
        }
        if (element == QLatin1String("picture")) {
            o.kind = DesignObject::Kind::Picture;
            attributes({"name", "left", "top", "width", "height", "src", "smooth", "keepAspect",
                        "frame", "frameWidth", "frameColor", "background"});
            readCommon(o);
            readFrame(o.frame);
            o.smooth = boolean("smooth", true);
            o.keepAspect = boolean("keepAspect", true);
            o.source = attr("src");
            // The picture is decoded when the template loads, relative to the template's folder;
            // QDir::filePath leaves an absolute src unchanged. A missing or empty src leaves the
            // image null without an error.
            if (!o.source.isEmpty()) {
                const QString path = QDir(folder_).filePath(o.source);
                QImageReader reader(path);
                o.image = reader.read();
                if (o.image.isNull())
                    fail(QCoreApplication::translate("report", "the picture %1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(path), reader.errorString()));
            }
            skipRest();
            return o;
        }
        if (element == QLatin1String("gradient")) {
            o.kind = DesignObject::Kind::Gradient;
            attributes({"name", "left", "top", "width", "height", "startColor", "endColor",
                        "direction", "frame", "frameWidth", "frameColor"});
            readCommon(o);
            readFrame(o.frame);
            o.startColor = color("startColor", Qt::white);
            o.endColor = color("endColor", Qt::white);
            const QString dir = attr("direction");
            // direction defaults to vertical.
            if (dir.isNull() || dir == QLatin1String("vertical"))
                o.gradientDirection = Qt::Vertical;
            else if (dir == QLatin1String("horizontal"))
                o.gradientDirection = Qt::Horizontal;
            else
                badValue("direction");
            skipRest();
            return o;
        }
        if (element == QLatin1String("frame")) {
            o.kind = DesignObject::Kind::Frame;
            attributes({"name", "left", "top", "width", "height", "frame", "frameWidth",
                        "frameColor", "background"});
            readCommon(o);
            // A frame object draws all four sides unless its frame attribute says otherwise; for
            // example, "none" still clears them all.
            o.frame.left = o.frame.top = o.frame.right = o.frame.bottom = true;
            readFrame(o.frame);
            skipRest();
            return o;
        }
        // fail never returns, so this function needs no final return.
        fail(QCoreApplication::translate("report", "unknown element <%1>").arg(element.toString()));
    }

    // Shared by all four object kinds. The background defaults to transparent.
    void readCommon(DesignObject& o) {
        o.name = attr("name");
        o.rectMm = rect();
        o.background = color("background", Qt::transparent);
    }

    // Combines one horizontal and one vertical flag, with absent values meaning left and top. For
    // example, align="center" with no valign gives AlignHCenter | AlignTop.
    Qt::Alignment alignment() {
        Qt::Alignment a;
        const QString h = attr("align");
        if (h.isNull() || h == QLatin1String("left"))
            a |= Qt::AlignLeft;
        else if (h == QLatin1String("center"))
            a |= Qt::AlignHCenter;
        else if (h == QLatin1String("right"))
            a |= Qt::AlignRight;
        else
            badValue("align");
        const QString v = attr("valign");
        if (v.isNull() || v == QLatin1String("top"))
            a |= Qt::AlignTop;
        else if (v == QLatin1String("center"))
            a |= Qt::AlignVCenter;
        else if (v == QLatin1String("bottom"))
            a |= Qt::AlignBottom;
        else
            badValue("valign");
        return a;
    }

    // Nothing is read unless format is present, so a formatKind without a format is ignored. A
    // number pattern is checked with isNumberPattern, while a datetime pattern is stored
    // unchecked.
    void readFormat(DisplayFormat& format) {
        const QString pattern = attr("format");
        if (pattern.isNull())
            return;
        const QString kind = attr("formatKind");
        format.pattern = pattern;
        if (kind == QLatin1String("datetime")) {
            format.kind = DisplayFormat::Kind::DateTime;
        } else if (kind.isNull() || kind == QLatin1String("number")) {
            format.kind = DisplayFormat::Kind::Number;
            if (!isNumberPattern(pattern))
                badValue("format");
        } else {
            badValue("formatKind");
        }
    }

    QXmlStreamReader xml_;
    QString fileName_;
    QString folder_;
};

} // namespace

ReportDesign loadTemplate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QCoreApplication::translate("report", "The report template %1 cannot be opened: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    // readAll gives no sign of a read error by itself, so the file's error state is checked after
    // it.
    const QByteArray xml = file.readAll();
    if (file.error() != QFile::NoError)
        throw ReportError(
            QCoreApplication::translate("report", "The report template %1 cannot be opened: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The file's absolute folder is where relative picture sources are looked up.
    return parseTemplate(xml, path, QFileInfo(path).absolutePath());
}

ReportDesign parseTemplate(const QByteArray& xml, const QString& fileName, const QString& folder) {
    return Parser(xml, fileName, folder).run();
}

// ---- ReportDesign ------------------------------------------------------------

const DesignBand* ReportDesign::band(BandKind kind) const {
    // Returns the first band of the kind, or nullptr.
    for (const DesignBand& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

const TextStyle* ReportDesign::style(const QString& name) const {
    for (const TextStyle& s : styles)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Searches the bands in order and returns the first object with the name, or nullptr.
const DesignObject* ReportDesign::object(const QString& name) const {
    for (const DesignBand& b : bands)
        for (const DesignObject& o : b.objects)
            if (o.name == name)
                return &o;
    return nullptr;
}

} // namespace report
