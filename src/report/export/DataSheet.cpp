#include "DataSheet.h"

#include <QSet>

#include <algorithm>

namespace report {

DataRow dataRow(const PreparedBand& band) {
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
    return row;
}

static bool hasContent(const DataRow& row) {
    return std::any_of(row.begin(), row.end(), [](const QString& cell) { return !cell.isEmpty(); });
}

std::vector<DataRow> dataRows(const PreparedPage& page) {
    std::vector<DataRow> rows;
    for (const PreparedBand& band : page.bands) {
        if (!isDataBand(band.kind))
            continue;
        DataRow row = dataRow(band);
        if (hasContent(row))
            rows.push_back(std::move(row));
    }
    return rows;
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
        std::vector<DataRow> rows = dataRows(report.pages[i]);
        if (!rows.empty())
            sheets.push_back({sheetName(int(i) + 1), std::move(rows)});
    }
    if (sheets.empty())
        sheets.push_back({sheetName(1), {}});
    return sheets;
}

static QString acceptableSheetName(QString name, int maxChars) {
    for (QChar& c : name) {
        if (QStringView(u":\\/?*[]").contains(c) || c.unicode() < 32)
            c = u'_';
    }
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
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            name = acceptableSheetName(sheet.name, kMaxChars - int(suffix.size())) + suffix;
        }
        taken.insert(name.toCaseFolded());
        names.push_back(name);
    }
    return names;
}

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
