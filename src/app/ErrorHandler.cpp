/*
 * Shows errors that escape an operation, either in a message box over the active window or through
 * a sink that tests set. ZqmApplication wraps every event delivery so that an exception is shown
 * instead of ending the program.
 */
#include "ErrorHandler.h"

#include <QMessageBox>
#include <QWidget>
#include <stdexcept>

namespace ErrorHandler {
namespace {
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> s;
    return s;
}
} // namespace

void setSink(std::function<void(const QString&)> s) {
    sink() = std::move(s);
}

void show(const QString& message) {
    if (sink()) {
        sink()(message);
        return;
    }
    QWidget* parent = QApplication::activeWindow();
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}

// Must be called inside a catch block: the bare throw rethrows the active exception, and with none
// active it calls std::terminate.
QString describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorHandler", "An unexpected error occurred.");
    }
}
} // namespace ErrorHandler

ZqmApplication::ZqmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ZqmApplication::notify(QObject* receiver, QEvent* event) {
    // The guard counts one level up on entry and down on every exit, including a throw, so depth_
    // matches the number of nested deliveries.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(depth_);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::show(ErrorHandler::describeCurrentException());
        return false;
    }
}
