// Benchmark: the report of 5,000 ticked results in 50 objects of 100, on a
// copy of the built database with the Polish template (the language of the
// default design):
//   1. prepare: PrepareRaport (the two queries and the template) and laying
//      the report out into pages;
//   2. every output registered with the report runner writing the prepared
//      pages to a file: PDF, XLS, ODS and text; the three data exports also
//      beside libxlsxwriter writing the same cells to XLSX (target: XLS and
//      ODS each at most 1.0x);
//   3. the floor: a bare QPdfWriter + QPainter loop drawing the same texts
//      with the same fonts at the same places, nothing else.
// Each step runs three times; the best time counts. Prints the times, the
// page count, prepare + PDF against the floor (target: at most 1.5x) and the
// process's peak resident memory (target: at most 200 MB).
#include "DataOutputs.h"
#include "ExportTimes.h"
#include "PagePainter.h"
#include "ReportRunner.h"
#include "ZqmDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

namespace {

QTextStream out(stdout);

constexpr int Objects = 50;
constexpr int ResultsPerObject = 100;
// Rounds of every step, one after the other, so that a busy machine slows
// all of them alike; the best round of each step counts.
constexpr int Rounds = 7;

QString peakResidentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("unknown");
}

struct Timing {
    double wallMs = std::numeric_limits<double>::max();
    double cpuMs = std::numeric_limits<double>::max();
};

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void measure(Timing& best, const std::function<void()>& work) {
    QElapsedTimer wall;
    const double cpu = threadCpuMs();
    wall.start();
    work();
    best.wallMs = std::min(best.wallMs, wall.nsecsElapsed() / 1e6);
    best.cpuMs = std::min(best.cpuMs, threadCpuMs() - cpu);
}

QString line(const QString& what, const Timing& t) {
    return QStringLiteral("  %1 %2 ms  (CPU %3 ms)")
        .arg(what.leftJustified(38), QString::number(t.wallMs, 'f', 1).rightJustified(8),
             QString::number(t.cpuMs, 'f', 1).rightJustified(7));
}

void fill(ZqmDatabase& db) {
    Procedures p = db.procedures();
    const QDateTime start(QDate(2024, 1, 1), QTime(6, 0));
    for (int o = 0; o < Objects; ++o) {
        const int idObj = p.updateObiektTemp(20, o + 1, QStringLiteral("SKUP %1").arg(o + 1));
        p.renameSupplier(idObj, QStringLiteral("Młyn Zbożowy nr %1 Sp. z o.o.").arg(o + 1));
        const int idg = p.updateGatunek(idObj, 1 + o % 5, QStringLiteral("Pszenica ozima"));
        QList<MeasurementRow> rows;
        for (int i = 0; i < ResultsPerObject; ++i) {
            MeasurementRow r;
            r.idGatunku = 1 + o % 5;
            r.nazwaGat = QStringLiteral("Pszenica ozima");
            // Stored newest first, so that the report's time order matters.
            r.dataCzas = start.addSecs(qint64(ResultsPerObject - i) * 3600 + o * 60);
            r.dane1 = 12.0f + float(i % 60) / 10.0f;
            r.dane2 = 15.0f + float(i % 20) / 10.0f;
            r.dane3 = i;
            r.dane5 = 72.0f + float(i % 80) / 10.0f;
            r.flagi = (i % 7 == 0) ? 2 : (i % 11 == 0 ? 1 : 0);
            rows << r;
        }
        p.storeMeasurements(idObj, rows);
        p.tickObjectLine(idg, 1);
    }
    QSqlQuery q(db.database());
    q.exec(QStringLiteral("update WYNIKI set REZI1 = 1"));
}

struct PlacedText {
    QRectF rectMm;
    QFont font;
    QString text;
};

