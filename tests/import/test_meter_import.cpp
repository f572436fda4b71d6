// START against the simulated meter, into a real database file.
#include "DbError.h"
#include "ImportFixture.h"
#include "ImportWriter.h"
#include "LanguageEngine.h"
#include "RefusingSerialDriver.h"

#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>

namespace {
// Every row of `sql` as another connection sees it.
QList<QVariantList> committedRows(TempDatabase& tdb, const QString& sql) {
    QSqlQuery query(tdb.secondConnection());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < query.record().count(); ++c)
            row.append(query.value(c));
        rows.append(row);
    }
    return rows;
}

QByteArray cmd(const char* text, int size) {
    return QByteArray(text, size);
}
} // namespace

TEST_F(ImportTest, EmptyObjectListReportsZeroAndRebuildsTheView) {
    auto meter = addMeter({});
    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    EXPECT_EQ(shownMessages, QStringList{"0 records read."});
    EXPECT_EQ(barAtDialog, 100);
    EXPECT_TRUE(progressShownAtDialog);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(meter->commands(), (QList<QByteArray>{"I\r", "L\r"}));
    EXPECT_EQ(storedObjects(), 0);
    EXPECT_TRUE(link.FlagaJest);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(importer->running());
}

TEST_F(ImportTest, EachObjectIsAskedForByItsByteAndStored) {
    // Two records (51 bytes with the "*"); object 13 travels as "M" CR and an
    // object with an empty list is stored all the same.
    MeterData data;
    data.objects = {simObject(13, "Kowalski", 2), simObject(7, "Nowak", 0)};
    auto meter = addMeter(data);
    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    EXPECT_EQ(r.objects, 2);
    EXPECT_EQ(meter->commands(),
              (QList<QByteArray>{"I\r", "L\r", cmd("M\r", 2), cmd("M\x07\r", 3)}));
    EXPECT_EQ(committedRows(tdb, "select IDO_INDEV, NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{{13, "Kowalski"}, {7, "Nowak"}}));
    EXPECT_EQ(storedResults(), 2);
    EXPECT_EQ(shownMessages, QStringList{"2 records read."});
}

TEST_F(ImportTest, ImportNameDecidesTheStoredObjectNumber) {
    // The names: 20 bytes without NUL stored whole (the spare bytes after
    // them are not part of it), an 8-bit name through the system code page
    // and ended by NULs.
    const QByteArray twenty = "ABCDEFGHIJKLMNOPQRST";
    const QString gruen = QString::fromUtf8("Gr\u00fcn");
    MeterData data;
    data.objects = {simObject(5, twenty + "XY", 1),
                    simObject(200, QByteArray("Gr\xfc") + "n" + QByteArray(19, '\0'), 1)};
    addMeter(data);

    importName = false;
    ASSERT_EQ(runImport().outcome, MeterImport::Outcome::Imported);
    importName = true;
    ASSERT_EQ(runImport().outcome, MeterImport::Outcome::Imported);

    EXPECT_EQ(committedRows(tdb, "select IDO_INDEV, NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{
                  {5, QString(twenty)}, {200, gruen}, {0, QString(twenty)}, {0, gruen}}));
}

TEST_F(ImportTest, RecordsAreDecodedAndStoredUnderTheirSpeciesRow) {
    MeterData data;
    SimObject o = simObject(1, "Kowalski");
    SimMeasurement a;
    a.number = 0x123456;
    a.packedDate = 0x2A6F;                   // 15 March 2020
    a.packedTime = 0x6B2E;                   // 13:25:28
    a.moisture = 0x00A5;                     // 16.5 %
    a.temperature = qint16(quint16(0xFF9C)); // -10.0 degrees
    a.density = 7425;                        // 742.5 kg/hl
    a.species = 0;
    a.flags = 0x42;
    SimMeasurement monthZero = simMeasurement(2);
    monthZero.packedDate = quint16(monthZero.packedDate & ~(0x0F << 5));
    SimMeasurement badSeconds = simMeasurement(3);
    badSeconds.packedTime = quint16((badSeconds.packedTime & ~0x1F) | 30); // 60 s
    SimMeasurement unknownSpecies = simMeasurement(4, 9);
    o.measurements = {a, monthZero, badSeconds, simMeasurement(5, 1), unknownSpecies};
    data.objects = {o};
    addMeter(data);
    const auto r = runImport();

    EXPECT_EQ(r.stored, 3); // the month-0 and 60-second records are skipped, uncounted
    EXPECT_EQ(shownMessages, QStringList{"3 records read."});
    const auto rows = committedRows(
        tdb, "select g.IDGATUNKU, g.NAZWAGAT, w.DATACZAS, w.DANE1, w.DANE2, w.DANE3, w.DANE5, "
             "w.FLAGI, w.REZI1, w.REZI2, w.REZC, g.IDOB = o.IDOB "
             "from WYNIKI w join GATUNKI g on g.IDG = w.IDOB join OBIEKTY o on o.IDOB = g.IDOB "
             "order by w.DANE3 desc");
    ASSERT_EQ(rows.size(), 3);
    const QVariantList& first = rows[0];
    EXPECT_EQ(first[0].toInt(), 1);
    EXPECT_EQ(first[1].toString(), "Wheat");
    EXPECT_EQ(first[2].toDateTime(), QDateTime(QDate(2020, 3, 15), QTime(13, 25, 28)));
    EXPECT_FLOAT_EQ(first[3].toFloat(), 16.5f);
    EXPECT_FLOAT_EQ(first[4].toFloat(), -10.0f);
    EXPECT_EQ(first[5].toInt(), 0x123456);
    EXPECT_FLOAT_EQ(first[6].toFloat(), 742.5f);
    EXPECT_EQ(first[7].toInt(), 0x42);
    EXPECT_EQ(first[8].toInt(), 0);
    EXPECT_EQ(first[9].toInt(), 0);
    EXPECT_TRUE(first[10].toString().isEmpty());
    EXPECT_TRUE(first[11].toBool());
    EXPECT_EQ(rows[1][1].toString(), "Rye");
    EXPECT_EQ(rows[2][5].toInt(), 4); // species index 9: not in the table
    EXPECT_EQ(rows[2][0].toInt(), 10);
    EXPECT_TRUE(rows[2][1].toString().isEmpty());
}

TEST_F(ImportTest, ReplyWithoutStarStopsAndStoresNoneOfIt) {
    MeterData data;
    data.objects = {simObject(1, "First", 3), simObject(2, "Second", 4), simObject(3, "Third", 2)};
    auto meter = addMeter(data);
    MeterFault fault;
    fault.kind = MeterFault::NoStar;
    fault.command = 'M';
    fault.first = 2;
    fault.times = 1;
    meter->faults().append(fault);

    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::TransferError);
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(reopened, 0);
    EXPECT_FALSE(link.FlagaJest);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(progress.LabError->isVisibleTo(&progress));
    EXPECT_FALSE(progress.LabImport->isVisibleTo(&progress));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The first object with its records and the second object stay; none of
    // the cut reply's records and nothing of the third object is stored.
    EXPECT_EQ(committedRows(tdb, "select NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{{"First"}, {"Second"}}));
    EXPECT_EQ(storedResults(), 3);
    EXPECT_EQ(committed("select count(*) from WYNIKI w join GATUNKI g on g.IDG = w.IDOB "
                        "join OBIEKTY o on o.IDOB = g.IDOB where o.NAZWA_DEV = 'Second'"),
              0);
    EXPECT_EQ(meter->commands().size(), 4); // I, L, M1, M2: nothing after the error
}

TEST_F(ImportTest, BrokenObjectListIsATransferError) {
    auto meter = addMeter(MeterData::generate(2, 20));
    MeterFault fault;
    fault.kind = MeterFault::Cut;
    fault.command = 'L';
    fault.at = 30;
    meter->faults().append(fault);

    EXPECT_EQ(runImport().outcome, MeterImport::Outcome::TransferError);
    EXPECT_EQ(storedObjects(), 0);
    EXPECT_FALSE(link.FlagaJest);
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(ImportTest, BarMovesFromFiftyThroughSixtyToAHundred) {
    MeterData data;
    for (int i = 1; i <= 8; ++i)
        data.objects.append(simObject(quint8(i), "Obj" + QByteArray::number(i), 1));
    addMeter(data);
    runImport();

    // Window messages run after "Transferring Data" (bar 0), after the object
    // list (50) and after each of the 8 measurement lists.
    EXPECT_EQ(barAtMessages, (QList<int>{0, 50, 60, 65, 70, 75, 80, 85, 90, 95}));
    EXPECT_EQ(barAtDialog, 100);
}

TEST_F(ImportTest, PolishMessageAndSpeciesNames) {
    LanguageEngine engine;
    ASSERT_TRUE(engine.Translate("pl"));
    languageIndex = 1;
    MeterData data;
    data.objects = {simObject(1, "Kowalski", 12)};
    addMeter(data);
    runImport();
    engine.Translate("en");

    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], QString::fromUtf8("Odczytano 12 rekordów."));
    EXPECT_EQ(committedRows(tdb, "select NAZWAGAT from GATUNKI order by IDGATUNKU"),
              (QList<QVariantList>{{"Pszenica"}, {QString::fromUtf8("Żyto")}}));
}

TEST_F(ImportTest, SecondImportStoresNothingTwice) {
    addMeter(MeterData::generate(5, 60));
    ASSERT_EQ(runImport().stored, 60);
    const int objects = storedObjects();
    const int lines = committed("select count(*) from GATUNKI");
    ASSERT_EQ(storedResults(), 60);

    runImport();
    EXPECT_EQ(storedObjects(), objects);
    EXPECT_EQ(committed("select count(*) from GATUNKI"), lines);
    EXPECT_EQ(storedResults(), 60);
}

TEST_F(ImportTest, NoMeterMeansDeviceNotConnectedAndNothingWritten) {
    driver->addDevice("FT123456"); // an FTDI device that is not a meter
    link.FlagaJest = true;
    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::NoDevice);
    EXPECT_FALSE(link.FlagaJest);
    EXPECT_TRUE(progress.LabNodevice->isVisibleTo(&progress));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(storedObjects(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportTest, StartWhileRunningDoesNothing) {
    MeterData data;
    data.objects = {simObject(1, "A", 2), simObject(2, "B", 2)};
    auto meter = addMeter(data);
    QList<MeterImport::Outcome> nested;
    duringMessages = [&] {
        EXPECT_TRUE(importer->running());
        nested.append(importer->ButtonConnectClick().outcome);
    };
    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    EXPECT_EQ(r.stored, 4);
    ASSERT_FALSE(nested.isEmpty());
    for (auto o : nested)
        EXPECT_EQ(o, MeterImport::Outcome::AlreadyRunning);
    EXPECT_EQ(meter->commands().count("L\r"), 1);
    EXPECT_EQ(storedResults(), 4);
    EXPECT_FALSE(importer->running());
}

TEST_F(ImportTest, ObjectCallFailureReachesTheCallerAndKeepsEarlierData) {
    // The database refuses the object named "BAD" (as a damaged or
    // constrained file would); the import must not swallow that.
    {
        QSqlQuery ddl(tdb.secondConnection());
        ASSERT_TRUE(ddl.exec("CREATE EXCEPTION E_BAD 'object refused'"))
            << ddl.lastError().text().toStdString();
        ASSERT_TRUE(ddl.exec("CREATE TRIGGER T_BAD FOR OBIEKTY BEFORE INSERT AS BEGIN "
                             "IF (NEW.NAZWA_DEV = 'BAD') THEN EXCEPTION E_BAD; END"))
            << ddl.lastError().text().toStdString();
    }
    tdb.closeSecondConnection();
    MeterData data;
    data.objects = {simObject(1, "Good", 2), simObject(2, "BAD", 2), simObject(3, "Late", 2)};
    auto meter = addMeter(data);

    infoCloser.start();
    try {
        importer->ButtonConnectClick();
        ADD_FAILURE() << "no error reached the caller";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("object refused")) << e.message().toStdString();
    }
    infoCloser.stop();

    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(importer->running());
    EXPECT_EQ(reopened, 0);
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(committedRows(tdb, "select NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{{"Good"}}));
    EXPECT_EQ(storedResults(), 2);
    // The refused object's list may already have been asked for (the writes
    // run beside the exchange) but none of it is stored, and nothing after it
    // is asked for.
    EXPECT_LE(meter->commands().size(), 4); // I, L, M1, M2
}

TEST_F(ImportTest, MissingDatabaseFileIsReportedNotCrashed) {
    MeterData data;
    data.objects = {simObject(1, "A", 2)};
    addMeter(data);
    ASSERT_TRUE(QFile::rename(tdb.filePath(), tdb.filePath() + ".away"));

    try {
        runImport();
        ADD_FAILURE() << "no error reached the caller";
    } catch (const DbError& e) {
        EXPECT_EQ(e.reason(), DbError::Reason::Missing);
        EXPECT_TRUE(e.message().contains("ZQMBASE.fb")) << e.message().toStdString();
    }
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(importer->running());
    ASSERT_TRUE(QFile::rename(tdb.filePath() + ".away", tdb.filePath()));
}

TEST_F(ImportTest, RussianMessageTakesTheFormOfTheCount) {
    LanguageEngine engine;
    ASSERT_TRUE(engine.Translate("ru"));
    languageIndex = 5;
    MeterData data;
    data.objects = {simObject(1, "Kowalski", 21)};
    addMeter(data);
    runImport();
    engine.Translate("en");
    EXPECT_EQ(shownMessages, QStringList{QString::fromUtf8("Прочитана 21 запись.")});
}

TEST_F(ImportTest, AMeterPortWithoutAccessRightsIsNamedWithAdvice) {
    // A meter's port that exists (a plain file stands in for the device).
    QTemporaryDir dev;
    const QString port = dev.filePath("ttyUSB0");
    QFile(port).open(QIODevice::WriteOnly);
    qputenv("ZQM_SERIAL_PORTS", (port + "=PP0023A1").toLocal8Bit());

    const struct {
        const char* name;
        SerialDriver::OpenOutcome outcome;
        bool advised;
    } cases[] = {
        {"no permission", SerialDriver::OpenOutcome::AccessDenied, true},
        {"any other failure", SerialDriver::OpenOutcome::Failed, false},
    };
    for (const auto& c : cases) {
        link.createLink(std::make_shared<RefusingSerialDriver>(c.outcome));
        shownMessages.clear();
        QStringList statusWhenAdvised;
        infoCloser.disconnect();
        QObject::connect(&infoCloser, &QTimer::timeout, [&] {
            if (!info.isVisible())
                return;
            shownMessages.append(info.Label2->text());
            // The advice comes after "Device not connected", once that is gone.
            statusWhenAdvised << (progress.isVisible() ? "progress shown" : "progress hidden");
            info.BitBtn1->click();
        });
        const auto r = runImport();

        EXPECT_EQ(r.outcome, MeterImport::Outcome::NoDevice) << c.name;
        EXPECT_TRUE(progress.LabNodevice->isVisibleTo(&progress)) << c.name;
        EXPECT_EQ(link.accessDeniedPort(), c.advised ? port : QString()) << c.name;
        if (c.advised) {
            ASSERT_EQ(shownMessages.size(), 1) << c.name;
            EXPECT_TRUE(shownMessages[0].contains(port)) << shownMessages[0].toStdString();
            EXPECT_TRUE(shownMessages[0].contains("dialout")) << shownMessages[0].toStdString();
            EXPECT_TRUE(shownMessages[0].contains("udev")) << shownMessages[0].toStdString();
            EXPECT_EQ(statusWhenAdvised, QStringList{"progress hidden"});
        } else {
            EXPECT_TRUE(shownMessages.isEmpty()) << c.name;
        }
        EXPECT_EQ(storedObjects(), 0);
    }
    qunsetenv("ZQM_SERIAL_PORTS");
}

namespace {
// A refusal the engine makes itself: a trigger on OBIEKTY's inserts for the
// object named "BAD", or one on every commit of a transaction that stored the
// measurement numbered 666.
void refuse(TempDatabase& tdb, const char* exception, const char* trigger) {
    QSqlQuery ddl(tdb.secondConnection());
    ASSERT_TRUE(ddl.exec(exception)) << ddl.lastError().text().toStdString();
    ASSERT_TRUE(ddl.exec(trigger)) << ddl.lastError().text().toStdString();
}
} // namespace

// The user ticks results of a line while a second download of the same meter
// refreshes that line's records on the writer's own connection: one result
// the writer has already refreshed (the tick waits for the writer) and one it
// has not reached yet (the writer meets the tick). Every record is stored
// with its refreshed values and counted, and both ticks stay.
TEST_F(ImportTest, TicksDuringARedownloadAreKeptAndEveryRecordStoredAndCounted) {
    MeterData data;
    data.objects = {simObject(1, "Big"), simObject(2, "Second", 3), simObject(3, "Third", 3)};
    for (int k = 0; k < 1500; ++k)
        data.objects[0].measurements.append(simMeasurement(
            quint32(k), 0, QDateTime(QDate(2024, 8, 13), QTime(6, 0, 0)).addSecs(k * 2)));
    auto meter = addMeter(data);
    ASSERT_EQ(runImport().stored, 1506);
    for (SimMeasurement& m : meter->data().objects[0].measurements)
        m.moisture = 171; // the meter's values changed since (17.1 %)
    const QString bigLine = "from WYNIKI w join GATUNKI g on g.IDG = w.IDOB join OBIEKTY o on "
                            "o.IDOB = g.IDOB where o.NAZWA_DEV = 'Big'";
    const int first = committed("select min(w.IDWYN) " + bigLine);
    const int last = committed("select max(w.IDWYN) " + bigLine);

    bool ticked = false;
    barAtMessages.clear();
    duringMessages = [&] {
        // The messages after the second object's reply: the big line's
        // records are being written. Wait until the writer has refreshed
        // some of them in its (open) transaction, then tick.
        if (ticked || barAtMessages.size() != 4)
            return;
        QElapsedTimer waited;
        waited.start();
        while (committed("select count(*) from MON$TRANSACTIONS t join MON$RECORD_STATS r "
                         "on r.MON$STAT_ID = t.MON$STAT_ID where t.MON$STATE = 1 "
                         "and r.MON$RECORD_UPDATES > 100") == 0) {
            ASSERT_LT(waited.elapsed(), 20000) << "the writer was never seen refreshing";
        }
        tdb.procedures().tickResult(last, 1);  // not reached by the writer yet
        tdb.procedures().tickResult(first, 1); // refreshed, not committed: waits
        ticked = true;
    };
    const auto r = runImport();

    ASSERT_TRUE(ticked);
    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    EXPECT_EQ(r.stored, 1506);
    EXPECT_EQ(shownMessages.last(), "1506 records read.");
    EXPECT_EQ(storedResults(), 1506);
    EXPECT_EQ(committed("select count(*) " + bigLine + " and w.DANE1 > 17.05"), 1500);
    EXPECT_EQ(committed(QString("select REZI1 from WYNIKI where IDWYN = %1").arg(first)), 1);
    EXPECT_EQ(committed(QString("select REZI1 from WYNIKI where IDWYN = %1").arg(last)), 1);
    EXPECT_EQ(committed("select count(*) from WYNIKI where REZI1 = 1"), 2);
}

// The engine refuses the commit of the second object's records (one of them
// is refused by a commit trigger): its good records are stored and counted
// all the same, the refused one is skipped, and the import goes on.
TEST_F(ImportTest, BatchWhoseCommitFailsKeepsItsGoodRecordsAndTheImportGoesOn) {
    refuse(tdb, "CREATE EXCEPTION E_COMMIT 'commit refused'",
           "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
           "IF (EXISTS(SELECT 1 FROM WYNIKI WHERE DANE3 = 666)) THEN EXCEPTION E_COMMIT; END");
    tdb.closeSecondConnection();
    MeterData data;
    data.objects = {simObject(1, "First", 3), simObject(2, "Second", 3), simObject(3, "Third", 3)};
    data.objects[1].measurements.insert(1, simMeasurement(666));
    addMeter(data);

    const auto r = runImport();

    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    EXPECT_EQ(r.stored, 9);
    EXPECT_EQ(shownMessages, QStringList{"9 records read."});
    EXPECT_EQ(storedResults(), 9);
    EXPECT_EQ(committed("select count(*) from WYNIKI where DANE3 = 666"), 0);
    EXPECT_EQ(committedRows(tdb, "select NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{{"First"}, {"Second"}, {"Third"}}));
}

// Once a write has failed, nothing queued after it is written: the import
// stops at that error, and the writer must not go on behind its back.
TEST_F(ImportTest, WriterWritesNothingAfterAFailedWrite) {
    refuse(tdb, "CREATE EXCEPTION E_BAD 'object refused'",
           "CREATE TRIGGER T_BAD FOR OBIEKTY BEFORE INSERT AS BEGIN "
           "IF (NEW.NAZWA_DEV = 'BAD') THEN EXCEPTION E_BAD; END");
    tdb.closeSecondConnection();
    MeasurementRow row;
    row.idGatunku = 1;
    row.dataCzas = QDateTime(QDate(2024, 8, 13), QTime(6, 0, 0));
    {
        ImportWriter writer(tdb.db().target());
        auto good = writer.updateObiektTemp(20, 1, "Good");
        auto bad = writer.updateObiektTemp(20, 2, "BAD");
        auto late = writer.updateObiektTemp(20, 3, "Late");
        auto records = writer.storeMeasurements(1, {row});
        EXPECT_GT(good.get(), 0);
        EXPECT_THROW(bad.get(), DbError);
        EXPECT_THROW(late.get(), DbError);
        EXPECT_THROW(records.get(), DbError);
    }
    EXPECT_EQ(committedRows(tdb, "select NAZWA_DEV from OBIEKTY order by IDOB"),
              (QList<QVariantList>{{"Good"}}));
    EXPECT_EQ(storedResults(), 0);
}
