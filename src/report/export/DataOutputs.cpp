/*
 * Registers the three data exports as report outputs. Each output holds its export kind, id and
 * file suffix. Writing builds the whole file in memory through dataExportBytes, using sheet names
 * in the interface language. It throws ReportError when an error text comes back, and only after
 * that saves the bytes atomically to the path.
 */
#include "DataOutputs.h"

#include "DataExport.h"
#include "ReportError.h"

#include <QCoreApplication>

namespace report {

namespace {

// Sheet names in the interface language.
DataExportOptions exportOptions() {
    // The options are built afresh on each write, so the sheet names follow whatever interface
    // language is current at that moment.
    DataExportOptions options;
    options.xlsSheetName = QCoreApplication::translate("report", "Results");
    options.odsSheetName = [](int page) {
        return QCoreApplication::translate("report", "Page %1").arg(page);
    };
    return options;
}

class DataOutput : public ReportOutput {
public:
    DataOutput(DataExportKind kind, QString id, QString suffix)
        : kind_(kind), id_(std::move(id)), suffix_(std::move(suffix)) {}

    QString id() const override { return id_; }
    // For the text output this gives the translated name followed by " (*.txt)".
    QString fileFilter() const override { return QStringLiteral("%1 (*.%2)").arg(name(), suffix_); }
    QString defaultSuffix() const override { return suffix_; }

    void write(const PreparedReport& report, const QString& path) const override {
        QString error;
        const QByteArray bytes = dataExportBytes(report, kind_, exportOptions(), &error);
        // Failure is judged by the error text alone. An empty byte array with no error text is
        // still saved.
        if (!error.isEmpty())
            throw ReportError(error);
        saveAtomically(path, [&](QIODevice& device) { device.write(bytes); });
    }

private:
    DataExportKind kind_;
    QString id_;
    QString suffix_;
};

// The names are those of the export dialog's types; the program names stay
// as they are in every language.
class XlsOutput : public DataOutput {
public:
    XlsOutput() : DataOutput(DataExportKind::Xls, QStringLiteral("xls"), QStringLiteral("xls")) {}
    QString name() const override { return QStringLiteral("Microsoft Excel"); }
};

class OdsOutput : public DataOutput {
public:
    OdsOutput() : DataOutput(DataExportKind::Ods, QStringLiteral("ods"), QStringLiteral("ods")) {}
    QString name() const override { return QStringLiteral("Open Office Calc"); }
};

class TextOutput : public DataOutput {
public:
    TextOutput() : DataOutput(DataExportKind::Text, QStringLiteral("txt"), QStringLiteral("txt")) {}
    QString name() const override { return QCoreApplication::translate("report", "Text file"); }
};

} // namespace

// The outputs are added in the order of the export dialog's type indexes: 1 for xls, 2 for ods, 3
// for txt.
void addDataOutputs(OutputRegistry& registry) {
    registry.add(std::make_unique<XlsOutput>());
    registry.add(std::make_unique<OdsOutput>());
    registry.add(std::make_unique<TextOutput>());
}

} // namespace report
