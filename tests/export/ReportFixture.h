#pragma once
// Hand-built prepared reports shaped like the default design: a title band,
// per object a master band (two text lines over a gradient) and a header
// band, one detail band of four framed cells per result, a page footer.
#include "DataSheet.h"
#include "PreparedReport.h"

#include <QString>

#include <vector>

namespace fixture {

inline report::PreparedItem text(double leftMm, double topMm, double widthMm, const QString& s) {
    report::PreparedItem item;
    item.kind = report::PreparedItem::Kind::Text;
    item.rectMm = QRectF(leftMm, topMm, widthMm, 6);
    item.text = s;
    return item;
}

inline report::PreparedItem picture(double leftMm, double topMm) {
    report::PreparedItem item;
    item.kind = report::PreparedItem::Kind::Picture;
    item.rectMm = QRectF(leftMm, topMm, 63, 15);
    return item;
}

inline report::PreparedBand band(report::BandKind kind, std::vector<report::PreparedItem> items) {
    report::PreparedBand b;
    b.kind = kind;
    b.items = std::move(items);
    return b;
}

struct Measurement {
    QString time, moisture, temperature, density;
};

struct Object {
    QString supplier, species;
    std::vector<Measurement> results;
};

// One page per entry of `pages`; page 1 starts with the title band.
inline report::PreparedReport report(const std::vector<std::vector<Object>>& pages) {
    using report::BandKind;
    report::PreparedReport r;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        report::PreparedPage page;
        if (p == 0) {
            page.bands.push_back(
                band(BandKind::ReportTitle, {picture(2, 1), text(71, 3, 112, "Wyniki pomiarów")}));
        }
        for (const Object& o : pages[p]) {
            report::PreparedItem gradient;
            gradient.kind = report::PreparedItem::Kind::Gradient;
            gradient.rectMm = QRectF(0, 0, 190, 20);
            // Drawing order is not reading order: the second line comes first.
            page.bands.push_back(
                band(BandKind::MasterData, {gradient, text(5, 11.65, 183, "Gatunek: " + o.species),
                                            text(5, 4.65, 183, "Kontrahent: " + o.supplier)}));
            page.bands.push_back(band(
                BandKind::Header, {text(1, 0, 62, "Data pomiaru"), text(63, 0, 34, "Wilgotność"),
                                   text(97, 0, 34, "Temperatura"), text(131, 0, 34, "Gęstość")}));
            for (const Measurement& m : o.results) {
                // Cells deliberately out of left-to-right order.
                page.bands.push_back(
                    band(BandKind::DetailData,
                         {text(131, 0, 34, m.density), text(1, 0, 62, m.time),
                          text(97, 0, 34, m.temperature), text(63, 0, 34, m.moisture)}));
            }
        }
        page.bands.push_back(band(
            BandKind::PageFooter,
            {text(1, 1, 100, "Data wydruku: 12.12.2026, 10:00"),
             text(129, 1, 57, QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages.size()))}));
        r.pages.push_back(std::move(page));
    }
    return r;
}

// The rows the exports must give back for `pages`, page by page.
inline std::vector<std::vector<report::DataRow>>
expectedRows(const std::vector<std::vector<Object>>& pages) {
    std::vector<std::vector<report::DataRow>> out;
    for (const auto& page : pages) {
        std::vector<report::DataRow> rows;
        for (const Object& o : page) {
            rows.push_back({"Kontrahent: " + o.supplier, "Gatunek: " + o.species});
            for (const Measurement& m : o.results)
                rows.push_back({m.time, m.moisture, m.temperature, m.density});
        }
        out.push_back(std::move(rows));
    }
    return out;
}

// Two pages of awkward but realistic content: Polish and Cyrillic names,
// the separator, quotes, XML's special characters, runs of blanks and
// blanks at the ends, and the markers of the moisture and density rules.
inline std::vector<std::vector<Object>> awkwardPages() {
    return {
        {
            {"Łukasz Żółć; \"Młyn\" & syn, <zboże>",
             "Pszenica ozima",
             {{"01.09.2026    07:05", "14.2 % ", "21.5 °C", "76.4 kg/hl "},
              {"01.09.2026    07:09", "---", "21.7 °C", "76.1 kg/hl  avg"},
              {"02.09.2026    11:30", "<9.5 % ", "-.5 °C", "---"},
              {"02.09.2026    11:31", "14.2 %  .", "22.0 °C", "77.0 kg/hl  ."}}},
            {"Агрохолдинг «Восток», склад №2",
             "Ячмень яровой",
             {{"03.09.2026    08:00", ">30.1 % ", "19.0 °C", "64.3 kg/hl "}}},
        },
        {
            {"Gęślą jaźń  ZAŻÓŁĆ",
             "Żyto",
             {{"04.09.2026    09:15", ".5 % ", "18.2 °C", "70.0 kg/hl "},
              {"04.09.2026    09:16", "13.0 %  avg", "18.3 °C", "70.2 kg/hl "}}},
        },
    };
}

} // namespace fixture
