/*
 * Extracts a prepared report's spreadsheet data. Each data band becomes one row made of its text
 * items, sorted by position. Rows whose cells are all empty are dropped. When asked, each cell
 * also gets a look taken from its own background or from the fill drawn beneath it. pageRows is
 * the shared page walk behind both the flat row lists and the per-page sheets. uniqueSheetNames
 * and longestLine serve the writers that name sheets and size columns.
 */
#include "DataSheet.h"

#include <QSet>

#include <algorithm>

namespace report {

namespace {

// A colour counts only when it is valid and not fully transparent, so an unset background never
// turns into a cell fill.
bool painted(const QColor& c) {
    return c.isValid() && c.alpha() > 0;
}

// The colour a spreadsheet cell gets for what is drawn beneath `text`: the
// topmost fill or gradient under the text's centre, drawn before it.
QColor fillBeneath(const PreparedBand& band, const PreparedItem& text) {
    if (painted(text.background))
        return text.background;
    const QPointF centre = text.rectMm.center();
    QColor fill;
    // Items are scanned in band order up to the text itself. A later match overwrites an earlier
    // one, so the last fill drawn before the text wins. Items after the text are painted over it
    // and are ignored.
    for (const PreparedItem& item : band.items) {
        if (&item == &text)
            break;
        if (!item.rectMm.contains(centre))
            continue;
        if (item.kind == PreparedItem::Kind::Gradient && painted(item.startColor) &&
            painted(item.endColor)) {
            const QColor a = item.startColor.toRgb();
            const QColor b = item.endColor.toRgb();
            // This is the rounded mean of the two ends, and it is opaque whatever their alpha. A
            // start of (255,0,0) and an end of (0,0,254) give (128,0,127).
            fill = QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                          (a.blue() + b.blue() + 1) / 2);
        } else if (painted(item.background)) {
            fill = item.background;
        }
    }
    return fill;
}

} // namespace

DataRow dataRow(const PreparedBand& band, DataRowLook* look) {
    // This is a strict order by left edge, then by top. Items equal in both compare equal, and
    // upper_bound places each new one after them, so ties keep their band order.
    auto before = [](const PreparedItem* a, const PreparedItem* b) {
        if (a->rectMm.left() != b->rectMm.left())
            return a->rectMm.left() < b->rectMm.left();
        return a->rectMm.top() < b->rectMm.top();
    };
    // Sorted as they come, each after any equal one (a band holds a few
    // items; a library sort would allocate a buffer per band).
    std::vector<const PreparedItem*> texts;
    texts.reserve(band.items.size());
    for (const PreparedItem& item : band.items) {
        if (item.kind == PreparedItem::Kind::Text)
            texts.insert(std::upper_bound(texts.begin(), texts.end(), &item, before), &item);
    }
    DataRow row;
    row.reserve(texts.size());
    for (const PreparedItem* item : texts)
        row.push_back(item->text);
    // The look is cleared first, so one DataRowLook can be reused across bands. It ends with one
    // entry per cell, parallel to the row.
    if (look) {
        look->clear();
        look->reserve(texts.size());
        for (const PreparedItem* item : texts)
            look->push_back({fillBeneath(band, *item), item->frame});
    }
    return row;
}

static bool hasContent(const DataRow& row) {
    return std::any_of(row.begin(), row.end(), [](const QString& cell) { return !cell.isEmpty(); });
}

// The page's data rows and, with `looks`, their looks.
static std::vector<DataRow> pageRows(const PreparedPage& page, std::vector<DataRowLook>* looks) {
    std::vector<DataRow> rows;
    // One look buffer serves every band. It is moved into looks only when the row is kept, and
    // dataRow clears it before each fill.
    DataRowLook look;
    for (const PreparedBand& band : page.bands) {
        if (!isDataBand(band.kind))
            continue;
        DataRow row = dataRow(band, looks ? &look : nullptr);
        // A skipped band drops both its row and its look, which keeps looks parallel to rows.
        if (!hasContent(row))
            continue;
        rows.push_back(std::move(row));
        if (looks)
            looks->push_back(std::move(look));
    }
    return rows;
}

std::vector<DataRow> dataRows(const PreparedPage& page) {
    return pageRows(page, nullptr);
}

std::vector<DataRow> dataRows(const PreparedReport& report) {
    std::vector<DataRow> rows;
    for (const PreparedPage& page : report.pages) {
        std::vector<DataRow> pageRows = dataRows(page);
        rows.insert(rows.end(), std::make_move_iterator(pageRows.begin()),
                    std::make_move_iterator(pageRows.end()));
    }
    return rows;
}

std::vector<DataSheet> dataSheetsPerPage(const PreparedReport& report,
                                         const std::function<QString(int)>& sheetName) {
    std::vector<DataSheet> sheets;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        std::vector<DataRowLook> looks;
        std::vector<DataRow> rows = pageRows(report.pages[i], &looks);
        // Pages without data give no sheet, but each sheet keeps its own page's number. With no
        // data on page 2, the sheets are named for pages 1 and 3.
        if (!rows.empty())
            sheets.push_back({sheetName(int(i) + 1), std::move(rows), std::move(looks)});
    }
    // The fallback sheet has no rows and no looks.
    if (sheets.empty())
        sheets.push_back({sheetName(1), {}});
    return sheets;
}

static QString acceptableSheetName(QString name, int maxChars) {
    for (QChar& c : name) {
        // Each forbidden or control character becomes an underscore, one for one, so "a/b" becomes
        // "a_b".
        if (QStringView(u":\\/?*[]").contains(c) || c.unicode() < 32)
            c = u'_';
    }
    // Truncating before the apostrophes are trimmed keeps the result within maxChars. Trimming can
    // empty the name, which then falls back to "Sheet".
    name = name.left(maxChars);
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Sheet") : name;
}

std::vector<QString> uniqueSheetNames(const std::vector<DataSheet>& sheets) {
    constexpr int kMaxChars = 31;
    std::vector<QString> names;
    QSet<QString> taken;
    for (const DataSheet& sheet : sheets) {
        QString name = acceptableSheetName(sheet.name, kMaxChars);
        // Names are compared case-folded, so "Data" and "data" clash. The suffix length is taken
        // off before truncating, so a 31-character name becomes its first 27 characters plus "
        // (2)".
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            // Each attempt starts from the original name, so suffixes never pile up: three sheets
            // named "A" become "A", "A (2)" and "A (3)".
            name = acceptableSheetName(sheet.name, kMaxChars - int(suffix.size())) + suffix;
        }
        taken.insert(name.toCaseFolded());
        names.push_back(name);
    }
    return names;
}

// Counts UTF-16 code units between newlines, and a carriage return counts as a character.
// "ab\ncde" gives 3.
int longestLine(const QString& text) {
    int longest = 0;
    int current = 0;
    for (QChar c : text) {
        if (c == u'\n') {
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    return std::max(longest, current);
}

} // namespace report
