// Writing an export to its file: kind by choice not by extension, existing
// files replaced without a question, failures leave the old file alone.
#include "DataExport.h"
#include "ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeOld(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old contents");
}

} // namespace

TEST(ExportFile, KindFollowsTheChoiceNotTheExtensionAndOverwrites) {
    const report::PreparedReport r = fixture::report(fixture::awkwardPages());
    report::DataExportOptions options;
    options.textCodePage = report::CodePage::named("CP1250");
    QTemporaryDir dir;
    const struct {
        report::DataExportKind kind;
        const char* name;
        QByteArray starts;
    } cases[] = {
        {report::DataExportKind::Text, "text.xls", "\xEF\xBB\xBF\"Kontrahent: "},
        {report::DataExportKind::Text, "text.ods", "\xEF\xBB\xBF\"Kontrahent: "},
        {report::DataExportKind::Xls, "workbook.txt", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"},
        {report::DataExportKind::Ods, "sheets.xls", "PK\x03\x04\0\0\0\0\0\0"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        writeOld(path);
        QString error;
        ASSERT_TRUE(report::exportData(r, c.kind, path, options, &error)) << error.toStdString();
        EXPECT_TRUE(readAll(path).startsWith(c.starts)) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).count(c.name), 1);
    }
    // Nothing else left in the folder (no temporary files).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(ExportFile, FailedWriteKeepsTheOldFileAndLeavesNoOther) {
    const report::PreparedReport r = fixture::report(fixture::awkwardPages());
    QTemporaryDir dir;
    const QString path = dir.filePath("wyniki.xls");
    writeOld(path);

    // A file-size limit below the workbook's size makes the write fail
    // half-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = report::exportData(r, report::DataExportKind::Xls, path, {}, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains("wyniki.xls")) << error.toStdString();
    EXPECT_EQ(readAll(path), "old contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wyniki.xls"});

    // A folder that does not exist: a clear error, no file.
    const QString nowhere = dir.filePath("missing/wyniki.ods");
    EXPECT_FALSE(report::exportData(r, report::DataExportKind::Ods, nowhere, {}, &error));
    EXPECT_TRUE(error.contains("wyniki.ods")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}
