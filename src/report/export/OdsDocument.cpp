/*
 * Writes data sheets as an OpenDocument spreadsheet held in memory. odsContentXml first builds the
 * tables as one string, collecting column widths and one shared automatic cell style per distinct
 * look. It then wraps the tables with the column and cell styles. odsFile packs that content with
 * the fixed manifest and styles parts, plus a meta part stamped with the current time, into a zip
 * archive through libzip. The mimetype is added first and stored uncompressed. Text is escaped
 * character by character into UTF-8, so the XML stays well formed whatever the cells hold.
 */
#include "OdsDocument.h"

#include <QDateTime>

#include <zip.h>

#include <algorithm>
#include <map>
#include <string>

namespace report {

namespace {

// The same media type string also appears in the root entry of manifestXml.
const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

// Only these four characters are blanks to XML. Other spaces, such as U+00A0, count as ordinary
// text here.
bool isXmlBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Appends one character as UTF-8, escaped for XML text and attribute values.
// Characters XML 1.0 cannot carry (control characters, lone surrogates,
// U+FFFE and U+FFFF) are left out. Returns how many code units it consumed.
qsizetype appendXmlChar(std::string& out, QStringView s, qsizetype i) {
    const char16_t c = s[i].unicode();
    // ASCII takes one byte after escaping. Control characters other than tab and newline are
    // dropped, carriage return included. Apostrophes stay as they are, since every attribute
    // written here is double-quoted.
    if (c < 0x80) {
        switch (c) {
        case u'&':
            out.append("&amp;", 5);
            break;
        case u'<':
            out.append("&lt;", 4);
            break;
        case u'>':
            out.append("&gt;", 4);
            break;
        case u'"':
            out.append("&quot;", 6);
            break;
        default:
            if (c >= 32 || c == u'\t' || c == u'\n')
                out.push_back(char(c));
        }
        return 1;
    }
    char32_t cp = c;
    qsizetype used = 1;
    // A high surrogate needs a low one right after it; otherwise it alone is skipped. Example:
    // U+D83D followed by U+DE00 gives U+1F600, which is written as four bytes and consumes 2
    // units.
    if (QChar::isHighSurrogate(c)) {
        if (i + 1 >= s.size() || !QChar::isLowSurrogate(s[i + 1].unicode()))
            return 1;
        cp = QChar::surrogateToUcs4(c, s[i + 1].unicode());
        used = 2;
    } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
        return 1;
    }
    char b[4];
    int n;
    // Example: U+00E9 becomes the two bytes C3 A9.
    if (cp < 0x800) {
        b[0] = char(0xC0 | (cp >> 6));
        b[1] = char(0x80 | (cp & 0x3F));
        n = 2;
    } else if (cp < 0x10000) {
        b[0] = char(0xE0 | (cp >> 12));
        b[1] = char(0x80 | ((cp >> 6) & 0x3F));
        b[2] = char(0x80 | (cp & 0x3F));
        n = 3;
    } else {
        b[0] = char(0xF0 | (cp >> 18));
        b[1] = char(0x80 | ((cp >> 12) & 0x3F));
        b[2] = char(0x80 | ((cp >> 6) & 0x3F));
        b[3] = char(0x80 | (cp & 0x3F));
        n = 4;
    }
    out.append(b, n);
    return used;
}

void appendEscaped(std::string& out, QStringView s) {
    // The loop advances by what each character consumed, so a surrogate pair is read only once.
    for (qsizetype i = 0; i < s.size();)
        i += appendXmlChar(out, s, i);
}

// A cell's text as paragraphs, one per line. Runs of blanks, and blanks at
// either end of a line, would collapse into one or vanish in XML, so they
// are written as <text:s/>; tabs as <text:tab/>; carriage returns are
// dropped.
void appendCellText(std::string& out, QStringView s) {
    out.append("<text:p>");
    qsizetype i = 0;
    while (i < s.size()) {
        const char16_t c = s[i].unicode();
        // Each newline closes a paragraph and opens the next. "a\n\nb" gives three paragraphs, the
        // middle one empty.
        if (c == u'\n') {
            out.append("</text:p><text:p>");
            ++i;
        } else if (c == u'\t') {
            out.append("<text:tab/>");
            ++i;
        } else if (c == u' ') {
            // n counts the run of spaces that starts at i.
            qsizetype n = 1;
            while (i + n < s.size() && s[i + n] == u' ')
                ++n;
            // A single blank between two other characters stays as it is.
            if (n == 1 && i > 0 && !isXmlBlank(s[i - 1].unicode()) && i + 1 < s.size() &&
                !isXmlBlank(s[i + 1].unicode())) {
                out.push_back(' ');
            } else {
                out.append("<text:s text:c=\"");
                out.append(std::to_string(n));
                out.append("\"/>");
            }
            i += n;
        } else if (c == u'\r') {
            ++i;
        } else {
            i += appendXmlChar(out, s, i);
        }
    }
    out.append("</text:p>");
}

// The widest row decides the column count; shorter rows simply end early.
int columnCount(const DataSheet& sheet) {
    std::size_t n = 0;
    for (const DataRow& row : sheet.rows)
        n = std::max(n, row.size());
    return int(n);
}

// Column widths from the longest line of each column (in characters).
std::vector<int> columnChars(const DataSheet& sheet) {
    // A column whose cells are all empty keeps width 0. The style section later raises it to the
    // minimum of 8 characters.
    std::vector<int> widths(std::size_t(columnCount(sheet)), 0);
    for (const DataRow& row : sheet.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], longestLine(row[c]));
        }
    }
    return widths;
}

