// PDF of Polish and Russian reports with several objects, read back with
// pdftotext (poppler), a program no one here wrote: the cells come back as
// the report shows them.
#include "ReportDbFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Fixture for reading exported PDFs back as text. It adds a temporary output directory to
// ReportDbFixture. Each test calls fill(), then PrepareRaport, then exportTo, then pdfText, and
// then checks the text with contains and hasRow.
class ReportPdf : public ReportDbFixture {
protected:
    // Skips every test in the fixture when pdftotext is not on the PATH, because each check works
    // on the text that pdftotext extracts.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // Runs pdftotext with -layout so that cells in one table row keep their places on one output
    // line. "-" sends the text to standard output instead of a file. The call waits up to 60
    // seconds and decodes the output as UTF-8, so Polish and Cyrillic letters compare equal to the
    // QStringLiteral values.
    static QString pdfText(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The cells of a row on one line, in order, with blanks between them.
    static bool hasRow(const QString& text, const QStringList& cells) {
        // Each cell is trimmed and escaped, so characters such as ".", "%" and "<" match
        // literally. The cells are joined with \s+ so any run of spaces between columns matches.
        // The pattern is bracketed by (^|\s) and (\s|$), so a cell can't match the tail or head of
        // a longer word; MultilineOption makes ^ and $ work at every line. For example, {"<.5 %",
        // "-3.2 °C"} matches "  <.5 %     -3.2 °C" but not "1<.5 %".
        QStringList parts;
        for (const QString& c : cells)
            parts << QRegularExpression::escape(c.trimmed());
        const QRegularExpression row(QStringLiteral("(^|\\s)") +
                                         parts.join(QStringLiteral("\\s+")) +
                                         QStringLiteral("(\\s|$)"),
                                     QRegularExpression::MultilineOption);
        return row.match(text).hasMatch();
    }

    // Stores two objects: the first with three measurements, the second with two. Each object
    // mixes Latin-extended and Cyrillic text, so both reports must render both scripts. Going by
    // the tests' expected rows, the values in each row are time, moisture, temperature and
    // density. The last number changes how the row comes back; for example, at(2, 7) with 64 is
    // expected with "---" in the moisture and density cells.
    void fill(const QString& species1, const QString& species2) {
        addLine(1, QStringLiteral("ALFA"), QStringLiteral("Młyn Żółty Łódź"), species1,
                {{at(5, 10), 14.5f, 21.5f, 76.3f, 2},
                 {at(1, 8), 0.5f, -3.2f, 71.0f, 8},
                 {at(3, 9), 16.2f, 18.0f, 74.9f, 65}});
        addLine(2, QStringLiteral("ЗЕРНО-ЮГ"), QStringLiteral("Элеватор «Курский»"), species2,
                {{at(2, 7), 12.9f, 15.0f, 78.4f, 64}, {at(4, 11), 13.1f, 15.5f, 78.0f, 16}});
    }

    // Receives the exported PDF and is removed, together with the PDF, when the fixture is
    // destroyed.
    QTemporaryDir out;
};

} // namespace

TEST_F(ReportPdf, PolishReportReadsBackCellByCell) {
    fill(QStringLiteral("Pszenica ozima"), QStringLiteral("Jęczmień browarny"));
    const QString pdf = out.filePath(QStringLiteral("raport.pdf"));
    // The report must be prepared before exportTo, which writes the prepared pages.
    runner->PrepareRaport(tdb.programPath(), 1);
    runner->exportTo(QStringLiteral("pdf"), pdf);
    const QString text = pdfText(pdf);
    // Stops here if pdftotext produced nothing, so the checks below don't all fail with no
    // explanation.
    ASSERT_FALSE(text.isEmpty());
    // Streams the whole extracted text on failure, which shows how pdftotext laid out the page.
    EXPECT_TRUE(text.contains(QStringLiteral("Wyniki pomiarów"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kontrahent: ALFA, Młyn Żółty Łódź")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gatunek: Pszenica ozima")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kontrahent: ЗЕРНО-ЮГ, Элеватор «Курский»")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gatunek: Jęczmień browarny")));
    EXPECT_TRUE(hasRow(text, {"Data pomiaru", "Wilgotność", "Temperatura", "Gęstość"}));
    // Rows are checked one by one, so their order on the page is not tested, only that each row's
    // cells sit in column order.
    EXPECT_TRUE(hasRow(text, {"01.03.2024 08:00", "<.5 %", "-3.2 °C", "71.0 kg/hl"}))
        << text.toStdString();
    EXPECT_TRUE(hasRow(text, {"03.03.2024 09:00", "16.2 % .", "18.0 °C", "74.9 kg/hl ."}));
    EXPECT_TRUE(hasRow(text, {"05.03.2024 10:00", "14.5 % avg", "21.5 °C", "76.3 kg/hl avg"}));
    EXPECT_TRUE(hasRow(text, {"02.03.2024 07:00", "---", "15.0 °C", "---"}));
    EXPECT_TRUE(hasRow(text, {"04.03.2024 11:00", ">13.1 %", "15.5 °C", "78.0 kg/hl"}));
    // Both tests expect the same fixed print date and time.
    EXPECT_TRUE(text.contains(QStringLiteral("Data wydruku: 07.06.2024, 09:30")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 1 z 1")));
}

TEST_F(ReportPdf, RussianReportReadsBackCellByCell) {
    fill(QStringLiteral("Пшеница озимая"), QStringLiteral("Ячмень пивоваренный"));
    // A file name in Cyrillic also exercises export to a non-ASCII path.
    const QString pdf = out.filePath(QStringLiteral("отчёт.pdf"));
    runner->PrepareRaport(tdb.programPath(), 5);
    runner->exportTo(QStringLiteral("pdf"), pdf);
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Результаты измерений"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Поставщик: ALFA, Młyn Żółty Łódź")));
    EXPECT_TRUE(text.contains(QStringLiteral("Культура: Пшеница озимая")));
    EXPECT_TRUE(text.contains(QStringLiteral("Поставщик: ЗЕРНО-ЮГ, Элеватор «Курский»")));
    EXPECT_TRUE(text.contains(QStringLiteral("Культура: Ячмень пивоваренный")));
    EXPECT_TRUE(hasRow(text, {"Дата измерения", "Влажность", "Температура", "Натура"}));
    EXPECT_TRUE(hasRow(text, {"01.03.2024 08:00", "<.5 %", "-3.2 °C", "71.0 кг/гл"}))
        << text.toStdString();
    EXPECT_TRUE(hasRow(text, {"05.03.2024 10:00", "14.5 % avg", "21.5 °C", "76.3 кг/гл avg"}));
    EXPECT_TRUE(hasRow(text, {"02.03.2024 07:00", "---", "15.0 °C", "---"}));
    EXPECT_TRUE(text.contains(QStringLiteral("Дата печати: 07.06.2024, 09:30")));
    EXPECT_TRUE(text.contains(QStringLiteral("Страница 1 из 1")));
}
