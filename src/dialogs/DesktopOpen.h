#pragma once
// The desktop's "open" operation on an address (a web page in the default
// browser, "mailto:" in the default e-mail program). Every window opens
// addresses through here, so that tests can capture what would be opened
// instead of starting a browser.
#include <QUrl>
#include <functional>

namespace DesktopOpen {

// Opens `url` with the desktop's default program (QDesktopServices::openUrl),
// or hands it to the handler set below. An empty address opens nothing.
// The outcome is not reported: there is nothing the program could do about
// a desktop without a browser.
void open(const QUrl& url);

// Replaces the desktop's operation (nullptr: the desktop's again).
void setHandler(std::function<void(const QUrl&)> handler);

} // namespace DesktopOpen
