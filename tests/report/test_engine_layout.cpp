// Laying a design out into pages, on datasets held in memory: which records
// make bands, where bands go, page breaks and page numbers, and the faults a
// design can only show against the program's datasets.
#include "ReportEngine.h"
#include "ReportError.h"
#include "TemplateLoader.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// Objects and their results; the next-record event of the objects picks the
// results of the object moved to, as the program's handler does.
class TwoLevelData {
public:
    // Each time the engine moves the object dataset to another record, the results dataset is
    // refilled for that object, so the DetailData band always reads the rows of the current master
    // record.
    TwoLevelData() {
        objects.onNext = [this] { selectResults(); };
    }
    // The object's ID is its position in perObject_. Each result row is {ID, index, 10.0 + index /
    // 10.0, 2}; for example, index 2 gives VALUE 10.2. FLAGI 2 makes the Rule handler add " avg"
    // to every cell.
    void addObject(const QString& name, int results) {
        const int id = int(perObject_.size());
        objects.addRow({id, name});
        std::vector<std::vector<QVariant>> rows;
        for (int i = 0; i < results; ++i)
            rows.push_back({id, i, 10.0 + i / 10.0, 2});
        perObject_.push_back(std::move(rows));
    }
    // Called before the engine starts, like PrepareRaport's first call.
    void selectResults() {
        // With no current object the ID is invalid and falls back to 0. When no object was added,
        // 0 is not below the size, so results stay empty.
        const int id = objects.value(QStringLiteral("ID")).isValid()
                           ? objects.value(QStringLiteral("ID")).toInt()
                           : 0;
        // Cleared first so that rows of the previously selected object never remain under the next
        // one.
        results.clear();
        if (id < int(perObject_.size()))
            for (const auto& row : perObject_[id])
                results.addRow(row);
    }
    // Registers both datasets, puts objects on its first record, then calls selectResults
    // directly. This way results match that object before PrepareReport runs, whether or not
    // first() raises the next-record event.
    void attach(ReportEngine& engine) {
        engine.addDataset(&objects);
        engine.addDataset(&results);
        objects.first();
        selectResults();
    }

    TableDataset objects{QStringLiteral("Obj"), {QStringLiteral("ID"), QStringLiteral("NAME")}};
    TableDataset results{QStringLiteral("Res"),
                         {QStringLiteral("ID"), QStringLiteral("N"), QStringLiteral("VALUE"),
                          QStringLiteral("FLAGI")}};

private:
    // Result rows held per object, indexed by the object ID used in addObject.
    std::vector<std::vector<std::vector<QVariant>>> perObject_;
};

// %1 in the MasterData band is replaced by extra attributes from design(). With 297 mm height and
// 10 mm margins, bands lie between 10 and 287 mm, and the 6 mm footer leaves 271 mm for the rest.
const char* const Design = R"(<report dateFormat="dd.mm.yyyy" timeFormat="hh:nn">
  <page width="210" height="297" left="10" top="10" right="10" bottom="10"/>
  <band kind="ReportTitle" height="16">
    <text name="Title" left="0" top="0" width="190" height="10" size="20">Results</text>
  </band>
  <band kind="MasterData" height="20" dataset="Obj" %1>
    <gradient name="Back" left="0" top="0" width="190" height="20" startColor="#EBEBEB" endColor="#D7D7D7"/>
    <text name="Name" left="5" top="5" width="183" height="7" size="16">Supplier: [Obj."NAME"]</text>
  </band>
  <band kind="Header" height="6">
    <text name="Head" left="1" top="0" width="62" height="6" frame="all">Value</text>
  </band>
  <band kind="DetailData" height="6" dataset="Res">
    <text name="Cell" left="1" top="0" width="62" height="6" frame="all" format="#.0"
          onBeforePrint="Rule">[Res."VALUE"] %</text>
  </band>
  <band kind="PageFooter" height="6">
    <text name="Printed" left="1" top="1" width="10" height="5" growToFit="true">Printed: [Date], [Time]</text>
    <text name="PageNo" left="129" top="1" width="57" height="5" align="right">Page [Page#] of [TotalPages#]</text>
  </band>
</report>)";

