#include "ReportOutput.h"

#include "ReportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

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

void saveAtomically(const QString& path, const std::function<void(QIODevice& device)>& write) {
    auto failed = [&](const QString& reason) {
        return ReportError(
            QCoreApplication::translate("report", "The file %1 cannot be written: %2.")
                .arg(QDir::toNativeSeparators(path), reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    try {
        write(file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    // A write the device refused (a full disk) is remembered by the file and
    // makes commit() fail; the temporary file is removed then.
    const QString writeError =
        file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (!file.commit())
        throw failed(writeError.isEmpty() ? file.errorString() : writeError);
}

} // namespace report
