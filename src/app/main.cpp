// Program start: the application, the nine windows, the message loop.
#include "Artwork.h"
#include "ErrorHandler.h"
#include "FormStorage.h"
#include "Forms.h"
#include "SignalStop.h"
#include "TMainUniZQMForm.h"

int main(int argc, char** argv) {
    ZqmApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZQMM"));
    // The task bar shows our icon; Wayland desktops find the entry by name.
    QApplication::setWindowIcon(Artwork::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zqmm"));
    // Before the database is attached: the client library then keeps our
    // handlers behind its own (see SignalStop.h).
    SignalStop signalStop;
    signalStop.install();
    if (!SignalStop::registerWithDatabaseClient())
        qWarning("The database client library took no shutdown callback; a stop signal may "
                 "not close the program cleanly.");
    createForms(settingsFilePath());
    QObject::connect(&signalStop, &SignalStop::stopRequested, MainUniZQMForm,
                     &TMainUniZQMForm::closeWhenIdle);
    MainUniZQMForm->show(); // the main window is the one on the task bar
    const int rc = app.exec();
    destroyForms();
    return rc;
}
