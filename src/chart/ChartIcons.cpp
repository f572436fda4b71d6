/*
 * Draws the chart window's button icons with QPainter instead of loading images. Each icon goes
 * through drawn, which paints one drawing routine, laid out on a 32 by 32 grid, into transparent
 * pixmaps of four sizes. These are collected in one QIcon so that Qt can pick the size a button
 * needs. The public functions only supply that routine, with shapes and colours given in grid
 * units.
 */
#include "ChartIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// An icon drawn by `draw` on a 32 x 32 canvas, at 16, 24, 32 and 48 pixels.
QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (int side : {16, 24, 32, 48}) {
        // Each size gets its own pixmap and painter, so lines are drawn at that size rather than
        // scaled from one bitmap.
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // This maps the 32-unit grid onto `side` pixels: at 16 one unit is half a pixel, at 48 one
        // and a half.
        p.scale(side / 32.0, side / 32.0);
        draw(p);
        // The painter must end before the pixmap is added, so the drawing is complete.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

namespace ChartIcons {

QIcon magnifier(Magnifier sign) {
    return drawn([sign](QPainter& p) {
        // Handle, then the lens over it.
        p.setPen(QPen(QColor(90, 60, 30), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20.5, 20.5), QPointF(28.5, 28.5));
        p.setPen(QPen(QColor(60, 60, 60), 2.2));
        p.setBrush(QColor(225, 240, 252));
        p.drawEllipse(QPointF(13.0, 13.0), 10.0, 10.0);
        switch (sign) {
        case Magnifier::Plus:
            p.setPen(QPen(QColor(0, 110, 0), 3.0, Qt::SolidLine, Qt::FlatCap));
            // The plus spans 11 units centred on the lens centre (13, 13); the minus below reuses
            // its horizontal bar.
            p.drawLine(QPointF(7.5, 13.0), QPointF(18.5, 13.0));
            p.drawLine(QPointF(13.0, 7.5), QPointF(13.0, 18.5));
            break;
        case Magnifier::Minus:
            p.setPen(QPen(QColor(0, 60, 160), 3.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(7.5, 13.0), QPointF(18.5, 13.0));
            break;
        case Magnifier::Reset:
            p.setPen(QPen(QColor(210, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap));
            // The cross runs corner to corner of a 9-unit square around the lens centre.
            p.drawLine(QPointF(8.5, 8.5), QPointF(17.5, 17.5));
            p.drawLine(QPointF(17.5, 8.5), QPointF(8.5, 17.5));
            break;
        }
    });
}

QIcon arrow(Qt::ArrowType direction) {
    return drawn([direction](QPainter& p) {
        // Moving the origin to the canvas centre makes the rotation turn the arrow about its
        // middle.
        p.translate(16.0, 16.0);
        switch (direction) {
        case Qt::UpArrow:
            // With y growing downwards, -90 degrees turns the right-pointing arrow up and 90 turns
            // it down.
            p.rotate(-90.0);
            break;
        case Qt::LeftArrow:
            p.rotate(180.0);
            break;
        case Qt::DownArrow:
            p.rotate(90.0);
            break;
        // Qt::RightArrow and every other value keep the arrow pointing right.
        default:
            break;
        }
        // Pointing right, centred on the origin.
        QPainterPath path;
        // The tip at x 13 and the tail at -13 fill 26 of the 32 units; the shaft is 10 units high
        // and the head 22.
        path.moveTo(13.0, 0.0);
        path.lineTo(1.0, -11.0);
        path.lineTo(1.0, -5.0);
        path.lineTo(-13.0, -5.0);
        path.lineTo(-13.0, 5.0);
        path.lineTo(1.0, 5.0);
        path.lineTo(1.0, 11.0);
        path.closeSubpath();
        p.setPen(QPen(QColor(20, 60, 120), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QColor(60, 130, 210));
        p.drawPath(path);
    });
}

QIcon printer() {
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.0, 3.0, 14.0, 10.0)); // paper going in
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(3.0, 12.0, 26.0, 12.0), 2.0, 2.0); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.0, 20.0, 16.0, 9.0)); // printed sheet
        p.setPen(QPen(QColor(120, 120, 120), 1.0));
        p.drawLine(QPointF(11.0, 23.5), QPointF(21.0, 23.5));
        p.drawLine(QPointF(11.0, 26.0), QPointF(19.0, 26.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 170, 60));
        p.drawEllipse(QPointF(25.0, 15.5), 1.5, 1.5);
    });
}

QIcon landscape() {
    return drawn([](QPainter& p) {
        const QRectF frame(3.0, 6.0, 26.0, 20.0);
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(frame);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(22.0, 11.5), 2.8, 2.8); // sun
        QPainterPath hills;
        // The hills stay just inside the frame's 1.5-unit pen, so the frame line stays visible
        // around them.
        hills.moveTo(3.8, 25.2);
        hills.lineTo(11.0, 14.0);
        hills.lineTo(16.0, 20.0);
        hills.lineTo(20.0, 16.5);
        hills.lineTo(28.2, 25.2);
        hills.closeSubpath();
        p.setBrush(QColor(40, 150, 60));
        p.drawPath(hills);
    });
}

} // namespace ChartIcons
