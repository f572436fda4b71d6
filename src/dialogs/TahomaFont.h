#pragma once
// The grids and prompt windows are laid out for Tahoma: their column widths
// and window sizes assume its metrics. Windows always has it; elsewhere the
// fallback (DejaVu Sans on Debian) is wider, and the grid's date column loses
// its time. Where the system has no Tahoma, a font with Tahoma's metrics is
// loaded into the application from a file of the system: Wine's Tahoma
// (Debian package fonts-wine, LGPL). Where that is missing too, the fallback
// stays as it was.
#include <QString>

namespace TahomaFont {

// The files tried, in order (the regular face first, then the bold one).
inline constexpr const char* Files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};

// Makes "Tahoma" available to the application when the system lacks it;
// cheap after the first call. Returns whether the family is available.
bool ensure();

} // namespace TahomaFont
