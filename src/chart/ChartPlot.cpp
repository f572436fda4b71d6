/*
 * Turns mouse input on the chart view into ChartAxes changes and point tooltips. A press inside
 * the plot area records its button in dragButton_. Until the matching release, moves resize the
 * rubber band (left button) or shift the axes by the pointer's movement (right button), and a left
 * release zooms into the band. Every change goes through changeAxes. The ChartData given to
 * setData is kept only as a pointer.
 */
#include "ChartPlot.h"

#include "AxisTicks.h"
#include "ChartScene.h"

#include <QChart>
#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>

namespace {
// How near the pointer must come to a point for its tooltip.
constexpr double kPointRadius = 8.0;
// A left-button drag smaller than this is a click, not a rectangle.
constexpr int kMinRectangle = 4;
} // namespace

ChartPlot::ChartPlot(QWidget* parent) : QChartView(new QChart, parent) {
    scene_ = new ChartScene(chart(), this);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setRubberBand(QChartView::NoRubberBand); // our own, below
    setMouseTracking(true);
}

QRectF ChartPlot::plotArea() const {
    // The view shows the scene unscrolled and unscaled: scene coordinates
    // are the viewport's.
    return mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect();
}

int ChartPlot::pointAt(const QPoint& pos) const {
    if (!data_)
        return -1;
    // `pos` and plotArea are both in viewport coordinates, which is what nearestPoint compares.
    return int(nearestPoint(*data_, scene_->axes(), plotArea(), QPointF(pos), kPointRadius));
}

QString ChartPlot::pointText(int index) const {
    if (!data_ || index < 0 || index >= data_->moisture.size())
        return {};
    const QLocale locale = QLocale::system();
    const QDateTime when = meterTime(data_->moisture.at(index).x());
    // The date uses the system locale's short format, the time is 24-hour with seconds, and values
    // go through valueLabel, so a moisture of 14.5 reads 14.5%.
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           when.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\n') +
           scene_->SeriesH->name() + QStringLiteral(": ") +
           AxisTicks::valueLabel(data_->moisture.at(index).y(), QStringLiteral("%"), locale) +
           QLatin1Char('\n') + scene_->SeriesD->name() + QStringLiteral(": ") +
           AxisTicks::valueLabel(data_->density.at(index).y(), QStringLiteral("kg/hl"), locale);
}

void ChartPlot::changeAxes(const ChartAxes& axes) {
    scene_->setAxes(axes);
    emit axesChangedByMouse(axes);
}

void ChartPlot::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Only one drag runs at a time, and presses outside the plot area start none.
    if (dragButton_ == Qt::NoButton &&
        (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) &&
        plotArea().contains(pos)) {
        dragButton_ = event->button();
        pressPos_ = lastDragPos_ = pos;
        QToolTip::hideText();
        if (dragButton_ == Qt::LeftButton) {
            if (!rubberBand_)
                rubberBand_ = new QRubberBand(QRubberBand::Rectangle, viewport());
            rubberBand_->setGeometry(QRect(pos, QSize()));
            rubberBand_->show();
        }
        event->accept();
        return;
    }
    // Other presses are accepted as well, so they never reach QChartView's own handling.
    event->accept();
}

void ChartPlot::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        // The band is clipped to the plot area so it never covers the axes.
        const QRect r = QRect(pressPos_, pos).normalized() & plotArea().toAlignedRect();
        rubberBand_->setGeometry(r);
    } else if (dragButton_ == Qt::RightButton) {
        const QRectF plot = plotArea();
        // Each move shifts by the distance since the previous move, so the shifts add up to the
        // whole drag.
        const QPoint delta = pos - lastDragPos_;
        lastDragPos_ = pos;
        if (!delta.isNull() && plot.width() > 0 && plot.height() > 0) {
            ChartAxes axes = scene_->axes();
            axes.dragBy(delta.x() / plot.width(), delta.y() / plot.height());
            changeAxes(axes);
        }
    }
    event->accept();
}

void ChartPlot::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any other button leaves the drag running.
    if (event->button() != dragButton_) {
        event->accept();
        return;
    }
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->hide();
        const QRectF plot = plotArea();
        // The rectangle is clipped like the band, then converted to plot fractions. A 200 by 100
        // rectangle at the top-left of an 800 by 400 plot becomes (0, 0, 0.25, 0.25).
        const QRectF r = QRectF(QRect(pressPos_, event->position().toPoint()).normalized()) & plot;
        if (r.width() >= kMinRectangle && r.height() >= kMinRectangle) {
            ChartAxes axes = scene_->axes();
            axes.zoomToPlotRect(QRectF((r.left() - plot.left()) / plot.width(),
                                       (r.top() - plot.top()) / plot.height(),
                                       r.width() / plot.width(), r.height() / plot.height()));
            changeAxes(axes);
        }
    }
    dragButton_ = Qt::NoButton;
    event->accept();
}

bool ChartPlot::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Tooltips are suppressed during a drag; returning true keeps the event from QChartView.
        const int index = dragButton_ == Qt::NoButton ? pointAt(help->pos()) : -1;
        if (index >= 0)
            QToolTip::showText(help->globalPos(), pointText(index), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QChartView::viewportEvent(event);
}