// An empty masterOptions leaves the master band with only its dataset attribute.
ReportDesign design(const char* masterOptions = "") {
    return parseTemplate(QString::fromUtf8(Design).arg(QLatin1String(masterOptions)).toUtf8(),
                         QStringLiteral("test.fr3"), QString());
}

struct Engine {
    explicit Engine(ReportDesign d) {
        engine.setDesign(std::move(d));
        // Adds " avg" only when bit 2 of the current result's FLAGI is set.
        engine.setHandler(QStringLiteral("Rule"), [](PreparedItem& item, const FieldValue& f) {
            if (f(QStringLiteral("Res"), QStringLiteral("FLAGI")).toInt() & 2)
                item.text += QStringLiteral(" avg");
        });
        // A fixed clock makes the footer read "Printed: 06.05.2024, 08:09" under the design's
        // dd.mm.yyyy and hh:nn formats.
        engine.setNow([] { return QDateTime(QDate(2024, 5, 6), QTime(8, 9)); });
    }
    ReportEngine engine;
};

// The pointers point into the page's bands and stay valid only while the prepared report is
// unchanged.
std::vector<const PreparedItem*> itemsNamed(const PreparedPage& page, const QString& name) {
    std::vector<const PreparedItem*> found;
    for (const PreparedBand& b : page.bands)
        for (const PreparedItem& i : b.items)
            if (i.name == name)
                found.push_back(&i);
    return found;
}

} // namespace

TEST(EngineLayout, PagesBreakBetweenBandsAndNumberThemselves) {
    Engine e(design());
    TwoLevelData data;
    data.addObject(QStringLiteral("ALFA"), 30);
    data.addObject(QStringLiteral("BETA"), 0); // no rows: left out
    data.addObject(QStringLiteral("GAMMA"), 70);
    data.attach(e.engine);
    // Band heights come to 16 + (20 + 6 + 30 x 6) + (20 + 6 + 70 x 6) = 668 mm. This exceeds 2 x
    // 271 mm, so three pages are needed.
    const PreparedReport& r = e.engine.PrepareReport();

    // 16 + 2 x (20 + 6 + rows x 6) mm of bands on 271 mm a page.
    ASSERT_EQ(r.pages.size(), 3u);
    QStringList names;
    int cells = 0;
    for (size_t p = 0; p < r.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const PreparedPage& page = r.pages[p];
        // The footer sits at the bottom of every page and numbers it.
        const PreparedBand& footer = page.bands.back();
        ASSERT_EQ(footer.kind, BandKind::PageFooter);
        // 287 is the page height of 297 mm less the 10 mm bottom margin.
        EXPECT_DOUBLE_EQ(footer.rectMm.bottom(), 287.0);
        const auto number = itemsNamed(page, QStringLiteral("PageNo"));
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0]->text, QStringLiteral("Page %1 of 3").arg(p + 1));
        EXPECT_EQ(itemsNamed(page, QStringLiteral("Printed"))[0]->text,
                  QStringLiteral("Printed: 06.05.2024, 08:09"));
        // Bands follow each other without overlapping and end above the footer.
        double y = 10.0;
        for (const PreparedBand& b : page.bands) {
            if (b.kind == BandKind::PageFooter)
                continue;
            // The first band starts at the top margin, 10 mm, and each later band starts where the
            // one before ended.
            EXPECT_NEAR(b.rectMm.top(), y, 1e-9);
            y = b.rectMm.bottom();
            for (const PreparedItem& i : b.items) {
                EXPECT_GE(i.rectMm.top(), b.rectMm.top() - 1e-9);
                EXPECT_LE(i.rectMm.bottom(), b.rectMm.bottom() + 1e-9);
                EXPECT_GE(i.rectMm.left(), 10.0);
            }
        }
        // The last non-footer band must end at or above the footer's top, at 281 mm.
        EXPECT_LE(y, footer.rectMm.top() + 1e-9);
        for (const PreparedItem* i : itemsNamed(page, QStringLiteral("Name")))
            names << i->text;
        cells += int(itemsNamed(page, QStringLiteral("Cell")).size());
    }
    EXPECT_EQ(names, (QStringList{"Supplier: ALFA", "Supplier: GAMMA"}));
    // 30 cells from ALFA and 70 from GAMMA. BETA has no rows and so adds none.
    EXPECT_EQ(cells, 100);
    // The title only on the first page.
    EXPECT_EQ(itemsNamed(r.pages[0], QStringLiteral("Title")).size(), 1u);
    EXPECT_TRUE(itemsNamed(r.pages[1], QStringLiteral("Title")).empty());
    // Formats and the rule applied to the rows, in order.
    const auto first = itemsNamed(r.pages[0], QStringLiteral("Cell"));
    // The first row's 10.0 passes through the "#.0" format, the " %" of the text and the " avg" of
    // the rule.
    EXPECT_EQ(first[0]->text, QStringLiteral("10.0 % avg"));
    EXPECT_EQ(first[1]->text, QStringLiteral("10.1 % avg"));
}

