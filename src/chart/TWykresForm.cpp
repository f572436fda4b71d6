/*
 * Builds the chart window: a painted button strip across the top and a ChartPlot below it, whose
 * scene's two series are exposed as SeriesH and SeriesD. Points given to addPoints are held in
 * data_ and marked pending, and they reach the series only through showAxes. Rescaling, zooming,
 * panning and showing the window all pass through showAxes, so points and axes are laid out
 * together. axes_ is the state the buttons start from: each button copies it, changes the copy
 * through ChartAxes and shows the result. Printing and the JPEG export go through the PrintChart
 * callback.
 */
#include "TWykresForm.h"

#include "ChartIcons.h"
#include "ChartPlot.h"
#include "ChartScene.h"

#include <QChart>
#include <QEvent>
#include <QFileDialog>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

const QColor TWykresForm::Background{204, 231, 248};
const QColor TWykresForm::StripFill{237, 237, 237};
const QColor TWykresForm::StripFrame{128, 64, 64};

namespace {

// The button strip: grey with a 2-pixel frame.
class Strip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), TWykresForm::StripFill);
        p.setPen(QPen(TWykresForm::StripFrame, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// The icon side is the button height less 14, so the 50-pixel magnifier buttons get 36-pixel icons
// and the 40-pixel buttons get 26-pixel icons.
QPushButton* pictureButton(QWidget* strip, const char* name, QRect geometry, const QIcon& icon) {
    auto* b = new QPushButton(strip);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setIcon(icon);
    const int side = geometry.height() - 14;
    b->setIconSize(QSize(side, side));
    return b;
}

} // namespace

TWykresForm::TWykresForm(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("WykresForm"));
    setWindowTitle(QString());
    resize(ClientWidth, ClientHeight);
    setSizeGripEnabled(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Background);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ChartScene::font(16));

    buildStrip();
    Chart1 = new ChartPlot(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(0, StripHeight, ClientWidth, ClientHeight - StripHeight);
    // These point into the plot's scene, so clearing or renaming them acts on what is drawn.
    SeriesH = Chart1->scene()->SeriesH;
    SeriesD = Chart1->scene()->SeriesD;
    // The plot is given the address of data_, and that address stays the same when clearSeries and
    // addPoints assign new data to it.
    Chart1->setData(&data_);
    connect(Chart1, &ChartPlot::axesChangedByMouse, this,
            [this](const ChartAxes& axes) { axes_ = axes; });

    // This must be set before the RescaleAxis call below, because RescaleAxis calls it.
    currentTime = [] { return QDateTime::currentDateTime(); };
    RescaleAxis(); // the empty chart's axes until the first opening

    SavePictureDialog1 = new QFileDialog(this);
    SavePictureDialog1->setObjectName(QStringLiteral("SavePictureDialog1"));
    SavePictureDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SavePictureDialog1->setNameFilter(QStringLiteral("JPEG Image File (*.jpg)"));
    SavePictureDialog1->setDefaultSuffix(QStringLiteral("jpg"));
    // An existing file is replaced without asking.
    SavePictureDialog1->setOption(QFileDialog::DontConfirmOverwrite);

    connect(BitBtn1, &QPushButton::clicked, this, &TWykresForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TWykresForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TWykresForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TWykresForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TWykresForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TWykresForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TWykresForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TWykresForm::BitBtn8Click);
    connect(btnPrint, &QPushButton::clicked, this, &TWykresForm::btnPrintClick);
    // This runs after buildStrip because it sets the buttons' texts and fits them to the buttons'
    // widths.
    retranslateUi();
}

// Button positions are fixed pixels within the strip, so widening the window stretches the strip
// but does not move the buttons.
void TWykresForm::buildStrip() {
    strip_ = new Strip(this);
    strip_->setObjectName(QStringLiteral("Shape1"));
    strip_->setGeometry(0, 0, ClientWidth, StripHeight);
    using ChartIcons::Magnifier;
    BitBtn2 =
        pictureButton(strip_, "BitBtn2", {24, 25, 50, 50}, ChartIcons::magnifier(Magnifier::Plus));
    BitBtn3 =
        pictureButton(strip_, "BitBtn3", {80, 25, 50, 50}, ChartIcons::magnifier(Magnifier::Minus));
    BitBtn4 = pictureButton(strip_, "BitBtn4", {136, 25, 50, 50},
                            ChartIcons::magnifier(Magnifier::Reset));
    BitBtn5 = pictureButton(strip_, "BitBtn5", {242, 30, 40, 40}, ChartIcons::arrow(Qt::LeftArrow));
    BitBtn6 = pictureButton(strip_, "BitBtn6", {288, 8, 40, 40}, ChartIcons::arrow(Qt::UpArrow));
    BitBtn7 =
        pictureButton(strip_, "BitBtn7", {334, 30, 40, 40}, ChartIcons::arrow(Qt::RightArrow));
    BitBtn8 = pictureButton(strip_, "BitBtn8", {288, 54, 40, 40}, ChartIcons::arrow(Qt::DownArrow));
    btnPrint = pictureButton(strip_, "btnPrint", {448, 30, 193, 40}, ChartIcons::printer());
    BitBtn1 = pictureButton(strip_, "BitBtn1", {671, 30, 193, 40}, ChartIcons::landscape());
}

