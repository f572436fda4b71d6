// The chart's printout and picture through the report engine and the chart
// template: the JPEG shows the window's view, printing draws the chart as
// vectors, and template faults are reported without writing anything.
#include "ChartFixture.h"
#include "ChartPicture.h"
#include "ChartPlot.h"
#include "JpegOutput.h"
#include "ReportError.h"
#include "ReportPreview.h"
#include "ReportRunner.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// Mean difference of two pictures of one size, per colour channel (0..255).
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures are brought to RGB32 so that each scanline can be read as QRgb words, whatever
    // format the grab or the JPEG reader produced; only the first picture's size is used, so both
    // must be the same size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // Divides by three channels times the pixel count, so one pixel that differs by 30 in red
    // alone gives 30 / 3 = 10.
    return sum / (3.0 * x.width() * x.height());
}

QString pdfText(const QString& pdf) {
    // Runs pdftotext with "-" as its output, so the text arrives on standard output; if the tool
    // is missing or fails, the result is empty and every contains check on it fails.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList filesIn(const QString& folder) {
    // Hidden files are listed as well, so a leftover temporary file whose name starts with a dot
    // still shows up in the comparison.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The template's file name: SetUp copies it into the application's folder, and TemplateFaults
// rewrites or removes it there.
const char* const ChartTemplate = "VorzZQMchart.fr3";

} // namespace

class ChartPrint : public ChartFixture {
protected:
    void SetUp() override {
        // The template and the logo are copied into the application's folder before the base SetUp
        // starts the main window.
        for (const char* f : {ChartTemplate, "VorzZQMlogo.png"})
            QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + f, app.dir.filePath(f));
        ChartFixture::SetUp();
        QList<Result> results;
        // Sixty daily results at hours 8 to 16: moisture 12.0 to 17.0 in half steps and density
        // 70.0 to 77.2 in steps of 0.6. For day 3 that is hour 11, moisture 12 + 10 * 0.5 = 17.0
        // and density 70 + 2 * 0.6 = 71.2; every result is ticked.
        for (int day = 0; day < 60; ++day)
            results.append(
                {at(day, 8 + day % 9), 12.0 + (day * 7 % 11) * 0.5, 70.0 + (day * 5 % 13) * 0.6});
        addLine(1, "DOST01", "Wheat", results);
        // All picture and PDF files go into this temporary folder, so it must have been created.
        ASSERT_TRUE(out.isValid());
    }

    // Answers the picture dialog with `file` (or cancels it when empty) and
    // presses "Export to picture".
    void exportPicture(TWykresForm& c, const QString& file) {
        // The single shot runs once the click below has opened the dialog and its event loop is
        // running; `file` is captured by value.
        QTimer::singleShot(0, c.SavePictureDialog1, [&c, file] {
            if (file.isEmpty()) {
                // Rejecting the dialog stands for a cancelled choice, after which nothing may be
                // written.
                c.SavePictureDialog1->reject();
                return;
            }
            c.SavePictureDialog1->selectFile(file);
            static_cast<QDialog*>(c.SavePictureDialog1)->accept();
        });
        // The click does not return until the dialog is closed by the timer above.
        QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    }

    // Prints into a PDF file instead of asking for a printer.
    void printInto(const QString& pdf) {
        // Replaces the printer dialog; returning true lets printing go ahead into the PDF file.
        w->choosePrinter = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }

    void writeTemplate(const QByteArray& text) {
        // Truncate makes the new text replace the whole copied template.
        QFile f(app.dir.filePath(ChartTemplate));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QTemporaryDir out;
};

