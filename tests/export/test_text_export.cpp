// The semicolon-separated text: cell rules, line ends and the code page.
#include "DataExport.h"
#include "ReportFixture.h"
#include "TextExport.h"

#include <gtest/gtest.h>

#include <clocale>

using report::CodePage;

TEST(TextExport, CellRules) {
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"14.2 % ", "14.2 % "},                       // bare, blanks kept
        {"", ""},                                     // empty stays empty
        {"a;b", "\"a;b\""},                           // separator: quoted
        {"say \"hi\"", "\"say \"\"hi\"\"\""},         // quotes doubled inside quotes
        {"\"", "\"\"\"\""},                           // a lone quote
        {"line1\r\nline2\tend", "line1line2end"},     // codes below 32 removed
        {QString("a\x01;\x1F") + "b", "\"a;b\""},     // removed first, then judged
        {"\n\r\t", ""},                               // nothing left
        {"Łódź, Kraków", "Łódź, Kraków"},             // commas are not the separator
        {QString(QChar(0x7F)), QString(QChar(0x7F))}, // 127 is not below 32
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::textCell(c.in), c.out) << c.in.toStdString();
}

TEST(TextExport, LinesEndWithCrLfAndCellsJoinWithSemicolons) {
    const std::vector<report::DataRow> rows{{"Kontrahent: A; B", "Gatunek: Żyto"},
                                            {"01.09.2026    07:05", "14.2 % ", "", "76.4 kg/hl "}};
    EXPECT_EQ(report::textLines(rows),
              "\"Kontrahent: A; B\";Gatunek: Żyto\r\n01.09.2026    07:05;14.2 % ;;76.4 kg/hl \r\n");
}

TEST(TextExport, CodePageWhenEveryCharacterFitsElseUtf8WithByteOrderMark) {
    const std::vector<report::DataRow> polish{{"Łódź", "°C"}};
    const std::vector<report::DataRow> russian{{"Ячмень", "°C"}};
    const std::vector<report::DataRow> ascii{{"Wheat", "14.2 % "}};
    const QByteArray bom("\xEF\xBB\xBF");
    const struct {
        const char* codePage;
        const std::vector<report::DataRow>* rows;
        bool utf8;
        QByteArray bytes; // without the line end
    } cases[] = {
        // Central European code page holds Polish letters and the degree sign.
        {"CP1250", &polish, false, QByteArray("\xA3\xF3\x64\x9F;\xB0\x43")},
        // Cyrillic code page holds Russian.
        {"CP1251", &russian, false, QByteArray("\xDF\xF7\xEC\xE5\xED\xFC;\xB0\x43")},
        // Western code page lacks both: UTF-8 with BOM rather than lost letters.
        {"CP1252", &polish, true, bom + QString("Łódź;°C").toUtf8()},
        {"CP1252", &russian, true, bom + QString("Ячмень;°C").toUtf8()},
        {"CP1250", &russian, true, bom + QString("Ячмень;°C").toUtf8()},
        // A UTF-8 locale has no 8-bit code page: ASCII stays plain, the rest
        // goes to UTF-8 with BOM.
        {"ASCII", &ascii, false, QByteArray("Wheat;14.2 % ")},
        {"ASCII", &polish, true, bom + QString("Łódź;°C").toUtf8()},
    };
    for (const auto& c : cases) {
        const report::TextFile f = report::textFile(*c.rows, CodePage::named(c.codePage));
        EXPECT_EQ(f.utf8, c.utf8) << c.codePage;
        EXPECT_EQ(f.bytes, c.bytes + "\r\n") << c.codePage;
    }
}

TEST(TextExport, SystemCodePageFollowsTheLocale) {
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    const std::vector<report::DataRow> polish{{"Łódź"}};
    if (std::setlocale(LC_CTYPE, "C.UTF-8")) {
        // UTF-8 locale: no 8-bit code page, Polish text falls back to UTF-8.
        EXPECT_EQ(CodePage::system().name(), "ASCII");
        EXPECT_TRUE(report::textFile(polish, CodePage::system()).utf8);
    }
    if (std::setlocale(LC_CTYPE, "C")) {
        EXPECT_TRUE(report::textFile(polish, CodePage::system()).utf8);
        EXPECT_EQ(report::textFile({{"abc"}}, CodePage::system()).bytes, "abc\r\n");
    }
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(TextExport, ReportToTextReadsOnlyDataBands) {
    const auto pages = fixture::awkwardPages();
    report::DataExportOptions options;
    options.textCodePage = CodePage::named("CP1250");
    const QByteArray bytes =
        report::dataExportBytes(fixture::report(pages), report::DataExportKind::Text, options);
    // Cyrillic supplier on page 1: the whole file is UTF-8.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11); // 10 data rows and the empty rest after the last CR LF
    EXPECT_EQ(lines[0],
              "\"Kontrahent: Łukasz Żółć; \"\"Młyn\"\" & syn, <zboże>\";Gatunek: Pszenica ozima");
    EXPECT_EQ(lines[1], "01.09.2026    07:05;14.2 % ;21.5 °C;76.4 kg/hl ");
    EXPECT_EQ(lines[5], "Kontrahent: Агрохолдинг «Восток», склад №2;Gatunek: Ячмень яровой");
    EXPECT_EQ(lines[7], "Kontrahent: Gęślą jaźń  ZAŻÓŁĆ;Gatunek: Żyto");
    EXPECT_EQ(lines[10], "");
    EXPECT_FALSE(bytes.contains("Data pomiaru"));
    EXPECT_FALSE(bytes.contains("Strona"));
}
