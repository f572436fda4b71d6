// Our XLS and ODS files read back by LibreOffice and xlrd: every cell,
// every sheet, no warnings.
#include "DataExport.h"
#include "OdsDocument.h"
#include "OfficeTools.h"
#include "ReportFixture.h"
#include "XlsWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

#include <map>

namespace {

// Joins the per-page row lists in page order, the shape of the single XLS sheet that holds every
// page.
std::vector<report::DataRow> concat(const std::vector<std::vector<report::DataRow>>& pages) {
    std::vector<report::DataRow> all;
    for (const auto& p : pages)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A failed ASSERT here returns only from this helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Many distinct strings, some long and some in Cyrillic, so the shared
// string table runs over several CONTINUE records and strings (narrow and
// wide) break across record boundaries at every offset.
std::vector<report::DataRow> bigStringTable() {
    // Row r pads with r % 97 'x' and r % 89 'ж', so lengths vary and strings start at shifting
    // offsets. For example, r = 100 gives "Dostawca 100 " plus 3 x's, and its third cell is "20.0
    // % ".
    std::vector<report::DataRow> rows;
    for (int r = 0; r < 1500; ++r) {
        report::DataRow row;
        row.push_back(QStringLiteral("Dostawca %1 ").arg(r) + QString(r % 97, u'x'));
        row.push_back(QStringLiteral("Поставщик %1 ").arg(r) + QString(r % 89, u'ж'));
        row.push_back(QStringLiteral("%1.%2 % ").arg(r % 40).arg(r % 10));
        rows.push_back(row);
    }
    // Strings longer than one record, narrow and wide.
    rows.push_back({QString(20000, u'a'), QString(9000, u'ł'), QString(32767, u'Z')});
    // A short string after the long ones, so reading must carry on correctly past them.
    rows.push_back({QStringLiteral("после длинных")});
    return rows;
}

// The look of each text cell of a flat ODS file as LibreOffice wrote it:
// the cell's text to its fill colour and its four border lines ("" where
// there is none). A cell without a style of its own takes its column's.
struct ReadLook {
    // Empty when the cell has no fill, or when the style says "none" or "transparent".
    QString fill;
    // Each side holds the border value as written, for example a width, "solid" and a colour, or
    // empty for no line.
    QString left, top, right, bottom;
};

// Walks the XML once. Each style:style name is remembered so that the following cell properties
// fill that style's look. Column default styles are listed per table, and cells are keyed by their
// paragraph text. A cell whose style is unknown gets an all-empty look, because styles[] inserts a
// default.
std::map<QString, ReadLook> cellLooks(const QByteArray& fods) {
    std::map<QString, ReadLook> styles;
    std::map<QString, ReadLook> cells;
    std::vector<QString> columnStyles;
    QString styleName;
    QString cellStyle;
    QString cellText;
    int column = 0;
    bool inParagraph = false;
    // Both words mean "nothing drawn", so they compare equal to an absent attribute.
    auto none = [](const QString& v) { return v == "none" || v == "transparent" ? QString() : v; };
    QXmlStreamReader xml(fods);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            const QStringView n = xml.qualifiedName();
            if (n == u"style:style") {
                styleName = a.value("style:name").toString();
            } else if (n == u"style:table-cell-properties") {
                // Properties belong to the most recent style:style start element.
                ReadLook& look = styles[styleName];
                look.fill = none(a.value("fo:background-color").toString());
                const QString all = none(a.value("fo:border").toString());
                // A side attribute overrides fo:border. With fo:border="0.26pt solid #000000" and
                // no fo:border-left, left takes that string, while fo:border-left="none" gives "".
                auto side = [&](const char* name) {
                    const QString v = a.value(QLatin1String("fo:border-") + name).toString();
                    return v.isEmpty() ? all : none(v);
                };
                look.left = side("left");
                look.top = side("top");
                look.right = side("right");
                look.bottom = side("bottom");
            } else if (n == u"table:table") {
                columnStyles.clear();
            } else if (n == u"table:table-column") {
                // A missing repeat count reads as 0 and is raised to 1. The loop adds at most 64
                // entries, so cells past that take no column style.
                const int repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
                for (int i = 0; i < std::min(repeat, 64); ++i)
                    columnStyles.push_back(a.value("table:default-cell-style-name").toString());
            } else if (n == u"table:table-row") {
                // Column positions count from zero again in each row.
                column = 0;
            } else if (n == u"text:p") {
                inParagraph = true;
            } else if (n == u"table:table-cell") {
                cellText.clear();
                cellStyle = a.value("table:style-name").toString();
                // A cell without its own style falls back to the default style of its column.
                if (cellStyle.isEmpty() && column < int(columnStyles.size()))
                    cellStyle = columnStyles[std::size_t(column)];
                // A repeated cell covers several columns, so a cell repeated 3 times at column 0
                // puts the next cell at column 3.
                column += std::max(1, a.value("table:number-columns-repeated").toInt());
            }
        } else if (xml.isCharacters() && inParagraph) {
            // Only character data inside text:p counts. A text:s element adds no characters, so
            // runs of spaces it encodes do not appear in the key.
            cellText += xml.text();
        } else if (xml.isEndElement() && xml.qualifiedName() == u"text:p") {
            inParagraph = false;
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") {
            // Empty cells are skipped. A later cell with the same text overwrites the earlier
            // look, so the texts checked must be unique.
            if (!cellText.isEmpty())
                cells[cellText] = styles[cellStyle];
        }
    }
    return cells;
}

} // namespace

