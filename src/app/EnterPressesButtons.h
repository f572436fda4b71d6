#pragma once
// Enter on a focused push button presses it, in every window, as it does on
// Windows where the program's users come from. Qt presses a focused button
// on Enter only inside a dialog (autoDefault buttons); elsewhere, START and
// the other buttons of the main window would ignore the key. One filter on
// the application covers every window, present and future.
#include <QObject>

class EnterPressesButtons : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application once; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
