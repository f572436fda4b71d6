#pragma once
// The report's error: a message a user can read, naming the file (template,
// picture or output) and the reason. Shown as it is by the central error box.
#include <QString>
#include <stdexcept>

namespace report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace report
