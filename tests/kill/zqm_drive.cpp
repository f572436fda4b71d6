// Drives the main window without a user, for the kill test: starts it on a
// program folder of the test's own, performs one operation the way its
// button or menu does, answering every dialog as a user pressing OK would,
// and prints each step (stdout, flushed) so that the test can time a SIGKILL
// and check the database afterwards.
//
//   zqm_drive <folder> download        START
//   zqm_drive <folder> delete-marked   ticks every result (date range), then
//                                      "Delete marked records" on the first line
//   zqm_drive <folder> delete-object   "Delete object" on the first line
//   zqm_drive <folder> rename <text>   "Edit supplier name" of the first line
//
// Printed: "ready", "line IDOB IDOB_0 RESULTS" (not for download), "begin",
// "done", then "stored N" (or "stored -" without a count) for a download. Exit code 0 when the
// operation ran.
#include "BrowseController.h"
#include "ErrorHandler.h"
#include "Forms.h"
#include "MeterImport.h"
#include "TFormEditName.h"
#include "TInfoForm.h"
#include "TMainUniZQMForm.h"
#include "TPytForm.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>

namespace {
void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    ZqmApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zqm_drive <folder> download|delete-marked|delete-object|"
                             "rename <text>\n");
        return 2;
    }
    const QString folder = args.at(1);
    const QString action = args.at(2);
    const QString newName = args.value(3);
    bool failed = false;
    ErrorHandler::setSink([&failed](const QString& message) {
        std::fprintf(stderr, "zqm_drive: %s\n", qPrintable(message));
        failed = true;
    });

    TMainUniZQMForm w(folder + QStringLiteral("/VorzZQM.cfp"));
    createSecondaryForms(&w);
    w.programFolder = folder;
    w.show();
    while (!w.startupComplete() && !failed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (failed)
        return 1;

    // Every dialog is answered with OK; the name dialog gets the new name.
    QString reported;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<TPytForm*>(modal))
            question->BitBtn1->click();
        else if (auto* info = qobject_cast<TInfoForm*>(modal)) {
            reported = info->Label2->text();
            info->BitBtn1->click();
        } else if (auto* name = qobject_cast<TFormEditName*>(modal)) {
            name->Edit1->setText(newName);
            name->BitBtn1->click();
        }
    });
    answer.start(5);
    say(QStringLiteral("ready"));

    if (action == QLatin1String("download")) {
        say(QStringLiteral("begin"));
        w.ButtonConnect->click();
        say(QStringLiteral("done"));
        // The count comes only with a complete download; "-" after "Device
        // not connected" or "Transfer error".
        const QString count = reported.section(QLatin1Char(' '), 0, 0);
        say(QStringLiteral("stored ") + (count.isEmpty() ? QStringLiteral("-") : count));
    } else {
        BrowseController& browse = *w.browse;
        if (action == QLatin1String("delete-marked"))
            browse.btnSelectDateClick(QDate(1999, 1, 1), QDate(2200, 12, 31));
        const int row = browse.currentObjectRow();
        if (row < 0) {
            std::fprintf(stderr, "zqm_drive: no object line\n");
            return 1;
        }
        say(QStringLiteral("line %1 %2 %3")
                .arg(browse.FDQObiekty()->fieldInt(row, "IDOB"))
                .arg(browse.FDQObiekty()->fieldInt(row, "IDOB_0"))
                .arg(browse.FDQWyniki()->rowCount()));
        say(QStringLiteral("begin"));
        if (action == QLatin1String("delete-marked"))
            w.actDelRekord->trigger();
        else if (action == QLatin1String("delete-object"))
            w.actDelObject->trigger();
        else if (action == QLatin1String("rename"))
            w.actSamplename->trigger();
        else {
            std::fprintf(stderr, "zqm_drive: unknown action %s\n", qPrintable(action));
            return 2;
        }
        say(QStringLiteral("done"));
    }
    w.close();
    forgetForms();
    return failed ? 1 : 0;
}
