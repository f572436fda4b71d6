// The main window's "Export data" on its own database with the delivered
// templates: the file dialog first, then "No objects to report", then the
// missing spreadsheet program, then the file of the chosen type.
#include "AppFixture.h"
#include "OfficeTools.h"
#include "ReportPreview.h"
#include "ReportRunner.h"
#include "TInfoForm.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kExcel = QStringLiteral("Microsoft Excel (*.xls)");
const QString kCalc = QStringLiteral("Open Office Calc (*.ods)");
const QString kText = QStringLiteral("Text file (*.txt)");

class MainWindowExport : public ::testing::Test {
protected:
    // `programs`: the spreadsheet programs registered on this computer.
    void start(const QStringList& programs) {
        QStringList files{QStringLiteral("VorzZQMlogo.png")};
        for (int lang = 0; lang < 7; ++lang)
            files << report::ReportRunner::templateFileName(lang);
        for (const QString& f : files)
            QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + f, app.dir.filePath(f));
        app.probe.present = programs;
        w = app.startWindow();
        ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    }

    // A supplier line with `count` ticked results; its object line ticked
    // when `tickLine`.
    void addLine(int number, const QString& name, int count, bool tickLine = true) {
        Procedures p = w->database.procedures();
        const int idObj = p.updateObiektTemp(20, number, name);
        const int idg = p.updateGatunek(idObj, 1, QStringLiteral("Pszenica"));
        QList<MeasurementRow> rows;
        for (int i = 0; i < count; ++i) {
            MeasurementRow r;
            r.idGatunku = 1;
            r.nazwaGat = QStringLiteral("Pszenica");
            r.dataCzas = QDateTime(QDate(2026, 9, 1 + i), QTime(7, 5));
            r.dane1 = 14.2f + float(i);
            r.dane2 = 21.5f;
            r.dane3 = i;
            r.dane5 = 76.4f;
            rows << r;
        }
        p.storeMeasurements(idObj, rows);
        p.tickObjectLine(idg, tickLine ? 1 : 0);
        QSqlQuery q(w->database.database());
        q.exec(QStringLiteral("update WYNIKI set REZI1 = 1 where IDOB = %1").arg(idg));
        q.finish();
        w->ReopenObiekty(QString());
    }

    // Runs `answer` on the next modal dialog once it is shown.
    void answerNextDialog(std::function<void(QDialog*)> answer) {
        auto* timer = new QTimer(w.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            dialogs << dialog->metaObject()->className();
            answer(dialog);
        });
        timer->start();
    }

    // The export dialog: chooses the type and the name, then the information
    // window, if one comes, is read and closed.
    void exportAs(const QString& type, const QString& path) {
        answerNextDialog([this, type, path](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(fd, nullptr);
            EXPECT_EQ(fd->objectName(), QStringLiteral("dlgSaveExport"));
            EXPECT_EQ(fd->nameFilters(), (QStringList{kExcel, kCalc, kText}));
            fd->selectNameFilter(type);
            emit fd->filterSelected(type);
            fd->selectFile(path);
            answerNextDialog([this](QDialog* info) {
                if (auto* form = qobject_cast<TInfoForm*>(info)) {
                    shown << form->Label2->text();
                    form->BitBtn1->click();
                }
            });
            QMetaObject::invokeMethod(fd, "accept");
        });
        w->btnExportXLS->click();
    }

    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeOld(const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("an older file");
    }

    AppFixture app;
    std::unique_ptr<TMainUniZQMForm> w;
    QStringList dialogs; // class names of the modal windows shown, in order
    QStringList shown;   // texts of the information window
};

} // namespace

TEST_F(MainWindowExport, TextTypeWritesTextWhateverTheNameAndOverwritesWithoutAQuestion) {
    start({});
    EXPECT_TRUE(w->btnExportXLS->isEnabled());
    addLine(1, QStringLiteral("ALFA; \"Młyn\""), 2);
    const QString target = app.dir.filePath(QStringLiteral("wyniki.xls"));
    writeOld(target);
    exportAs(kText, target);
    // The file dialog only: no question about the existing file, no message.
    EXPECT_EQ(dialogs, QStringList{"QFileDialog"});
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
    const QByteArray bytes = contents(target);
    // A Polish name in a UTF-8 locale: UTF-8 with a byte-order mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << bytes.left(40).toStdString();
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << bytes.toStdString();                // master, two results, end
    EXPECT_TRUE(lines[0].startsWith(u'"')) << lines[0].toStdString(); // holds ";" and quotes
    EXPECT_TRUE(lines[0].contains(QStringLiteral("ALFA; \"\"Młyn\"\"")));
    EXPECT_EQ(lines[1], QStringLiteral("01.09.2026    07:05;14.2 % ;21.5 °C;76.4 kg/hl "));
    EXPECT_EQ(lines[3], QString());
}

