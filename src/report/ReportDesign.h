#pragma once
// A report design as loaded from a template: the page, named styles and the
// bands with their objects. Positions are millimetres; an object's rectangle
// is measured from the top-left corner of its band, a band's width is the
// page's printable width.
//
// Texts hold references in square brackets that are filled in when a band is
// laid out: [frxDBWyniki."DANE1"] (a field of a dataset's current record),
// [Date], [Time], [Page], [Page#], [TotalPages], [TotalPages#].
#include "DisplayFormat.h"
#include "PreparedReport.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace report {

struct PageSetup {
    QSizeF sizeMm{210.0, 297.0};
    QMarginsF marginsMm{10.0, 10.0, 10.0, 10.0};
    double printableWidthMm() const {
        return sizeMm.width() - marginsMm.left() - marginsMm.right();
    }
};

// A named style: objects naming it take its font, colour and frame unless
// they set their own.
struct TextStyle {
    QString name;
    QFont font;
    QColor color = Qt::black;
    Frame frame;
};

struct DesignObject {
    using Kind = PreparedItem::Kind;
    Kind kind = Kind::Text;
    QString name;
    QRectF rectMm; // within the band

    // Text
    QString text; // as written, with its [references]
    QString style;
    QFont font;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // Grows to fit its text: wider when it does not wrap, taller when it does.
    bool growToFit = false;
    DisplayFormat format;
    // Name of the program's rule run just before the object is placed
    // (ReportEngine::setHandler); empty for none.
    QString onBeforePrint;

    // Picture
    QImage image;
    QString source; // the picture file as the template names it
    bool smooth = true;
    bool keepAspect = true;

    // Gradient
    QColor startColor = Qt::white;
    QColor endColor = Qt::white;
    Qt::Orientation gradientDirection = Qt::Vertical;

    Frame frame;
    QColor background = Qt::transparent;
};

struct DesignBand {
    BandKind kind = BandKind::DetailData;
    QString name;
    double heightMm = 0.0;
    // Data bands: the dataset whose records the band repeats.
    QString dataset;
    // Master band: printed also for a record whose detail band has no rows.
    bool printIfDetailEmpty = false;
    std::vector<DesignObject> objects;
};

struct ReportDesign {
    QString fileName; // the template it was loaded from, for messages
    PageSetup page;
    std::vector<TextStyle> styles;
    // At most one band of each kind, in the order the template gives them.
    std::vector<DesignBand> bands;
    // Display formats of [Date] and [Time].
    QString dateFormat = QStringLiteral("dd.mm.yyyy");
    QString timeFormat = QStringLiteral("hh:nn:ss");

    const DesignBand* band(BandKind kind) const;
    const TextStyle* style(const QString& name) const;
    // Every object of every band named `name`; nullptr when there is none.
    const DesignObject* object(const QString& name) const;
};

} // namespace report
