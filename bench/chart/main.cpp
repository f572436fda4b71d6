// Opening the chart window on one object line of 10,000 ticked results, then
// zooming and panning it and exporting it as a JPEG picture, against the floor: a bare QChart
// holding the same two series (same points, pens and markers) laid out and rendered once into a
// QImage of the plot's size. Every figure is the median of several runs after one to warm up.
#include "BrowseController.h"
#include "ChartData.h"
#include "ChartPlot.h"
#include "ChartScene.h"
#include "Forms.h"
#include "Procedures.h"
#include "TMainUniZQMForm.h"
#include "TWykresForm.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int kResults = 10'000;
constexpr int kRuns = 7;

// A figure in milliseconds: wall-clock time and the CPU time of this thread.
// The machine may be shared; the CPU time is what other programs do not
// change.
struct Figure {
    double wall = 0.0;
    double cpu = 0.0;
};

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

class Stopwatch {
public:
    Stopwatch() : cpu_(threadCpuMs()) { wall_.start(); }
    Figure elapsed() const { return {wall_.nsecsElapsed() / 1e6, threadCpuMs() - cpu_}; }

private:
    QElapsedTimer wall_;
    double cpu_;
};

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

Figure median(const QList<Figure>& figures) {
    QList<double> wall, cpu;
    for (const Figure& f : figures) {
        wall << f.wall;
        cpu << f.cpu;
    }
    return {median(wall), median(cpu)};
}

// What `work` takes, median of kRuns after a warm-up.
Figure timed(const std::function<void()>& work) {
    work();
    QList<Figure> runs;
    for (int i = 0; i < kRuns; ++i) {
        Stopwatch t;
        work();
        runs << t.elapsed();
    }
    return median(runs);
}

void print(const char* what, const Figure& f, const QString& note = QString()) {
    std::printf("%-28s %8.1f ms wall %8.1f ms cpu  %s\n", what, f.wall, f.cpu, qPrintable(note));
}

// One line with kResults ticked results, one every 53 minutes from the start
// of 2024 (about a year), moisture and density wandering.
void fillLine(TMainUniZQMForm& w) {
    Procedures p = w.database.procedures();
    const int idObj = p.updateObiektTemp(20, 1, QStringLiteral("DOST01"));
    const int idg = p.updateGatunek(idObj, 1, QStringLiteral("Wheat"));
    QList<MeasurementRow> rows;
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < kResults; ++i) {
        MeasurementRow r;
        r.idGatunku = 1;
        r.nazwaGat = QStringLiteral("Wheat");
        r.dataCzas = start.addSecs(qint64(i) * 53 * 60);
        r.dane1 = float(11.0 + (i * 7919 % 80) / 10.0);
        r.dane2 = 20.0f;
        r.dane3 = i;
        r.dane5 = float(68.0 + (i * 104729 % 120) / 10.0);
        rows << r;
    }
    p.storeMeasurements(idObj, rows);
    QSqlQuery tick(w.database.database());
    if (!tick.exec(QStringLiteral("update WYNIKI set REZI1 = 1 where IDOB = %1").arg(idg)))
        qFatal("cannot tick the results");
    w.ReopenObiekty(QString());
}

// Opens the chart from the main window, runs `inside` once it is painted,
// closes it again.
void withChart(TMainUniZQMForm& w, TWykresForm& c, const std::function<void()>& inside) {
    QTimer::singleShot(0, &c, [&] {
        inside();
        c.done(0);
    });
    w.actChart->trigger();
}

// Lets the window run until the chart's viewport has painted a frame.
void paintNow(TWykresForm& c) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } filter;
    c.Chart1->viewport()->installEventFilter(&filter);
    for (int i = 0; i < 100 && !filter.seen; ++i)
        QApplication::processEvents();
    if (!filter.seen)
        c.Chart1->viewport()->repaint();
    c.Chart1->viewport()->removeEventFilter(&filter);
}

