/*
 * Writes a BIFF8 workbook stream by hand. xlsWorkbookStream first runs collectCells over every
 * sheet, so the shared string table is complete before anything is written. It then writes the
 * globals: fonts, sixteen XFs, BOUNDSHEET records with placeholder offsets, SST and EXTSST. Each
 * worksheet follows, and each BOUNDSHEET offset is patched with the position of that sheet's BOF.
 * BiffWriter owns the output buffer and remembers where the open record's length field sits, so
 * begin and end must pair without nesting. Every cell refers to cell XF 15 and to a shared string
 * index.
 */
#include "XlsWorkbook.h"

#include "CompoundFile.h"
#include "LittleEndian.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace report {

namespace {

// Record types.
enum : std::uint16_t {
    rtBof = 0x0809,
    rtEof = 0x000A,
    rtInterfaceHdr = 0x00E1,
    rtMms = 0x00C1,
    rtInterfaceEnd = 0x00E2,
    rtWriteAccess = 0x005C,
    rtCodepage = 0x0042,
    rtDsf = 0x0161,
    rtTabId = 0x013D,
    rtWindowProtect = 0x0019,
    rtProtect = 0x0012,
    rtPassword = 0x0013,
    rtProt4Rev = 0x01AF,
    rtProt4RevPass = 0x01BC,
    rtBackup = 0x0040,
    rtHideObj = 0x008D,
    rtWindow1 = 0x003D,
    rtDateMode = 0x0022,
    rtPrecision = 0x000E,
    rtRefreshAll = 0x01B7,
    rtBookBool = 0x00DA,
    rtFont = 0x0031,
    rtXf = 0x00E0,
    rtStyle = 0x0293,
    rtUseSelfs = 0x0160,
    rtBoundSheet = 0x0085,
    rtCountry = 0x008C,
    rtSst = 0x00FC,
    rtContinue = 0x003C,
    rtExtSst = 0x00FF,
    rtCalcMode = 0x000D,
    rtCalcCount = 0x000C,
    rtRefMode = 0x000F,
    rtIteration = 0x0011,
    rtSaveRecalc = 0x005F,
    rtPrintHeaders = 0x002A,
    rtPrintGridlines = 0x002B,
    rtGridSet = 0x0082,
    rtDefaultRowHeight = 0x0225,
    rtWsBool = 0x0081,
    rtDefColWidth = 0x0055,
    rtColInfo = 0x007D,
    rtDimensions = 0x0200,
    rtRow = 0x0208,
    rtLabelSst = 0x00FD,
    rtWindow2 = 0x023E,
};

// The writer keeps every SST and CONTINUE record's data within this many bytes, moving on to a new
// CONTINUE record when the next piece would not fit.
constexpr int kMaxRecordData = 8224;
constexpr std::uint16_t kCellXf = 15; // the first cell format after the 15 style formats
// Rows per block in putWorksheet; a block's ROW records are all written before that block's cell
// records.
constexpr int kRowsPerBlock = 32;

// Each record is a 2-byte type, a 2-byte length and its data. begin writes the length as 0 and end
// patches it from the bytes written since, so only one record may be open at a time.
class BiffWriter {
public:
    LittleEndian out;

    void begin(std::uint16_t type) {
        out.u16(type);
        sizePos_ = out.size();
        out.u16(0);
    }
    void end() { out.patchU16(sizePos_, std::uint16_t(out.size() - sizePos_ - 2)); }
    // Bytes written so far into the open record's data; putSharedStrings uses it to decide when a
    // CONTINUE record must start.
    qsizetype recordDataSize() const { return out.size() - sizePos_ - 2; }
    // Stream offset of the open record's type field; EXTSST stores each bucket's position relative
    // to it.
    qsizetype recordStart() const { return sizePos_ - 2; }

