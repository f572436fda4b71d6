#pragma once
// The chart as a picture for printing and for the JPEG: what the chart window
// shows at the moment the picture is taken (its zoom and pan included), laid
// out afresh at the picture's own size and drawn as vectors into whatever
// painter prints it.
#include "ChartScene.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

class ChartPicture {
public:
    // Takes what `shown` shows now; later changes to it do not reach the
    // picture.
    explicit ChartPicture(const ChartScene& shown);

    // Draws the chart laid out at `layoutSize` (pixels at 96 per inch) into
    // `target`, scaled to fill it.
    void draw(QPainter& painter, const QRectF& target, const QSizeF& layoutSize) const;
    // The chart at `size` pixels as an image.
    QImage image(const QSize& size) const;

private:
    ChartScene::State state_;
};