// Gives the #rrggbb form; any alpha is dropped.
std::string hexColour(const QColor& c) {
    return c.toRgb().name(QColor::HexRgb).toStdString();
}

// The automatic cell styles, one per distinct look, named ce0, ce1, ...
class CellStyles {
public:
    // The style's name for `look`; empty for a plain cell.
    std::string nameFor(const CellLook& look) {
        // A sheet has a few distinct looks: compare with those seen first.
        for (const auto& [seen, name] : seen_) {
            // A linear scan over the looks already seen avoids rebuilding the property string for
            // every cell.
            if (sameLook(seen, look))
                return name;
        }
        // Different looks that produce the same properties still share one style through names_.
        // For example, frames of 0.01 mm and 0.03 mm both print as 0.05mm.
        std::string name = nameForProperties(propertiesOf(look));
        // Plain looks are remembered too, mapped to the empty name.
        seen_.emplace_back(look, name);
        return name;
    }
    const std::string& xml() const { return xml_; }

private:
    static bool sameLook(const CellLook& a, const CellLook& b) {
        // Invisible fills count as equal whatever their colour values. Frames with no side drawn
        // count as equal whatever their width or colour.
        const bool aFill = a.fill.isValid() && a.fill.alpha() > 0;
        const bool bFill = b.fill.isValid() && b.fill.alpha() > 0;
        if (aFill != bFill || (aFill && a.fill.rgba() != b.fill.rgba()))
            return false;
        const Frame& f = a.frame;
        const Frame& g = b.frame;
        if (f.any() != g.any())
            return false;
        return !f.any() ||
               (f.left == g.left && f.top == g.top && f.right == g.right && f.bottom == g.bottom &&
                f.widthMm == g.widthMm && f.color.rgba() == g.color.rgba());
    }

    const std::string& nameForProperties(const std::string& properties) {
        // A static empty string lets plain cells be returned by reference as well.
        static const std::string plain;
        if (properties.empty())
            return plain;
        auto found = names_.find(properties);
        if (found != names_.end())
            return found->second;
        // Names are numbered by the count of styles made so far: ce0, ce1, and so on. Each style's
        // XML is appended once, when it is created.
        const std::string name = "ce" + std::to_string(names_.size());
        xml_.append("<style:style style:name=\"" + name +
                    "\" style:family=\"table-cell\"><style:table-cell-properties" + properties +
                    "/></style:style>");
        // The reference points into the map, and std::map keeps it valid as more styles are added.
        return names_.emplace(properties, name).first->second;
    }

    static std::string propertiesOf(const CellLook& look) {
        std::string p;
        if (look.fill.isValid() && look.fill.alpha() > 0)
            p += " fo:background-color=\"" + hexColour(look.fill) + "\"";
        if (look.frame.any()) {
            const std::string line =
                QByteArray::number(std::max(look.frame.widthMm, 0.05), 'f', 2).toStdString() +
                "mm solid " + hexColour(look.frame.color);
            const std::pair<bool, const char*> sides[] = {{look.frame.left, "left"},
                                                          {look.frame.top, "top"},
                                                          {look.frame.right, "right"},
                                                          {look.frame.bottom, "bottom"}};
            for (const auto& [drawn, side] : sides) {
                // Once any side is drawn, all four borders are written, with undrawn sides as
                // none. This way the style fully defines the frame.
                p += std::string(" fo:border-") + side + "=\"" + (drawn ? line : "none") + "\"";
            }
        }
        return p;
    }

