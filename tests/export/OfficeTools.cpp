/*
 * Reads exported spreadsheets back through outside programs for the tests. libreOfficeSheets
 * copies every input under a distinct name and runs one headless LibreOffice conversion that
 * writes a CSV file per sheet. It then assigns each CSV to its input by parsing LibreOffice's log
 * lines; parseCsv splits each CSV into rows and trimRows drops trailing empty cells.
 * libreOfficeConvert runs a single conversion and returns the output bytes, and xlrdSheets runs a
 * Python script and decodes the JSON it prints. Each run works in its own QTemporaryDir, which is
 * removed when the function returns.
 */
#include "OfficeTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace office {

namespace {

// Removes only empty cells at the end of a row, so inner empty cells keep the columns aligned; a
// row of nothing but empty cells ends up with no cells.
void trimRows(std::vector<report::DataRow>& rows) {
    for (report::DataRow& row : rows) {
        while (!row.empty() && row.back().isEmpty())
            row.pop_back();
    }
}

// The fixed system path wins over a PATH lookup; the result is empty when neither finds an
// interpreter.
QString pythonWithXlrd() {
    // The distribution's interpreter carries the distribution's xlrd.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Runs LibreOffice headless with a profile of its own in `work` (so tests
// running side by side do not share one) and `args` after the common ones.
// True when it ran and exited with 0; its output goes to `log`.
bool runLibreOffice(const QTemporaryDir& work, const QStringList& args, QString* log) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *log = QStringLiteral("soffice not found (package libreoffice-calc-nogui)");
        return false;
    }
    // A file URL for a folder inside `work`, so the profile is deleted together with the work
    // directory.
    const QString profile =
        QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice,
                  QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                              QStringLiteral("--headless"), QStringLiteral("--norestore")} +
                      args);
    // Waits up to 240 seconds. The log is read before a kill, so a hung run's partial output still
    // reaches the failure message.
    const bool finished = process.waitForFinished(240000);
    *log = QString::fromUtf8(process.readAll());
    if (!finished)
        process.kill();
    return finished && process.exitCode() == 0;
}

} // namespace

// A small state machine. `quoted` marks that the scan is inside quotes, where commas and line
// breaks are literal and a doubled quote is one quote. `any` marks that the pending line has
// content, so a final line break adds no empty row, while a blank line in the middle gives a row
// with one empty field. Example: a,"b""c" then CR LF then x gives {a, b"c} and {x}.
std::vector<report::DataRow> parseCsv(const QString& text) {
    std::vector<report::DataRow> rows;
    report::DataRow row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            any = false;
        } else {
            field.append(c);
            any = true;
        }
    }
    // Ends the last line when the text has no final line break.
    if (any) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

std::vector<ReadBack> libreOfficeSheets(const QStringList& files) {
    // One result per input, in input order, even when the conversion fails.
    std::vector<ReadBack> results(std::size_t(files.size()));
    QTemporaryDir work;
    const QString outDir = work.filePath(QStringLiteral("csv"));
    // Comma-separated, UTF-8 (76), every sheet into a file of its own (-1).
    QStringList args{QStringLiteral("--convert-to"),
                     QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,"
                                    "false,false,false,-1"),
                     QStringLiteral("--outdir"), outDir};
    // Copies under distinct base names: the CSV files are named after the
    // input's base name and sheet, and "a.xls" and "a.ods" would clash.
    QStringList inputs;
    for (int i = 0; i < files.size(); ++i) {
        // Named in0, in1 and so on, keeping the suffix, so a copy's position in `inputs` is its
        // index in `results`.
        const QString copy =
            work.filePath(QStringLiteral("in%1.%2").arg(i).arg(QFileInfo(files[i]).suffix()));
        QFile::copy(files[i], copy);
        inputs << copy;
    }
    args += inputs;
    QString log;
    const bool ran = runLibreOffice(work, args, &log);

    // "Writing sheet <name> -> <path>", in sheet order, after each
    // "convert <input> using filter ..." line.
    static const QRegularExpression convertLine(QStringLiteral("^convert (.+?) (->|using filter)"));
    static const QRegularExpression sheetLine(QStringLiteral("^Writing sheet (.*) -> (.+)$"));
    // Stays -1 until a convert line names one of the copies; sheet lines before that, or after an
    // unknown path, are skipped.
    int current = -1;
    for (const QString& line : log.split(u'\n')) {
        const auto c = convertLine.match(line);
        if (c.hasMatch()) {
            // The non-greedy capture stops at the first " ->" or " using filter"; indexOf gives -1
            // for a path that is not one of the copies.
            current = int(inputs.indexOf(c.captured(1)));
            continue;
        }
        const auto s = sheetLine.match(line);
        if (s.hasMatch() && current >= 0) {
            QFile csv(s.captured(2).trimmed());
            // An unreadable CSV is skipped, so that sheet goes missing, and a file left with no
            // sheets ends up with ok false.
            if (!csv.open(QIODevice::ReadOnly))
                continue;
            report::DataSheet sheet{s.captured(1), parseCsv(QString::fromUtf8(csv.readAll()))};
            trimRows(sheet.rows);
            results[std::size_t(current)].sheets.push_back(std::move(sheet));
        }
    }
    // Every result gets the whole shared log. ok needs both a successful run and at least one
    // sheet for that file.
    for (ReadBack& r : results) {
        r.log = log;
        r.ok = ran && !r.sheets.empty();
    }
    return results;
}

QByteArray libreOfficeConvert(const QString& file, const QString& extension, QString* log) {
    QTemporaryDir work;
    const QString outDir = work.filePath(QStringLiteral("out"));
    if (!runLibreOffice(
            work,
            {QStringLiteral("--convert-to"), extension, QStringLiteral("--outdir"), outDir, file},
            log))
        return {};
    // LibreOffice names the output after the input's complete base name with the new extension,
    // e.g. a.b.xls becomes out/a.b.fods.
    QFile out(outDir + u'/' + QFileInfo(file).completeBaseName() + u'.' + extension);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

ReadBack xlrdSheets(const QString& file) {
    ReadBack result;
    const QString python = pythonWithXlrd();
    if (python.isEmpty()) {
        result.log = QStringLiteral("python3 not found");
        return result;
    }
    QProcess process;
    // The script path is fixed at build time from the source folder.
    process.start(python, {QStringLiteral(ZQM_SOURCE_DIR "/tests/export/xls_dump.py"), file});
    const bool finished = process.waitForFinished(240000);
    const QByteArray out = process.readAllStandardOutput();
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A timeout or a nonzero exit returns ok false, with stderr in the log.
    if (!finished || process.exitCode() != 0) {
        result.log = QStringLiteral("xlrd failed: ") + err;
        return result;
    }
    // Output that is not a JSON object parses to an empty object, which gives no sheets while ok
    // is still set to true.
    const QJsonObject root = QJsonDocument::fromJson(out).object();
    result.log = root.value(QStringLiteral("log")).toString() + err;
    for (const QJsonValue& s : root.value(QStringLiteral("sheets")).toArray()) {
        report::DataSheet sheet;
        sheet.name = s[QStringLiteral("name")].toString();
        for (const QJsonValue& r : s[QStringLiteral("rows")].toArray()) {
            report::DataRow row;
            // Cells are taken with toString, so any non-string JSON value becomes an empty string.
            for (const QJsonValue& cell : r.toArray())
                row.push_back(cell.toString());
            sheet.rows.push_back(std::move(row));
        }
        result.sheets.push_back(std::move(sheet));
    }
    result.ok = true;
    return result;
}

} // namespace office