// Checks that the engine looks past the master band itself: the band alone fits, but keeping it
// with its header and first row forces a new page.
TEST(EngineLayout, AMasterBandStaysWithItsHeaderAndFirstRow) {
    Engine e(design());
    TwoLevelData data;
    // The first object ends at 10 + 16 + 26 + 34 x 6 = 256 mm: the second
    // object's master band (20 mm) would still fit above the footer at
    // 281 mm, its header and first row would not.
    data.addObject(QStringLiteral("ALFA"), 34);
    data.addObject(QStringLiteral("BETA"), 3);
    data.attach(e.engine);
    const PreparedReport& r = e.engine.PrepareReport();
    // The 256 mm plus BETA's 20 + 6 + 6 mm would reach 288 mm, past 281. BETA's master, header and
    // rows therefore all go to page 2.
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_TRUE(itemsNamed(r.pages[0], QStringLiteral("Name")).size() == 1);
    const auto second = itemsNamed(r.pages[1], QStringLiteral("Name"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->text, QStringLiteral("Supplier: BETA"));
    EXPECT_EQ(itemsNamed(r.pages[1], QStringLiteral("Cell")).size(), 3u);
    // The grown footer text is as wide as its text, not cut.
    const PreparedItem* printed = itemsNamed(r.pages[0], QStringLiteral("Printed"))[0];
    // growToFit widens the item beyond its declared 10 mm width to hold the whole text.
    EXPECT_GT(printed->rectMm.width(), 10.0);
    EXPECT_FALSE(printed->clipped);
}

// printIfDetailEmpty keeps a master band whose detail has no rows, while the header still appears
// only where rows follow.
TEST(EngineLayout, PrintIfDetailEmptyKeepsObjectsWithoutRows) {
    Engine e(design("printIfDetailEmpty=\"true\""));
    TwoLevelData data;
    data.addObject(QStringLiteral("ALFA"), 0);
    data.addObject(QStringLiteral("BETA"), 1);
    data.attach(e.engine);
    const PreparedReport& r = e.engine.PrepareReport();
    ASSERT_EQ(r.pages.size(), 1u);
    const auto names = itemsNamed(r.pages[0], QStringLiteral("Name"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text, QStringLiteral("Supplier: ALFA"));
    EXPECT_EQ(itemsNamed(r.pages[0], QStringLiteral("Head")).size(), 1u); // only BETA's
}

// Without objects the results dataset is empty, so only the title and the footer are laid out.
TEST(EngineLayout, NoRecordsGiveOnePageWithTitleAndFooter) {
    Engine e(design());
    TwoLevelData data;
    data.attach(e.engine);
    const PreparedReport& r = e.engine.PrepareReport();
    ASSERT_EQ(r.pages.size(), 1u);
    ASSERT_EQ(r.pages[0].bands.size(), 2u);
    EXPECT_EQ(r.pages[0].bands[0].kind, BandKind::ReportTitle);
    EXPECT_EQ(itemsNamed(r.pages[0], QStringLiteral("PageNo"))[0]->text,
              QStringLiteral("Page 1 of 1"));
}

TEST(EngineLayout, ReferencesTheProgramCannotFillAreRefusedBeforeAnyPage) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown dataset of a band", "dataset=\"Res\"", "dataset=\"frxDBPunkty\"",
         "dataset \"frxDBPunkty\""},
        {"field of an unknown dataset", "[Obj.\"NAME\"]", "[frxDBGatunki.\"NAME\"]",
         "dataset \"frxDBGatunki\""},
        {"unknown field", "[Obj.\"NAME\"]", "[Obj.\"NAZWA\"]", "field Obj.\"NAZWA\""},
        {"unknown rule", "onBeforePrint=\"Rule\"", "onBeforePrint=\"Memo99OnBeforePrint\"",
         "rule Memo99OnBeforePrint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // %1 is filled with nothing, and then the case's text replaces its counterpart in the
        // design.
        const QString text = QString::fromUtf8(Design).arg(QString()).replace(
            QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        Engine e(parseTemplate(text.toUtf8(), QStringLiteral("custom.fr3"), QString()));
        TwoLevelData data;
        data.addObject(QStringLiteral("ALFA"), 3);
        data.attach(e.engine);
        try {
            // Validation runs against the registered datasets, field names and handlers, and
            // throws before any band is laid out.
            e.engine.PrepareReport();
            ADD_FAILURE() << "no error";
        } catch (const ReportError& err) {
            // Each message names the template file and the reference that cannot be filled.
            EXPECT_TRUE(err.message().contains(QStringLiteral("custom.fr3"))) << err.what();
            EXPECT_TRUE(err.message().contains(QString::fromUtf8(c.reason))) << err.what();
        }
        // A refused design leaves no pages behind from the failed run.
        EXPECT_TRUE(e.engine.prepared().pages.empty());
    }
}

// The design has no margins, so the page size is the full 297 x 210 mm.
TEST(EngineLayout, TheReportHookSeesEveryObjectAndMayGiveAPicture) {
    const QByteArray text = R"(<report>
      <page width="297" height="210"/>
      <band kind="ReportTitle" height="190">
        <text name="Memo1" left="0" top="0" width="100" height="9">Chart</text>
        <picture name="PictureChart" left="0" top="12" width="277" height="170"/>
      </band></report>)";
    ReportEngine engine;
    engine.setDesign(parseTemplate(text, QStringLiteral("chart.fr3"), QString()));
    QStringList seen;
    QSizeF pictureSize;
    // The hook runs once for each item, in design order, and may give an item a drawing to paint.
    engine.setBeforePrint([&](PreparedItem& item, const FieldValue&) {
        seen << item.name;
        if (item.name == QLatin1String("PictureChart")) {
            pictureSize = item.rectMm.size();
            item.drawing = std::make_shared<const Drawing>([](QPainter&, const QRectF&) {});
        }
    });
    const PreparedReport& r = engine.PrepareReport();
    EXPECT_EQ(seen, (QStringList{"Memo1", "PictureChart"}));
    EXPECT_EQ(pictureSize, QSizeF(277, 170));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0].sizeMm, QSizeF(297, 210));
    // items[1] is the picture, second in the ReportTitle band, and it still carries the drawing
    // set by the hook.
    EXPECT_TRUE(r.pages[0].bands[0].items[1].drawing);
}
