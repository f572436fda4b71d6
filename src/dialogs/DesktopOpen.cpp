/*
 * A function-local static holds the optional replacement handler; open() sends non-empty addresses
 * to it when set, otherwise to QDesktopServices.
 */
#include "DesktopOpen.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& handler() {
    static std::function<void(const QUrl&)> h;
    return h;
}
} // namespace

namespace DesktopOpen {

void open(const QUrl& url) {
    if (url.isEmpty())
        return;
    if (handler())
        handler()(url);
    else
        QDesktopServices::openUrl(url);
}

void setHandler(std::function<void(const QUrl&)> h) {
    handler() = std::move(h);
}

} // namespace DesktopOpen