TEST(RoundTrip, LibreOfficeReadsEveryCellOfXlsAndOds) {
    const auto pages = fixture::awkwardPages();
    const report::PreparedReport r = fixture::report(pages);
    const auto expected = fixture::expectedRows(pages);
    // XLS puts every page on one named sheet, while ODS names one sheet per page from its 1-based
    // number.
    report::DataExportOptions options;
    options.xlsSheetName = QStringLiteral("Wyniki");
    options.odsSheetName = [](int page) { return QStringLiteral("Strona %1").arg(page); };

    QTemporaryDir dir;
    const QString xls = dir.filePath("wyniki.xls");
    const QString ods = dir.filePath("wyniki.ods");
    const QString bigXls = dir.filePath("duze.xls");
    const QString bigOds = dir.filePath("duze.ods");
    writeFile(xls, report::dataExportBytes(r, report::DataExportKind::Xls, options));
    writeFile(ods, report::dataExportBytes(r, report::DataExportKind::Ods, options));
    const auto big = bigStringTable();
    // The large table goes straight through the sheet-level writers, bypassing the prepared
    // report.
    writeFile(bigXls, report::xlsFile({{"Duże", big}}));
    writeFile(bigOds, report::odsFile({{"Duże", big}}));

    // The results are checked by position, in the order the four paths are given.
    const auto back = office::libreOfficeSheets({xls, ods, bigXls, bigOds});
    ASSERT_EQ(back.size(), 4u);
    // Every file must open without failure before any cell is compared.
    for (const auto& b : back)
        ASSERT_TRUE(b.ok) << b.log.toStdString();

    // XLS: one sheet with every page's rows.
    ASSERT_EQ(back[0].sheets.size(), 1u);
    EXPECT_EQ(back[0].sheets[0].name, "Wyniki");
    // The single XLS sheet holds all pages' rows, in page order.
    EXPECT_EQ(back[0].sheets[0].rows, concat(expected));

    // ODS: one sheet per page.
    ASSERT_EQ(back[1].sheets.size(), 2u);
    EXPECT_EQ(back[1].sheets[0].name, "Strona 1");
    EXPECT_EQ(back[1].sheets[0].rows, expected[0]);
    EXPECT_EQ(back[1].sheets[1].name, "Strona 2");
    EXPECT_EQ(back[1].sheets[1].rows, expected[1]);

    for (int i : {2, 3}) {
        ASSERT_EQ(back[std::size_t(i)].sheets.size(), 1u);
        EXPECT_EQ(back[std::size_t(i)].sheets[0].name, "Duże");
        EXPECT_TRUE(back[std::size_t(i)].sheets[0].rows == big) << "file " << i;
    }
}

