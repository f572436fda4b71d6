// Which parts of a prepared report become data rows, and in which order.
#include "DataSheet.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

using report::DataRow;

TEST(DataSheets, OnlyDataBandsCellsByLeftEdgeThenTop) {
    const auto pages = fixture::awkwardPages();
    const report::PreparedReport r = fixture::report(pages);
    // fixture::expectedRows gives one row list per page of the fixture, indexed in the same order
    // as the pages.
    const auto expected = fixture::expectedRows(pages);

    // Title, header and footer bands are not data; the master band's two
    // lines share a left edge and come top first, although drawn the other
    // way round; detail cells follow their left edges.
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(report::dataRows(r.pages[0]), expected[0]);
    EXPECT_EQ(report::dataRows(r.pages[1]), expected[1]);

    // The whole report's rows are page 1's rows followed by page 2's, so dataRows(r) must keep
    // page order.
    std::vector<DataRow> all = expected[0];
    all.insert(all.end(), expected[1].begin(), expected[1].end());
    EXPECT_EQ(report::dataRows(r), all);
}

TEST(DataSheets, EmptyDataBandsWriteNoLineAndEmptyCellsKeepTheirPlace) {
    using report::BandKind;
    report::PreparedPage page;
    page.bands.push_back(fixture::band(BandKind::DetailData, {}));
    page.bands.push_back(fixture::band(
        BandKind::DetailData, {fixture::text(1, 0, 10, ""), fixture::text(20, 0, 10, "")}));
    page.bands.push_back(fixture::band(
        BandKind::DetailData, {fixture::text(20, 0, 10, "b"), fixture::text(1, 0, 10, "")}));
    page.bands.push_back(fixture::band(BandKind::DetailData, {fixture::picture(0, 0)}));
    // Only the third band yields a row. The first has no items, the second only empty texts, and
    // the fourth only a picture. Its cells sort by left edge, 1 before 20, so the empty cell keeps
    // first place: {"", "b"}.
    EXPECT_EQ(report::dataRows(page), (std::vector<DataRow>{{"", "b"}}));
}

TEST(DataSheets, OneSheetPerPageWithDataAndAlwaysOneSheet) {
    using report::BandKind;
    auto pages = fixture::awkwardPages();
    pages.insert(pages.begin() + 1, std::vector<fixture::Object>{}); // a page without data
    const report::PreparedReport r = fixture::report(pages);
    const auto name = [](int page) { return QStringLiteral("Strona %1").arg(page); };

    const auto sheets = report::dataSheetsPerPage(r, name);
    // The inserted page makes three pages, of which only pages 1 and 3 hold data. That gives two
    // sheets, named by their 1-based page numbers, and the second sheet carries the third page's
    // rows.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "Strona 1");
    EXPECT_EQ(sheets[1].name, "Strona 3");
    EXPECT_EQ(sheets[1].rows, fixture::expectedRows(pages)[2]);

    // A report of two pages without data still gives one sheet, named for page 1, with no rows.
    const auto none = report::dataSheetsPerPage(fixture::report({{}, {}}), name);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].name, "Strona 1");
    EXPECT_TRUE(none[0].rows.empty());
}

TEST(DataSheets, SheetNamesSpreadsheetsAccept) {
    const struct {
        std::vector<QString> in;
        std::vector<QString> out;
    } cases[] = {
        {{"Page 1", "Page 2"}, {"Page 1", "Page 2"}},
        {{"a:b\\c/d?e*f[g]h"}, {"a_b_c_d_e_f_g_h"}},
        {{"'quoted'"}, {"quoted"}},
        {{""}, {"Sheet"}},
        {{"Wyniki", "wyniki", "WYNIKI"}, {"Wyniki", "wyniki (2)", "WYNIKI (3)"}},
        {{QString(40, u'Ж'), QString(40, u'Ж')}, {QString(31, u'Ж'), QString(27, u'Ж') + " (2)"}},
    };
    for (const auto& c : cases) {
        std::vector<report::DataSheet> sheets;
        for (const QString& n : c.in)
            sheets.push_back({n, {}});
        // Forbidden characters become underscores, enclosing apostrophes are dropped, and an empty
        // name becomes "Sheet". Names that differ only in case get " (n)". Forty characters are
        // cut to 31, and the duplicate is cut to 27 so that " (2)" brings it back to 31.
        EXPECT_EQ(report::uniqueSheetNames(sheets), c.out) << c.in.front().toStdString();
    }
}
