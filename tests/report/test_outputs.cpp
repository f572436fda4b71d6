// Drawing prepared pages, writing files safely, and the preview window.
#include "PagePainter.h"
#include "PdfOutput.h"
#include "ReportError.h"
#include "ReportOutput.h"
#include "ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace report;

namespace {

// One master-data band at (10, 10) mm, 190 by 40 mm: a gradient over its top 20 mm, a framed text
// cell 60 by 8 mm at 40 mm down, and a 4 by 2 red picture in a 20 by 10 box, so image and box
// share the ratio 2:1. No page size is set, so the page keeps `PreparedPage`'s default.
PreparedPage samplePage() {
    PreparedPage page;
    PreparedBand band;
    band.kind = BandKind::MasterData;
    band.rectMm = QRectF(10, 10, 190, 40);
    PreparedItem gradient;
    gradient.kind = PreparedItem::Kind::Gradient;
    gradient.rectMm = QRectF(10, 10, 190, 20);
    gradient.startColor = QColor(235, 235, 235);
    gradient.endColor = QColor(215, 215, 215);
    band.items.push_back(gradient);
    PreparedItem cell;
    cell.kind = PreparedItem::Kind::Text;
    cell.rectMm = QRectF(10, 40, 60, 8);
    cell.text = QStringLiteral("Wilgotność");
    cell.font = QFont(QStringLiteral("Tahoma"), 12);
    cell.alignment = Qt::AlignCenter;
    cell.frame.left = cell.frame.top = cell.frame.right = cell.frame.bottom = true;
    band.items.push_back(cell);
    PreparedItem picture;
    picture.kind = PreparedItem::Kind::Picture;
    picture.rectMm = QRectF(100, 40, 20, 10);
    picture.image = QImage(4, 2, QImage::Format_RGB32);
    picture.image.fill(Qt::red);
    band.items.push_back(picture);
    page.bands.push_back(band);
    return page;
}

// Millimetres to pixels, cut to whole pixels: 50 mm at 150 dpi is 295.3, giving 295.
QPoint at(double xMm, double yMm, double dpi) {
    return QPoint(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi));
}

PreparedReport pagesOf(int n) {
    PreparedReport r;
    for (int i = 0; i < n; ++i)
        r.pages.push_back(samplePage());
    return r;
}

// Empty when the file can't be opened, so a missing file fails the comparisons instead of
// throwing.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PagePainter, GradientFrameTextAndPictureAreDrawnWhereThePageSays) {
    const double dpi = 150;
    const QImage image = renderPage(samplePage(), dpi);
    // 210 by 297 mm at 150 dpi is 1240.2 by 1753.9 pixels.
    EXPECT_EQ(image.size(), QSize(1240, 1754)); // A4 at 150 dpi
    // 10.3 and 29.7 mm lie just inside the gradient's ends at 10 and 30 mm, so they should be
    // close to its start and end colours.
    const QColor top = image.pixelColor(at(50, 10.3, dpi));
    const QColor bottom = image.pixelColor(at(50, 29.7, dpi));
    EXPECT_NEAR(top.red(), 235, 2);
    EXPECT_NEAR(bottom.red(), 215, 2);
    // 32 mm is below the gradient's end at 30 mm and above the cell at 40 mm.
    EXPECT_EQ(image.pixelColor(at(50, 32, dpi)), QColor(Qt::white)); // below the gradient
    // The frame's left side, and ink of the text inside the cell.
    EXPECT_LT(image.pixelColor(at(10, 44, dpi)).red(), 100);
    // The ink is counted from 12 to 68 mm and 41 to 47 mm, inside the frame at 10 to 70 and 40 to
    // 48 mm, so frame lines are not counted.
    int ink = 0;
    for (int x = at(12, 0, dpi).x(); x < at(68, 0, dpi).x(); ++x)
        for (int y = at(0, 41, dpi).y(); y < at(0, 47, dpi).y(); ++y)
            ink += image.pixelColor(x, y).red() < 128;
    EXPECT_GT(ink, 100);
    // The picture keeps its proportions (2:1, as the box), filling it.
    EXPECT_EQ(image.pixelColor(at(110, 45, dpi)), QColor(Qt::red));
    // A red pixel near the box's corner, 101 by 41 mm, shows the picture fills the whole box
    // instead of being shrunk inside it.
    EXPECT_EQ(image.pixelColor(at(101, 41, dpi)), QColor(Qt::red));
}

