// Two computers download from two meters at the same time into one server
// database: two copies of a program's import (zqm_importprobe), each talking
// to its own simulated meter on a pseudo-terminal (metersim) through the
// serial driver. The meters share their suppliers and half of their
// measurements; the database must end with every measurement once.
#include "TempDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A meter's data: suppliers 1..objects named "Shared n"; measurements
// numbered first..first+count-1 per supplier, the time following the number,
// so two meters with overlapping number ranges hold the same measurements.
QByteArray meterJson(int objects, int first, int count) {
    QJsonArray objectArray;
    const QDateTime start(QDate(2024, 9, 2), QTime(6, 0, 0));
    for (int i = 1; i <= objects; ++i) {
        QJsonArray measurements;
        for (int n = first; n < first + count; ++n) {
            const QDateTime when = start.addSecs(qint64(i) * 86400 + qint64(n) * 60);
            QJsonObject m;
            m.insert("number", i * 10000 + n);
            m.insert("date", when.date().toString(Qt::ISODate));
            m.insert("time", when.time().toString(Qt::ISODate));
            m.insert("moisture", 12.0 + (n % 40) / 10.0);
            m.insert("temperature", 18.5);
            m.insert("density", 74.0);
            m.insert("species", n % 3);
            measurements.append(m);
        }
        QJsonObject o;
        o.insert("number", i);
        o.insert("name", QStringLiteral("Shared %1").arg(i));
        o.insert("measurements", measurements);
        objectArray.append(o);
    }
    QJsonObject root;
    root.insert("objects", objectArray);
    return QJsonDocument(root).toJson();
}

// A metersim serving `dataFile`; ports() is its ZQM_SERIAL_PORTS value.
class Meter {
public:
    Meter(const QString& dataFile, const QString& usbSerial) {
        process_.setProgram(QStringLiteral(ZQM_METERSIM));
        process_.setArguments({"--data", dataFile, "--usb-serial", usbSerial});
        process_.start();
        process_.waitForStarted(5000);
        QByteArray out;
        while (!out.contains("ZQM_SERIAL_PORTS=") || !out.endsWith('\n')) {
            if (!process_.waitForReadyRead(5000))
                break;
            out += process_.readAllStandardOutput();
        }
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("ZQM_SERIAL_PORTS="))
                ports_ = QString::fromLocal8Bit(line.mid(17)).trimmed();
    }
    ~Meter() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    QString ports() const { return ports_; }

private:
    QProcess process_;
    QString ports_;
};

// One computer's import, started at once; finish() waits for it.
class Computer {
public:
    Computer(const QString& ports, const QString& database) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZQM_DRIVER", "serial");
        env.insert("ZQM_SERIAL_PORTS", ports);
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(ZQM_IMPORTPROBE));
        process_.setArguments({database});
        process_.start();
    }
    ~Computer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    bool finish() {
        const bool done = process_.waitForFinished(240000);
        output_ = QString::fromLocal8Bit(process_.readAllStandardOutput() +
                                         process_.readAllStandardError());
        return done && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    QString output() const { return output_; }
    // When the import started and ended (the probe prints both).
    qint64 time(const char* mark) const {
        for (const QString& line : output_.split('\n'))
            if (line.startsWith(QLatin1String(mark)))
                return line.section(' ', 1, 1).toLongLong();
        return -1;
    }

private:
    QProcess process_;
    QString output_;
};

} // namespace

TEST(ConcurrentImport, TwoMetersSharingSuppliersLeaveEveryMeasurementOnce) {
    if (!TempDatabase::onServer())
        GTEST_SKIP() << "needs a Firebird server (scripts/test-server.sh)";
    constexpr int Objects = 5, PerMeter = 160, Overlap = 80;
    TempDatabase tdb; // the server's copy of the program's database
    QTemporaryDir dir;
    const QString first = dir.filePath("meter1.json"), second = dir.filePath("meter2.json");
    for (auto [path, from] : {std::pair{first, 0}, std::pair{second, PerMeter - Overlap}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(meterJson(Objects, from, PerMeter));
    }
    Meter meter1(first, "PP0023A1"), meter2(second, "PP0023A2");
    ASSERT_FALSE(meter1.ports().isEmpty());
    ASSERT_FALSE(meter2.ports().isEmpty());

    bool ok1 = false, ok2 = false;
    Computer one(meter1.ports(), tdb.filePath()), two(meter2.ports(), tdb.filePath());
    ok1 = one.finish();
    ok2 = two.finish();
    ASSERT_TRUE(ok1) << one.output().toStdString();
    ASSERT_TRUE(ok2) << two.output().toStdString();
    // They ran at the same time.
    EXPECT_LT(one.time("start"), two.time("end"));
    EXPECT_LT(two.time("start"), one.time("end"));
    EXPECT_TRUE(one.output().contains(QStringLiteral("stored %1").arg(Objects * PerMeter)))
        << one.output().toStdString();
    EXPECT_TRUE(two.output().contains(QStringLiteral("stored %1").arg(Objects * PerMeter)))
        << two.output().toStdString();

    const int distinct = Objects * (2 * PerMeter - Overlap);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI"), distinct);
    EXPECT_EQ(tdb.committedInt("select count(distinct DANE3) from WYNIKI"), distinct);
    EXPECT_EQ(tdb.committedInt("select count(*) from OBIEKTY"), Objects);
    EXPECT_EQ(tdb.committedInt("select count(*) from GATUNKI"), Objects * 3);
    // Every stored value is the meter's (both meters agree on shared ones).
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where DANE5 <> 74 or DANE2 <> 18.5"),
              0);
}
