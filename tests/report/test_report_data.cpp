// The report of the ticked data on a real database: the template of the
// language, which objects and results go in and in which order, the cells'
// formats and rules, page numbers, and the faults of a template.
#include "ReportDbFixture.h"
#include "ReportError.h"

#include <QFile>

using report::BandKind;
using report::ReportRunner;

namespace {
// Uses the database, the runner and the helpers of `ReportDbFixture` unchanged.
class ReportData : public ReportDbFixture {};
} // namespace

TEST_F(ReportData, TheTemplateOfTheLanguageIsLoadedEnglishForAnyOther) {
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), {{at(1, 8)}});
    struct Case {
        int lang;
        const char* file;
        const char* title;
    };
    // Values 0 to 6 each load a template of their own; 7 and -1 fall back to the English template.
    const Case cases[] = {
        {0, "VorzZQMrep_enT.fr3", "Measurement results"},
        {1, "VorzZQMrep_plT.fr3", "Wyniki pomiarów"},
        {2, "VorzZQMrep_deT.fr3", "Messergebnisse"},
        {3, "VorzZQMrep_frT.fr3", "Résultats des mesures"},
        {4, "VorzZQMrep_esT.fr3", "Resultados de medición"},
        {5, "VorzZQMrep_ruT.fr3", "Результаты измерений"},
        {6, "VorzZQMrep_itT.fr3", "Risultati delle misure"},
        {7, "VorzZQMrep_enT.fr3", "Measurement results"},
        {-1, "VorzZQMrep_enT.fr3", "Measurement results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Loads the template of the language from the program folder into the runner's engine;
        // `prepare()` then lays the data out.
        runner->PrepareRaport(tdb.programPath(), c.lang);
        EXPECT_EQ(runner->frxReport1.design().fileName,
                  QDir(tdb.programPath()).filePath(QLatin1String(c.file)));
        runner->prepare();
        // Memo1 is the title, so this also shows that the template file named above is the one
        // laid out.
        EXPECT_EQ(texts(QStringLiteral("Memo1")), QStringList{QString::fromUtf8(c.title)});
        // Nothing of the fixed texts of a language runs out of its box.
        for (const auto& page : runner->frxReport1.prepared().pages)
            for (const auto& band : page.bands)
                for (const auto& item : band.items)
                    EXPECT_FALSE(item.clipped)
                        << item.name.toStdString() << ": " << item.text.toStdString();
    }
}

TEST_F(ReportData, AMissingTemplateFailsNamingTheFileAndLeavesTheEngineEmpty) {
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), {{at(1, 8)}});
    runner->PrepareRaport(tdb.programPath(), 5);
    // A first successful load leaves a design in the engine, so the check after the failure shows
    // that design is dropped and not kept.
    ASSERT_TRUE(runner->frxReport1.hasDesign());
    const QString ru = QDir(tdb.programPath()).filePath(ReportRunner::templateFileName(5));
    ASSERT_TRUE(QFile::remove(ru));
    try {
        runner->PrepareRaport(tdb.programPath(), 5);
        FAIL() << "no error";
    } catch (const report::ReportError& e) {
        // The message names the file in native separators together with the system's reason.
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(ru))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("No such file or directory"))) << e.what();
    }
    EXPECT_FALSE(runner->frxReport1.hasDesign());
    // With no design loaded, `prepare()` throws instead of laying out nothing.
    EXPECT_THROW(runner->prepare(), report::ReportError);
    // The next run loads its template afresh.
    runner->PrepareRaport(tdb.programPath(), 1);
    EXPECT_FALSE(runner->prepare().pages.empty());
}

