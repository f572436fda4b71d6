// Two transactions writing the same rows at once, as the import's writer and
// the user's edits do, and a batch whose commit the engine refuses; on a real
// database file with a second attachment on a thread of its own.
#include "DbError.h"
#include "SqlTexts.h"
#include "TempDatabase.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

QDateTime at(int minute) {
    return QDateTime(QDate(2024, 8, 13), QTime(14, minute, 0));
}

// Another writer of the file: its own attachment on its own thread, running
// `change` in one transaction that it holds open for `holdMs` before it
// commits.
class OtherWriter {
public:
    OtherWriter(TempDatabase& tdb, QString change, int holdMs)
        : thread_([this, path = tdb.filePath(), change, holdMs] {
              const QString name = QStringLiteral("other-writer");
              {
                  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
                  db.setDatabaseName(path);
                  db.setUserName(QLatin1String(ZqmDatabase::UserName));
                  db.setPassword(QLatin1String(ZqmDatabase::Password));
                  db.open();
                  db.transaction();
                  {
                      QSqlQuery query(db);
                      if (!query.exec(change))
                          error = query.lastError().text();
                  }
                  holding = true;
                  QThread::msleep(holdMs);
                  if (db.commit())
                      ++commits;
                  db.close();
              }
              QSqlDatabase::removeDatabase(name);
          }) {
        while (!holding)
            QThread::msleep(1);
    }
    ~OtherWriter() { join(); }
    void join() {
        if (thread_.joinable())
            thread_.join();
    }

    std::atomic<bool> holding{false};
    std::atomic<int> commits{0};
    QString error;

private:
    std::thread thread_;
};

struct Line {
    int idob = 0; // object
    int idg = 0;  // species row
    QList<int> results;
};

Line oneLine(Procedures& p) {
    Line line;
    line.idob = p.updateObiektTemp(20, 1, QStringLiteral("Nowak"));
    line.idg = p.updateGatunek(line.idob, 1, QStringLiteral("Wheat"));
    for (int k = 0; k < 3; ++k) {
        WynikiUiInput in;
        in.idOb = line.idg;
        in.dataCzas = at(k);
        in.dane1 = 14.0f;
        in.dane3 = k;
        p.wynikiUi(in);
    }
    QSqlQuery q(p.database());
    q.exec(QStringLiteral("select IDWYN from WYNIKI order by IDWYN"));
    while (q.next())
        line.results << q.value(0).toInt();
    return line;
}

} // namespace