    void record16(std::uint16_t type, std::uint16_t value) {
        begin(type);
        out.u16(value);
        end();
    }
    void empty(std::uint16_t type) {
        begin(type);
        end();
    }

private:
    qsizetype sizePos_ = 0;
};

// True when any UTF-16 unit is above 0xFF; such strings are written two bytes per character, all
// others one byte per character.
bool needsWideChars(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

// A string with an 8-bit length (sheet and font names).
void putShortString(LittleEndian& out, const QString& s) {
    const bool wide = needsWideChars(s);
    out.u8(std::uint8_t(s.size()));
    out.u8(wide ? 1 : 0);
    for (QChar c : s) {
        if (wide)
            out.u16(c.unicode());
        else
            out.u8(std::uint8_t(c.unicode()));
    }
}

// Called with 0x0005 for the globals and 0x0010 for each worksheet.
void putBof(BiffWriter& w, std::uint16_t substream) {
    w.begin(rtBof);
    w.out.u16(0x0600); // BIFF8
    w.out.u16(substream);
    w.out.u16(0x0DBB); // build
    w.out.u16(0x07CC); // year
    w.out.u32(0);      // file history
    w.out.u32(0x06);   // lowest version that reads every record
    w.end();
}

void putFont(BiffWriter& w) {
    w.begin(rtFont);
    w.out.u16(200);    // 10 pt in twips
    w.out.u16(0);      // options
    w.out.u16(0x7FFF); // window text colour
    w.out.u16(400);    // normal weight
    w.out.u16(0);      // no escapement
    w.out.u8(0);       // no underline
    w.out.u8(2);       // swiss family
    w.out.u8(1);       // system default character set
    w.out.u8(0);
    putShortString(w.out, QStringLiteral("Arial"));
    w.end();
}

// style true writes one of the 15 style XFs; false writes the single cell XF that lands at index
// 15, whose parent is XF 0.
void putXf(BiffWriter& w, bool style) {
    w.begin(rtXf);
    w.out.u16(0);                    // font
    w.out.u16(0);                    // number format: General
    w.out.u16(style ? 0xFFF5 : 0x1); // style XF (locked, no parent) or cell XF (locked, parent 0)
    w.out.u8(0x20);                  // bottom-aligned
    w.out.u8(0);                     // no rotation
    w.out.u8(0);                     // no indent
    w.out.u8(style ? 0xF4 : 0xF8);   // attribute groups in use
    w.out.u32(0);                    // no borders
    w.out.u32(0);
    w.out.u16(0x20C0); // automatic pattern colours
    w.end();
}

// Characters as they go into the workbook: at most the format's limit.
QString cellText(const QString& s) {
    // Cuts to kXlsMaxCellChars UTF-16 units; for example, a 40000-unit text keeps its first 32767.
    return s.size() > kXlsMaxCellChars ? s.left(kXlsMaxCellChars) : s;
}

// Unique strings in order of first use; every non-empty cell refers to one.
struct SharedStrings {
    // Maps each unique text to its position in strings.
    QHash<QString, std::uint32_t> index;
    std::vector<QString> strings;
    // Counts every add call, duplicates included; it becomes SST's first field, while
    // strings.size() is the unique count.
    std::uint32_t total = 0;

    // For example, adding "a", "b", "a" returns 0, 1, 0, leaving total 3 and two stored strings.
    std::uint32_t add(const QString& s) {
        ++total;
        auto it = index.constFind(s);
        if (it != index.constEnd())
            return it.value();
        const auto i = std::uint32_t(strings.size());
        index.insert(s, i);
        strings.push_back(s);
        return i;
    }
};

// The shared string table: an SST record continued by CONTINUE records. A
// string's header and first character never straddle two records; where the
// characters of a string do, the continuing record starts with the string's
// flags byte again. EXTSST then points at every `bucket`-th string.
void putSharedStrings(BiffWriter& w, const SharedStrings& sst) {
    const std::size_t count = sst.strings.size();
    // At least 8 strings per EXTSST bucket, and more once there are over 1024 strings, which keeps
    // the bucket count near 128; for example, 3000 strings give (3000+127)/128 = 24 per bucket, so
    // 125 buckets.
    const std::size_t bucket = std::max<std::size_t>(8, (count + 127) / 128);
    struct BucketStart {
        std::uint32_t streamPos;
        std::uint16_t inRecord;
    };
    std::vector<BucketStart> buckets;

    w.begin(rtSst);
    w.out.u32(sst.total);
    w.out.u32(std::uint32_t(count));
    for (std::size_t i = 0; i < count; ++i) {
        const QString& s = sst.strings[i];
        const bool wide = needsWideChars(s);
        const int charSize = wide ? 2 : 1;
        // The 3-byte header (length and flags) plus one character must fit in the current record,
        // or a CONTINUE record starts before the string.
        if (w.recordDataSize() + 3 + charSize > kMaxRecordData) {
            w.end();
            w.begin(rtContinue);
        }
        // Taken after any switch to CONTINUE, so both the absolute offset and the offset within
        // the record point at this string's header.
        if (i % bucket == 0)
            buckets.push_back(
                {std::uint32_t(w.out.size()), std::uint16_t(w.out.size() - w.recordStart())});
        w.out.u16(std::uint16_t(s.size()));
        w.out.u8(wide ? 1 : 0);
        const char16_t* chars = reinterpret_cast<const char16_t*>(s.utf16());
        qsizetype left = s.size();
        while (left > 0) {
            // Room is counted in characters, not bytes, so a wide string never splits inside a
            // character.
            qsizetype room = (kMaxRecordData - w.recordDataSize()) / charSize;
            // When a string fills the record, the CONTINUE record repeats the flags byte, which
            // takes one byte of its room; a wide string then gets (8224-1)/2 = 4111 characters.
            if (room == 0) {
                w.end();
                w.begin(rtContinue);
                w.out.u8(wide ? 1 : 0);
                room = (kMaxRecordData - 1) / charSize;
            }
            // n may be less than left, and the loop then carries on in a fresh CONTINUE record.
            // Latin-1 output is used only when needsWideChars found no unit above 0xFF.
            const qsizetype n = std::min(room, left);
            if (wide)
                w.out.utf16(chars, n);
            else
                w.out.latin1(chars, n);
            chars += n;
            left -= n;
        }
    }
    // Closes the last SST or CONTINUE record before EXTSST begins.
    w.end();

    w.begin(rtExtSst);
    w.out.u16(std::uint16_t(bucket));
    for (const BucketStart& b : buckets) {
        w.out.u32(b.streamPos);
        w.out.u16(b.inRecord);
        w.out.u16(0);
    }
    w.end();
}

// One sheet's non-empty cells already mapped to shared string indexes, plus the extent and column
// widths used by putWorksheet.
struct SheetCells {
    // Rows are clipped to kXlsMaxRows and include empty rows.
    int rows = 0;
    // One past the rightmost non-empty column, so trailing empty cells do not widen the sheet.
    int columns = 0;
    // Per row: (column, string index) of its non-empty cells.
    std::vector<std::vector<std::pair<std::uint16_t, std::uint32_t>>> cells;
    std::vector<int> widthChars; // widest text per column
};

// Width is measured with longestLine on the uncut text, while the shared string gets the text as
// cut by cellText.
SheetCells collectCells(const DataSheet& sheet, SharedStrings& sst) {
    SheetCells c;
    c.rows = int(std::min<std::size_t>(sheet.rows.size(), kXlsMaxRows));
    c.cells.resize(std::size_t(c.rows));
    for (int r = 0; r < c.rows; ++r) {
        const DataRow& row = sheet.rows[std::size_t(r)];
        const int cols = int(std::min<std::size_t>(row.size(), kXlsMaxColumns));
        for (int col = 0; col < cols; ++col) {
            const QString& text = row[std::size_t(col)];
            if (text.isEmpty())
                continue;
            // Cells are added in ascending column order, so putWorksheet can take a row's first
            // and last column from its first and last entries.
            c.cells[std::size_t(r)].emplace_back(std::uint16_t(col), sst.add(cellText(text)));
            if (col + 1 > c.columns) {
                c.columns = col + 1;
                // Columns that have no text yet get width 0.
                c.widthChars.resize(std::size_t(c.columns), 0);
            }
            c.widthChars[std::size_t(col)] =
                std::max(c.widthChars[std::size_t(col)], longestLine(text));
        }
    }
    return c;
}

void putWorksheet(BiffWriter& w, const SheetCells& c, bool first) {
    putBof(w, 0x0010);
    w.record16(rtCalcMode, 1);
    w.record16(rtCalcCount, 100);
    w.record16(rtRefMode, 1);
    w.record16(rtIteration, 0);
    w.record16(rtSaveRecalc, 1);
    w.record16(rtPrintHeaders, 0);
    w.record16(rtPrintGridlines, 0);
    w.record16(rtGridSet, 1);
    w.begin(rtDefaultRowHeight);
    w.out.u16(0);
    w.out.u16(255);
    w.end();
    w.record16(rtWsBool, 0x04C1);
    w.record16(rtDefColWidth, 8);

    for (int col = 0; col < c.columns; ++col) {
        // Width is the widest line plus 2, held to 8..80 characters and stored in 1/256 of a
        // character; for example, a widest line of 10 gives 12 * 256 = 3072.
        const int chars = std::clamp(c.widthChars[std::size_t(col)] + 2, 8, 80);
        w.begin(rtColInfo);
        w.out.u16(std::uint16_t(col));
        w.out.u16(std::uint16_t(col));
        w.out.u16(std::uint16_t(chars * 256));
        w.out.u16(kCellXf);
        w.out.u16(0);
        w.out.u16(0);
        w.end();
    }

    // The row and column ends are one past the last row and column; the row end is the clipped row
    // count even when trailing rows are empty.
    w.begin(rtDimensions);
    w.out.u32(0);
    w.out.u32(std::uint32_t(c.rows));
    w.out.u16(0);
    w.out.u16(std::uint16_t(c.columns));
    w.out.u16(0);
    w.end();

    // Rows in blocks of 32: the block's row records, then its cells.
    for (int blockStart = 0; blockStart < c.rows; blockStart += kRowsPerBlock) {
        const int blockEnd = std::min(c.rows, blockStart + kRowsPerBlock);
        for (int r = blockStart; r < blockEnd; ++r) {
            const auto& cells = c.cells[std::size_t(r)];
            // Rows without cells get no ROW record.
            if (cells.empty())
                continue;
            w.begin(rtRow);
            w.out.u16(std::uint16_t(r));
            w.out.u16(cells.front().first);
            // Stored one past the last cell's column.
            w.out.u16(std::uint16_t(cells.back().first + 1));
            w.out.u16(255); // default height
            w.out.u16(0);
            w.out.u16(0);
            w.out.u16(0x0100); // default flags
            w.out.u16(kCellXf);
            w.end();
        }
        for (int r = blockStart; r < blockEnd; ++r) {
            for (const auto& [col, isst] : c.cells[std::size_t(r)]) {
                // A complete LABELSST record as raw little-endian bytes: type, data length 10,
                // row, column, XF and the 32-bit string index.
                const char record[14] = {char(rtLabelSst & 0xFF),
                                         char(rtLabelSst >> 8),
                                         10,
                                         0,
                                         char(r & 0xFF),
                                         char(r >> 8),
                                         char(col & 0xFF),
                                         char(col >> 8),
                                         char(kCellXf),
                                         0,
                                         char(isst & 0xFF),
                                         char((isst >> 8) & 0xFF),
                                         char((isst >> 16) & 0xFF),
                                         char(isst >> 24)};
                w.out.bytes(record, sizeof record);
            }
        }
    }

    w.begin(rtWindow2);
    // Grid lines, headers, zeros, default grid colour, outline symbols;
    // the first sheet is the selected and shown one.
    w.out.u16(first ? 0x06B6 : 0x00B6);
    w.out.u16(0);
    w.out.u16(0);
    w.out.u16(0x40);
    w.out.u16(0);
    w.out.u16(0);
    w.out.u16(0);
    w.out.u32(0);
    w.end();
    w.empty(rtEof);
}

} // namespace

QByteArray xlsWorkbookStream(const std::vector<DataSheet>& sheetsIn) {
    // With no sheets, one empty sheet named Sheet1 is written instead.
    std::vector<DataSheet> fallback;
    const std::vector<DataSheet>& sheets =
        sheetsIn.empty() ? (fallback = {DataSheet{QStringLiteral("Sheet1"), {}}}) : sheetsIn;
    const std::vector<QString> names = uniqueSheetNames(sheets);

    SharedStrings sst;
    std::vector<SheetCells> cells;
    cells.reserve(sheets.size());
    std::size_t cellCount = 0;
    // Every sheet is collected before writing, because the SST in the globals must already hold
    // every sheet's strings.
    for (const DataSheet& sheet : sheets) {
        cells.push_back(collectCells(sheet, sst));
        for (const auto& row : cells.back().cells)
            cellCount += row.size();
    }

    BiffWriter w;
    // An estimate: 14 bytes per LABELSST, about 24 per unique string, and 4096 for everything
    // else.
    w.out.reserve(qsizetype(4096 + cellCount * 14 + sst.strings.size() * 24));

    putBof(w, 0x0005);
    w.record16(rtInterfaceHdr, 1200);
    w.record16(rtMms, 0);
    w.empty(rtInterfaceEnd);
    w.begin(rtWriteAccess);
    w.out.u16(4); // user name, padded with blanks to 112 bytes
    w.out.u8(0);
    w.out.bytes("ZQMM", 4);
    // After the first 7 bytes of data, this pads with 105 blanks to reach 112 bytes.
    w.out.bytes(QByteArray(112 - w.recordDataSize(), ' ').constData(), 112 - w.recordDataSize());
    w.end();
    w.record16(rtCodepage, 1200); // UTF-16
    w.record16(rtDsf, 0);
    w.begin(rtTabId);
    // Tab ids run 1..n in sheet order.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        w.out.u16(std::uint16_t(i + 1));
    w.end();
    w.record16(rtWindowProtect, 0);
    w.record16(rtProtect, 0);
    w.record16(rtPassword, 0);
    w.record16(rtProt4Rev, 0);
    w.record16(rtProt4RevPass, 0);
    w.record16(rtBackup, 0);
    w.record16(rtHideObj, 0);
    w.begin(rtWindow1);
    w.out.u16(0x01E0);
    w.out.u16(0x005A);
    w.out.u16(0x3FCF);
    w.out.u16(0x2A4E);
    w.out.u16(0x0038); // scroll bars and sheet tabs shown
    w.out.u16(0);      // active sheet
    w.out.u16(0);      // first tab shown
    w.out.u16(1);      // selected sheets
    w.out.u16(0x0258); // tab bar width
    w.end();
    w.record16(rtDateMode, 0);
    w.record16(rtPrecision, 1);
    w.record16(rtRefreshAll, 0);
    w.record16(rtBookBool, 0);
    for (int i = 0; i < 4; ++i) // fonts 0-3 (there is never a font 4)
        putFont(w);
    // XFs 0-14 are style XFs, and the cell XF written next becomes index 15, the value of kCellXf.
    for (int i = 0; i < 15; ++i)
        putXf(w, true);
    putXf(w, false);
    w.begin(rtStyle);
    w.out.u16(0x8000); // built-in style on XF 0
    w.out.u8(0);       // "Normal"
    w.out.u8(0xFF);
    w.end();
    w.record16(rtUseSelfs, 1);

    // For each BOUNDSHEET, the offset of its position field, kept so it can be patched later.
    std::vector<qsizetype> sheetOffsetPos;
    for (const QString& name : names) {
        w.begin(rtBoundSheet);
        sheetOffsetPos.push_back(w.out.size());
        w.out.u32(0); // the sheet's BOF position, filled in below
        w.out.u8(0);  // visible
        w.out.u8(0);  // worksheet
        putShortString(w.out, name);
        w.end();
    }
    w.begin(rtCountry);
    w.out.u16(1);
    w.out.u16(1);
    w.end();
    putSharedStrings(w, sst);
    w.empty(rtEof);

    // Each offset is patched just before that sheet's BOF is written, so it holds the BOF's stream
    // position.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        w.out.patchU32(sheetOffsetPos[i], std::uint32_t(w.out.size()));
        putWorksheet(w, cells[i], i == 0);
    }
    return w.out.take();
}

QByteArray xlsFile(const std::vector<DataSheet>& sheets) {
    return compoundFile(QStringLiteral("Workbook"), xlsWorkbookStream(sheets));
}

// Rows are moved out of `rows`, and the do-while gives one empty sheet for empty input. For
// example, 150000 rows give sheets of 65536, 65536 and 18928 rows.
std::vector<DataSheet> xlsSheets(const QString& name, std::vector<DataRow> rows) {
    std::vector<DataSheet> sheets;
    std::size_t start = 0;
    do {
        const std::size_t end = std::min(rows.size(), start + kXlsMaxRows);
        DataSheet sheet;
        sheet.name =
            sheets.empty() ? name : QStringLiteral("%1 (%2)").arg(name).arg(sheets.size() + 1);
        sheet.rows.assign(std::make_move_iterator(rows.begin() + qsizetype(start)),
                          std::make_move_iterator(rows.begin() + qsizetype(end)));
        sheets.push_back(std::move(sheet));
        start = end;
    } while (start < rows.size());
    return sheets;
}

} // namespace report
