// Every fuzz target, in the regular build, on its seed corpus and on every
// input that ever failed (kept under regressions/<target>/ once found).
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
QFileInfoList inputsOf(const QString& folder) {
    return QDir(QStringLiteral(ZQM_SOURCE_DIR "/tests/fuzz/") + folder).entryInfoList(QDir::Files);
}
} // namespace

TEST(FuzzReplay, EveryTargetTakesItsSeedsAndPastFindings) {
    ASSERT_FALSE(fuzzTargets().empty());
    for (const auto& [name, entry] : fuzzTargets()) {
        const QString target = QString::fromStdString(name);
        SCOPED_TRACE(name);
        const QFileInfoList seeds = inputsOf(QStringLiteral("corpus/") + target);
        EXPECT_FALSE(seeds.isEmpty()) << "no seed corpus for " << name;
        for (const QFileInfo& input : seeds + inputsOf(QStringLiteral("regressions/") + target)) {
            SCOPED_TRACE(input.filePath().toStdString());
            QFile f(input.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // A broken check aborts the test binary, naming the check.
            EXPECT_EQ(
                entry(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
                0);
        }
    }
}
