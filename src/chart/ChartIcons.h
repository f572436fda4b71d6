#pragma once
// The pictures on the chart window's buttons, drawn by the program so that
// they stay sharp at any size and need no image files.
#include <QIcon>

namespace ChartIcons {

enum class Magnifier { Plus, Minus, Reset };
QIcon magnifier(Magnifier sign);
// An arrow pointing `direction` (Qt::LeftArrow, Qt::UpArrow, ...).
QIcon arrow(Qt::ArrowType direction);
QIcon printer();
QIcon landscape();

} // namespace ChartIcons