TEST(SaveAtomically, AFailedWriteKeepsTheOldFileAndLeavesNoOther) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.pdf"));
    // Each case begins from the same old file, so each one can be checked for leaving it
    // untouched.
    auto reset = [&] {
        QFile f(target);
        f.open(QIODevice::WriteOnly);
        f.write("old contents");
    };
    // 256 KiB, well past the 64 KiB size limit set for the disk-full cases.
    const QByteArray big(256 * 1024, 'x');
    struct Case {
        const char* name;
        QString path;
        std::function<void(QIODevice&)> write;
        const char* reason;
    };
    // An empty reason, as in the second case, is contained in any message, so only the path is
    // checked there.
    const Case cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("no/such/report.pdf")),
         [](QIODevice& d) { d.write("x"); }, "No such file or directory"},
        {"a folder in the way", dir.path(), [](QIODevice& d) { d.write("x"); }, ""},
        {"writer fails", target,
         [](QIODevice& d) {
             d.write("half");
             throw ReportError(QStringLiteral("the writer gave up"));
         },
         "the writer gave up"},
        {"disk full", target, [&](QIODevice& d) { d.write(big); }, "large"},
        // A picture writer stops at the refused write with a message of
        // its own that names no reason; the disk's reason is told.
        {"disk full under a writer", target,
         [&](QIODevice& d) {
             // Past the limit the write returns less than was asked; the writer then throws its
             // own message, which names no reason.
             if (d.write(big) != big.size())
                 throw ReportError(QStringLiteral("Unknown error"));
         },
         "large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // A full disk: the file size limit refuses writes past 64 KiB.
        const bool limit = QLatin1String(c.name).startsWith(QLatin1String("disk full"));
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead
        // of ending the process.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (limit) {
            rlimit small = saved;
            small.rlim_cur = 64 * 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        QString message;
        try {
            saveAtomically(c.path, c.write);
        } catch (const ReportError& e) {
            message = e.message();
        }
        // The limit and the signal handler are put back before the checks, so later cases and
        // tests run without them.
        if (limit)
            setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        ASSERT_FALSE(message.isEmpty()) << "no error";
        // In the "writer fails" case the message is the writer's own and need not name the path.
        if (c.path != target || limit)
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(c.path)))
                << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason), Qt::CaseInsensitive))
            << message.toStdString();
        EXPECT_EQ(read(target), QByteArray("old contents"));
        // No temporary file is left beside the target after a failure.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
    }
    // And a good write replaces the file.
    saveAtomically(target, [](QIODevice& d) { d.write("new"); });
    EXPECT_EQ(read(target), QByteArray("new"));
}

TEST(PdfOutput, WritesOnePdfPagePerPreparedPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    PdfOutput().write(pagesOf(3), path);
    const QByteArray pdf = read(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // A page object's "/Type /Page" may be followed by a newline, a carriage return or a space;
    // "/Type /Pages" is not counted, because 's' follows there.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              3)
        << "page objects";
}

TEST(PrintReport, EveryPageGoesToThePrinter) {
    QTemporaryDir dir;
    // The printer writes a PDF file, so the printed pages can be counted as in the test above.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    PreparedReport report = pagesOf(2);
    report.pages[1].sizeMm = QSizeF(297, 210); // a landscape page
    ASSERT_TRUE(printReport(report, printer));
    const QByteArray pdf = read(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              2);
    // 297 by 210 mm is 842 by 595 points at 72 points per inch, the MediaBox of a landscape A4
    // page.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842.000000 595")) << "the landscape page";
}

TEST(ReportPreview, ShowsEveryPageAndExportsThroughTheRegisteredOutputs) {
    QTemporaryDir dir;
    OutputRegistry outputs;
    outputs.add(std::make_unique<PdfOutput>());
    const PreparedReport report = pagesOf(3);
    QStringList errors;
    // Export errors go to this callback instead of a message box, so the test can read them.
    ReportPreview preview(report, outputs, [&](const QString& m) { errors << m; });
    preview.show();
    // The page count and zoom are read only once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* widget = preview.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pageCount(), 3);
    // It opens at 100 %, not fitted to the window.
    EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(widget->zoomFactor(), 1.0);
    // One registered output gives one export action, whose data is the output's key.
    ASSERT_EQ(preview.exportMenu()->actions().size(), 1);
    EXPECT_EQ(preview.exportMenu()->actions()[0]->data().toString(), QStringLiteral("pdf"));

    QString chosen = dir.filePath(QStringLiteral("preview.pdf"));
    // Replaces the file dialog; `chosen` is captured by reference, so changing it below changes
    // the next export's path.
    preview.chooseFile = [&](const ReportOutput&) { return chosen; };
    EXPECT_TRUE(preview.exportThrough(QStringLiteral("pdf")));
    EXPECT_TRUE(read(chosen).startsWith("%PDF-"));
    EXPECT_TRUE(errors.isEmpty());

    chosen = dir.filePath(QStringLiteral("missing/preview.pdf"));
    // A missing folder makes the export return false and report once through the callback, naming
    // the path.
    EXPECT_FALSE(preview.exportThrough(QStringLiteral("pdf")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(chosen)));
    preview.close();
}