// The floor: the same texts, fonts and places, drawn left-aligned on their
// baseline with nothing else on the page.
void bareLoop(const report::PreparedReport& report, const QString& path) {
    std::vector<std::vector<PlacedText>> pages;
    for (const report::PreparedPage& page : report.pages) {
        std::vector<PlacedText> texts;
        for (const report::PreparedBand& band : page.bands)
            for (const report::PreparedItem& item : band.items)
                if (item.kind == report::PreparedItem::Kind::Text)
                    texts.push_back({item.rectMm, item.font, item.text});
        pages.push_back(std::move(texts));
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    const double dots = 1200 / 25.4;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        QFont current;
        double ascent = 0;
        for (const PlacedText& t : pages[p]) {
            if (!(t.font == current)) {
                current = t.font;
                painter.setFont(current);
                ascent = painter.fontMetrics().ascent();
            }
            painter.drawText(QPointF(t.rectMm.left() * dots, t.rectMm.top() * dots + ascent),
                             t.text);
        }
    }
    painter.end();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString programPath = dir.path() + QLatin1Char('/');
    QStringList files{QStringLiteral("ZQMBASE.fb"), QStringLiteral("VorzZQMlogo.png"),
                      report::ReportRunner::templateFileName(1)};
    for (const QString& f : files)
        if (!QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + f, programPath + f)) {
            std::fprintf(stderr, "Cannot copy %s from %s\n", qPrintable(f), ZQM_BIN_DIR);
            return 1;
        }
    ZqmDatabase db;
    db.connect(programPath);
    db.openTables();
    fill(db);

    report::ReportRunner runner(db);
    report::addDataOutputs(runner.outputs); // as the main window does
    const auto outputs = runner.outputs.outputs();
    Timing prepare, floor;
    std::vector<Timing> written(outputs.size());
    const QString floorPath = programPath + QStringLiteral("floor.pdf");
    for (int round = 0; round < Rounds; ++round) {
        measure(prepare, [&] {
            runner.PrepareRaport(programPath, 1);
            runner.prepare();
        });
        const report::PreparedReport& pages = runner.frxReport1.prepared();
        for (size_t i = 0; i < outputs.size(); ++i)
            measure(written[i], [&] {
                outputs[i]->write(pages, programPath + QStringLiteral("report.") +
                                             outputs[i]->defaultSuffix());
            });
        measure(floor, [&] { bareLoop(pages, floorPath); });
    }

    const report::PreparedReport& pages = runner.frxReport1.prepared();
    size_t rows = 0;
    for (const auto& page : pages.pages)
        for (const auto& band : page.bands)
            rows += band.kind == report::BandKind::DetailData;
    out << "Report of " << rows << " ticked results in " << Objects
        << " objects: " << pages.pages.size() << " pages; best of " << Rounds << " rounds\n";
    out << line(QStringLiteral("prepare (queries, template, layout)"), prepare) << "\n";
    Timing pdf;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const QString path = programPath + QStringLiteral("report.") + outputs[i]->defaultSuffix();
        out << line(QStringLiteral("write ") + outputs[i]->id(), written[i])
            << QStringLiteral("  %1 KiB\n").arg(QFileInfo(path).size() / 1024);
        if (outputs[i]->id() == QLatin1String("pdf"))
            pdf = written[i];
    }
    // The data exports beside libxlsxwriter writing the same cells to XLSX.
    const double xlsx =
        bench::libxlsxwriterBestMs(pages, programPath + QStringLiteral("report.xlsx"), Rounds);
    out << QStringLiteral("  libxlsxwriter: the same cells to XLSX, synced %1 ms\n")
               .arg(xlsx, 9, 'f', 1);
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i]->id() != QLatin1String("pdf"))
            out << QStringLiteral("  write %1: %2x libxlsxwriter%3\n")
                       .arg(outputs[i]->id())
                       .arg(written[i].wallMs / xlsx, 0, 'f', 2)
                       .arg(outputs[i]->id() == QLatin1String("txt")
                                ? QString()
                                : QStringLiteral(" (target at most 1.0x)"));
    out << line(QStringLiteral("floor: bare QPdfWriter text loop"), floor)
        << QStringLiteral("  %1 KiB\n").arg(QFileInfo(floorPath).size() / 1024);
    out << QStringLiteral("  prepare + PDF: %1x the floor, CPU %2x (target at most 1.5x)\n")
               .arg((prepare.wallMs + pdf.wallMs) / floor.wallMs, 0, 'f', 2)
               .arg((prepare.cpuMs + pdf.cpuMs) / floor.cpuMs, 0, 'f', 2);
    out << "  peak resident memory                  " << peakResidentMemory()
        << " (target at most 200 MB)\n";
    out.flush();
    return 0;
}
