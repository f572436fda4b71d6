#pragma once
// A report laid out once into pages of positioned items. Preparing a report
// produces one of these; every output reads it and never lays out again: the
// preview and the printer, the PDF, the chart's JPEG and the data-band
// exports (spreadsheets and text).
//
// Units are millimetres, measured from the top-left corner of the page.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace report {

// Kinds of band a design can hold. The data-band exports keep only the data
// bands (MasterData and DetailData), one row per band.
enum class BandKind {
    ReportTitle, // once, at the top of the first page
    MasterData,  // once per record of the master dataset
    Header,      // before the detail rows of each master record
    DetailData,  // once per record of the detail dataset
    PageFooter,  // at the bottom of every page
};

inline bool isDataBand(BandKind kind) {
    return kind == BandKind::MasterData || kind == BandKind::DetailData;
}

// Lines drawn on the sides of an item's rectangle.
struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double widthMm = 0.26;
    QColor color = Qt::black;

    bool any() const { return left || top || right || bottom; }
};

// Draws a vector picture (the chart) into a rectangle given in the painter's
// own coordinates.
using Drawing = std::function<void(QPainter& painter, const QRectF& target)>;

struct PreparedItem {
    enum class Kind {
        Text,     // `text` in its final form: fields filled in, formats and rules applied
        Picture,  // `image`, or `drawing` when set (drawn as vectors where the output allows)
        Gradient, // a fill from `startColor` to `endColor`
        Frame,    // only the frame lines
    };
    Kind kind = Kind::Text;
    QString name;  // the object's name in the design ("Memo7", "PictureChart")
    QRectF rectMm; // on the page

    // Text
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    QColor textColor = Qt::black;
    // Room kept free between the rectangle's left and right sides and the text.
    double paddingMm = 0.5;
    // The text is wider or taller than its rectangle: outputs that draw it
    // cut it at the rectangle (the exports keep the whole text).
    bool clipped = false;
    // Width of a one-line text in this font as laid out, when known (else
    // negative): outputs may place the text with it instead of measuring.
    double textWidthMm = -1.0;

    // Picture
    QImage image;
    std::shared_ptr<const Drawing> drawing;
    bool smoothPicture = true; // smooth scaling of `image`
    bool keepAspect = true;    // `image` keeps its proportions, centred in the rectangle

    // Gradient
    QColor startColor;
    QColor endColor;
    Qt::Orientation gradientDirection = Qt::Vertical;

    // Every kind may carry a frame; a background of Qt::transparent is none.
    Frame frame;
    QColor background = Qt::transparent;
};

struct PreparedBand {
    BandKind kind = BandKind::DetailData;
    QRectF rectMm; // on the page
    // In drawing order; for the exports, cells are the Text items ordered by
    // their left edge.
    std::vector<PreparedItem> items;
};

struct PreparedPage {
    QSizeF sizeMm{210.0, 297.0};
    std::vector<PreparedBand> bands; // top to bottom
};

struct PreparedReport {
    std::vector<PreparedPage> pages;
};

// The value of a field of a dataset's current record while a band is laid
// out ("frxDBWyniki", "FLAGI"); an invalid QVariant when there is none.
using FieldValue = std::function<QVariant(const QString& dataset, const QString& field)>;

// Called for every object of the design just before it is placed on a page,
// after its text has been filled in: a rule may change the text (reading the
// current record through `field`), a hook may give a picture object its
// drawing.
using BeforePrintHook = std::function<void(PreparedItem& item, const FieldValue& field)>;

} // namespace report
