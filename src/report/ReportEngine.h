#pragma once
// The band report engine: holds one design (loaded from a template), the
// datasets the program feeds it and the before-print hooks, and lays the
// design out once into a PreparedReport that every output reads.
//
// Layout: the report title at the top of the first page; for every record of
// the master band's dataset the master band, the header band and one detail
// band per record of the detail dataset (a master whose detail has no rows
// is left out unless its band says otherwise); the page footer at the bottom
// of every page. A band that does not fit on the page starts a new one; a
// master band is kept on the page of its header and first detail row.
#include "PreparedReport.h"
#include "ReportDataset.h"
#include "ReportDesign.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace report {

class ReportEngine {
public:
    ReportEngine();
    ~ReportEngine();
    ReportEngine(const ReportEngine&) = delete;
    ReportEngine& operator=(const ReportEngine&) = delete;

    // Empties the engine, then loads the template `path`: after a failure the
    // engine holds no design. Throws ReportError naming the file and reason.
    void LoadFromFile(const QString& path);
    void setDesign(ReportDesign design);
    // Drops the design and the prepared pages.
    void clear();
    bool hasDesign() const { return hasDesign_; }
    const ReportDesign& design() const { return design_; }

    // Datasets by their names; not owned, they must outlive the engine's use.
    void addDataset(ReportDataset* dataset);
    void removeDataset(const QString& name);
    ReportDataset* dataset(const QString& name) const;

    // The report's before-print event: called for every object, after the
    // object's own handler (frxReport1BeforePrint).
    void setBeforePrint(BeforePrintHook hook) { beforePrint_ = std::move(hook); }
    // A handler a design names in an object's onBeforePrint
    // ("Memo7OnBeforePrint"). A design naming one that is not set fails to
    // prepare.
    void setHandler(const QString& name, BeforePrintHook hook);

    // The clock for [Date] and [Time]; the system clock by default.
    void setNow(std::function<QDateTime()> now) { now_ = std::move(now); }

    // Lays the design out, dropping the pages of any earlier run. Throws
    // ReportError naming the template when there is no design, or when the
    // design refers to a dataset, a field or a handler the program does not
    // provide; no pages are kept then.
    const PreparedReport& PrepareReport();
    // The pages of the last successful PrepareReport (none before).
    const PreparedReport& prepared() const { return prepared_; }
    // Moves the prepared pages out (the engine keeps none).
    PreparedReport takePrepared();

private:
    class Layout;

    ReportDesign design_;
    bool hasDesign_ = false;
    QHash<QString, ReportDataset*> datasets_;
    QHash<QString, BeforePrintHook> handlers_;
    BeforePrintHook beforePrint_;
    std::function<QDateTime()> now_;
    PreparedReport prepared_;
};

} // namespace report
