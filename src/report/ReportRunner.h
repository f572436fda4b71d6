#pragma once
// What the main window's "Report" and "Export to PDF" do, apart from the
// window: the report component frxReport1 with the datasets frxDBObiekty and
// frxDBWyniki over their two queries, the moisture and density rules, the
// language templates and the outputs on offer.
//
//   runner.PrepareRaport(ProgramPath, GetActLangNbr());  // data + template
//   runner.frxReport1.PrepareReport();                   // pages, once
//   runner.outputs.find("pdf")->write(runner.frxReport1.prepared(), file);
#include "CellRules.h"
#include "ReportDataset.h"
#include "ReportEngine.h"
#include "ReportOutput.h"

#include <QSqlQuery>
#include <QString>
#include <memory>

class ZqmDatabase;

namespace report {

class ReportRunner {
public:
    explicit ReportRunner(ZqmDatabase& database);
    ~ReportRunner();

    // "VorzZQMrep_" + language code + "T.fr3"; English for an index outside 0..6.
    static QString templateFileName(int langNbr);

    // Opens the report's objects of the current device (REZI2 = 1, ordered
    // by REZI1, NAZWA_LONG), opens the ticked results of the first of them
    // (frxDBObiektyNext) and loads the language's template from `programPath`.
    // Throws DbError when the database is not open or a query fails,
    // ReportError when the template cannot be loaded (frxReport1 then holds
    // no design).
    void PrepareRaport(const QString& programPath, int langNbr);
    // Reopens the results query for the current object (0 when there is none).
    void frxDBObiektyNext();

    // PrepareRaport's report laid out into pages (the last template loaded).
    const PreparedReport& prepare() { return frxReport1.PrepareReport(); }
    // Prepares the report and writes it through the output `outputId`.
    // Throws ReportError for an unknown output or a failed write.
    void exportTo(const QString& outputId, const QString& path);

    ReportEngine frxReport1;
    SqlReportDataset frxDBObiekty{QStringLiteral("frxDBObiekty")};
    SqlReportDataset frxDBWyniki{QStringLiteral("frxDBWyniki")};
    // PDF is registered here; the other outputs add themselves.
    OutputRegistry outputs;

private:
    ZqmDatabase& database_;
    std::unique_ptr<QSqlQuery> FDQfrxObiekty_;
    std::unique_ptr<QSqlQuery> FDQfrxWyniki_;
};

} // namespace report
