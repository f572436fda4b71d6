// The data outputs writing their files: kind by output not by extension,
// existing files replaced without a question, failures leave the old file.
#include "DataOutputs.h"
#include "ReportError.h"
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

report::OutputRegistry dataOutputs() {
    report::OutputRegistry registry;
    report::addDataOutputs(registry);
    return registry;
}

} // namespace

TEST(ExportFile, OutputsOnOfferWithTheirTypes) {
    const report::OutputRegistry registry = dataOutputs();
    QStringList filters;
    for (const report::ReportOutput* o : registry.outputs())
        filters << o->id() + ":" + o->fileFilter() + ":" + o->defaultSuffix();
    EXPECT_EQ(filters,
              (QStringList{"xls:Microsoft Excel (*.xls):xls", "ods:Open Office Calc (*.ods):ods",
                           "txt:Text file (*.txt):txt"}));
}

TEST(ExportFile, KindFollowsTheOutputNotTheExtensionAndOverwrites) {
    const report::PreparedReport r = fixture::report(fixture::awkwardPages());
    const report::OutputRegistry registry = dataOutputs();
    QTemporaryDir dir;
    const struct {
        const char* output;
        const char* name;
        QByteArray starts;
    } cases[] = {
        // Cyrillic and Polish names: UTF-8 in any 8-bit code page but 1250 and 1251 at once.
        {"txt", "text.xls", "\xEF\xBB\xBF\"Kontrahent: "},
        {"txt", "text.ods", "\xEF\xBB\xBF\"Kontrahent: "},
        {"xls", "workbook.txt", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"},
        {"ods", "sheets.xls", "PK\x03\x04\0\0\0\0\0\0"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        writeOld(path);
        ASSERT_NO_THROW(registry.find(c.output)->write(r, path)) << c.name;
        EXPECT_TRUE(readAll(path).startsWith(c.starts)) << c.name;
    }
    // Nothing else left in the folder (no temporary files).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(ExportFile, FailedWriteKeepsTheOldFileAndLeavesNoOther) {
    const report::PreparedReport r = fixture::report(fixture::awkwardPages());
    const report::OutputRegistry registry = dataOutputs();
    QTemporaryDir dir;

    // A file-size limit below each file's size makes the write fail part-way,
    // as a full disk would; the files are a few kilobytes, smaller than a
    // file buffer.
    for (const char* id : {"xls", "ods", "txt"}) {
        const QString path = dir.filePath(QStringLiteral("wyniki.") + id);
        writeOld(path);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 300;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        try {
            registry.find(id)->write(r, path);
        } catch (const report::ReportError& e) {
            error = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);

        EXPECT_TRUE(error.contains(QStringLiteral("wyniki.") + id)) << id << error.toStdString();
        EXPECT_EQ(readAll(path), "old contents") << id;
        QFile::remove(path);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << id;
    }

    // A folder that does not exist: a clear error, no file.
    const QString nowhere = dir.filePath("missing/wyniki.ods");
    EXPECT_THROW(registry.find("ods")->write(r, nowhere), report::ReportError);
    EXPECT_FALSE(QFile::exists(nowhere));
}
