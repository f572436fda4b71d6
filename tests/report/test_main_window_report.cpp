// The main window's "Report" and "Export to PDF" on its own database, with
// the delivered templates beside the program: the file dialog first, then
// the data and the template; errors through the central error box.
#include "AppFixture.h"
#include "BrowseController.h"
#include "PreparedReport.h"
#include "ReportPreview.h"
#include "ReportRunner.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture that runs the main window on the copy of the program folder kept by `app`, with helpers
// to add ticked data, choose a language as a user would, answer the modal dialogs a button opens,
// and read back the cells of the last prepared report.
class MainWindowReport : public ::testing::Test {
protected:
    // The logo and the templates are copied from the build's binary folder before the window
    // starts, because the report looks for them beside the program.
    void SetUp() override {
        QStringList files{QStringLiteral("VorzZQMlogo.png")};
        // Positions 0 to 6 each have a template file of their own; the data tests below show that
        // other values load the English one.
        for (int lang = 0; lang < 7; ++lang)
            files << report::ReportRunner::templateFileName(lang);
        for (const QString& f : files)
            QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + f, app.dir.filePath(f));
        // `startupComplete()` is checked with the collected messages as the failure text, so a
        // failed start shows the error box's words.
        w = app.startWindow();
        ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    }
    // `w` is null when `SetUp` stopped before the window was made, so the language reset is
    // skipped then.
    void TearDown() override {
        if (w)
            pick(0); // the language is kept in the database of this copy only
        w.reset();
    }

    // `setCurrentIndex` alone does not emit `activated`, which Qt sends only for a user's choice,
    // so the signal is emitted by hand to run the window's own handler.
    void pick(int position) {
        w->LangFlagsCombo1->setCurrentIndex(position);
        emit w->LangFlagsCombo1->activated(position);
    }

    // A supplier line with ticked results (moisture 10 + i, times out of order).
    void addTickedLine(int number, const QString& name, const QList<int>& days) {
        Procedures p = w->database.procedures();
        // The object line's id, used below to tick its results.
        const int idObj = p.updateObiektTemp(20, number, name);
        const int idg = p.updateGatunek(idObj, 1, QStringLiteral("Wheat"));
        QList<MeasurementRow> rows;
        for (int i = 0; i < days.size(); ++i) {
            MeasurementRow r;
            r.idGatunku = 1;
            r.nazwaGat = QStringLiteral("Wheat");
            // Each result falls on the given April day at noon, so the order of `days` is the
            // storage order and not the time order.
            r.dataCzas = QDateTime(QDate(2024, 4, days[i]), QTime(12, 0));
            // Moisture is 10 plus the day, e.g. day 9 gives 19, which the sorting test looks for
            // in the grid.
            r.dane1 = 10.0f + float(days[i]);
            r.dane3 = i;
            r.dane5 = 75.0f;
            rows << r;
        }
        p.storeMeasurements(idObj, rows);
        p.tickObjectLine(idg, 1);
        QSqlQuery q(w->database.database());
        // Sets REZI1 on every result of this line, which the report counts as ticked.
        q.exec(QStringLiteral("update WYNIKI set REZI1 = 1 where IDOB = %1").arg(idg));
        q.finish();
        // Reloads the window's objects so its views see the rows written straight to the database.
        w->ReopenObiekty(QString());
    }

    // Runs `answer` on the next modal dialog once it is shown.
    void answerNextDialog(std::function<void(QDialog*)> answer) {
        // Parented to the window, so the timer dies with it even if no dialog ever shows.
        auto* timer = new QTimer(w.get());
        // `click()` blocks inside the modal dialog's own event loop; this timer fires inside that
        // loop and so can reach the dialog.
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Between the click and the dialog appearing there may be no modal widget, or one not
            // yet shown; polling goes on until there is.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopping first makes `answer` run once; `deleteLater` is needed because the timer is
            // still inside its own slot.
            timer->stop();
            timer->deleteLater();
            // Tests compare this count with the dialogs they expect, so an extra question, such as
            // about overwriting, would show up here.
            ++dialogsSeen;
            answer(dialog);
        });
        timer->start();
    }
    void answerSavePdf(const QString& path) {
        answerNextDialog([path](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(fd, nullptr);
            EXPECT_EQ(fd->objectName(), QStringLiteral("dlgSavePDF"));
            EXPECT_EQ(fd->nameFilters(), QStringList{"Acrobat Reader (*.pdf)"});
            // As a user types it into the name field (selectFile leaves a
            // focused field alone).
            fd->selectFile(path);
            // The name field exists only in Qt's widget-based file dialog; when it is absent
            // `selectFile` alone is relied on.
            if (auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // Accepting closes the dialog, which lets the blocked `click()` go on to write the
            // file.
            QMetaObject::invokeMethod(fd, "accept");
        });
    }

    // The first five bytes of a file, or an empty array when it can't be opened, compared with the
    // PDF header "%PDF-".
    static QByteArray head(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }

    // Collects the text of every item with that name, page by page and band by band, so repeated
    // cells come back in the order they were laid out.
    QStringList cellTexts(const QString& name) const {
        QStringList out;
        for (const auto& page : w->reports->frxReport1.prepared().pages)
            for (const auto& band : page.bands)
                for (const auto& item : band.items)
                    if (item.name == name)
                        out << item.text;
        return out;
    }

    AppFixture app;
    std::unique_ptr<TMainUniZQMForm> w;
    int dialogsSeen = 0;
};

} // namespace