void TWykresForm::retranslateUi() {
    btnPrint->setText(tr("Print chart"));
    BitBtn1->setText(tr("Export to picture"));
    // Longer translations shrink to fit their button.
    for (QPushButton* b : {btnPrint, BitBtn1}) {
        // Each button starts again from the dialog font, which the constructor sets to 16 pixels.
        QFont f = font();
        // The font shrinks one pixel at a time, but not below 10, while the text plus the icon
        // plus 24 pixels is wider than the button. For example, a 193-pixel button with a 26-pixel
        // icon leaves 143 pixels for the text.
        while (f.pixelSize() > 10 &&
               QFontMetrics(f).horizontalAdvance(b->text()) + b->iconSize().width() + 24 >
                   b->width())
            f.setPixelSize(f.pixelSize() - 1);
        b->setFont(f);
    }
}

void TWykresForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TWykresForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The strip keeps its height; the chart takes the rest.
    strip_->setGeometry(0, 0, width(), StripHeight);
    // qMax keeps the chart's height at zero or more when the window is shorter than the 104-pixel
    // strip.
    Chart1->setGeometry(0, StripHeight, width(), qMax(0, height() - StripHeight));
}

void TWykresForm::showEvent(QShowEvent* event) {
    // Printing and saving need the main window's report engine.
    btnPrint->setEnabled(bool(PrintChart));
    BitBtn1->setEnabled(bool(PrintChart));
    // Points added with no later RescaleAxis are shown here with the axes already held, without
    // fitting the axes again.
    if (pointsPending_)
        showAxes(axes_);
    // Centred over the main window at every opening.
    if (QWidget* over = parentWidget(); over && over->isVisible()) {
        // frameGeometry includes the window frame, so the title bar counts in the centring.
        QRect r = frameGeometry();
        r.moveCenter(over->frameGeometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}

ChartScene* TWykresForm::scene() const {
    return Chart1->scene();
}

// ---- filling ----------------------------------------------------------------

void TWykresForm::clearSeries() {
    data_ = ChartData();
    // Dropping the flag keeps showAxes from sending the discarded points to the series.
    pointsPending_ = false;
    SeriesD->clear();
    // The axes stay as they were until the next RescaleAxis.
    SeriesH->clear();
}

void TWykresForm::setChartTitle(const QString& title) {
    Chart1->chart()->setTitle(title);
}

void TWykresForm::addPoints(ChartData data) {
    data_ = std::move(data);
    // The points are held in time order, whatever order the caller supplied.
    data_.putInTimeOrder();
    // The series get the points together with the axes of RescaleAxis (or
    // when the window is shown), so that they are laid out once.
    pointsPending_ = true;
}

void TWykresForm::setLegendTexts(const QString& moisture, const QString& density) {
    SeriesD->setName(density);
    SeriesH->setName(moisture);
    // The legend is made visible each time these texts are set.
    Chart1->chart()->legend()->setVisible(true);
}

// ---- axes -------------------------------------------------------------------

void TWykresForm::showAxes(const ChartAxes& axes) {
    // axes_ is updated first so that the next button step and the mouse sync start from these
    // axes.
    axes_ = axes;
    // Pending points go out in one call together with the axes. With nothing pending, only the
    // axes change.
    if (pointsPending_)
        Chart1->scene()->setPointsAndAxes(data_, axes_);
    else
        Chart1->scene()->setAxes(axes_);
    pointsPending_ = false;
}

void TWykresForm::RescaleAxis() {
    ChartAxes axes = axes_;
    // The extent is taken with currentTime as its reference, and the density axis is fitted only
    // when numerChart is 0.
    axes.rescale(data_.extent(chartTime(currentTime())), numerChart == 0);
    showAxes(axes);
}

void TWykresForm::BitBtn2Click() {
    ChartAxes axes = axes_;
    // The copy starts from the axes shown now, so two clicks apply 110 percent twice.
    axes.zoomPercent(110.0);
    showAxes(axes);
}

void TWykresForm::BitBtn3Click() {
    ChartAxes axes = axes_;
    axes.zoomPercent(90.0);
    showAxes(axes);
}

void TWykresForm::BitBtn4Click() {
    RescaleAxis();
}

void TWykresForm::BitBtn5Click() {
    ChartAxes axes = axes_;
    axes.moveLinesLeft();
    showAxes(axes);
}

void TWykresForm::BitBtn6Click() {
    ChartAxes axes = axes_;
    axes.moveLinesUp();
    showAxes(axes);
}

void TWykresForm::BitBtn7Click() {
    ChartAxes axes = axes_;
    axes.moveLinesRight();
    showAxes(axes);
}

void TWykresForm::BitBtn8Click() {
    ChartAxes axes = axes_;
    axes.moveLinesDown();
    showAxes(axes);
}

// ---- printing and saving ------------------------------------------------------

void TWykresForm::btnPrintClick() {
    if (PrintChart)
        PrintChart(false, QString());
}

void TWykresForm::BitBtn1Click() {
    // Cancelling the dialog returns without doing anything.
    if (SavePictureDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = SavePictureDialog1->selectedFiles();
    if (chosen.isEmpty() || !PrintChart)
        return;
    // Only the first selected file is used. If the typed name has no suffix, the dialog adds .jpg
    // to it.
    PrintChart(true, chosen.constFirst());
}
