// One computer's download, for the tests of several computers on one server:
// START against whatever meter the environment's driver finds (ZQM_DRIVER,
// ZQM_SERIAL_PORTS: a metersim on a pseudo-terminal), into the database
// `path` on the server named by ZQM_TEST_SERVER, with the test login.
// Prints when it started and ended and "stored N", and exits 0 when the
// import ran to its end.
//
//   zqm_importprobe <database path on the server>
#include "DesignedLexicon.h"
#include "MeterImport.h"
#include "MeterLink.h"
#include "TInfoForm.h"
#include "TProgresForm.h"
#include "ZqmDatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zqm_importprobe <database path on the server>\n");
        return 2;
    }
    DatabaseTarget target;
    const QString server = qEnvironmentVariable("ZQM_TEST_SERVER");
    target.host = server.section(u'/', 0, 0);
    target.port = server.section(u'/', 1, 1).toInt();
    target.path = QString::fromLocal8Bit(argv[1]);
    target.user = qEnvironmentVariable("ZQM_TEST_SERVER_USER");
    target.password = qEnvironmentVariable("ZQM_TEST_SERVER_PASSWORD");

    ZqmDatabase database;
    try {
        database.open(target);
        database.openTables();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    MeterLink link;
    link.createLink();
    link.deviceNameText = [] { return QStringLiteral("Grain Moisture and Density Meter"); };
    TProgresForm progress;
    TInfoForm info;
    DesignedLexicon lexicon;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (info.isVisible())
            info.BitBtn1->click();
    });
    MeterImportParts parts;
    parts.meter = &link;
    parts.database = &database;
    parts.progress = &progress;
    parts.info = &info;
    parts.speciesName = [](int, int species) { return QStringLiteral("Species %1").arg(species); };
    parts.languageIndex = [] { return 0; };
    parts.lexiconItem = [&](int n, int count) { return lexicon.GetItem(n, count); };
    parts.importName = [] { return false; };
    parts.reopenObjects = [] {};
    MeterImport importer(parts);
    closer.start();
    try {
        std::printf("start %lld\n", QDateTime::currentMSecsSinceEpoch());
        const MeterImport::Result r = importer.ButtonConnectClick();
        std::printf("end %lld\n", QDateTime::currentMSecsSinceEpoch());
        std::printf("stored %d\n", r.stored);
        link.freeLink();
        return r.outcome == MeterImport::Outcome::Imported ? 0 : 1;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
