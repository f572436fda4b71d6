#include "EnterPressesButtons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

void EnterPressesButtons::install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<EnterPressesButtons*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new EnterPressesButtons(app));
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Shift, Ctrl or Alt with Enter mean something else; the keypad's Enter
    // carries the keypad modifier and counts as Enter.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled() || !button->isVisible() || !button->hasFocus())
        return false;
    if (key->isAutoRepeat())
        return true; // holding Enter down presses once
    button->click();
    return true;
}