TEST_F(ReportData, TickedObjectsWithTickedResultsInReportOrderResultsInTimeOrder) {
    // Stored out of time order; one result of ALFA not ticked.
    const int alfa =
        addLine(1, QStringLiteral("ALFA"), QStringLiteral("Młyn Łódź"), QStringLiteral("Pszenica"),
                {{at(5, 10)}, {at(1, 8)}, {at(3, 9), 15.0f, 20, 76, 0, false}, {at(2, 7)}});
    const int beta = addLine(2, QStringLiteral("BETA"), QString(), QStringLiteral("Żyto"),
                             {{at(4, 8), 13.0f, 20, 70, 0, false}}); // no ticked result
    const int gamma = addLine(3, QStringLiteral("GAMMA"), QString(), QStringLiteral("Owies"),
                              {{at(6, 8)}}, false); // line not ticked
    const int delta = addLine(4, QStringLiteral("DELTA"), QStringLiteral("Skup"),
                              QStringLiteral("Jęczmień"), {{at(7, 8)}, {at(6, 18)}});
    const int eps =
        addLine(5, QStringLiteral("EPSILON"), QString(), QStringLiteral("Kukurydza"), {{at(8, 8)}});
    // Report order: REZI1, then NAZWA_LONG.
    setOrderKeys(alfa, 2, QStringLiteral("a"));
    // Taken as report order REZI1 then NAZWA_LONG: EPSILON (1, "m"), DELTA (1, "z"), ALFA (2,
    // "a"). BETA (1, "a") has no ticked result and GAMMA (0) no ticked line, so neither appears.
    setOrderKeys(beta, 1, QStringLiteral("a"));
    setOrderKeys(gamma, 0, QStringLiteral("a"));
    setOrderKeys(delta, 1, QStringLiteral("z"));
    setOrderKeys(eps, 1, QStringLiteral("m"));

    runner->PrepareRaport(tdb.programPath(), 1);
    runner->prepare();
    // An empty second field still leaves the ", " after the name.
    EXPECT_EQ(texts(QStringLiteral("Memo2")),
              (QStringList{"Kontrahent: EPSILON, ", "Kontrahent: DELTA, Skup",
                           "Kontrahent: ALFA, Młyn Łódź"}));
    EXPECT_EQ(texts(QStringLiteral("Memo3")),
              (QStringList{"Gatunek: Kukurydza", "Gatunek: Jęczmień", "Gatunek: Pszenica"}));
    // Each object's ticked results are in time order: ALFA's result of the 3rd is not ticked, so
    // it gives the 1st, 2nd and 5th.
    EXPECT_EQ(texts(QStringLiteral("Memo8")),
              (QStringList{"08.03.2024    08:00", "06.03.2024    18:00", "07.03.2024    08:00",
                           "01.03.2024    08:00", "02.03.2024    07:00", "05.03.2024    10:00"}));
    // One header per object, with its four captions.
    EXPECT_EQ(texts(QStringLiteral("Memo12")).size(), 3);
    EXPECT_EQ(texts(QStringLiteral("Memo15")), QStringList(3, QStringLiteral("Gęstość")));
}

TEST_F(ReportData, CellsByFlagsAndTheOneDecimalFormat) {
    struct Case {
        int flagi;
        float moisture;
        float temperature;
        float density;
        const char* moistureCell;
        const char* temperatureCell;
        const char* densityCell;
    };
    // Temperature takes no flags: every row shows "20.0 °C". Moisture and density follow the flag
    // rules of `moistureCellText` and `densityCellText`, e.g. 8 puts "<" on moisture only. The
    // last two rows check the one-decimal format: no leading zero (0.5 gives ".5"), and 100.04
    // rounds to "100.0".
    const Case cases[] = {
        {0, 14.5f, 20.0f, 76.3f, "14.5 % ", "20.0 °C", "76.3 kg/hl "},
        {64, 14.5f, 20.0f, 76.3f, "---", "20.0 °C", "---"},
        {2, 14.5f, 20.0f, 76.3f, "14.5 % avg", "20.0 °C", "76.3 kg/hl avg"},
        {8, 14.5f, 20.0f, 76.3f, "<14.5 % ", "20.0 °C", "76.3 kg/hl "},
        {16, 14.5f, 20.0f, 76.3f, ">14.5 % ", "20.0 °C", "76.3 kg/hl "},
        {1, 14.5f, 20.0f, 76.3f, "14.5 % .", "20.0 °C", "76.3 kg/hl ."},
        {3, 14.5f, 20.0f, 76.3f, "14.5 % .", "20.0 °C", "76.3 kg/hl ."},
        {65, 14.5f, 20.0f, 76.3f, "14.5 % .", "20.0 °C", "76.3 kg/hl ."},
        {0, 0.5f, -0.5f, 0.0f, ".5 % ", "-.5 °C", ".0 kg/hl "},
        {0, 9.8f, -12.3f, 100.04f, "9.8 % ", "-12.3 °C", "100.0 kg/hl "},
    };
    QList<ReportMeasurement> rows;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        rows << ReportMeasurement{at(1, 0, i), c.moisture, c.temperature, c.density, c.flagi};
    }
    // All rows go to one object line, so the three cell lists line up with `cases` by index.
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), rows);
    runner->PrepareRaport(tdb.programPath(), 0);
    runner->prepare();
    const QStringList moisture = texts(QStringLiteral("Memo7"));
    const QStringList temperature = texts(QStringLiteral("Memo9"));
    const QStringList density = texts(QStringLiteral("Memo16"));
    ASSERT_EQ(moisture.size(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(moisture[i], QString::fromUtf8(cases[i].moistureCell));
        EXPECT_EQ(temperature[i], QString::fromUtf8(cases[i].temperatureCell));
        EXPECT_EQ(density[i], QString::fromUtf8(cases[i].densityCell));
    }
}

