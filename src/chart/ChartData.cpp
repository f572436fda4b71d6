/*
 * Converts meter times to chart times and back, and reads the ticked results of one object line
 * into two parallel point lists. It also answers what the chart asks of those lists: their extent
 * for the axis fit, the points in a time window, and the point nearest the pointer.
 * loadTickedResults adds every row, then calls putInTimeOrder once. extent, indexRange and
 * nearestPoint rely on that ascending order and on both lists holding the same time at each index.
 */
#include "ChartData.h"

#include "DbError.h"
#include "SqlTexts.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

double chartTime(const QDateTime& meterTime) {
    // Only the date and time fields are kept, so the clock reading counts as UTC whatever time
    // spec `meterTime` carries.
    return double(QDateTime(meterTime.date(), meterTime.time(), Qt::UTC).toMSecsSinceEpoch());
}

QDateTime meterTime(double chartTime) {
    // llround turns a fractional value from axis arithmetic into the nearest whole millisecond.
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(chartTime)), Qt::UTC);
    return QDateTime(utc.date(), utc.time());
}

QString chartTitle(const QString& nazwaDev, const QString& opis, const QString& nazwaGatunku) {
    return nazwaDev + QStringLiteral(": ") + opis + QStringLiteral(", ") + nazwaGatunku;
}

void ChartData::add(double time, double moistureValue, double densityValue) {
    moisture.append(QPointF(time, moistureValue));
    density.append(QPointF(time, densityValue));
}

void ChartData::putInTimeOrder() {
    auto byTime = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    // Already ordered when the query sorted them; a point out of order is
    // put in its place, equal times keeping their order.
    if (!std::is_sorted(moisture.cbegin(), moisture.cend(), byTime)) {
        // Sorting indexes rather than points keeps each result's moisture and density together;
        // the density list follows the moisture times.
        QList<qsizetype> order(moisture.size());
        for (qsizetype i = 0; i < order.size(); ++i)
            order[i] = i;
        // For times 5, 3, 3 the stable sort gives the order 1, 2, 0.
        std::stable_sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) {
            return moisture.at(a).x() < moisture.at(b).x();
        });
        QList<QPointF> m, d;
        m.reserve(order.size());
        d.reserve(order.size());
        for (qsizetype i : order) {
            m.append(moisture.at(i));
            d.append(density.at(i));
        }
        moisture = std::move(m);
        density = std::move(d);
    }
}

ChartExtent ChartData::extent(double noDataLatest) const {
    ChartExtent e;
    if (isEmpty()) {
        e.latestTime = noDataLatest;
        return e;
    }
    // The last moisture point is the latest only because the lists are in time order.
    e.latestTime = moisture.constLast().x();
    auto range = [](const QList<QPointF>& points, double& low, double& high) {
        low = high = points.constFirst().y();
        for (const QPointF& p : points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    };
    range(moisture, e.moistureMin, e.moistureMax);
    range(density, e.densityMin, e.densityMax);
    return e;
}

std::pair<qsizetype, qsizetype> ChartData::indexRange(double from, double to) const {
    // lower_bound finds the first time not before `from` and upper_bound the first after `to`, so
    // both ends are included and the pair is half open. For times 1, 2, 2, 3 with from = to = 2,
    // the result is {1, 3}.
    auto first = std::lower_bound(moisture.cbegin(), moisture.cend(), from,
                                  [](const QPointF& p, double t) { return p.x() < t; });
    auto last = std::upper_bound(first, moisture.cend(), to,
                                 [](double t, const QPointF& p) { return t < p.x(); });
    return {first - moisture.cbegin(), last - moisture.cbegin()};
}

qsizetype nearestPoint(const ChartData& data, const ChartAxes& axes, const QRectF& plot,
                       const QPointF& pos, double radius) {
    // These checks also keep the divisions below from dividing by zero.
    if (data.isEmpty() || plot.width() <= 0.0 || plot.height() <= 0.0 ||
        axes.bottom.span() <= 0.0 || !plot.adjusted(-radius, -radius, radius, radius).contains(pos))
        return -1;
    const double msPerPixel = axes.bottom.span() / plot.width();
    const double time = axes.bottom.minimum + (pos.x() - plot.left()) * msPerPixel;
    // Only points within `radius` pixels horizontally can qualify, so a time window narrows the
    // search. With 800 pixels over 8,000,000 ms, one pixel is 10,000 ms, and a radius of 8
    // searches 80,000 ms either side.
    const auto [first, last] =
        data.indexRange(time - radius * msPerPixel, time + radius * msPerPixel);
    auto y = [&plot](const AxisBounds& axis, double value) {
        return axis.span() > 0.0
                   ? plot.bottom() - (value - axis.minimum) / axis.span() * plot.height()
                   : plot.center().y();
    };
    qsizetype best = -1;
    // Starting at the radius squared excludes farther points; `<=` lets a later point win a tie.
    double bestDistance = radius * radius;
    for (qsizetype i = first; i < last; ++i) {
        const double x = plot.left() + (data.moisture.at(i).x() - axes.bottom.minimum) / msPerPixel;
        for (double py :
             {y(axes.left, data.moisture.at(i).y()), y(axes.right, data.density.at(i).y())}) {
            const double distance = (x - pos.x()) * (x - pos.x()) + (py - pos.y()) * (py - pos.y());
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
    }
    return best;
}

ChartData loadTickedResults(const QSqlDatabase& database, int idob) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    auto fail = [&query] {
        // The driver's own text is preferred, and the general error text is used when it is empty.
        QString detail = query.lastError().databaseText().trimmed();
        if (detail.isEmpty())
            detail = query.lastError().text().trimmed();
        return DbError(DbError::Reason::Statement,
                       QCoreApplication::translate(
                           "ChartData", "The results for the chart could not be read: %1")
                           .arg(detail));
    };
    if (!query.prepare(QLatin1String(SqlTexts::ChartResults)))
        throw fail();
    query.bindValue(QLatin1String(SqlTexts::ParamIdObj), idob);
    if (!query.exec())
        throw fail();
    ChartData data;
    while (query.next()) {
        // The database works out the time value: turning 10,000 timestamps
        // into QDateTime values first costs more than the rest of the read.
        const QVariant when = query.value(0);
        if (when.isNull())
            continue; // a result without a time has no place on a time axis
        // The columns are time, moisture and density, in that order.
        data.add(when.toDouble(), query.value(1).toDouble(), query.value(2).toDouble());
    }
    data.putInTimeOrder();
    return data;
}