TEST_F(ChartPrint, JpegAfterZoomAndPanShowsWhatTheWindowShowed) {
    const QString jpg = out.filePath("chart.jpg");
    withChart([&](TWykresForm& c) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        EXPECT_TRUE(c.BitBtn1->isEnabled());
        EXPECT_TRUE(c.btnPrint->isEnabled());
        // The template's picture is 277 x 177 mm: 1047 x 669 report units.
        // The window's chart is made that size, so both are laid out alike.
        const QSize chartSize(1047, 669);
        // The window's height is the strip's height plus the chart's, so Chart1 is given exactly
        // chartSize, which the next assertion checks.
        c.resize(chartSize.width(), TWykresForm::StripHeight + chartSize.height());
        QApplication::processEvents();
        ASSERT_EQ(c.Chart1->size(), chartSize);
        const QImage firstView = c.Chart1->grab().toImage();

        // These six clicks change the view, so that `shown` differs from `firstView`; the checks
        // below need that difference.
        for (QPushButton* b : {c.BitBtn2, c.BitBtn2, c.BitBtn7, c.BitBtn7, c.BitBtn7, c.BitBtn6})
            QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        const QImage shown = c.Chart1->grab().toImage();

        exportPicture(c, jpg);
        ASSERT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
        QImageReader reader(jpg);
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage page = reader.read();
        // A landscape A4 page at 150 dpi: 297 / 25.4 * 150 = 1753.9, rounded to 1754, and 210 /
        // 25.4 * 150 = 1240.2, rounded to 1240.
        ASSERT_FALSE(page.isNull());
        // A landscape A4 page at the output's resolution.
        EXPECT_EQ(page.size(), QSize(1754, 1240));

        // The picture object as the engine placed it, cut out of the page
        // (inside its frame) and brought to the window's size.
        const report::PreparedItem* item = nullptr;
        // Searches the first prepared page's bands for the item named PictureChart; if several
        // items share that name, the last one found is kept.
        for (const auto& band : w->reports->frxReport1.prepared().pages.at(0).bands)
            for (const auto& i : band.items)
                if (i.name == "PictureChart")
                    item = &i;
        ASSERT_NE(item, nullptr);
        // Pixels per millimetre at the JPEG output's resolution, used to turn the item's
        // millimetre rectangle into pixels on the page.
        const double scale = report::JpegOutput::Dpi / 25.4;
        const QRect onPage(qRound(item->rectMm.left() * scale), qRound(item->rectMm.top() * scale),
                           qRound(item->rectMm.width() * scale),
                           qRound(item->rectMm.height() * scale));
        // The aspect ratio is ignored because the rounded rectangle on the page need not keep
        // chartSize's ratio exactly.
        const QImage picture =
            page.copy(onPage).scaled(chartSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Six pixels are dropped on each side, leaving 1035 x 657, so that the frame and the
        // blurred edges after scaling do not count.
        const QRect inside = QRect(QPoint(), chartSize).adjusted(6, 6, -6, -6);
        const double same = meanDifference(picture.copy(inside), shown.copy(inside));
        const double before = meanDifference(picture.copy(inside), firstView.copy(inside));
        // JPEG loss and scaling allow a mean difference below 6; the picture must also differ from
        // the unzoomed view by more than twice that, so an export of the first view fails.
        EXPECT_LT(same, 6.0);
        EXPECT_GT(before, 2.0 * same);
        // Written whole: no temporary file is left beside it.
        EXPECT_EQ(filesIn(out.path()), QStringList{"chart.jpg"});
    });
}

