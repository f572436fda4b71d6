// Prints the time of the three data exports (XLS, ODS, text) of a prepared
// report shaped like the default design (master rows over a gradient, framed
// detail cells), beside libxlsxwriter writing the
// same cells to XLSX.
//
//   build/bin/bench_export [objects results-per-object [repeats]]   (default 100 100 7)
#include "ExportTimes.h"
#include "PreparedReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Makes a text item 6 mm high at the given left, top and width, all in millimetres. Every other
// field keeps its default.
report::PreparedItem text(double left, double top, double width, const QString& s) {
    report::PreparedItem item;
    item.rectMm = QRectF(left, top, width, 6);
    item.text = s;
    return item;
}

// 45 rows of 6 mm to a page after the title; a master band takes 20 mm.
report::PreparedReport benchReport(int objects, int perObject) {
    using report::BandKind;
    report::PreparedReport r;
    r.pages.emplace_back();
    // The first page starts 16 mm down, below the title. Every later page starts at 0.
    double y = 16;
    auto place = [&](report::PreparedBand band, double height) {
        // A band moves to a new page when its bottom would pass 271 mm (277 less 6). At y = 268, a
        // 6 mm row would end at 274, so it opens the next page at y = 0.
        if (y + height > 277 - 6) {
            r.pages.emplace_back();
            y = 0;
        }
        // Only the band gets the page position. Its items keep their own small tops, such as 0 or
        // 4.65.
        band.rectMm = QRectF(0, y, 190, height);
        y += height;
        r.pages.back().bands.push_back(std::move(band));
    };
    const QDateTime start(QDate(2026, 7, 1), QTime(6, 0));
    for (int o = 0; o < objects; ++o) {
        report::PreparedItem gradient;
        gradient.kind = report::PreparedItem::Kind::Gradient;
        gradient.rectMm = QRectF(0, 0, 190, 20);
        gradient.startColor = QColor(0xEB, 0xEB, 0xEB);
        gradient.endColor = QColor(0xD7, 0xD7, 0xD7);
        report::PreparedBand master;
        master.kind = BandKind::MasterData;
        master.items = {gradient,
                        text(5, 4.65, 183, QStringLiteral("Kontrahent: Dostawca %1, Łódź").arg(o)),
                        text(5, 11.65, 183, QStringLiteral("Gatunek: Pszenica ozima"))};
        place(master, 20);
        report::PreparedBand header;
        header.kind = BandKind::Header;
        header.items = {text(1, 0, 62, "Data pomiaru"), text(63, 0, 34, "Wilgotność"),
                        text(97, 0, 34, "Temperatura"), text(131, 0, 34, "Gęstość")};
        place(header, 6);
        for (int k = 0; k < perObject; ++k) {
            // Each object's results start a day later and come two minutes apart. Object 1, result
            // 3, lands 86,400 + 360 s after start: a day and six minutes.
            const QDateTime when = start.addSecs(qint64(o) * 86400 + qint64(k) * 120);
            report::PreparedBand detail;
            detail.kind = BandKind::DetailData;
            detail.items = {
                text(1, 0, 62, when.toString(QStringLiteral("dd.MM.yyyy    hh:mm"))),
                text(63, 0, 34, QStringLiteral("%1 % ").arg(12.0 + (k * 7) % 90 / 10.0, 0, 'f', 1)),
                text(97, 0, 34,
                     QStringLiteral("%1 °C").arg(15.0 + (k * 3) % 100 / 10.0, 0, 'f', 1)),
                text(131, 0, 34,
                     QStringLiteral("%1 kg/hl ").arg(70.0 + (k * 11) % 80 / 10.0, 0, 'f', 1))};
            for (report::PreparedItem& cell : detail.items)
                cell.frame = {true, true, true, true, 0.26, Qt::black};
            place(detail, 6);
        }
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Both counts are read only when at least two arguments are given. A single argument is
    // ignored, and 100 and 100 apply.
    const int objects = argc > 2 ? QByteArray(argv[1]).toInt() : 100;
    const int perObject = argc > 2 ? QByteArray(argv[2]).toInt() : 100;
    // The repeat count needs a third argument, otherwise it is 7.
    const int repeats = argc > 3 ? QByteArray(argv[3]).toInt() : 7;
    // The folder and every file the exports write into it are removed when dir goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    std::printf("%d objects x %d results\n", objects, perObject);
    // The report is built before printExportTimes starts any clock, so only the exports and
    // reading their rows are timed.
    bench::printExportTimes(benchReport(objects, perObject), dir.path(), repeats);
    return 0;
}
