#pragma once
// The outputs a prepared report can be written to (PDF, XLS, ODS, text,
// JPEG): what the preview's export button offers and the export buttons
// use. Each output reads the prepared pages only.
#include "PreparedReport.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // A short key: "pdf", "xls", "ods", "txt", "jpeg".
    virtual QString id() const = 0;
    // The name shown to the user, in the interface language.
    virtual QString name() const = 0;
    // A file dialog filter: "Acrobat Reader (*.pdf)".
    virtual QString fileFilter() const = 0;
    // Added by the preview's export when the name typed has no extension.
    virtual QString defaultSuffix() const = 0;
    // Writes the whole report to `path`, replacing a file there. Throws
    // ReportError naming the file and the reason; a failure leaves neither a
    // partial file nor a damaged old one (see saveAtomically).
    virtual void write(const PreparedReport& report, const QString& path) const = 0;
};

// The outputs on offer, in the order they were added.
class OutputRegistry {
public:
    // Replaces an output of the same id.
    void add(std::unique_ptr<ReportOutput> output);
    const ReportOutput* find(const QString& id) const;
    std::vector<const ReportOutput*> outputs() const;

private:
    std::vector<std::unique_ptr<ReportOutput>> outputs_;
};

// Writes `path` through a temporary file in the same folder, renamed over
// `path` only when `write` returned and every byte reached the disk. Throws
// ReportError naming the file and the reason (folder missing or not
// writable, disk full, ...) when it did not; `write` may throw too, and may
// throw ReportError itself. Either way the old file stays as it was and no
// temporary file is left.
void saveAtomically(const QString& path, const std::function<void(QIODevice& device)>& write);

} // namespace report
