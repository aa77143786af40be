#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Error.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace orvex {

static_assert(std::endian::native == std::endian::little);

/// Reads little-endian numbers and runs of bytes from the front of a view. Reading past the end raises an error.
class ByteCursor {
public:
    explicit ByteCursor(ByteView bytes, size_t position = 0) : m_bytes(bytes), m_position(position) {}

    size_t position() const { return m_position; }
    size_t remaining() const { return m_bytes.size() - m_position; }

    ORVEX_INLINE ByteView Take(size_t count)
    {
        if (count > remaining())
            FailCutShort();
        m_position += count;
        return {m_bytes.data() + m_position - count, count};
    }

    template <class Number>
    ORVEX_INLINE Number Read()
    {
        Number value;
        std::memcpy(&value, Take(sizeof(Number)).data(), sizeof(Number));
        return value;
    }

    /// Reads a text behind its length, which is stored 7 bits a byte.
    ORVEX_INLINE std::string_view ReadText() { return AsText(Take(ReadLength())); }

    ORVEX_INLINE size_t ReadLength()
    {
        const auto first = Read<uint8_t>();
        return first < MoreBit ? first : ReadLongLength(first);
    }

    static constexpr uint8_t MoreBit = 0x80;

private:
    size_t ReadLongLength(uint8_t first);
    [[noreturn]] static void FailCutShort();

    ByteView m_bytes;
    size_t m_position;
};

/// Collects what a `ByteCursor` reads.
class ByteWriter {
public:
    Bytes bytes;

    void Append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    template <class Number>
        requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void Write(Number value)
    {
        Append({reinterpret_cast<const uint8_t*>(&value), sizeof(Number)});
    }

    void WriteText(std::string_view text);
    void WriteLength(size_t length);
};

} // namespace orvex