TEST_F(MainWindowExport, NothingTickedSaysNoObjectsFirstAndWritesNothing) {
    start({}); // no Excel either: the object check comes first
    addLine(1, QStringLiteral("ALFA"), 2, false);
    const QString target = app.dir.filePath(QStringLiteral("wyniki.xls"));
    exportAs(kExcel, target);
    EXPECT_EQ(dialogs, (QStringList{"QFileDialog", "TInfoForm"}));
    EXPECT_EQ(shown, QStringList{"No objects to report"});
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(MainWindowExport, SpreadsheetTypesRefusedWithoutTheirProgram) {
    start({kCalcKey}); // Calc registered, Excel not
    addLine(1, QStringLiteral("ALFA"), 1);
    const QString xls = app.dir.filePath(QStringLiteral("wyniki.xls"));
    exportAs(kExcel, xls);
    EXPECT_EQ(shown, QStringList{"Microsoft Office Excel not installed"});
    EXPECT_FALSE(QFile::exists(xls));

    // Calc's type goes through; a name without extension takes ".ods".
    exportAs(kCalc, app.dir.filePath(QStringLiteral("wyniki")));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(contents(app.dir.filePath(QStringLiteral("wyniki.ods"))).startsWith("PK\x03\x04"));
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();

    w->IsOpenOffExport = false;
    const QString ods = app.dir.filePath(QStringLiteral("again.ods"));
    exportAs(kCalc, ods);
    EXPECT_EQ(shown.last(), QStringLiteral("Open Office Calc  not installed"));
    EXPECT_FALSE(QFile::exists(ods));
}

TEST_F(MainWindowExport, ExcelTypeWritesAWorkbookOfTheDataBands) {
    start({kExcelKey});
    addLine(1, QStringLiteral("Łukasz Żółć"), 2);
    const QString target = app.dir.filePath(QStringLiteral("wyniki.xls"));
    exportAs(kExcel, target);
    EXPECT_EQ(dialogs, QStringList{"QFileDialog"});
    EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join("\n").toStdString();
    const office::ReadBack back = office::xlrdSheets(target);
    ASSERT_TRUE(back.ok) << back.log.toStdString();
    EXPECT_EQ(back.log, "");
    ASSERT_EQ(back.sheets.size(), 1u);
    const auto& rows = back.sheets[0].rows;
    // Master and detail bands only: no title, column header or page footer.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_TRUE(rows[0][0].contains(QStringLiteral("Łukasz Żółć"))) << rows[0][0].toStdString();
    EXPECT_TRUE(rows[0][1].contains(QStringLiteral("Pszenica"))) << rows[0][1].toStdString();
    EXPECT_EQ(rows[1],
              (report::DataRow{"01.09.2026    07:05", "14.2 % ", "21.5 °C", "76.4 kg/hl "}));
    EXPECT_EQ(rows[2],
              (report::DataRow{"02.09.2026    07:05", "15.2 % ", "21.5 °C", "76.4 kg/hl "}));
}

TEST_F(MainWindowExport, CancelStopsBeforeTheReportIsPrepared) {
    start({kExcelKey, kCalcKey});
    addLine(1, QStringLiteral("ALFA"), 1);
    answerNextDialog([](QDialog* d) { d->reject(); });
    w->btnExportXLS->click();
    EXPECT_EQ(dialogs, QStringList{"QFileDialog"});
    EXPECT_TRUE(app.messages.isEmpty());
    EXPECT_FALSE(w->reports->frxReport1.hasDesign()); // no template loaded
}

TEST_F(MainWindowExport, PreviewOffersTheDataExports) {
    start({});
    QStringList ids;
    answerNextDialog([&](QDialog* d) {
        if (auto* preview = qobject_cast<report::ReportPreview*>(d))
            for (QAction* a : preview->exportMenu()->actions())
                ids << a->data().toString();
        d->reject();
    });
    w->btnRaport->click();
    for (const char* id : {"pdf", "xls", "ods", "txt"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id << " in " << ids.join(' ').toStdString();
}
