#include "CompoundFile.h"

#include "LittleEndian.h"

#include <cstdint>
#include <vector>

namespace report {

namespace {

constexpr int kSectorSize = 512;
constexpr int kIdsPerSector = kSectorSize / 4;
constexpr int kHeaderDifatEntries = 109;
constexpr std::uint32_t kMiniStreamCutoff = 4096;

constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

int sectorsFor(qsizetype bytes) {
    return int((bytes + kSectorSize - 1) / kSectorSize);
}

// One 128-byte directory entry.
void putDirectoryEntry(LittleEndian& out, const QString& name, std::uint8_t type,
                       std::uint32_t child, std::uint32_t startSector, std::uint32_t size) {
    const qsizetype start = out.size();
    const QString shortName = name.left(31);
    for (QChar c : shortName)
        out.u16(c.unicode());
    out.zeros(64 - shortName.size() * 2);
    out.u16(name.isEmpty() ? 0 : std::uint16_t((shortName.size() + 1) * 2));
    out.u8(type);
    out.u8(1);          // black
    out.u32(kNoStream); // left sibling
    out.u32(kNoStream); // right sibling
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8); // class id, state bits, creation and modification times
    out.u32(startSector);
    out.u32(size);
    out.u32(0); // high half of the size
    Q_ASSERT(out.size() - start == 128);
    (void)start;
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream) {
    const qsizetype streamSize = std::max<qsizetype>(stream.size(), kMiniStreamCutoff);
    const int streamSectors = sectorsFor(streamSize);
    const int directorySectors = 1;

    // The allocation table must cover every sector, its own included, and the
    // sectors that index it beyond the header's 109 entries.
    int fatSectors = 0;
    int difatSectors = 0;
    for (;;) {
        const int total = streamSectors + directorySectors + fatSectors + difatSectors;
        const int neededFat = (total + kIdsPerSector - 1) / kIdsPerSector;
        const int neededDifat =
            neededFat > kHeaderDifatEntries
                ? (neededFat - kHeaderDifatEntries + kIdsPerSector - 2) / (kIdsPerSector - 1)
                : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }

    // Sector layout: stream, directory, allocation table, its index.
    const std::uint32_t directoryStart = std::uint32_t(streamSectors);
    const std::uint32_t fatStart = directoryStart + directorySectors;
    const std::uint32_t difatStart = fatStart + std::uint32_t(fatSectors);

    std::vector<std::uint32_t> fat(std::size_t(fatSectors) * kIdsPerSector, kFreeSect);
    for (int i = 0; i < streamSectors; ++i)
        fat[std::size_t(i)] = i + 1 < streamSectors ? std::uint32_t(i + 1) : kEndOfChain;
    fat[directoryStart] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[fatStart + std::uint32_t(i)] = kFatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[difatStart + std::uint32_t(i)] = kDifSect;

    const int totalSectors = streamSectors + directorySectors + fatSectors + difatSectors;
    LittleEndian out;
    out.reserve(qsizetype(1 + totalSectors) * kSectorSize);

    // Header.
    out.bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.zeros(16);   // class id
    out.u16(0x003E); // minor version
    out.u16(0x0003); // major version 3: 512-byte sectors
    out.u16(0xFFFE); // little-endian
    out.u16(9);      // sector size 2^9
    out.u16(6);      // short sector size 2^6
    out.zeros(6);
    out.u32(0); // directory sectors (always 0 in version 3)
    out.u32(std::uint32_t(fatSectors));
    out.u32(directoryStart);
    out.u32(0); // transaction signature
    out.u32(kMiniStreamCutoff);
    out.u32(kEndOfChain); // no short-sector allocation table
    out.u32(0);
    out.u32(difatSectors ? difatStart : kEndOfChain);
    out.u32(std::uint32_t(difatSectors));
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        out.u32(i < fatSectors ? fatStart + std::uint32_t(i) : kFreeSect);

    // The stream, padded to whole sectors.
    out.bytes(stream.constData(), stream.size());
    out.zeros(qsizetype(streamSectors) * kSectorSize - stream.size());

    // Directory: the root storage, the stream, two empty entries.
    putDirectoryEntry(out, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    putDirectoryEntry(out, streamName, 2, kNoStream, 0, std::uint32_t(streamSize));
    putDirectoryEntry(out, QString(), 0, kNoStream, 0, 0);
    putDirectoryEntry(out, QString(), 0, kNoStream, 0, 0);

    for (std::uint32_t id : fat)
        out.u32(id);

    // Allocation-table index sectors: 127 entries and the next sector's number.
    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < kIdsPerSector - 1; ++i) {
            const int fatIndex = kHeaderDifatEntries + d * (kIdsPerSector - 1) + i;
            out.u32(fatIndex < fatSectors ? fatStart + std::uint32_t(fatIndex) : kFreeSect);
        }
        out.u32(d + 1 < difatSectors ? difatStart + std::uint32_t(d + 1) : kEndOfChain);
    }

    Q_ASSERT(out.size() == qsizetype(1 + totalSectors) * kSectorSize);
    return out.take();
}

} // namespace report