// Each write the user can make while a download runs meets another
// transaction that has changed the same rows and not yet committed: it waits
// for it, is made again after it, and both changes stay.
TEST(WriteConflict, EveryUserWriteWaitsForTheOtherAndIsMadeAgain) {
    struct Case {
        const char* name;
        std::function<void(Procedures&, const Line&)> write;
        const char* check; // must give 1 after both changes
    };
    const Case cases[] = {
        {"tick a result", [](Procedures& p, const Line& l) { p.tickResult(l.results[0], 1); },
         "select count(*) from WYNIKI where REZI1 = 1 and DANE1 = 15 and DANE3 = 0"},
        {"tick an object line", [](Procedures& p, const Line& l) { p.tickObjectLine(l.idg, 1); },
         "select count(*) from GATUNKI where REZI2 = 1 and DANE1 = 7"},
        {"tick the whole line", [](Procedures& p, const Line& l) { p.selectWyniki(l.idg, 0); },
         "select min(REZI1) * min(DANE1) / 15 from WYNIKI"},
        {"mark results by date",
         [](Procedures& p, const Line&) { p.selectDates(QDate(2024, 8, 13), QDate(2024, 8, 14)); },
         "select min(REZI1) * min(DANE1) / 15 from WYNIKI"},
        {"delete ticked results",
         [](Procedures& p, const Line& l) {
             EXPECT_EQ(p.deleteResults({l.results[0], l.results[1]}), 2);
         },
         "select iif(count(*) = 1 and min(DANE1) = 15, 1, 0) from WYNIKI"},
        {"rename the supplier",
         [](Procedures& p, const Line& l) { p.renameSupplier(l.idob, QStringLiteral("Mine")); },
         "select count(*) from OBIEKTY where OPIS = 'Mine' and REZI1 = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase tdb;
        Procedures p = tdb.procedures();
        const Line line = oneLine(p);
        // What the import's batch does to the rows meanwhile.
        OtherWriter other(tdb,
                          QStringLiteral("execute block as begin "
                                         "update WYNIKI set DANE1 = 15; "
                                         "update GATUNKI set DANE1 = 7; "
                                         "update OBIEKTY set REZI1 = 3; end"),
                          300);
        QElapsedTimer waited;
        waited.start();
        ASSERT_NO_THROW(c.write(p, line));
        EXPECT_GE(waited.elapsed(), 200); // it waited for the other transaction
        other.join();
        EXPECT_TRUE(other.error.isEmpty()) << other.error.toStdString();
        EXPECT_EQ(other.commits, 1);
        EXPECT_EQ(tdb.committedInt(QLatin1String(c.check)), 1);
    }
}

// A conflict that does not end is reported in plain words after the last
// try, and nothing of the refused write is stored. Here every try meets one:
// a trigger changes a row in a transaction of its own and commits it, then
// changes the same row again in the tick's transaction, whose snapshot is
// older than that commit.
TEST(WriteConflict, EndlessConflictIsReportedAfterTheLastTry) {
    TempDatabase tdb;
    Procedures p = tdb.procedures();
    const Line line = oneLine(p);
    {
        QSqlQuery ddl(tdb.sql());
        ASSERT_TRUE(ddl.exec("CREATE TABLE T_BUSY (V INTEGER)"));
        ASSERT_TRUE(ddl.exec("INSERT INTO T_BUSY VALUES (0)"));
        ASSERT_TRUE(ddl.exec("CREATE TRIGGER T_WYNIKI_BUSY FOR WYNIKI BEFORE UPDATE AS BEGIN "
                             "IN AUTONOMOUS TRANSACTION DO UPDATE T_BUSY SET V = V + 1; "
                             "UPDATE T_BUSY SET V = V + 1; END"))
            << ddl.lastError().text().toStdString();
    }
    try {
        p.tickResult(line.results[0], 1);
        ADD_FAILURE() << "the conflict was not reported";
    } catch (const DbError& e) {
        EXPECT_EQ(e.reason(), DbError::Reason::Conflict);
        EXPECT_TRUE(e.message().contains("is busy")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("10 times")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("update conflicts")) << e.message().toStdString();
    }
    EXPECT_EQ(tdb.committedInt("select V from T_BUSY"), 10); // one commit per try
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where REZI1 = 1"), 0);
}

// The engine refuses the commit of a batch (here a commit trigger refuses
// any transaction that stored the measurement numbered 666): the good
// records are stored all the same, one call at a time, the refused one is
// skipped, and the refused transaction holds nothing that would make later
// writes of the same rows wait for ever.
TEST(WriteConflict, BatchWhoseCommitFailsKeepsItsGoodRecords) {
    TempDatabase tdb;
    {
        QSqlQuery ddl(tdb.sql());
        ASSERT_TRUE(ddl.exec("CREATE EXCEPTION E_COMMIT 'commit refused'"));
        ASSERT_TRUE(ddl.exec("CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                             "IF (EXISTS(SELECT 1 FROM WYNIKI WHERE DANE3 = 666)) THEN "
                             "EXCEPTION E_COMMIT; END"))
            << ddl.lastError().text().toStdString();
    }
    Procedures p = tdb.procedures();
    const int idObj = p.updateObiektTemp(20, 1, QStringLiteral("Nowak"));
    QList<MeasurementRow> rows;
    for (int k : {1, 2, 666, 4}) {
        MeasurementRow row;
        row.idGatunku = 1 + k % 2;
        row.nazwaGat = QStringLiteral("Wheat");
        row.dataCzas = at(k % 60);
        row.dane1 = 14.0f;
        row.dane3 = k;
        rows << row;
    }
    const QList<MeasurementOutcome> outcomes = p.storeMeasurements(idObj, rows);

    ASSERT_EQ(outcomes.size(), 4);
    EXPECT_TRUE(outcomes[0].stored);
    EXPECT_TRUE(outcomes[1].stored);
    EXPECT_FALSE(outcomes[2].stored);
    EXPECT_TRUE(outcomes[2].error.contains("commit refused")) << outcomes[2].error.toStdString();
    EXPECT_TRUE(outcomes[3].stored);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI"), 3);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where DANE3 = 666"), 0);
    EXPECT_EQ(tdb.committedInt("select count(*) from GATUNKI"), 2);

    // The same rows again: found and refreshed, without waiting on anything
    // the refused transaction held.
    for (MeasurementRow& row : rows)
        row.dane1 = 15.0f;
    QElapsedTimer took;
    took.start();
    const QList<MeasurementOutcome> again = p.storeMeasurements(idObj, rows);
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const MeasurementOutcome& o) { return o.stored; }),
              3);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where DANE1 = 15"), 3);
    EXPECT_EQ(tdb.committedInt("select count(*) from GATUNKI"), 2);
}

// The batch's records meet ticks the user made after the batch began: each
// such record is stored after the tick, with the tick kept.
TEST(WriteConflict, BatchRecordsMeetingATickAreStoredWithTheTickKept) {
    TempDatabase tdb;
    Procedures p = tdb.procedures();
    const Line line = oneLine(p);
    QList<MeasurementRow> rows;
    for (int k = 0; k < 3; ++k) {
        MeasurementRow row;
        row.idGatunku = 1;
        row.nazwaGat = QStringLiteral("Wheat");
        row.dataCzas = at(k);
        row.dane1 = 16.0f;
        row.dane3 = k;
        rows << row;
    }
    // The user's tick, not yet committed when the batch reaches its row.
    OtherWriter tick(
        tdb, QStringLiteral("update WYNIKI set REZI1 = 1 where IDWYN = %1").arg(line.results[2]),
        300);
    const QList<MeasurementOutcome> outcomes = p.storeMeasurements(line.idob, rows);
    tick.join();
    ASSERT_EQ(outcomes.size(), 3);
    for (const MeasurementOutcome& o : outcomes)
        EXPECT_TRUE(o.stored) << o.error.toStdString();
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where DANE1 = 16"), 3);
    EXPECT_EQ(tdb.committedInt(
                  QStringLiteral("select REZI1 from WYNIKI where IDWYN = %1").arg(line.results[2])),
              1);
}