// The floor: a bare QChart with the same two series, rendered once.
Figure floorFrame(const TWykresForm& c, const QSize& size) {
    const QList<QPointF> h = c.SeriesH->points();
    const QList<QPointF> d = c.SeriesD->points();
    return timed([&] {
        QGraphicsScene scene;
        auto* chart = new QChart;
        scene.addItem(chart);
        for (const auto& [points, from] : {std::pair{&h, c.SeriesH}, std::pair{&d, c.SeriesD}}) {
            auto* s = new QLineSeries;
            s->setPen(from->pen());
            s->setMarkerSize(from->markerSize());
            s->setLightMarker(from->lightMarker());
            s->replace(*points);
            chart->addSeries(s);
        }
        chart->createDefaultAxes();
        chart->resize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QApplication::processEvents();
        scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    });
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int shotArg = args.indexOf(QStringLiteral("--shot"));
    const QString shot = shotArg > 0 ? args.value(shotArg + 1) : QString();

    QTemporaryDir dir;
    for (const char* name : {"ZQMBASE.fb", "GatunkiZQM.txt", "VorzZQMchart.fr3", "VorzZQMlogo.png"})
        QFile::copy(QStringLiteral(ZQM_BIN_DIR "/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
    auto* w = new TMainUniZQMForm(dir.filePath(QStringLiteral("VorzZQM.cfp")));
    createSecondaryForms(w);
    w->programFolder = dir.path();
    w->show();
    QApplication::processEvents();
    if (!w->startupComplete())
        qFatal("the main window did not start");
    fillLine(*w);
    TWykresForm& c = *WykresForm;

    // Opening: from the "Chart" action to the first frame painted.
    QList<Figure> openings;
    for (int i = 0; i <= kRuns; ++i) {
        Stopwatch t;
        withChart(*w, c, [&] {
            paintNow(c);
            if (i > 0)
                openings << t.elapsed();
        });
    }
    const Figure opening = median(openings);
    const QSize plotSize = c.Chart1->size();
    const Figure floor = floorFrame(c, plotSize);
    const int idob = w->browse->FDQObiekty()->fieldInt(0, "IDOB");
    std::printf("points plotted: %lld per line, chart %dx%d\n", qlonglong(c.SeriesH->count()),
                plotSize.width(), plotSize.height());
    print("opening the chart window:", opening, QStringLiteral("action to first frame"));
    print("  of which reading results:",
          timed([&] { loadTickedResults(w->database.database(), idob); }));
    print("floor (bare QChart frame):", floor);
    std::printf("opening / floor:             %8.2f wall    %8.2f cpu      (target <= 1.5)\n",
                opening.wall / floor.wall, opening.cpu / floor.cpu);

    // Zooming and panning, each with its repaint.
    withChart(*w, c, [&] {
        paintNow(c);
        struct Step {
            const char* what;
            QPushButton* button;
        };
        for (const Step& s :
             {Step{"zoom in", c.BitBtn2}, Step{"zoom out", c.BitBtn3},
              Step{"left arrow", c.BitBtn5}, Step{"up arrow", c.BitBtn6}, Step{"reset", c.BitBtn4}})
            print((QByteArray(s.what) + ":").constData(), timed([&] {
                      s.button->click();
                      paintNow(c);
                  }));
        if (!shot.isEmpty())
            c.grab().save(shot);

        // "Export to picture" without its file dialog: the chart template
        // loaded, laid out with the chart's picture, and the page written
        // as a JPEG.
        const QString jpeg = dir.filePath(QStringLiteral("chart.jpg"));
        w->frxJPEGExport1FileName = jpeg;
        const Figure exporting = timed([&] { w->PrintChart(true); });
        print("JPEG export:", exporting,
              QStringLiteral("1754x1240, %1 KiB").arg(QFileInfo(jpeg).size() / 1024));
    });

    destroyForms();
    return 0;
}
