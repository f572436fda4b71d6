// Texts of the moisture, density and temperature cells.
#include "ValueText.h"

#include <gtest/gtest.h>

namespace {
// Two locales that differ in the decimal separator: '.' for US English, ',' for Polish.
const QLocale point(QLocale::English, QLocale::UnitedStates);
const QLocale comma(QLocale::Polish, QLocale::Poland);
} // namespace

TEST(ValueText, MarkersByStatusBits) {
    struct Case {
        MeasuredField field;
        double value;
        int flags;
        const char* text;
    };
    const auto M = MeasuredField::Moisture;
    const auto D = MeasuredField::Density;
    // For moisture, bit 2 appends avg, bit 8 puts '<' in front and bit 16 puts '>', with '<'
    // winning over '>' (24) and avg winning over '<' (10). Bit 64 replaces the number with --- and
    // bit 1 appends a dot, even after ---. Density ignores bits 8 and 16, and 64 | 2 shows a bare
    // ---. Numbers keep five significant digits and at least one decimal, so 12345.6 reads
    // 12346.0; from 100000 up they switch to exponent form, which 99999.7 reaches as 1E5.
    const Case cases[] = {
        {M, 14.3, 0, "14.3%"},
        {M, 14.3, 2, "14.3% avg"},
        {M, 14.3, 8, "<14.3%"},
        {M, 14.3, 16, ">14.3%"},
        {M, 14.3, 24, "<14.3%"},
        {M, 14.3, 10, "14.3% avg"},
        {M, 14.3, 3, "14.3% avg ."},
        {M, 14.3, 64, "---"},
        {M, 14.3, 65, "--- ."},
        {D, 76.4, 8, "76.4kg/hl"},
        {D, 76.4, 1, "76.4kg/hl ."},
        {D, 76.4, 16, "76.4kg/hl"},
        {D, 76.4, 24 | 1, "76.4kg/hl ."},
        {D, 76.4, 64 | 2, "---"},
        {M, 14.3, 128 | 4 | 32, "14.3%"}, // bits without meaning
        {M, 9.96, 0, "10.0%"},
        {M, 0.04, 0, "0.0%"},
        {D, 12345.6, 0, "12346.0kg/hl"},
        {M, 123456.0, 0, "1.2346E5%"},
        {M, 100000.0, 0, "1E5%"},
        {D, 99999.7, 0, "1E5kg/hl"},
        // Rounded once, at the last shown digit: not to five digits first.
        {M, 14.34996, 0, "14.3%"},
        {D, 76.34999, 0, "76.3kg/hl"},
        {M, 14.35001, 0, "14.4%"},
        {D, 9999.94, 0, "9999.9kg/hl"},
        {M, -0.04, 0, "0.0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measurementText(c.field, float(c.value), c.flags, point), QString(c.text))
            << c.value << " flags " << c.flags;
}

// An empty value prints as 0.0 and still takes the markers of its flags.
TEST(ValueText, SystemSeparatorAndEmptyValues) {
    EXPECT_EQ(measurementText(MeasuredField::Moisture, 14.3f, 0, comma), "14,3%");
    EXPECT_EQ(measurementText(MeasuredField::Density, 76.4f, 2, comma), "76,4kg/hl avg");
    EXPECT_EQ(measurementText(MeasuredField::Moisture, std::nullopt, 0, point), "0.0%");
    EXPECT_EQ(measurementText(MeasuredField::Density, std::nullopt, 1, point), "0.0kg/hl .");
}

TEST(ValueText, Temperature) {
    struct Case {
        std::optional<double> value;
        const QLocale& locale;
        const char* text;
    };
    // Temperatures below one in magnitude lose the leading zero: 0.5 reads .5 and -0.5 reads -.5;
    // an empty value reads .0.
    const Case cases[] = {
        {0.5, point, ".5°C"},          {21.0, point, "21.0°C"}, {0.0, point, ".0°C"},
        {-3.2, point, "-3.2°C"},       {-0.5, point, "-.5°C"},  {-10.0, point, "-10.0°C"},
        {std::nullopt, point, ".0°C"}, {18.7, comma, "18,7°C"},
    };
    // Each value is narrowed to float before the call, as in the moisture cases, so the
    // expectations hold at the precision a cell stores.
    for (const Case& c : cases)
        EXPECT_EQ(temperatureText(c.value ? std::optional<double>(float(*c.value)) : std::nullopt,
                                  c.locale),
                  QString::fromUtf8(c.text));
}