TEST(RoundTrip, XlrdReadsEveryCellWithoutWarnings) {
    const auto pages = fixture::awkwardPages();
    const auto expected = concat(fixture::expectedRows(pages));
    QTemporaryDir dir;

    const struct {
        const char* file;
        std::vector<report::DataSheet> sheets;
    } cases[] = {
        {"report.xls", {{"Wyniki", expected}}},
        {"strings.xls", {{"Duże", bigStringTable()}, {"Ещё", expected}}},
        {"empty.xls", {{"Pusty", {}}}},
        // A tiny workbook: the stream is padded to the container's threshold.
        {"tiny.xls", {{"A", {{"x"}}}}},
    };
    // Each workbook is written, then read back by xlrd: the sheet count, names and every row must
    // match.
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.file);
        writeFile(path, report::xlsFile(c.sheets));
        const office::ReadBack back = office::xlrdSheets(path);
        ASSERT_TRUE(back.ok) << c.file << ": " << back.log.toStdString();
        // An empty log is required, so any warning xlrd prints fails the case even when the
        // reading succeeds.
        EXPECT_EQ(back.log, "") << c.file;
        // The empty sheet must still be present.
        ASSERT_EQ(back.sheets.size(), c.sheets.size()) << c.file;
        for (std::size_t s = 0; s < c.sheets.size(); ++s) {
            EXPECT_EQ(back.sheets[s].name, c.sheets[s].name) << c.file;
            EXPECT_TRUE(back.sheets[s].rows == c.sheets[s].rows) << c.file << " sheet " << s;
        }
    }
}

TEST(RoundTrip, XlsPastOneSheetAndSevenMegabytes) {
    // 70,000 rows of eight cells: more rows than a sheet holds and a workbook
    // stream whose allocation table outgrows the container's header.
    std::vector<report::DataRow> rows;
    rows.reserve(70000);
    // Cell values cycle through 0 to 4999, so the shared strings repeat.
    for (int r = 0; r < 70000; ++r) {
        report::DataRow row;
        for (int c = 0; c < 8; ++c)
            row.push_back(QStringLiteral("%1").arg((r * 8 + c) % 5000));
        rows.push_back(row);
    }
    // A sheet holds at most 65536 rows, so 70,000 rows split into two sheets, and the second takes
    // the base name with " (2)".
    const auto sheets = report::xlsSheets(QStringLiteral("Wyniki"), rows);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].name, "Wyniki (2)");
    const QByteArray bytes = report::xlsFile(sheets);
    // The compound file header lists at most 109 allocation-table sectors, each covering 128
    // sectors of 512 bytes. A stream above 109 × 128 × 512 = 7,143,424 bytes therefore needs
    // allocation sectors beyond the header.
    ASSERT_GT(bytes.size(), 109 * 128 * 512);

    QTemporaryDir dir;
    const QString path = dir.filePath("big.xls");
    writeFile(path, bytes);
    const office::ReadBack back = office::xlrdSheets(path);
    ASSERT_TRUE(back.ok) << back.log.toStdString();
    EXPECT_EQ(back.log, "");
    ASSERT_EQ(back.sheets.size(), 2u);
    EXPECT_EQ(back.sheets[0].rows.size(), 65536u);
    // 70000 − 65536 = 4464 rows land on the second sheet.
    EXPECT_EQ(back.sheets[1].rows.size(), 70000u - 65536u);
    std::vector<report::DataRow> all = back.sheets[0].rows;
    all.insert(all.end(), back.sheets[1].rows.begin(), back.sheets[1].rows.end());
    // Joined back together in sheet order, the rows must equal the originals exactly.
    EXPECT_TRUE(all == rows);
}

