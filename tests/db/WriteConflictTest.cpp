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
        : thread_([this, target = tdb.target(), change, holdMs] {
              const QString name = QStringLiteral("other-writer");
              {
                  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
                  target.configure(db);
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

// What each procedure takes for "the same row" is unique in the database
// itself, NULLs included (the procedures match with IS NOT DISTINCT FROM),
// and nothing else is refused: a second computer's insert can never leave
// a row twice.
TEST(WriteConflict, TheProceduresSameRowIsUniqueInTheDatabase) {
    struct Case {
        const char* first;
        const char* second;
        bool refused;
    };
    const Case cases[] = {
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'Nowak')",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'Nowak')", true},
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, NULL)",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, NULL)", true},
        // The engine compares texts without trailing blanks, as the lookup does.
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'Nowak')",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'Nowak  ')", true},
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, NULL)",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, '')", false},
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, '-')",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, NULL)", false},
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 11, 'A')",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, '1/=A')", false},
        {"insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'nowak')",
         "insert into OBIEKTY (IDDEV, IDO_INDEV, NAZWA_DEV) values (20, 1, 'Nowak')", false},
        {"insert into GATUNKI (IDOB, IDGATUNKU) values (1, 3)",
         "insert into GATUNKI (IDOB, IDGATUNKU) values (1, 3)", true},
        {"insert into GATUNKI (IDOB, IDGATUNKU) values (1, NULL)",
         "insert into GATUNKI (IDOB, IDGATUNKU) values (1, NULL)", true},
        {"insert into GATUNKI (IDOB, IDGATUNKU) values (1, 3)",
         "insert into GATUNKI (IDOB, IDGATUNKU) values (2, 3)", false},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00', 7)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00', 7)", true},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, NULL)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, NULL)", true},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, 7)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, 7)", true},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00', 7)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00:00.0001', 7)",
         false},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00', 7)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, '2024-08-13 14:00', 8)", false},
        {"insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, 7)",
         "insert into WYNIKI (IDOB, DATACZAS, DANE3) values (1, NULL, NULL)", false},
    };
    TempDatabase tdb;
    Procedures p = tdb.procedures();
    const int idob = p.updateObiektTemp(20, 99, QStringLiteral("Base"));
    ASSERT_EQ(p.updateGatunek(idob, 1, QStringLiteral("Wheat")), 1);
    p.updateGatunek(p.updateObiektTemp(20, 98, QStringLiteral("Base2")), 1, QStringLiteral("Rye"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        QSqlDatabase db = tdb.sql();
        ASSERT_TRUE(db.transaction());
        {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QLatin1String(c.first))) << q.lastError().text().toStdString();
            const bool stored = q.exec(QLatin1String(c.second));
            EXPECT_EQ(!stored, c.refused) << q.lastError().text().toStdString();
            if (!stored) {
                EXPECT_EQ(q.lastError().nativeErrorCode(), "-803");
            }
        }
        db.rollback();
    }
}

// Two computers store the same row at once: each procedure finds nothing and
// inserts, the second insert meets the first one's key, waits for it, and is
// made again, and then finds and updates the row the other one stored. One
// row, the later writer's values, no error.
TEST(WriteConflict, TwoWritersInsertingTheSameRowLeaveItOnce) {
    struct Case {
        const char* name;
        const char* other;                    // the other computer's call, held open
        std::function<int(Procedures&)> ours; // ours meanwhile; returns a key
        const char* rows;                     // must give 1
        const char* otherKey;                 // the other's key, to compare with ours
    };
    const Case cases[] = {
        {"object", "execute procedure P_UPDATEOBIEKT_TEMP(20, 5, 'Kowal')",
         [](Procedures& p) { return p.updateObiektTemp(20, 5, QStringLiteral("Kowal")); },
         "select count(*) from OBIEKTY where NAZWA_DEV = 'Kowal'",
         "select IDOB from OBIEKTY where NAZWA_DEV = 'Kowal'"},
        {"species row", "execute procedure P_UPDATEGATUNEK(1, 7, 'Oats')",
         [](Procedures& p) { return p.updateGatunek(1, 7, QStringLiteral("Oats")); },
         "select count(*) from GATUNKI where IDOB = 1 and IDGATUNKU = 7",
         "select IDG from GATUNKI where IDOB = 1 and IDGATUNKU = 7"},
        {"measurement",
         "execute procedure P_WYNIKI_UI(1, '2024-08-13 15:00', 11, 20, 42, 70, 0, '', 0, 0)",
         [](Procedures& p) {
             WynikiUiInput in;
             in.idOb = 1;
             in.dataCzas = QDateTime(QDate(2024, 8, 13), QTime(15, 0));
             in.dane1 = 12.5f;
             in.dane3 = 42;
             p.wynikiUi(in);
             return 0;
         },
         "select count(*) from WYNIKI where DANE3 = 42 and DANE1 = 12.5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase tdb;
        Procedures p = tdb.procedures();
        ASSERT_EQ(p.updateGatunek(p.updateObiektTemp(20, 1, QStringLiteral("Nowak")), 1,
                                  QStringLiteral("Wheat")),
                  1);
        OtherWriter other(tdb, QLatin1String(c.other), 300);
        QElapsedTimer waited;
        waited.start();
        int key = 0;
        ASSERT_NO_THROW(key = c.ours(p));
        EXPECT_GE(waited.elapsed(), 200); // it waited for the other insert
        other.join();
        EXPECT_TRUE(other.error.isEmpty()) << other.error.toStdString();
        EXPECT_EQ(other.commits, 1);
        EXPECT_EQ(tdb.committedInt(QLatin1String(c.rows)), 1);
        if (c.otherKey) {
            EXPECT_EQ(key, tdb.committedInt(QLatin1String(c.otherKey)));
        }
    }
}

// The import's batch meets a measurement another computer is storing: the
// batch keeps its other records, and that one is stored once, updated.
TEST(WriteConflict, BatchMeetingAnotherComputersInsertStoresEveryRecordOnce) {
    TempDatabase tdb;
    Procedures p = tdb.procedures();
    const int idObj = p.updateObiektTemp(20, 1, QStringLiteral("Nowak"));
    ASSERT_EQ(p.updateGatunek(idObj, 1, QStringLiteral("Wheat")), 1);
    QList<MeasurementRow> rows;
    for (int k = 0; k < 4; ++k) {
        MeasurementRow row;
        row.idGatunku = 1;
        row.nazwaGat = QStringLiteral("Wheat");
        row.dataCzas = at(k);
        row.dane1 = 16.0f;
        row.dane3 = k;
        rows << row;
    }
    OtherWriter other(tdb,
                      QStringLiteral("execute procedure P_WYNIKI_UI(1, '2024-08-13 14:02', "
                                     "11, 20, 2, 70, 0, '', 0, 0)"),
                      300);
    const QList<MeasurementOutcome> outcomes = p.storeMeasurements(idObj, rows);
    other.join();
    EXPECT_TRUE(other.error.isEmpty()) << other.error.toStdString();
    ASSERT_EQ(outcomes.size(), 4);
    for (const MeasurementOutcome& o : outcomes)
        EXPECT_TRUE(o.stored) << o.error.toStdString();
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI"), 4);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI where DANE1 = 16"), 4);
}
