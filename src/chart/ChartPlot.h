#pragma once
// The chart window's plot (Chart1): shows a ChartScene and lets the mouse
// work on it. Dragging a rectangle with the left button zooms into it,
// dragging with the right button moves the lines along, and resting the
// pointer on a point shows its time, moisture and density.
#include "ChartAxes.h"
#include "ChartData.h"

#include <QChartView>
#include <QPoint>

class ChartScene;
class QRubberBand;

class ChartPlot : public QChartView {
    Q_OBJECT
public:
    explicit ChartPlot(QWidget* parent = nullptr);

    ChartScene* scene() const { return scene_; }

    // The points shown, for the pointer's tooltip.
    void setData(const ChartData* data) { data_ = data; }

    // The index of the point drawn within a few pixels of `pos` (viewport
    // coordinates), the nearest if several; -1 when there is none.
    int pointAt(const QPoint& pos) const;
    // The tooltip text of the point at `index`.
    QString pointText(int index) const;

signals:
    // The mouse zoomed or moved the lines; the scene already shows `axes`.
    void axesChangedByMouse(const ChartAxes& axes);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QRectF plotArea() const; // in viewport coordinates
    void changeAxes(const ChartAxes& axes);

    ChartScene* scene_;
    const ChartData* data_ = nullptr;
    QRubberBand* rubberBand_ = nullptr;
    QPoint pressPos_;
    QPoint lastDragPos_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
};
