#pragma once
// Appends little-endian integers and raw bytes to a growing buffer; the
// binary writers build their files with it.
#include <QByteArray>

#include <cstdint>

namespace report {

class LittleEndian {
public:
    void reserve(qsizetype n) { buf_.reserve(n); }
    qsizetype size() const { return buf_.size(); }

    void u8(std::uint8_t v) { buf_.append(char(v)); }
    void u16(std::uint16_t v) {
        const char b[2] = {char(v & 0xFF), char(v >> 8)};
        buf_.append(b, 2);
    }
    void u32(std::uint32_t v) {
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char(v >> 24)};
        buf_.append(b, 4);
    }
    void bytes(const char* data, qsizetype n) { buf_.append(data, n); }
    void zeros(qsizetype n) { buf_.append(n, '\0'); }

    // Overwrites a 16- or 32-bit value written earlier at `pos`.
    void patchU16(qsizetype pos, std::uint16_t v) {
        buf_[pos] = char(v & 0xFF);
        buf_[pos + 1] = char(v >> 8);
    }
    void patchU32(qsizetype pos, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            buf_[pos + i] = char((v >> (8 * i)) & 0xFF);
    }

    const QByteArray& data() const { return buf_; }
    QByteArray take() { return std::move(buf_); }

private:
    QByteArray buf_;
};

} // namespace report
