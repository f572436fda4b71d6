#include "ChartPicture.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>

ChartPicture::ChartPicture(const ChartScene& shown) : state_(shown.state()) {}

void ChartPicture::draw(QPainter& painter, const QRectF& target, const QSizeF& layoutSize) const {
    if (layoutSize.isEmpty() || target.isEmpty())
        return;
    // A chart of our own in a scene of its own, laid out at the picture's
    // size, so that the labels and the legend fit the picture as they fit
    // the window.
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart); // the scene owns the chart
    chart->resize(layoutSize);
    ChartScene look(chart);
    look.setState(state_);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), layoutSize), Qt::IgnoreAspectRatio);
    painter.restore();
}

QImage ChartPicture::image(const QSize& size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), QSizeF(size));
    painter.end();
    return image;
}
