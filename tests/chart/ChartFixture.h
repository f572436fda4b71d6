#pragma once
// The main window on a fresh copy of the database with object lines and
// results of the test's own, and a way to open the chart window from it and
// work in it while it is shown modally.
#include "AppFixture.h"
#include "BrowseController.h"
#include "ChartScene.h"
#include "TWykresForm.h"

#include <QAction>
#include <QCategoryAxis>
#include <QSqlQuery>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

struct Result {
    QDateTime when;
    double moisture = 14.0;
    double density = 75.0;
    bool ticked = true;
};

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override {
        w = app.startWindow();
        ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
        wykres = w->findChild<TWykresForm*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(wykres, nullptr);
    }

    // A supplier (number `number` on the meter) with one species line
    // holding `results`; the object view is reopened on its first line.
    int addLine(int number, const QString& name, const QString& species,
                const QList<Result>& results) {
        Procedures p = w->database.procedures();
        const int idObj = p.updateObiektTemp(20, number, name);
        const int idg = p.updateGatunek(idObj, number, species);
        QList<MeasurementRow> rows;
        for (int i = 0; i < results.size(); ++i) {
            MeasurementRow r;
            r.idGatunku = number;
            r.nazwaGat = species;
            r.dataCzas = results.at(i).when;
            r.dane1 = float(results.at(i).moisture);
            r.dane2 = 20.0f;
            r.dane3 = i;
            r.dane5 = float(results.at(i).density);
            rows << r;
        }
        p.storeMeasurements(idObj, rows);
        QSqlQuery tick(w->database.database());
        tick.prepare("update WYNIKI set REZI1 = ? where IDOB = ? and DANE3 = ?");
        for (int i = 0; i < results.size(); ++i) {
            tick.addBindValue(results.at(i).ticked ? 1 : 0);
            tick.addBindValue(idg);
            tick.addBindValue(i);
            EXPECT_TRUE(tick.exec());
        }
        w->ReopenObiekty(QString());
        return idg;
    }

    static QDateTime at(int day, int hour = 12, int minute = 0) {
        return QDateTime(QDate(2024, 1, 1).addDays(day), QTime(hour, minute));
    }
    static double time(int day, int hour = 12, int minute = 0) {
        return chartTime(at(day, hour, minute));
    }

    // Opens the chart through `open` (by default the "Chart" action), runs
    // `inside` while the window is shown and closes it again.
    void withChart(const std::function<void(TWykresForm&)>& inside,
                   const std::function<void()>& open = {}) {
        bool ran = false;
        QTimer::singleShot(0, wykres, [&] {
            ran = true;
            EXPECT_TRUE(wykres->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), wykres);
            inside(*wykres);
            wykres->done(0);
        });
        if (open)
            open();
        else
            w->actChart->trigger();
        EXPECT_TRUE(ran) << "the chart window did not open";
        EXPECT_FALSE(wykres->isVisible());
    }

    // The bounds the chart shows on each axis.
    static AxisBounds shown(const QCategoryAxis* axis) { return {axis->min(), axis->max()}; }

    AppFixture app;
    std::unique_ptr<TMainUniZQMForm> w;
    TWykresForm* wykres = nullptr;
};
