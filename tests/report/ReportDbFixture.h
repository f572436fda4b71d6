#pragma once
// A fresh copy of the database with the delivered report templates beside
// it (its folder is the program folder), a ReportRunner on it, and helpers
// that store suppliers with their measurements and tick them.
#include "ReportRunner.h"
#include "TempDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

struct ReportMeasurement {
    QDateTime when;
    float moisture = 14.5f;
    float temperature = 20.0f;
    float density = 76.3f;
    int flagi = 0;
    bool ticked = true;
};

class ReportDbFixture : public ::testing::Test {
protected:
    ReportDbFixture() {
        copyTemplates(tdb.programPath());
        runner = std::make_unique<report::ReportRunner>(tdb.db());
        runner->frxReport1.setNow([] { return QDateTime(QDate(2024, 6, 7), QTime(9, 30)); });
    }
    ~ReportDbFixture() override { runner.reset(); }

    static void copyTemplates(const QString& folder) {
        QStringList files{QStringLiteral("VorzZQMlogo.png"), QStringLiteral("VorzZQMchart.fr3")};
        for (int lang = 0; lang < 7; ++lang)
            files << report::ReportRunner::templateFileName(lang);
        for (const QString& f : files)
            QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + f, QDir(folder).filePath(f));
    }

    // A supplier (number `number` on the meter, name, description) with one
    // species line holding `measurements`; the line ticked when `ticked`.
    // Returns the species row key (IDG, the view's IDOB).
    int addLine(int number, const QString& name, const QString& opis, const QString& species,
                const QList<ReportMeasurement>& measurements, bool ticked = true) {
        const int idObj = tdb.procedures().updateObiektTemp(20, number, name);
        const int idg = tdb.procedures().updateGatunek(idObj, number, species);
        QList<MeasurementRow> rows;
        for (int i = 0; i < measurements.size(); ++i) {
            const ReportMeasurement& m = measurements.at(i);
            MeasurementRow r;
            r.idGatunku = number;
            r.nazwaGat = species;
            r.dataCzas = m.when;
            r.dane1 = m.moisture;
            r.dane2 = m.temperature;
            r.dane3 = i;
            r.dane5 = m.density;
            r.flagi = m.flagi;
            rows << r;
        }
        tdb.procedures().storeMeasurements(idObj, rows);
        if (!opis.isEmpty())
            tdb.procedures().renameSupplier(idObj, opis);
        tdb.procedures().tickObjectLine(idg, ticked ? 1 : 0);
        QSqlQuery q(tdb.sql());
        q.exec(QStringLiteral("select IDWYN, DANE3 from WYNIKI where IDOB = %1").arg(idg));
        QList<std::pair<int, int>> marks; // IDWYN, tick
        while (q.next())
            marks.append({q.value(0).toInt(), measurements.at(q.value(1).toInt()).ticked ? 1 : 0});
        q.finish();
        for (const auto& [idwyn, tick] : marks)
            tdb.procedures().tickResult(idwyn, tick);
        return idg;
    }
    // Sets the object's report order keys (REZI1, NAZWA_LONG of OBIEKTY).
    void setOrderKeys(int idg, int rezi1, const QString& nazwaLong) {
        QSqlQuery q(tdb.sql());
        q.prepare(QStringLiteral("update OBIEKTY set REZI1 = ?, NAZWA_LONG = ? where IDOB = "
                                 "(select IDOB from GATUNKI where IDG = ?)"));
        q.addBindValue(rezi1);
        q.addBindValue(nazwaLong);
        q.addBindValue(idg);
        ASSERT_TRUE(q.exec());
    }

    static QDateTime at(int day, int hour, int minute = 0) {
        return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
    }

    // Texts of the items named `name`, page after page.
    QStringList texts(const QString& name) const {
        QStringList out;
        for (const report::PreparedPage& page : runner->frxReport1.prepared().pages)
            for (const report::PreparedBand& band : page.bands)
                for (const report::PreparedItem& item : band.items)
                    if (item.name == name)
                        out << item.text;
        return out;
    }

    TempDatabase tdb;
    std::unique_ptr<report::ReportRunner> runner;
};
