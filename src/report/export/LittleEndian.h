#pragma once
// Appends little-endian integers and raw bytes to a growing buffer; the
// binary writers build their files with it. It grows a std::string: Qt
// 6.4's QByteArray::append of a few bytes goes through insert() and was
// several times slower in the workbook writer.
#include <QByteArray>

#include <cstdint>
#include <string>

namespace report {

class LittleEndian {
public:
    void reserve(qsizetype n) { buf_.reserve(std::size_t(n)); }
    qsizetype size() const { return qsizetype(buf_.size()); }

    void u8(std::uint8_t v) { buf_.push_back(char(v)); }
    void u16(std::uint16_t v) {
        const char b[2] = {char(v & 0xFF), char(v >> 8)};
        buf_.append(b, 2);
    }
    void u32(std::uint32_t v) {
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char(v >> 24)};
        buf_.append(b, 4);
    }
    void bytes(const char* data, qsizetype n) { buf_.append(data, std::size_t(n)); }
    void zeros(qsizetype n) { buf_.append(std::size_t(n), '\0'); }
    // UTF-16 code units as 16-bit values, or (all below 256) as bytes.
    void utf16(const char16_t* chars, qsizetype n) {
        const std::size_t at = buf_.size();
        buf_.resize(at + std::size_t(n) * 2);
        char* p = buf_.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            p[2 * i] = char(chars[i] & 0xFF);
            p[2 * i + 1] = char(chars[i] >> 8);
        }
    }
    void latin1(const char16_t* chars, qsizetype n) {
        const std::size_t at = buf_.size();
        buf_.resize(at + std::size_t(n));
        char* p = buf_.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            p[i] = char(chars[i]);
    }

    // Overwrites a 16- or 32-bit value written earlier at `pos`.
    void patchU16(qsizetype pos, std::uint16_t v) {
        buf_[std::size_t(pos)] = char(v & 0xFF);
        buf_[std::size_t(pos) + 1] = char(v >> 8);
    }
    void patchU32(qsizetype pos, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i)
            buf_[std::size_t(pos) + i] = char((v >> (8 * i)) & 0xFF);
    }

    QByteArray take() {
        QByteArray out(buf_.data(), qsizetype(buf_.size()));
        buf_.clear();
        buf_.shrink_to_fit();
        return out;
    }

private:
    std::string buf_;
};

} // namespace report