TEST_F(ChartPrint, CancelledPictureDialogWritesNothing) {
    withChart([&](TWykresForm& c) { exportPicture(c, QString()); });
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST_F(ChartPrint, PrintDrawsTheChartAsVectors) {
    const QString pdf = out.filePath("printed.pdf");
    printInto(pdf);
    withChart([&](TWykresForm& c) { QTest::mouseClick(c.btnPrint, Qt::LeftButton); });
    // An empty message list is the sign that printing went through without a reported fault.
    ASSERT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
    // Needs pdftotext on the path, because the text is read out of the PDF by it.
    const QString text = pdfText(pdf);
    // The chart's own texts come out as text, not as a bitmap.
    EXPECT_TRUE(text.contains("DOST01: , Wheat")) << text.toStdString();
    EXPECT_TRUE(text.contains("Moisture")) << text.toStdString();
    EXPECT_TRUE(text.contains("kg/hl")) << text.toStdString();
}

TEST_F(ChartPrint, TemplateFaults) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool fails;      // a message, nothing written
        bool chartShown; // the chart's texts in the printout
    };
    // The template without a picture object still prints its title and exports a picture; a
    // missing or malformed template fails.
    const Case cases[] = {
        {"no PictureChart",
         [this] {
             writeTemplate(
                 R"(<report><page width="297" height="210"/>)"
                 R"(<band kind="ReportTitle" name="T" height="20">)"
                 R"(<text name="Memo1" left="0" top="0" width="100" height="10">Only a title</text>)"
                 R"(</band></report>)");
         },
         false, false},
        {"missing", [this] { QFile::remove(app.dir.filePath(ChartTemplate)); }, true, false},
        {"malformed", [this] { writeTemplate("<report><band kind=\"Nonsense\""); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one template file and run in order: the removal comes after the
        // rewritten template, and the malformed text writes a new file after that removal.
        c.prepare();
        app.messages.clear();
        const QString pdf = out.filePath(QString("%1.pdf").arg(c.name));
        const QString jpg = out.filePath(QString("%1.jpg").arg(c.name));
        printInto(pdf);
        withChart([&](TWykresForm& chart) {
            QTest::mouseClick(chart.btnPrint, Qt::LeftButton);
            exportPicture(chart, jpg);
        });
        if (c.fails) {
            // Two messages: one from printing and one from the picture export, each naming the
            // template.
            ASSERT_EQ(app.messages.size(), 2);
            for (const QString& m : app.messages)
                EXPECT_TRUE(m.contains(ChartTemplate)) << m.toStdString();
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_FALSE(QFile::exists(jpg));
        } else {
            EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
            const QString text = pdfText(pdf);
            EXPECT_TRUE(text.contains("Only a title")) << text.toStdString();
            // chartShown is false in every case, so the supplier's code must be absent from the
            // text.
            EXPECT_EQ(text.contains("DOST01"), c.chartShown);
            EXPECT_FALSE(QImage(jpg).isNull());
        }
    }
}

TEST_F(ChartPrint, PreviewOffersTheJpegOutput) {
    w->reports->frxReport1.LoadFromFile(app.dir.filePath(ChartTemplate));
    const report::PreparedReport& pages = w->reports->frxReport1.PrepareReport();
    // The last argument is a callback that does nothing with the string it receives.
    report::ReportPreview preview(pages, w->reports->outputs, [](const QString&) {});
    QStringList ids;
    for (QAction* a : preview.exportMenu()->actions())
        ids << a->data().toString();
    EXPECT_TRUE(ids.contains("jpeg")) << ids.join(",").toStdString();
    const QString jpg = out.filePath("report.jpg");
    // Supplies the file name in place of asking the user, so the export runs without a dialog.
    preview.chooseFile = [&](const report::ReportOutput&) { return jpg; };
    ASSERT_TRUE(preview.exportThrough("jpeg"));
    const QImage picture(jpg);
    ASSERT_FALSE(picture.isNull());
    // The landscape A4 page at 150 dots per inch.
    EXPECT_EQ(picture.size(), QSize(1754, 1240));
}

TEST(JpegOutput, PagesOneBelowTheOtherWithinTheFormatsLimits) {
    // Each page holds one black frame 10 mm inside each of its edges.
    auto pageOf = [](QSizeF sizeMm) {
        report::PreparedPage page;
        page.sizeMm = sizeMm;
        report::PreparedBand band;
        report::PreparedItem box;
        box.kind = report::PreparedItem::Kind::Frame;
        box.rectMm = QRectF(QPointF(10, 10), sizeMm - QSizeF(20, 20));
        box.frame = {true, true, true, true, 1.0, Qt::black};
        band.items.push_back(box);
        page.bands.push_back(band);
        return page;
    };
    report::PreparedReport two;
    two.pages = {pageOf({210, 297}), pageOf({297, 210})};
    const QImage picture = report::reportPicture(two);
    // A portrait page is 1240 x 1754 and a landscape page is 1754 x 1240, so the widest page sets
    // the width to 1754 and the height is 1754 + 1240.
    EXPECT_EQ(picture.size(), QSize(1754, 1754 + 1240));
    // The second page begins where the first ends: its frame's top-left
    // corner is drawn 10 mm into it.
    const int frameCorner = qRound(10 / 25.4 * 150);
    EXPECT_EQ(qGray(picture.pixel(frameCorner + 1, 1754 + frameCorner)), 0);
    EXPECT_EQ(qGray(picture.pixel(frameCorner + 1, 1754 + frameCorner - 4)), 255);

    report::PreparedReport many;
    // Forty portrait pages would be 40 * 1754 = 70160 rows; the picture must stay within MaxHeight
    // yet come within 40 rows of it.
    for (int i = 0; i < 40; ++i)
        many.pages.push_back(pageOf({210, 297}));
    const QImage tall = report::reportPicture(many);
    EXPECT_LE(tall.height(), report::JpegOutput::MaxHeight);
    EXPECT_GT(tall.height(), report::JpegOutput::MaxHeight - 40);

    // No page: an error, and no file.
    QTemporaryDir out;
    const QString path = out.filePath("empty.jpg");
    // A report with no pages throws ReportError, and no file may be left at the path.
    EXPECT_THROW(report::JpegOutput().write(report::PreparedReport(), path), report::ReportError);
    EXPECT_FALSE(QFile::exists(path));
}
