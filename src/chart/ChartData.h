#pragma once
// The points the chart plots: moisture and density of the ticked results of
// one object line, in time order, and the text of the chart's title.
//
// Time values: the meter's clock has no time zone, so a measurement time is
// taken as it reads (as if it were UTC) and counted in milliseconds since
// 1970-01-01 00:00. Two results an hour apart on the meter stay an hour apart
// on the chart, whatever the computer's summer time does.
#include "ChartAxes.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

class QSqlDatabase;

double chartTime(const QDateTime& meterTime);
QDateTime meterTime(double chartTime);

// The title: supplier name on the meter, ": ", supplier name, ", ", species,
// joined as they are (an empty supplier name leaves ": , ").
QString chartTitle(const QString& nazwaDev, const QString& opis, const QString& nazwaGatunku);

struct ChartData {
    // (time, moisture) and (time, density), both in ascending time; equal
    // times keep the order they came in.
    QList<QPointF> moisture;
    QList<QPointF> density;

    bool isEmpty() const { return moisture.isEmpty(); }
    // Adds one result; call putInTimeOrder once all are added.
    void add(double time, double moistureValue, double densityValue);
    void putInTimeOrder();

    // Largest and smallest values (0 for no points); `noDataLatest` stands
    // for the latest time when there is no point.
    ChartExtent extent(double noDataLatest) const;

    // The indexes of the points with times from `from` to `to`.
    std::pair<qsizetype, qsizetype> indexRange(double from, double to) const;
};

// The point drawn nearest to `pos` and at most `radius` pixels from it, in
// either line, when the plot area `plot` shows `axes`; -1 when none is.
qsizetype nearestPoint(const ChartData& data, const ChartAxes& axes, const QRectF& plot,
                       const QPointF& pos, double radius);

// The ticked results (REZI1 = 1) of the object line `idob`. Throws DbError
// when the query fails.
ChartData loadTickedResults(const QSqlDatabase& database, int idob);
