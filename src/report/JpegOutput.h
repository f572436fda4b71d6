#pragma once
// The JPEG output (the chart's picture export, also offered by the preview's
// export button): the prepared pages drawn as one picture, one page below the
// other, at 150 dots per inch (less when many pages would make the picture
// too tall for the format), quality 90.
#include "ReportOutput.h"

#include <QImage>

namespace report {

class JpegOutput : public ReportOutput {
public:
    static constexpr double Dpi = 150.0;
    static constexpr int Quality = 90;
    // JPEG pictures end at 65,535 pixels a side; we stay well below.
    static constexpr int MaxHeight = 30000;

    QString id() const override { return QStringLiteral("jpeg"); }
    QString name() const override;
    QString fileFilter() const override;
    QString defaultSuffix() const override { return QStringLiteral("jpg"); }
    void write(const PreparedReport& report, const QString& path) const override;
};

// The pages of `report` as one picture, the first at the top.
QImage reportPicture(const PreparedReport& report, double dpi = JpegOutput::Dpi);

} // namespace report
