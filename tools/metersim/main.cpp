// metersim: a simulated meter on a pseudo-terminal. Prints the terminal's path
// and the ZQM_SERIAL_PORTS value that attaches it to the program, then serves
// the meter until stopped:
//
//   metersim &            # prints e.g. /dev/pts/5 and ZQM_SERIAL_PORTS=/dev/pts/5=PP0023A1
//   ZQM_DRIVER=serial ZQM_SERIAL_PORTS=/dev/pts/5=PP0023A1 zqmm
#include "PtyMeterServer.h"
#include "sim/MeterData.h"
#include "sim/MeterFaults.h"
#include "sim/MeterModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {
// Set by the signal handler and read by the server loop on each pass; volatile keeps that read
// from being optimized away.
volatile bool g_stop = false;
void onSignal(int) {
    g_stop = true;
}

// Every setup failure ends the program with exit code 2 after a message on stderr.
int fail(const QString& message) {
    std::fprintf(stderr, "metersim: %s\n", qPrintable(message));
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("metersim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a simulated grain moisture meter on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption dataOpt(QStringLiteral("data"),
                                     QStringLiteral("Meter data from a JSON file."),
                                     QStringLiteral("file"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"),
                                     QStringLiteral("Seed of the generated data (default 1)."),
                                     QStringLiteral("n"));
    const QCommandLineOption sizeOpt(
        QStringLiteral("size"), QStringLiteral("Number of generated measurements (default 300)."),
        QStringLiteral("n"));
    const QCommandLineOption usbOpt(QStringLiteral("usb-serial"),
                                    QStringLiteral("USB serial number (default PP0023A1)."),
                                    QStringLiteral("text"));
    const QCommandLineOption serialOpt(
        QStringLiteral("serial"), QStringLiteral("Six characters of the meter's serial number."),
        QStringLiteral("text"));
    const QCommandLineOption fwOpt(QStringLiteral("firmware"),
                                   QStringLiteral("Four characters of firmware version."),
                                   QStringLiteral("text"));
    const QCommandLineOption prefixOpt(QStringLiteral("ident-prefix"),
                                       QStringLiteral("Identification prefix (default PPGGD)."),
                                       QStringLiteral("text"));
    const QCommandLineOption printerOpt(
        QStringLiteral("printer-delay"),
        QStringLiteral("Milliseconds the printer step takes (default 1500)."),
        QStringLiteral("ms"));
    const QCommandLineOption faultOpt(
        QStringLiteral("fault"),
        QStringLiteral("Misbehaviour, e.g. \"pause cmd=M at=40 ms=300\" (see MeterFaults.h)."),
        QStringLiteral("faults"));
    const QCommandLineOption logOpt(
        QStringLiteral("log"),
        QStringLiteral("Write every command received to a file, one line of hex digits each."),
        QStringLiteral("file"));
    const QCommandLineOption dumpOpt(QStringLiteral("dump"),
                                     QStringLiteral("Print the meter data as JSON and exit."));
    parser.addOptions({dataOpt, seedOpt, sizeOpt, usbOpt, serialOpt, fwOpt, prefixOpt, printerOpt,
                       faultOpt, logOpt, dumpOpt});
    // Handles --help and rejects unknown options before any data is built.
    parser.process(app);

    MeterData data;
    // The meter data comes from the first available source: a JSON file, then generated data if a
    // seed or size is given, and otherwise the environment.
    if (parser.isSet(dataOpt)) {
        QFile file(parser.value(dataOpt));
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
        QString why;
        const auto loaded = MeterData::fromJson(file.readAll(), &why);
        if (!loaded)
            return fail(file.fileName() + QStringLiteral(": ") + why);
        data = *loaded;
    } else if (parser.isSet(seedOpt) || parser.isSet(sizeOpt)) {
        // An unset option falls back to its default, so --size 50 alone gives seed 1 with 50
        // measurements.
        data = MeterData::generate(parser.isSet(seedOpt) ? parser.value(seedOpt).toUInt() : 1,
                                   parser.isSet(sizeOpt) ? parser.value(sizeOpt).toInt() : 300);
    } else {
        QString why;
        data = MeterData::fromEnvironment(&why);
        // fromEnvironment reports failure only through a non-empty reason.
        if (!why.isEmpty())
            return fail(why);
    }
    // --dump prints whichever data was chosen and exits before any terminal is created.
    if (parser.isSet(dumpOpt)) {
        std::fputs(data.toJson().constData(), stdout);
        return 0;
    }

    MeterModel meter(std::move(data));
    // Each configuration field is overridden only when its option is given; otherwise the model
    // keeps its own value.
    if (parser.isSet(serialOpt))
        meter.config().serial = parser.value(serialOpt).toLatin1();
    if (parser.isSet(fwOpt))
        meter.config().firmware = parser.value(fwOpt).toLatin1();
    if (parser.isSet(prefixOpt))
        meter.config().identPrefix = parser.value(prefixOpt).toLatin1();
    if (parser.isSet(printerOpt))
        meter.config().printerDelayMs = parser.value(printerOpt).toInt();
    // Repeated --fault options are joined, so two of them become "a;b"; the ZQM_SIM_FAULTS
    // variable is used only when no --fault option is given.
    QString faultText = parser.values(faultOpt).join(QLatin1Char(';'));
    if (faultText.isEmpty())
        faultText = qEnvironmentVariable("ZQM_SIM_FAULTS");
    QString why;
    const auto faults = parseMeterFaults(faultText, &why);
    // Text that fails to parse stops the program instead of running without faults.
    if (!faults)
        return fail(why);
    meter.faults() = *faults;
    // The USB serial number comes from the option, then from ZQM_SIM_USB_SERIAL, then from the
    // fixed default.
    QByteArray usbSerial = parser.value(usbOpt).toLatin1();
    if (usbSerial.isEmpty())
        usbSerial = qgetenv("ZQM_SIM_USB_SERIAL");
    if (usbSerial.isEmpty())
        usbSerial = "PP0023A1";

    // The server holds a reference to the meter, which stays alive in this scope for as long as
    // the server runs.
    PtyMeterServer server(meter);
    if (!server.open(&why))
        return fail(why);
    // The command log is opened only after the terminal exists, and a log that cannot be opened is
    // fatal.
    if (parser.isSet(logOpt) && !server.setCommandLog(parser.value(logOpt), &why))
        return fail(why);
    // Handlers go in just before serving, so an interrupt during setup still ends the process the
    // default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Stdout gets the terminal path, then a line of the form ZQM_SERIAL_PORTS=path=serial that can
    // be pasted into the program's environment.
    std::printf("%s\nZQM_SERIAL_PORTS=%s=%s\n", qPrintable(server.path()),
                qPrintable(server.path()), usbSerial.constData());
    // Flushed so that a reader on a pipe gets both lines before run blocks.
    std::fflush(stdout);
    std::fprintf(stderr, "metersim: meter %s with %d objects, %d measurements on %s\n",
                 usbSerial.constData(), int(meter.data().objects.size()),
                 meter.data().measurementCount(), qPrintable(server.path()));
    // Returns once a signal sets the flag or the port vanishes; either way the program exits with
    // 0.
    server.run(&g_stop);
    return 0;
}
