#pragma once
// Chart window: moisture and density of the ticked results of one object line
// over time. The main window fills it (actChartExecute) and shows it modally;
// its buttons zoom, move the lines, reset the axes, print the chart and save
// it as a JPEG picture.
//
// The axes' arithmetic is ChartAxes; this window shows its state and wires
// the buttons and the mouse to it.
#include "ChartAxes.h"
#include "ChartData.h"

#include <QDialog>
#include <functional>

class ChartPlot;
class ChartScene;
class QFileDialog;
class QLineSeries;
class QPushButton;

class TWykresForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 896;
    static constexpr int ClientHeight = 543;
    static constexpr int StripHeight = 104;
    static const QColor Background;
    static const QColor StripFill;
    static const QColor StripFrame;

    explicit TWykresForm(QWidget* mainWindow = nullptr);

    ChartPlot* Chart1;
    QLineSeries* SeriesH; // moisture, left axis
    QLineSeries* SeriesD; // density, right axis
    // Index of the main window's results tab active at the last opening; the
    // density axis is fitted only when it is 0.
    qint32 numerChart = 0;

    QPushButton* BitBtn1; // "Export to picture"
    QPushButton* BitBtn2; // zoom in
    QPushButton* BitBtn3; // zoom out
    QPushButton* BitBtn4; // reset the axes
    QPushButton* BitBtn5; // arrow left
    QPushButton* BitBtn6; // arrow up
    QPushButton* BitBtn7; // arrow right
    QPushButton* BitBtn8; // arrow down
    QPushButton* btnPrint;
    QFileDialog* SavePictureDialog1;

    // Filling, in the order the main window does it: both series emptied, the
    // title, the ticked results, the legend texts.
    void clearSeries();
    void setChartTitle(const QString& title);
    // The points reach SeriesH and SeriesD with the next RescaleAxis, or when
    // the window is shown.
    void addPoints(ChartData data);
    void setLegendTexts(const QString& moisture, const QString& density);

    // Fits the three axes to the plotted data.
    void RescaleAxis();

    // The axes as the window shows them now.
    const ChartAxes& axes() const { return axes_; }
    const ChartData& data() const { return data_; }
    ChartScene* scene() const;

    // What the time axis ends on when nothing is plotted (now by default);
    // tests fix it.
    std::function<QDateTime()> currentTime;

    // The main window's PrintChart(ToJPG); for a JPEG the file name comes
    // first. Unset: the print and picture buttons do nothing.
    std::function<void(bool toJpg, const QString& jpegFile)> PrintChart;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void btnPrintClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildStrip();
    void retranslateUi();
    void showAxes(const ChartAxes& axes);

    QWidget* strip_;
    ChartData data_;
    ChartAxes axes_;
    bool pointsPending_ = false;
};