TEST_F(MainWindowReport, ExportToPdfWritesTheLanguagesReportOverAnOldFile) {
    EXPECT_TRUE(w->btnRaport->isEnabled());
    EXPECT_TRUE(w->btnExportPDF->isEnabled());
    // Days 3, 1, 2 are stored out of time order.
    addTickedLine(1, QStringLiteral("ALFA"), {3, 1, 2});
    pick(5); // Russian
    const QString target = app.dir.filePath(QStringLiteral("wyniki.pdf"));
    {
        // An existing file at the target, so the test shows it is replaced without a question.
        QFile old(target);
        old.open(QIODevice::WriteOnly);
        old.write("an older file");
    }
    answerSavePdf(target);
    w->btnExportPDF->click();
    EXPECT_EQ(dialogsSeen, 1); // the file dialog, and no question about overwriting
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
    EXPECT_EQ(head(target), QByteArray("%PDF-"));
    // Memo1 holds the title of the template of the chosen language.
    EXPECT_EQ(cellTexts(QStringLiteral("Memo1")), QStringList{"Результаты измерений"});
    // The text of the PDF is checked only where `pdftotext` is installed; otherwise this part is
    // skipped.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
        p.waitForFinished(60000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Результаты измерений"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Поставщик: ALFA")));
    }
    // A name typed without an extension gets ".pdf".
    answerSavePdf(app.dir.filePath(QStringLiteral("bez_rozszerzenia")));
    w->btnExportPDF->click();
    EXPECT_EQ(head(app.dir.filePath(QStringLiteral("bez_rozszerzenia.pdf"))), QByteArray("%PDF-"));
}

TEST_F(MainWindowReport, AMissingTemplateIsReportedAfterTheFileDialogAndNothingIsWritten) {
    addTickedLine(1, QStringLiteral("ALFA"), {1});
    // No language was picked, so the window runs the English template, and removing it makes the
    // run fail.
    const QString templ = app.dir.filePath(QStringLiteral("VorzZQMrep_enT.fr3"));
    ASSERT_TRUE(QFile::remove(templ));
    const QString target = app.dir.filePath(QStringLiteral("out.pdf"));
    answerSavePdf(target);
    w->btnExportPDF->click();
    // Only the file dialog was seen: the path is asked for before the template is loaded.
    EXPECT_EQ(dialogsSeen, 1);
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages[0].contains(QDir::toNativeSeparators(templ)))
        << app.messages[0].toStdString();
    // The failed run leaves no file at the target.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(w->reports->frxReport1.hasDesign());

    // "Report" fails the same way and shows no preview.
    bool previewShown = false;
    // If a preview did appear it is rejected so that `click()` returns.
    answerNextDialog([&](QDialog* d) {
        previewShown = true;
        d->reject();
    });
    w->btnRaport->click();
    EXPECT_FALSE(previewShown);
    // A second message, one for each failed button.
    EXPECT_EQ(app.messages.size(), 2);
}

TEST_F(MainWindowReport, CancellingTheFileDialogDoesNothing) {
    const QString target = app.dir.filePath(QStringLiteral("never.pdf"));
    answerNextDialog([](QDialog* d) { d->reject(); });
    w->btnExportPDF->click();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_TRUE(app.messages.isEmpty());
    EXPECT_FALSE(w->reports->frxReport1.hasDesign()); // not even prepared
}

// Grid order and report order are compared on a line whose storage order differs from both.
TEST_F(MainWindowReport, ReportPreviewsTheResultsInTimeOrderWhateverTheGridsSort) {
    // Days 5, 1, 9, 3 give moistures 15, 11, 19 and 13.
    addTickedLine(1, QStringLiteral("ALFA"), {5, 1, 9, 3});
    // Sorting by DANE1 descending puts 19, from day 9, in the grid's first row.
    ASSERT_TRUE(w->browse->ReopenWyniki(QStringLiteral("DANE1 desc ")));
    // The grid shows the wettest result first.
    QStringList firstRow;
    for (int c = 0; c < w->jvdbGrHresults->model()->columnCount(); ++c)
        firstRow << w->jvdbGrHresults->model()->index(0, c).data().toString();
    ASSERT_TRUE(firstRow.join(QLatin1Char('|')).contains(QStringLiteral("19")))
        << firstRow.join(QLatin1Char('|')).toStdString();
    // Stays -1 if the preview holds no `QPrintPreviewWidget`.
    int pages = -1;
    QStringList exports;
    answerNextDialog([&](QDialog* d) {
        auto* preview = qobject_cast<report::ReportPreview*>(d);
        ASSERT_NE(preview, nullptr);
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        for (QAction* a : preview->exportMenu()->actions())
            exports << a->data().toString();
        d->reject();
    });
    w->btnRaport->click();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(exports.contains(QStringLiteral("pdf")));
    // Dates come out as 1, 3, 5, 9 April, in time order, whatever the storage order and the grid's
    // sort.
    EXPECT_EQ(cellTexts(QStringLiteral("Memo8")),
              (QStringList{"01.04.2024    12:00", "03.04.2024    12:00", "05.04.2024    12:00",
                           "09.04.2024    12:00"}));
    // Moistures follow the dates: day 1 gives 11.0, day 9 gives 19.0, each followed by " % ".
    EXPECT_EQ(cellTexts(QStringLiteral("Memo7")),
              (QStringList{"11.0 % ", "13.0 % ", "15.0 % ", "19.0 % "}));
}