TEST(RoundTrip, OdsPackageStartsWithStoredMimetypeAndListsEveryPart) {
    const QByteArray bytes = report::odsFile(
        {{"Strona 1", {{"a", "b"}}}, {"Strona <2>", {{"Łódź & \"Ж\"", "  x  ", "\x01\t"}}}});
    // The first local header holds "mimetype", stored, with no extra field,
    // so the type reads at a fixed offset.
    ASSERT_GT(bytes.size(), 38 + 46);
    EXPECT_EQ(bytes.left(4), QByteArray("PK\x03\x04"));
    // In a ZIP local header, the compression method is at bytes 8–9, the extra-field length at
    // 28–29, and the file name starts at 30.
    EXPECT_EQ(bytes[8], 0); // compression method: stored
    EXPECT_EQ(bytes[9], 0);
    EXPECT_EQ(bytes[28], 0); // extra field length
    EXPECT_EQ(bytes[29], 0);
    // "mimetype" fills bytes 30–37, so its stored content starts at 38; the media type is 46 bytes
    // long.
    EXPECT_EQ(bytes.mid(30, 8), "mimetype");
    EXPECT_EQ(bytes.mid(38, 46), "application/vnd.oasis.opendocument.spreadsheet");

    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &ze);
    ASSERT_NE(src, nullptr);
    // ZIP_CHECKCONS makes libzip check the archive's consistency while opening it.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    ASSERT_NE(z, nullptr) << zip_error_strerror(&ze);
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    // The parts must appear in exactly this order, with mimetype first.
    EXPECT_EQ(names, (QStringList{"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml",
                                  "meta.xml"}));
    // Returns an empty array when the part is missing or is read short, and closes any file it
    // opened.
    auto part = [z](const QString& name) {
        zip_stat_t st;
        if (zip_stat(z, name.toUtf8().constData(), 0, &st) != 0)
            return QByteArray();
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen(z, name.toUtf8().constData(), 0);
        if (!f || zip_fread(f, data.data(), st.size) != zip_int64_t(st.size))
            data.clear();
        if (f)
            zip_fclose(f);
        return data;
    };
    // Every XML part is well-formed.
    for (const QString& n : names.mid(1)) {
        // Each name after mimetype is an XML part, parsed to its end to catch any error.
        QXmlStreamReader xml(part(n));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << n.toStdString() << ": " << xml.errorString().toStdString();
    }
    // The manifest is read before zip_close, because part() uses the open archive.
    const QByteArray manifest = part("META-INF/manifest.xml");
    zip_close(z);
    // Skips mimetype and the manifest itself; every other part must appear as a manifest:full-path
    // entry.
    for (const QString& n : names.mid(2))
        EXPECT_TRUE(manifest.contains("manifest:full-path=\"" + n.toUtf8() + "\""))
            << n.toStdString();
}

TEST(RoundTrip, OdsKeepsBlanksAndEscapesMarkup) {
    const QByteArray xml = report::odsContentXml(
        {{"P&L <1>",
          {{"01.09.2026    07:05", " a b ", "x<y & \"z\"", QString("bad\x01") + "char"}}}});
    // The sheet name is escaped inside the attribute.
    EXPECT_TRUE(xml.contains("table:name=\"P&amp;L &lt;1&gt;\""));
    // A run of four spaces becomes a single text:s with count 4.
    EXPECT_TRUE(xml.contains("<text:p>01.09.2026<text:s text:c=\"4\"/>07:05</text:p>"));
    // Single spaces at either edge become text:s, while the inner single space stays literal.
    EXPECT_TRUE(xml.contains("<text:p><text:s text:c=\"1\"/>a b<text:s text:c=\"1\"/></text:p>"));
    EXPECT_TRUE(xml.contains("<text:p>x&lt;y &amp; &quot;z&quot;</text:p>"));
    // The control character is dropped from the cell text.
    EXPECT_TRUE(xml.contains("<text:p>badchar</text:p>"));
}

