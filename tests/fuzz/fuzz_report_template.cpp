// A report template as the program reads it from the program folder: any
// bytes, parsed into a report design. A template that cannot be used must be
// refused with the loader's own error (which names the file and the reason),
// never with anything else. Pictures are looked up in a folder holding the
// delivered report logo.
#include "FuzzTarget.h"
#include "ReportError.h"
#include "TemplateLoader.h"

#include <QCoreApplication>

namespace {
void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_report_template";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
} // namespace

ZQM_FUZZ_TARGET(report_template) {
    ensureApplication();
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const report::ReportDesign design = report::parseTemplate(
            xml, QStringLiteral("VorzZQMrep_enT.fr3"), QStringLiteral(ZQM_FUZZ_DATA_DIR));
        (void)design;
    } catch (const report::ReportError& e) {
        FUZZ_CHECK(!e.message().isEmpty());
    }
    return 0;
}