    std::map<std::string, std::string> names_;
    std::vector<std::pair<CellLook, std::string>> seen_;
    std::string xml_;
};

// A cell element's opening, with its style when it has one.
void openCell(std::string& out, const std::string& style, bool empty) {
    // The style is kept even on an empty cell, so its fill and frame still show. An empty cell is
    // self-closing and carries no value type.
    out.append("<table:table-cell");
    if (!style.empty())
        out.append(" table:style-name=\"" + style + "\"");
    out.append(empty ? "/>" : " office:value-type=\"string\">");
}

// Lists content.xml, styles.xml and meta.xml; the mimetype part is not listed.
QByteArray manifestXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"styles.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"meta.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n");
}

// Sets only the default cell font size, 10pt.
QByteArray stylesXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-styles "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "office:version=\"1.2\">"
        "<office:styles>"
        "<style:default-style style:family=\"table-cell\">"
        "<style:text-properties fo:font-size=\"10pt\"/>"
        "</style:default-style>"
        "</office:styles>"
        "</office:document-styles>\n");
}

// The creation date is the local time at the moment of export, in ISO 8601 form.
QByteArray metaXml() {
    QByteArray out =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<office:document-meta "
                          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                          "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
                          "office:version=\"1.2\">"
                          "<office:meta>"
                          "<meta:generator>ZQMM</meta:generator>"
                          "<meta:creation-date>");
    out.append(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
    out.append("</meta:creation-date></office:meta></office:document-meta>\n");
    return out;
}

} // namespace

QByteArray odsContentXml(const std::vector<DataSheet>& sheetsIn) {
    // An empty input still gives one sheet, named Sheet1, so the document always holds a table.
    const std::vector<DataSheet> fallback{DataSheet{QStringLiteral("Sheet1"), {}}};
    const std::vector<DataSheet>& sheets = sheetsIn.empty() ? fallback : sheetsIn;
    // names is index-aligned with sheets.
    const std::vector<QString> names = uniqueSheetNames(sheets);

    std::size_t cells = 0;
    for (const DataSheet& sheet : sheets) {
        for (const DataRow& row : sheet.rows)
            cells += row.size();
    }
    // The tables first: the cell styles they use are known once written.
    std::string body; // grown as a std::string: see LittleEndian.h
    // Counting cells first sizes this reserve, at about 96 bytes per cell, so large sheets need
    // little regrowth.
    body.reserve(2048 + cells * 96);
    CellStyles cellStyles;
    std::vector<std::vector<int>> widths;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const DataSheet& sheet = sheets[s];
        // widths keeps each sheet's column widths for the style section written later. Its index
        // matches the sheet index s.
        widths.push_back(columnChars(sheet));
        body.append("<table:table table:name=\"");
        appendEscaped(body, names[s]);
        body.append("\">");
        // Each column refers to its own style, s<sheet>c<column>, which is defined later in the
        // automatic styles.
        for (std::size_t c = 0; c < widths[s].size(); ++c)
            body.append("<table:table-column table:style-name=\"s" + std::to_string(s) + "c" +
                        std::to_string(c) + "\"/>");
        // A sheet without columns still gets one column element. A sheet without rows gets one row
        // holding one empty cell, so every table has content.
        if (widths[s].empty())
            body.append("<table:table-column/>");
        if (sheet.rows.empty())
            body.append("<table:table-row><table:table-cell/></table:table-row>");
        // Looks are used only when they match the rows one to one. Otherwise every cell of the
        // sheet is plain.
        const bool withLooks = sheet.looks.size() == sheet.rows.size();
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const DataRow& row = sheet.rows[r];
            const DataRowLook* look = withLooks ? &sheet.looks[r] : nullptr;
            body.append("<table:table-row>");
            if (row.empty())
                body.append("<table:table-cell/>");
            for (std::size_t c = 0; c < row.size(); ++c) {
                // When a row's look is shorter than the row, the extra cells stay plain.
                const std::string style =
                    look && c < look->size() ? cellStyles.nameFor((*look)[c]) : std::string();
                const QString& cell = row[c];
                openCell(body, style, cell.isEmpty());
                // openCell has already self-closed the empty cell, so there is nothing to close
                // here.
                if (cell.isEmpty())
                    continue;
                appendCellText(body, cell);
                body.append("</table:table-cell>");
            }
            body.append("</table:table-row>");
        }
        body.append("</table:table>");
    }

    std::string out;
    out.reserve(body.size() + cellStyles.xml().size() + 4096);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document-content "
               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "office:version=\"1.2\">");

    // A column style per sheet column, named s<sheet>c<column>, then the
    // cell styles.
    out.append("<office:automatic-styles>");
    for (std::size_t s = 0; s < widths.size(); ++s) {
        for (std::size_t c = 0; c < widths[s].size(); ++c) {
            // The width is the longest line plus 2 characters, kept between 8 and 80, at 0.2 cm
            // per character. A 10-character column gives 12 × 0.2 = 2.40cm; an empty column gives
            // 8 × 0.2 = 1.60cm.
            const int chars = std::clamp(widths[s][c] + 2, 8, 80);
            out.append("<style:style style:name=\"s" + std::to_string(s) + "c" + std::to_string(c) +
                       "\" style:family=\"table-column\"><style:table-column-properties "
                       "style:column-width=\"" +
                       QByteArray::number(chars * 0.2, 'f', 2).toStdString() +
                       "cm\"/></style:style>");
        }
    }
    // The cell styles are complete only now that every table has been written; they follow the
    // column styles.
    out.append(cellStyles.xml());
    out.append("</office:automatic-styles><office:body><office:spreadsheet>");
    out.append(body);
    out.append("</office:spreadsheet></office:body></office:document-content>\n");
    return QByteArray::fromStdString(out);
}