TEST_F(ReportData, PageNumbersOfSeveralPages) {
    QList<ReportMeasurement> many;
    // 100 results for ALFA, and the first 10 of them again for BETA.
    for (int i = 0; i < 100; ++i)
        many << ReportMeasurement{at(1 + i / 24, i % 24)};
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), many);
    addLine(2, QStringLiteral("BETA"), QString(), QStringLiteral("Rye"), many.mid(0, 10));
    runner->PrepareRaport(tdb.programPath(), 1);
    const report::PreparedReport& r = runner->prepare();
    // 110 rows need three pages.
    ASSERT_EQ(r.pages.size(), 3u);
    EXPECT_EQ(texts(QStringLiteral("Memo11")),
              (QStringList{"Strona 1 z 3", "Strona 2 z 3", "Strona 3 z 3"}));
    // The print-date text is the same on every page.
    EXPECT_EQ(texts(QStringLiteral("Memo10")),
              QStringList(3, QStringLiteral("Data wydruku: 07.06.2024, 09:30")));
    // Every stored result is laid out: 100 + 10.
    EXPECT_EQ(texts(QStringLiteral("Memo8")).size(), 110);
    // Every result row lies between the top margin and the footer.
    for (const auto& page : r.pages)
        for (const auto& band : page.bands)
            if (band.kind == BandKind::DetailData) {
                EXPECT_GE(band.rectMm.top(), 10.0);
                // 297 mm minus 10 and 6 gives a bottom limit of 281 mm; 1e-9 allows for rounding
                // in the floating-point sums.
                EXPECT_LE(band.rectMm.bottom(), 297.0 - 10.0 - 6.0 + 1e-9);
            }
}

TEST_F(ReportData, NoTickedObjectStillGivesTheEmptyReport) {
    // The only line is not ticked, so no object goes in.
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), {{at(1, 8)}}, false);
    runner->PrepareRaport(tdb.programPath(), 0);
    const report::PreparedReport& r = runner->prepare();
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_TRUE(texts(QStringLiteral("Memo2")).isEmpty());
    // Even with no data, one page with its footer is made.
    EXPECT_EQ(texts(QStringLiteral("Memo11")), QStringList{"Page 1 of 1"});
}

TEST_F(ReportData, AFaultyTemplateIsReportedAndNothingIsLaidOut) {
    addLine(1, QStringLiteral("ALFA"), QString(), QStringLiteral("Wheat"), {{at(1, 8)}});
    const QString path = QDir(tdb.programPath()).filePath(ReportRunner::templateFileName(0));
    // Reads the installed English template, the one language 0 loads.
    auto readText = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    };
    const QString good = readText();
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each case makes one edit on a fresh copy of the good text, so only one fault is present at a
    // time.
    const Case cases[] = {
        {"broken XML", "</band>", "</bnd>", "line"},
        {"unknown band", "kind=\"Header\"", "kind=\"GroupHeader\"", "unknown band kind"},
        {"unknown field", "DANE5", "DANE9", "frxDBWyniki.\"DANE9\""},
        {"unknown dataset", "frxDBWyniki.\"DANE2\"", "frxDBPomiary.\"DANE2\"",
         "dataset \"frxDBPomiary\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = good;
        // `replace` changes every occurrence of `from`.
        text.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(text.toUtf8());
        }
        QString message;
        // Load and layout share one try, because a fault may be found in either step.
        try {
            runner->PrepareRaport(tdb.programPath(), 0);
            runner->prepare();
        } catch (const report::ReportError& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        // The message names the template file as well as the fault: a line for broken XML, the
        // band kind, the field with its dataset, or the dataset.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        // A faulty template leaves no pages from a previous run.
        EXPECT_TRUE(runner->frxReport1.prepared().pages.empty());
    }
}
