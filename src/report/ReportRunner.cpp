#include "ReportRunner.h"

#include "DbError.h"
#include "PdfOutput.h"
#include "ReportError.h"
#include "SqlTexts.h"
#include "ZqmDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>

namespace report {

namespace {
void execOrThrow(QSqlQuery& query) {
    if (!query.exec())
        throw DbError(DbError::Reason::Statement,
                      QCoreApplication::translate("report", "The report data cannot be read: %1")
                          .arg(query.lastError().text()));
}
} // namespace

ReportRunner::ReportRunner(ZqmDatabase& database) : database_(database) {
    frxReport1.addDataset(&frxDBObiekty);
    frxReport1.addDataset(&frxDBWyniki);
    frxDBObiekty.onNext = [this] { frxDBObiektyNext(); };
    frxReport1.setHandler(QStringLiteral("Memo7OnBeforePrint"), moistureRule());
    frxReport1.setHandler(QStringLiteral("Memo16OnBeforePrint"), densityRule());
    outputs.add(std::make_unique<PdfOutput>());
}

ReportRunner::~ReportRunner() = default;

QString ReportRunner::templateFileName(int langNbr) {
    static const char* const codes[] = {"en", "pl", "de", "fr", "es", "ru", "it"};
    const char* code = (langNbr >= 0 && langNbr < 7) ? codes[langNbr] : codes[0];
    return QStringLiteral("VorzZQMrep_%1T.fr3").arg(QLatin1String(code));
}

void ReportRunner::PrepareRaport(const QString& programPath, int langNbr) {
    if (!database_.tablesOpen())
        throw DbError(DbError::Reason::Other,
                      QCoreApplication::translate(
                          "report", "The measurement database is not open, so there is nothing "
                                    "to report."));
    if (!FDQfrxObiekty_) {
        FDQfrxObiekty_ = std::make_unique<QSqlQuery>(database_.database());
        FDQfrxWyniki_ = std::make_unique<QSqlQuery>(database_.database());
        frxDBObiekty.setQuery(FDQfrxObiekty_.get());
        frxDBWyniki.setQuery(FDQfrxWyniki_.get());
    }
    // 1. The ticked objects of the current device.
    QSqlQuery& objects = *FDQfrxObiekty_;
    objects.finish();
    if (!objects.prepare(QString::fromLatin1(SqlTexts::ReportObjects)))
        execOrThrow(objects); // reports the prepare's error
    objects.bindValue(QString::fromLatin1(SqlTexts::ParamIdDev), database_.currentDeviceId());
    execOrThrow(objects);
    objects.next(); // an opened dataset stands on its first record
    // The results query is prepared once a run and executed for each object;
    // the engine reads it from its first row to its last, once.
    QSqlQuery& results = *FDQfrxWyniki_;
    results.finish();
    results.setForwardOnly(true);
    if (!results.prepare(QString::fromLatin1(SqlTexts::ReportResults)))
        execOrThrow(results);
    // 2. The results of the first object (of object 0 when there is none).
    frxDBObiektyNext();
    // 3. The template of the language; the engine is emptied first.
    frxReport1.LoadFromFile(QDir(programPath).filePath(templateFileName(langNbr)));
}

void ReportRunner::frxDBObiektyNext() {
    if (!FDQfrxObiekty_ || !FDQfrxWyniki_)
        return;
    const int idObj =
        FDQfrxObiekty_->isValid() ? frxDBObiekty.value(QStringLiteral("IDOB")).toInt() : 0;
    QSqlQuery& results = *FDQfrxWyniki_;
    if (results.lastQuery().isEmpty())
        return; // PrepareRaport has not run
    results.finish();
    results.bindValue(QString::fromLatin1(SqlTexts::ParamIdObj), idObj);
    execOrThrow(results);
}

void ReportRunner::exportTo(const QString& outputId, const QString& path) {
    const ReportOutput* output = outputs.find(outputId);
    if (!output)
        throw ReportError(
            QCoreApplication::translate("report", "There is no output \"%1\".").arg(outputId));
    output->write(prepare(), path);
}

} // namespace report