QByteArray odsFile(const std::vector<DataSheet>& sheets, QString* error) {
    // When error is given, it receives "zip: " plus the library's message. An empty array is
    // always returned, so callers can return it directly.
    auto fail = [error](const char* what, zip_error_t* ze) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                  QString::fromLocal8Bit(zip_error_strerror(ze)));
        return QByteArray();
    };

    // parts and names are index-aligned. The part buffers are passed without copying or freeing,
    // so they must stay alive until zip_close reads them.
    const QByteArray parts[] = {QByteArray(kMimeType), manifestXml(), odsContentXml(sheets),
                                stylesXml(), metaXml()};
    const char* names[] = {"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml",
                           "meta.xml"};

    zip_error_t ze;
    zip_error_init(&ze);
    // The archive is built in memory; the caller writes the file.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buffer)
        return fail("zip", &ze);
    // ZIP_TRUNCATE starts an empty archive in the buffer source. If opening fails, the buffer
    // still belongs to this code and is freed here.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!archive) {
        zip_source_free(buffer);
        return fail("zip", &ze);
    }
    // The extra reference keeps buffer alive after zip_close releases the archive, so the finished
    // bytes can still be read from it.
    zip_source_keep(buffer);

    for (int i = 0; i < 5; ++i) {
        zip_source_t* part =
            zip_source_buffer(archive, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t index =
            part ? zip_file_add(archive, names[i], part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that zip_file_add did not take stays with the caller, so it is freed here.
            if (part)
                zip_source_free(part);
            zip_error_t* archiveError = zip_get_error(archive);
            const QByteArray result = fail("zip", archiveError);
            // zip_discard drops the archive without writing it. buffer still holds the reference
            // from zip_source_keep, so it is freed separately.
            zip_discard(archive);
            zip_source_free(buffer);
            return result;
        }
        // The mimetype is stored; the XML parts are deflated at a fast level.
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, i == 0 ? 0 : 1);
    }
    // zip_close writes the whole archive into buffer. If that fails, the archive is still open and
    // is discarded.
    if (zip_close(archive) < 0) {
        const QByteArray result = fail("zip", zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return result;
    }

    QByteArray bytes;
    zip_stat_t st;
    // Reads the finished archive in one go: stat gives its size, and a short read clears bytes so
    // that the failure path below handles it.
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(qsizetype(st.size));
        const zip_int64_t got = zip_source_read(buffer, bytes.data(), st.size);
        zip_source_close(buffer);
        if (got != zip_int64_t(st.size))
            bytes.clear();
    }
    // An empty result counts as failure, whether stat, open or read went wrong.
    if (bytes.isEmpty()) {
        const QByteArray result = fail("zip", zip_source_error(buffer));
        zip_source_free(buffer);
        return result;
    }
    // Releases the last reference, the one taken by zip_source_keep.
    zip_source_free(buffer);
    return bytes;
}

} // namespace report
