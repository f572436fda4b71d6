// Display formats and the moisture and density rules of the report.
#include "CellRules.h"
#include "DisplayFormat.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

using namespace report;

namespace {

// The C library's numbers switched to Polish (a decimal comma), as the
// application's start-up does on a Polish system; the locale is compiled for
// the test into a folder of its own from the system's locale sources
// (package locales). Restored at the end.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        const QString target = dir_.filePath(QStringLiteral("pl_PL.UTF-8"));
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), target});
        localedef.waitForFinished(60000);
        log_ = QString::fromLocal8Bit(localedef.readAll());
        saved_ = qgetenv("LOCPATH");
        if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr))
            savedNumeric_ = numeric;
        qputenv("LOCPATH", QFile::encodeName(dir_.path()));
        active_ = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr;
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
        if (saved_.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", saved_);
    }
    bool active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }
    const QString& log() const { return log_; }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
    std::string savedNumeric_ = "C";
    QString log_;
    bool active_ = false;
};

} // namespace

TEST(DisplayFormat, NumbersShowWhatThePatternAsks) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, "#.0", ".5"},              // no leading zero
        {-0.5, "#.0", "-.5"},            // nor before a negative value
        {-3.2, "#.0", "-3.2"},           //
        {14.0, "#.0", "14.0"},           // the decimal is always shown
        {double(14.3f), "#.0", "14.3"},  // single-precision values as stored
        {double(14.45f), "#.0", "14.4"}, // 14.4499998..., not a tie
        {99.96, "#.0", "100.0"},         // rounding carries
        {0.0, "#.0", ".0"},              //
        {-0.04, "#.0", ".0"},            // a value rounding to zero has no sign
        {0.5, "0.0", "0.5"},             // with the leading zero
        {3.14159, "0.##", "3.14"},       // optional decimals
        {3.1, "0.##", "3.1"},            //
        {3.0, "0.##", "3"},              //
        {1234.5, "#.00", "1234.50"},     //
    };
    // The point is the separator whatever the locale, Qt's or the C
    // library's.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish));
    const CommaDecimalLocale comma;
    ASSERT_TRUE(comma.active()) << comma.log().toStdString();
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QLatin1String(c.expected))
            << c.value << " " << c.pattern;
    QLocale::setDefault(saved);
}

TEST(DisplayFormat, DatesAndTimesShowWhatThePatternAsks) {
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 4, 9));
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"dd.mm.yyyy    hh:mm", "05.03.2024    07:04"}, // mm after an hour is minutes
        {"d.m.yy h:nn:ss", "5.3.24 7:04:09"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"hh:nn", "07:04"},
        {"yyyy-mm-dd 'at' hh:nn", "2024-03-05 at 07:04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDateTime(when, QString::fromLatin1(c.pattern)), QLatin1String(c.expected))
            << c.pattern;
}

TEST(DisplayFormat, AFormatLeavesOtherValuesAsTheyAre) {
    const DisplayFormat number{DisplayFormat::Kind::Number, QStringLiteral("#.0")};
    EXPECT_EQ(number.apply(QVariant(0.26f)), QStringLiteral(".3"));
    EXPECT_EQ(number.apply(QVariant(7)), QStringLiteral("7.0"));
    EXPECT_EQ(number.apply(QVariant(QStringLiteral("Wheat"))), QStringLiteral("Wheat"));
    EXPECT_EQ(number.apply(QVariant()), QString());
    EXPECT_EQ(number.apply(QVariant(QMetaType::fromType<double>())), QString()); // SQL NULL
}

// The moisture rule and the density rule, by FLAGI, on the cell text the
// templates produce ("14.5 % " and "76.3 kg/hl ").
TEST(CellRules, MoistureAndDensityCellsByFlags) {
    struct Case {
        int flagi;
        const char* moisture;
        const char* density;
    };
    const Case cases[] = {
        {0, "14.5 % ", "76.3 kg/hl "},
        {64, "---", "---"},
        {2, "14.5 % avg", "76.3 kg/hl avg"},
        {8, "<14.5 % ", "76.3 kg/hl "}, // density never takes "<" or ">"
        {16, ">14.5 % ", "76.3 kg/hl "},
        {1, "14.5 % .", "76.3 kg/hl ."},
        {3, "14.5 % .", "76.3 kg/hl ."},  // the dot drops " avg"
        {65, "14.5 % .", "76.3 kg/hl ."}, // and "---"
        {9, "14.5 % .", "76.3 kg/hl ."},  // and "<"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moistureCellText(QStringLiteral("14.5 % "), c.flagi),
                  QString::fromUtf8(c.moisture))
            << c.flagi;
        EXPECT_EQ(densityCellText(QStringLiteral("76.3 kg/hl "), c.flagi),
                  QString::fromUtf8(c.density))
            << c.flagi;
    }
}
