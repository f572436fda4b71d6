#pragma once
// Shrinks a button's font until its caption fits, so that longer
// translations stay whole.
#include <QAbstractButton>
#include <QFontMetrics>

inline void fitButtonCaption(QAbstractButton* button, int designedPixelSize) {
    QFont f = button->font();
    f.setPixelSize(designedPixelSize);
    const int room =
        button->width() - 16 - (button->icon().isNull() ? 0 : button->iconSize().width() + 8);
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(button->text()) > room)
        f.setPixelSize(f.pixelSize() - 1);
    button->setFont(f);
}
