#include "OdsDocument.h"

#include <QDateTime>

#include <zip.h>

#include <algorithm>

namespace report {

namespace {

const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

// Appends `s` as XML character data. Characters XML 1.0 cannot carry (the
// control characters other than tab, line feed and carriage return, lone
// surrogates) are left out.
void appendEscaped(QByteArray& out, QStringView s) {
    QString clean;
    clean.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(s[++i]);
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        if (c.unicode() < 32 && c != u'\t' && c != u'\n' && c != u'\r')
            continue;
        clean.append(c);
    }
    const QByteArray utf8 = clean.toUtf8();
    for (char ch : utf8) {
        switch (ch) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\r':
            out.append("&#13;");
            break;
        default:
            out.append(ch);
        }
    }
}

// One paragraph of a cell. Runs of blanks, and blanks at either end, would
// collapse into one or vanish in XML, so they are written as <text:s/>;
// tabs as <text:tab/>.
void appendParagraph(QByteArray& out, QStringView line) {
    out.append("<text:p>");
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i] == u'\t') {
            out.append("<text:tab/>");
            ++i;
            continue;
        }
        if (line[i] == u' ') {
            qsizetype n = 1;
            while (i + n < line.size() && line[i + n] == u' ')
                ++n;
            // A single blank between two other characters stays as it is.
            const bool inner = n == 1 && i > 0 && i + 1 < line.size();
            if (inner) {
                out.append(' ');
            } else {
                out.append("<text:s text:c=\"");
                out.append(QByteArray::number(n));
                out.append("\"/>");
            }
            i += n;
            continue;
        }
        qsizetype j = i;
        while (j < line.size() && line[j] != u' ' && line[j] != u'\t')
            ++j;
        appendEscaped(out, line.mid(i, j - i));
        i = j;
    }
    out.append("</text:p>");
}

int columnCount(const DataSheet& sheet) {
    std::size_t n = 0;
    for (const DataRow& row : sheet.rows)
        n = std::max(n, row.size());
    return int(n);
}

// Column widths from the longest line of each column (in characters).
std::vector<int> columnChars(const DataSheet& sheet) {
    std::vector<int> widths(std::size_t(columnCount(sheet)), 0);
    for (const DataRow& row : sheet.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            for (const QStringView line : QStringView(row[c]).split(u'\n'))
                widths[c] = std::max(widths[c], int(line.size()));
        }
    }
    return widths;
}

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
    const std::vector<DataSheet> fallback{DataSheet{QStringLiteral("Sheet1"), {}}};
    const std::vector<DataSheet>& sheets = sheetsIn.empty() ? fallback : sheetsIn;
    const std::vector<QString> names = uniqueSheetNames(sheets);

    std::size_t cells = 0;
    for (const DataSheet& sheet : sheets) {
        for (const DataRow& row : sheet.rows)
            cells += row.size();
    }
    QByteArray out;
    out.reserve(qsizetype(2048 + cells * 96));
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document-content "
               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "office:version=\"1.2\">");

    // A column style per sheet column, named s<sheet>c<column>.
    std::vector<std::vector<int>> widths;
    out.append("<office:automatic-styles>");
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        widths.push_back(columnChars(sheets[s]));
        for (std::size_t c = 0; c < widths.back().size(); ++c) {
            const int chars = std::clamp(widths.back()[c] + 2, 8, 80);
            out.append("<style:style style:name=\"s" + QByteArray::number(qulonglong(s)) + "c" +
                       QByteArray::number(qulonglong(c)) +
                       "\" style:family=\"table-column\"><style:table-column-properties "
                       "style:column-width=\"" +
                       QByteArray::number(chars * 0.2, 'f', 2) + "cm\"/></style:style>");
        }
    }
    out.append("</office:automatic-styles><office:body><office:spreadsheet>");

    for (std::size_t s = 0; s < sheets.size(); ++s) {
        out.append("<table:table table:name=\"");
        appendEscaped(out, names[s]);
        out.append("\">");
        for (std::size_t c = 0; c < widths[s].size(); ++c)
            out.append("<table:table-column table:style-name=\"s" +
                       QByteArray::number(qulonglong(s)) + "c" + QByteArray::number(qulonglong(c)) +
                       "\"/>");
        if (widths[s].empty())
            out.append("<table:table-column/>");
        if (sheets[s].rows.empty())
            out.append("<table:table-row><table:table-cell/></table:table-row>");
        for (const DataRow& row : sheets[s].rows) {
            out.append("<table:table-row>");
            if (row.empty())
                out.append("<table:table-cell/>");
            for (const QString& cell : row) {
                if (cell.isEmpty()) {
                    out.append("<table:table-cell/>");
                    continue;
                }
                out.append("<table:table-cell office:value-type=\"string\">");
                for (const QStringView line : QStringView(cell).split(u'\n'))
                    appendParagraph(out, line);
                out.append("</table:table-cell>");
            }
            out.append("</table:table-row>");
        }
        out.append("</table:table>");
    }
    out.append("</office:spreadsheet></office:body></office:document-content>\n");
    return out;
}

QByteArray odsFile(const std::vector<DataSheet>& sheets, QString* error) {
    auto fail = [error](const char* what, zip_error_t* ze) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                  QString::fromLocal8Bit(zip_error_strerror(ze)));
        return QByteArray();
    };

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
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!archive) {
        zip_source_free(buffer);
        return fail("zip", &ze);
    }
    zip_source_keep(buffer);

    for (int i = 0; i < 5; ++i) {
        zip_source_t* part =
            zip_source_buffer(archive, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t index =
            part ? zip_file_add(archive, names[i], part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part)
                zip_source_free(part);
            zip_error_t* archiveError = zip_get_error(archive);
            const QByteArray result = fail("zip", archiveError);
            zip_discard(archive);
            zip_source_free(buffer);
            return result;
        }
        // The mimetype is stored; the XML parts are deflated at a fast level.
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, i == 0 ? 0 : 1);
    }
    if (zip_close(archive) < 0) {
        const QByteArray result = fail("zip", zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return result;
    }

    QByteArray bytes;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(qsizetype(st.size));
        const zip_int64_t got = zip_source_read(buffer, bytes.data(), st.size);
        zip_source_close(buffer);
        if (got != zip_int64_t(st.size))
            bytes.clear();
    }
    if (bytes.isEmpty()) {
        const QByteArray result = fail("zip", zip_source_error(buffer));
        zip_source_free(buffer);
        return result;
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace report