// The ODS sheet keeps the report's look: a master row's cells take the mean
// colour of the gradient beneath them, framed detail cells their lines, a
// cell's own background wins over what lies beneath it, and a cell over
// nothing stays plain. LibreOffice reads the file and writes it back flat.
TEST(RoundTrip, OdsCellsCarryTheFillAndFramesTheReportPaints) {
    using report::BandKind;
    using report::PreparedItem;
    PreparedItem gradient;
    gradient.kind = PreparedItem::Kind::Gradient;
    gradient.rectMm = QRectF(0, 0, 190, 20);
    gradient.startColor = QColor("#EBEBEB");
    // The channels average to #e1e1e1: EB = 235 and D7 = 215, and their mean of 225 is E1.
    gradient.endColor = QColor("#D7D7D7");
    // A text item framed on all four sides by a 0.26-wide black line.
    auto framed = [](double left, const QString& s) {
        PreparedItem item = fixture::text(left, 0, 34, s);
        item.frame = {true, true, true, true, 0.26, Qt::black};
        return item;
    };
    PreparedItem marked = framed(131, ">30.1%");
    // Its own yellow background must win over anything beneath, while the frame is kept.
    marked.background = QColor("#FFFF00");
    report::PreparedPage page;
    // Both texts lie within the gradient's 190 × 20 area, at tops 4.65 and 11.65, so they take its
    // mean colour.
    page.bands.push_back(fixture::band(BandKind::MasterData,
                                       {gradient, fixture::text(5, 4.65, 183, "Dostawca:Nowak"),
                                        fixture::text(5, 11.65, 183, "Gatunek:Żyto")}));
    page.bands.push_back(
        fixture::band(BandKind::DetailData, {framed(63, "14.2%"), framed(97, "21.5°C"), marked,
                                             fixture::text(170, 0, 20, "zwykły")}));
    report::PreparedReport r;
    r.pages.push_back(page);

    report::DataExportOptions options;
    options.odsSheetName = [](int n) { return QStringLiteral("Strona %1").arg(n); };
    QTemporaryDir dir;
    const QString ods = dir.filePath("wyglad.ods");
    writeFile(ods, report::dataExportBytes(r, report::DataExportKind::Ods, options));
    QString log;
    // LibreOffice converts the file to flat ODS; an empty result means the conversion failed, and
    // the log holds its output.
    const QByteArray fods = office::libreOfficeConvert(ods, "fods", &log);
    ASSERT_FALSE(fods.isEmpty()) << log.toStdString();
    const auto looks = cellLooks(fods);

    const struct {
        const char* text;
        const char* fill;
        bool framed;
    } cases[] = {
        {"Dostawca:Nowak", "#e1e1e1", false},
        {"Gatunek:Żyto", "#e1e1e1", false},
        {"14.2%", "", true},
        {"21.5°C", "", true},
        {">30.1%", "#ffff00", true},
        {"zwykły", "", false},
    };
    for (const auto& c : cases) {
        const auto found = looks.find(QString::fromUtf8(c.text));
        ASSERT_NE(found, looks.end()) << c.text;
        const ReadLook& look = found->second;
        // LibreOffice's colour case is not relied on, so the fill is compared in lower case.
        EXPECT_EQ(look.fill.toLower(), c.fill) << c.text;
        // Framed cells need a solid black line on every side, and unframed cells need no line on
        // any side.
        for (const QString& line : {look.left, look.top, look.right, look.bottom}) {
            if (c.framed) {
                EXPECT_TRUE(line.contains("solid") && line.contains("#000000"))
                    << c.text << ": " << line.toStdString();
            } else {
                EXPECT_EQ(line, "") << c.text;
            }
        }
    }
}
