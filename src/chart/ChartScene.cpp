#include "ChartScene.h"

#include "AxisTicks.h"
#include "ChartData.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>

const QColor ChartScene::PanelColour{237, 237, 237};
const QColor ChartScene::MoistureColour{0, 0, 255};
const QColor ChartScene::DensityColour{0, 187, 94};
const QColor ChartScene::DensityGridColour{168, 168, 168};

namespace {

const QString kMoistureUnit = QStringLiteral("%");
const QString kDensityUnit = QStringLiteral("kg/hl");

// Room the axes' labels, the title and the legend take from the chart, for
// working out how many labels fit; the exact plot size is known only after
// the labels are placed.
constexpr double kAxesWidth = 170.0;
constexpr double kAxesHeight = 150.0;

// The marker drawn at every point: a triangle in the line's colour.
QImage triangleMarker(const QColor& colour) {
    constexpr int side = 11;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1.0));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(
        {QPointF(side / 2.0, 1.0), QPointF(side - 1.0, side - 1.5), QPointF(1.0, side - 1.5)}));
    return image;
}

void setUpSeries(QLineSeries* series, const QColor& colour, const QString& name) {
    QPen pen(colour, ChartScene::LineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    series->setPen(pen);
    series->setName(name);
    const QImage marker = triangleMarker(colour);
    series->setMarkerSize(marker.width());
    series->setLightMarker(marker);
}

QCategoryAxis* valueAxis(const QColor& gridColour, Qt::PenStyle gridStyle) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(ChartScene::font(ChartScene::LabelPixels));
    axis->setLabelsColor(Qt::black);
    axis->setGridLinePen(QPen(gridColour, 1.0, gridStyle));
    axis->setTitleVisible(false);
    return axis;
}

// Puts `ticks` on `axis` from `minimum` to `maximum`. The categories end at
// the ticks; the first begins just below the minimum, so that a tick on the
// minimum itself is labelled as well.
void showTicks(QCategoryAxis* axis, const AxisBounds& bounds, const QList<AxisTick>& ticks) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setRange(bounds.minimum, bounds.maximum);
    axis->setStartValue(bounds.minimum - std::abs(bounds.span()) * 1e-9);
    QStringList used;
    for (const AxisTick& tick : ticks) {
        if (used.contains(tick.label))
            continue; // category labels must be unique
        used << tick.label;
        axis->append(tick.label, tick.value);
    }
}

} // namespace

QFont ChartScene::font(int pixels) {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    return f;
}

ChartScene::ChartScene(QChart* chart, QObject* parent) : QObject(parent), chart_(chart) {
    chart_->setBackgroundBrush(PanelColour);
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setDropShadowEnabled(false);
    chart_->setPlotAreaBackgroundBrush(Qt::white);
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->setAnimationOptions(QChart::NoAnimation);
    if (QGraphicsLayout* layout = chart_->layout())
        layout->setContentsMargins(0, 0, 0, 0); // the panel colour reaches the edges
    chart_->setTitleFont(font(TitlePixels));
    chart_->setTitleBrush(Qt::black);
    chart_->setTitle(QStringLiteral("    "));

    QLegend* legend = chart_->legend();
    legend->setAlignment(Qt::AlignTop);
    legend->setFont(font(LegendPixels));
    legend->setLabelColor(Qt::black);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    legend->setBackgroundVisible(false);

    SeriesH = new QLineSeries(chart_);
    SeriesD = new QLineSeries(chart_);
    setUpSeries(SeriesH, MoistureColour, QStringLiteral("M"));
    setUpSeries(SeriesD, DensityColour, QStringLiteral("D"));
    chart_->addSeries(SeriesH);
    chart_->addSeries(SeriesD);

    bottomAxis = valueAxis(QColor(220, 220, 220), Qt::SolidLine);
    leftAxis = valueAxis(QColor(220, 220, 220), Qt::SolidLine);
    rightAxis = valueAxis(DensityGridColour, Qt::DashLine);
    chart_->addAxis(bottomAxis, Qt::AlignBottom);
    chart_->addAxis(leftAxis, Qt::AlignLeft);
    chart_->addAxis(rightAxis, Qt::AlignRight);
    SeriesH->attachAxis(bottomAxis);
    SeriesH->attachAxis(leftAxis);
    SeriesD->attachAxis(bottomAxis);
    SeriesD->attachAxis(rightAxis);

    // More or fewer labels fit when the chart changes size.
    connect(chart_, &QChart::geometryChanged, this, &ChartScene::relabel);
    relabel();
}

void ChartScene::setAxes(const ChartAxes& axes) {
    show(SeriesH->points(), SeriesD->points(), axes);
}

void ChartScene::setPointsAndAxes(const ChartData& data, const ChartAxes& axes) {
    show(data.moisture, data.density, axes);
}

void ChartScene::show(const QList<QPointF>& moisture, const QList<QPointF>& density,
                      const ChartAxes& axes) {
    axes_ = axes;
    // Every change of an axis's range lays out the lines of the series on it
    // again, and new labels lay out the chart again. With thousands of points
    // that costs more than drawing them, so the series are empty while the
    // axes change and the chart is laid out, then get their points: each
    // series is laid out once.
    const QList<QPointF> keptMoisture = moisture; // the series' own lists are cleared below
    const QList<QPointF> keptDensity = density;
    SeriesH->clear();
    SeriesD->clear();
    relabel();
    if (QGraphicsLayout* layout = chart_->layout())
        layout->activate();
    SeriesH->replace(keptMoisture);
    SeriesD->replace(keptDensity);
}

void ChartScene::setLocale(const QLocale& locale) {
    locale_ = locale;
    relabel();
}

ChartScene::State ChartScene::state() const {
    return {chart_->title(),
            chart_->legend()->isVisible(),
            SeriesH->name(),
            SeriesD->name(),
            SeriesH->points(),
            SeriesD->points(),
            axes_,
            locale_};
}

void ChartScene::setState(const State& state) {
    chart_->setTitle(state.title);
    chart_->legend()->setVisible(state.legendVisible);
    SeriesH->setName(state.moistureName);
    SeriesD->setName(state.densityName);
    locale_ = state.locale;
    show(state.moisture, state.density, state.axes);
}

void ChartScene::relabel() {
    const QSizeF size = chart_->size();
    const double width = std::max(1.0, size.width() - kAxesWidth);
    const double height = std::max(1.0, size.height() - kAxesHeight);
    const QFontMetricsF metrics(font(LabelPixels));
    // A vertical label needs its own height and as much again between labels.
    const double labelRoom = 2.0 * metrics.height();
    showTicks(
        bottomAxis, axes_.bottom,
        AxisTicks::timeTicks(axes_.bottom.minimum, axes_.bottom.maximum, width, metrics, locale_));
    showTicks(leftAxis, axes_.left,
              AxisTicks::valueTicks(axes_.left.minimum, axes_.left.maximum, height, labelRoom,
                                    kMoistureUnit, locale_));
    showTicks(rightAxis, axes_.right,
              AxisTicks::valueTicks(axes_.right.minimum, axes_.right.maximum, height, labelRoom,
                                    kDensityUnit, locale_));
}
