/*
 * Times the data exports of a prepared report (XLS, ODS, text) beside libxlsxwriter writing the
 * same cells to XLSX. printExportTimes counts rows and cells, times reading the data rows, then
 * for each export times both the registered output writing its file and the building of its bytes
 * in memory. libxlsxwriter is timed after closing its file and again after a sync, and our times
 * are set against both. libxlsxwriterBestMs keeps the shortest synced run instead of the median.
 * The cells are turned into UTF-8 strings before any clock starts.
 */
#include "ExportTimes.h"

#include "DataExport.h"
#include "DataOutputs.h"
#include "DataSheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

namespace {

// Sorts the run times and takes the middle one. With an even count this is the upper of the two
// middle times: four runs of 3, 5, 6 and 9 ms give ms[2] = 6. repeats must be at least 1, since
// the result is read from ms by index.
double medianMs(int repeats, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The cells as libxlsxwriter takes them, converted before the clock starts so
// only its writing is timed.
std::vector<std::vector<std::string>> utf8Rows(const report::PreparedReport& report) {
    std::vector<std::vector<std::string>> rows;
    for (const report::DataRow& row : report::dataRows(report)) {
        std::vector<std::string> cells;
        for (const QString& cell : row)
            cells.push_back(cell.toStdString());
        rows.push_back(std::move(cells));
    }
    return rows;
}

void writeXlsx(const std::vector<std::vector<std::string>>& rows, const QString& path) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Empty cells are skipped, so they are left out of the sheet rather than written as
            // empty strings.
            if (!rows[r][c].empty())
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c].c_str(),
                                       nullptr);
        }
    }
    // A failed close is only reported on stderr, and its time still counts.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        std::fprintf(stderr, "libxlsxwriter failed to write %s\n", qPrintable(path));
}

void writeXlsxSynced(const std::vector<std::vector<std::string>>& rows, const QString& path) {
    writeXlsx(rows, path);
    QFile f(path);
    // Reopens the written file to sync it to disk. If it cannot be opened, the sync is skipped
    // without a message.
    if (f.open(QIODevice::ReadWrite))
        ::fsync(f.handle());
}

} // namespace

double libxlsxwriterBestMs(const report::PreparedReport& report, const QString& path, int repeats) {
    const auto utf8 = utf8Rows(report);
    double best = -1;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        writeXlsxSynced(utf8, path);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // -1 marks that no run has finished yet. The first run sets best and later runs keep the
        // minimum, so with repeats 0 the result stays -1.
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

void printExportTimes(const report::PreparedReport& report, const QString& folder, int repeats) {
    std::size_t cells = 0;
    const std::vector<report::DataRow> rows = report::dataRows(report);
    for (const report::DataRow& row : rows)
        cells += row.size();
    std::printf("data rows: %zu, cells: %zu, pages: %zu (median of %d runs)\n", rows.size(), cells,
                report.pages.size(), repeats);

    // Reading the rows is timed on its own so that its share can be told apart from the export
    // times below.
    std::printf("  (reading the data rows: %.1f ms)\n",
                medianMs(repeats, [&] { (void)report::dataRows(report); }));
    const QDir dir(folder);
    report::OutputRegistry outputs;
    report::addDataOutputs(outputs);
    const report::DataExportOptions options;
    auto ours = [&](report::DataExportKind kind, const QString& name) {
        const QString path = dir.filePath(name);
        // The output is found by the file's suffix (xls, ods, txt). The kind passed beside it only
        // feeds the in-memory build timed after.
        const report::ReportOutput* output = outputs.find(QFileInfo(name).suffix());
        const double ms = medianMs(repeats, [&] {
            // A failing write prints its message and the timing goes on, so that export still
            // shows a time.
            try {
                output->write(report, path);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
            }
        });
        const double buildMs =
            medianMs(repeats, [&] { (void)report::dataExportBytes(report, kind, options); });
        std::printf("  (%s: %.1f ms building the bytes)\n", qPrintable(name), buildMs);
        // The size is read once all runs are done, from the file the last run left at path.
        return std::make_pair(ms, QFileInfo(path).size());
    };
    const auto xls = ours(report::DataExportKind::Xls, QStringLiteral("bench.xls"));
    const auto ods = ours(report::DataExportKind::Ods, QStringLiteral("bench.ods"));
    const auto txt = ours(report::DataExportKind::Text, QStringLiteral("bench.txt"));

    const auto utf8 = utf8Rows(report);
    const QString xlsxPath = dir.filePath(QStringLiteral("bench.xlsx"));
    // The time without a sync is taken first and printed too, so each ratio can be read against
    // either figure.
    const double xlsx = medianMs(repeats, [&] { writeXlsx(utf8, xlsxPath); });
    // Our files reach the disk before they replace the old file (the
    // temporary file is synced, then renamed); libxlsxwriter stops at
    // closing the file. The same sync after it makes the two alike.
    const double xlsxSynced = medianMs(repeats, [&] { writeXlsxSynced(utf8, xlsxPath); });
    const qint64 xlsxSize = QFileInfo(xlsxPath).size();

    std::printf("  %-34s %9.1f ms %10lld bytes\n", "libxlsxwriter XLSX, closed", xlsx,
                static_cast<long long>(xlsxSize));
    std::printf("  %-34s %9.1f ms\n", "libxlsxwriter XLSX, closed + synced", xlsxSynced);
    auto line = [&](const char* what, const std::pair<double, qint64>& t) {
        // The ratio to the synced time comes first: 150 ms against 100 ms synced prints 1.50x.
        std::printf("  %-34s %9.1f ms %10lld bytes  %.2fx synced libxlsxwriter (%.2fx closed)\n",
                    what, t.first, static_cast<long long>(t.second), t.first / xlsxSynced,
                    t.first / xlsx);
    };
    line("XLS (BIFF8, ours), synced", xls);
    line("ODS (libzip, ours), synced", ods);
    line("text (ours), synced", txt);
    // Met only when both the ODS and the XLS medians are at most the synced libxlsxwriter median.
    // Text is not part of the target.
    std::printf("  target: ODS and XLS each at most 1.0x synced libxlsxwriter: %s\n",
                ods.first <= xlsxSynced && xls.first <= xlsxSynced ? "met" : "NOT met");
}

} // namespace bench
