#pragma once
// A label or picture that reacts to a click with the left mouse button (a
// hand cursor shows that it does), and to Enter or Space when it has the
// keyboard focus.
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
