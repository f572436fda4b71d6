#pragma once
// The PDF output: every prepared page drawn as vectors with the fonts
// embedded (Qt's PDF writer: PDF 1.4, compressed streams).
#include "ReportOutput.h"

namespace report {

class PdfOutput : public ReportOutput {
public:
    QString id() const override { return QStringLiteral("pdf"); }
    QString name() const override;
    QString fileFilter() const override;
    QString defaultSuffix() const override { return QStringLiteral("pdf"); }
    void write(const PreparedReport& report, const QString& path) const override;
};

// The PDF of `report` written to an open device.
void writePdf(const PreparedReport& report, QIODevice& device, const QString& title = QString());

} // namespace report
