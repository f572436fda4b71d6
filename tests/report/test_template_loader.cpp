// Loading templates: the delivered ones, and every kind of fault a damaged
// or hand-edited template can hold, each refused with a message naming the
// file and what is wrong.
#include "ReportEngine.h"
#include "ReportError.h"
#include "TemplateLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A minimal valid template body without its <report> root. Each faulty case appends one element
// after it, so the fault under test is the only thing wrong in the file. It holds a page, one
// style, and a DetailData band whose text references a dataset field with a number format.
const char* const GoodBody = R"(
  <page width="210" height="297" left="10" top="10" right="10" bottom="10"/>
  <style name="Detale" font="Tahoma" size="12" frame="all"/>
  <band kind="DetailData" height="6" dataset="frxDBWyniki">
    <text name="Memo7" left="63" top="0" width="34" height="6" style="Detale"
          format="#.0">[frxDBWyniki."DANE1"] % </text>
  </band>)";

// Writes the text to name inside dir, replacing any earlier file, and returns the full path. The
// QFile closes when the function returns, so the contents are on disk before loadTemplate reads
// them.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// Returns the ReportError message, or an empty string when the template loads. Any other exception
// type propagates and fails the test.
QString loadError(const QString& path) {
    try {
        loadTemplate(path);
    } catch (const ReportError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

// Each of the seven language templates must carry the same design: A4 portrait in millimetres, 10
// mm margins, the same styles, and master and detail bands bound to their datasets. Only the texts
// may differ between languages.
TEST(TemplateLoader, TheDeliveredTemplatesCarryTheDesign) {
    for (const char* code : {"en", "pl", "de", "fr", "es", "ru", "it"}) {
        SCOPED_TRACE(code);
        const ReportDesign d = loadTemplate(
            QStringLiteral(ZQM_BIN_DIR "/VorzZQMrep_%1T.fr3").arg(QLatin1String(code)));
        EXPECT_EQ(d.page.sizeMm, QSizeF(210, 297));
        EXPECT_EQ(d.page.marginsMm, QMarginsF(10, 10, 10, 10));
        ASSERT_NE(d.style(QStringLiteral("Tytuł")), nullptr);
        EXPECT_EQ(d.style(QStringLiteral("Tytuł"))->font.pointSizeF(), 20);
        EXPECT_TRUE(d.style(QStringLiteral("Tytuł"))->font.bold());
        ASSERT_NE(d.style(QStringLiteral("Detale")), nullptr);
        EXPECT_TRUE(d.style(QStringLiteral("Detale"))->frame.any());
        const DesignBand* master = d.band(BandKind::MasterData);
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->dataset, QStringLiteral("frxDBObiekty"));
        EXPECT_FALSE(master->printIfDetailEmpty);
        EXPECT_EQ(master->heightMm, 20);
        const DesignBand* detail = d.band(BandKind::DetailData);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->dataset, QStringLiteral("frxDBWyniki"));
        ASSERT_NE(d.object(QStringLiteral("Picture1")), nullptr);
        // The logo picture is checked by its loaded pixel size, which shows that the embedded
        // image was decoded and not merely named.
        EXPECT_EQ(d.object(QStringLiteral("Picture1"))->image.size(), QSize(1182, 287));
        EXPECT_EQ(d.object(QStringLiteral("Memo7"))->onBeforePrint,
                  QStringLiteral("Memo7OnBeforePrint"));
        EXPECT_EQ(d.object(QStringLiteral("Memo16"))->onBeforePrint,
                  QStringLiteral("Memo16OnBeforePrint"));
        EXPECT_EQ(d.object(QStringLiteral("Memo8"))->format.pattern,
                  QStringLiteral("dd.mm.yyyy    hh:mm"));
        // Every band in the list must be reachable through band() by its kind.
        for (const auto& band : d.bands)
            EXPECT_TRUE(d.band(band.kind));
    }
    // The chart template must be landscape, and its picture must cover more than 60 % of the page.
    // On a 297 × 210 mm page, that means more than 37422 mm².
    const ReportDesign chart = loadTemplate(QStringLiteral(ZQM_BIN_DIR "/VorzZQMchart.fr3"));
    const DesignObject* picture = chart.object(QStringLiteral("PictureChart"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, DesignObject::Kind::Picture);
    EXPECT_GT(chart.page.sizeMm.width(), chart.page.sizeMm.height());
    EXPECT_GT(picture->rectMm.width() * picture->rectMm.height(),
              0.6 * chart.page.sizeMm.width() * chart.page.sizeMm.height());
}

// Every case writes the same file name, so each overwrites the last. Each message must contain
// both the path and the reason.
TEST(TemplateLoader, AFaultyTemplateIsRefusedWithTheFileAndTheReason) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray text;
        // Matched as a substring, so a message can add detail around it.
        const char* reason; // part of the message
    };
    const QByteArray good(GoodBody);
    // Adds the <report> root that GoodBody leaves out.
    auto wrap = [](const QByteArray& body) { return "<report>" + body + "</report>"; };
    const Case cases[] = {
        {"broken XML", "<report><page width=\"210\"></report>", "line 1"},
        {"cut short", wrap(good).left(200), "line"},
        {"not a template", "<html><body/></html>", "does not begin with a <report> element"},
        {"not XML", "plain text", "line 1"},
        {"unknown band", wrap(good + "<band kind=\"GroupHeader\" height=\"5\"/>"),
         "unknown band kind \"GroupHeader\""},
        {"unknown element", wrap(good + "<chart/>"), "unknown element <chart>"},
        {"unknown attribute", wrap(good + "<band kind=\"Header\" heigth=\"5\"/>"),
         "unknown attribute \"heigth\""},
        {"bad number", wrap(good + "<band kind=\"Header\" height=\"six\"/>"),
         "\"height\" has the invalid value \"six\""},
        {"missing height", wrap(good + "<band kind=\"Header\"/>"), "\"height\" is missing"},
        {"second detail band",
         wrap(good + "<band kind=\"DetailData\" height=\"6\" dataset=\"frxDBWyniki\"/>"),
         "a second band of kind DetailData"},
        {"data band without dataset", wrap(good + "<band kind=\"MasterData\" height=\"6\"/>"),
         "\"dataset\" is missing"},
        {"undefined style",
         wrap(good + "<band kind=\"Header\" height=\"6\"><text name=\"T\" left=\"0\" top=\"0\" "
                     "width=\"9\" height=\"6\" style=\"Tytul\">x</text></band>"),
         "the style \"Tytul\" is not defined"},
        {"malformed reference",
         wrap(good + "<band kind=\"Header\" height=\"6\"><text name=\"T\" left=\"0\" top=\"0\" "
                     "width=\"9\" height=\"6\">[frxDBWyniki.]</text></band>"),
         "malformed field reference [frxDBWyniki.]"},
        {"unknown variable",
         wrap(good + "<band kind=\"Header\" height=\"6\"><text name=\"T\" left=\"0\" top=\"0\" "
                     "width=\"9\" height=\"6\">[Pages]</text></band>"),
         "malformed field reference [Pages]"},
        {"unclosed bracket",
         wrap(good + "<band kind=\"Header\" height=\"6\"><text name=\"T\" left=\"0\" top=\"0\" "
                     "width=\"9\" height=\"6\">Page [Page#</text></band>"),
         "malformed field reference [Page#"},
        {"bad number format",
         wrap(good + "<band kind=\"Header\" height=\"6\"><text name=\"T\" left=\"0\" top=\"0\" "
                     "width=\"9\" height=\"6\" format=\"#,#x\">a</text></band>"),
         "\"format\" has the invalid value \"#,#x\""},
        {"missing picture",
         wrap(good + "<band kind=\"Header\" height=\"6\"><picture name=\"P\" left=\"0\" "
                     "top=\"0\" width=\"9\" height=\"6\" src=\"nologo.png\"/></band>"),
         "nologo.png cannot be read"},
        {"bad colour",
         wrap(good + "<band kind=\"Header\" height=\"6\"><gradient name=\"G\" left=\"0\" "
                     "top=\"0\" width=\"9\" height=\"6\" startColor=\"grey\"/></band>"),
         "\"startColor\" has the invalid value \"grey\""},
        {"margins too wide", "<report><page width=\"210\" left=\"150\" right=\"70\"/></report>",
         "the margins leave no room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, QStringLiteral("bad.fr3"), c.text);
        const QString message = loadError(path);
        // The path is compared in native separators, so on Windows the message must show
        // backslashes.
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
    // The good body itself loads.
    EXPECT_EQ(loadError(writeFile(dir, QStringLiteral("good.fr3"), wrap(good))), QString());
}

TEST(TemplateLoader, AMissingTemplateEmptiesTheEngine) {
    QTemporaryDir dir;
    ReportEngine engine;
    // Loads a delivered template first, so the test can show that a failed load removes a design
    // the engine already had.
    engine.LoadFromFile(QStringLiteral(ZQM_BIN_DIR "/VorzZQMrep_enT.fr3"));
    ASSERT_TRUE(engine.hasDesign());
    // The directory exists but this file does not, so the error is about the file, not the folder.
    const QString missing = dir.filePath(QStringLiteral("VorzZQMrep_ruT.fr3"));
    try {
        engine.LoadFromFile(missing);
        // FAIL ends the test here if the missing file is accepted.
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(missing)));
        EXPECT_TRUE(e.message().contains(QStringLiteral("No such file"))) << e.what();
    }
    // The design held before is gone; preparing says there is nothing to lay out.
    EXPECT_FALSE(engine.hasDesign());
    // With no design left, preparing throws and leaves no pages from the earlier template behind.
    EXPECT_THROW(engine.PrepareReport(), ReportError);
    EXPECT_TRUE(engine.prepared().pages.empty());
}
