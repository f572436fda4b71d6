#include "ReportOutput.h"

#include "ReportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace report {

void OutputRegistry::add(std::unique_ptr<ReportOutput> output) {
    for (auto& existing : outputs_)
        if (existing->id() == output->id()) {
            existing = std::move(output);
            return;
        }
    outputs_.push_back(std::move(output));
}

const ReportOutput* OutputRegistry::find(const QString& id) const {
    for (const auto& o : outputs_)
        if (o->id() == id)
            return o.get();
    return nullptr;
}

std::vector<const ReportOutput*> OutputRegistry::outputs() const {
    std::vector<const ReportOutput*> list;
    for (const auto& o : outputs_)
        list.push_back(o.get());
    return list;
}

namespace {
// Passes writes on to the file and remembers the first one the file did not
// take whole: a short write (the disk filled up in the middle) counts as a
// failure, which a file device alone does not report.
class CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }
    bool failed() const { return failed_; }
    void setFailed() { failed_ = true; }
    qint64 total() const { return total_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (failed_)
            return -1;
        const qint64 written = target_.write(data, len);
        if (written != len) {
            failed_ = true;
            return -1;
        }
        total_ += written;
        return written;
    }

private:
    QIODevice& target_;
    bool failed_ = false;
    qint64 total_ = 0;
};
} // namespace

void saveAtomically(const QString& path, const std::function<void(QIODevice& device)>& write) {
    auto failed = [&](const QString& reason) {
        return ReportError(
            QCoreApplication::translate("report", "The file %1 cannot be written: %2.")
                .arg(QDir::toNativeSeparators(path), reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    CheckedWrites checked(file);
    try {
        write(checked);
    } catch (...) {
        // A writer that gives up because the file refused its bytes names
        // no reason of its own ("Unknown error"): the file's reason is told
        // below instead.
        if (!checked.failed()) {
            file.cancelWriting();
            throw;
        }
    }
    // The file buffers small writes and takes them whole; its last flush may
    // then write only part (disk full) and still report success (Qt 6.4), so
    // the size on disk has the last word.
    if (!checked.failed() && (!file.flush() || file.size() != checked.total())) {
        checked.setFailed();
        file.unsetError(); // its message for a short flush names no reason
    }
    QString writeError = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (checked.failed()) {
        if (writeError.isEmpty()) {
            // Only part was taken: one more byte tells the reason.
            errno = 0;
            file.write("", 1);
            file.flush();
            const int reason = errno;
            writeError = reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                         : file.error() != QFileDevice::NoError
                             ? file.errorString()
                             : QCoreApplication::translate("report", "the disk is full");
        }
        file.cancelWriting();
        file.commit(); // removes the temporary file
        throw failed(writeError);
    }
    // A write the file refused is remembered by it and makes commit() fail;
    // the temporary file is removed then.
    if (!file.commit())
        throw failed(writeError.isEmpty() ? file.errorString() : writeError);
}

} // namespace report
