#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvex::legacy {

/// A byte buffer with a cursor. Numbers are little-endian; a text is its length in bytes, then UTF-16. Every read and
/// write returns the new cursor, and raises an error where it would pass the end.
class SockBuf {
public:
    static constexpr int _capacity = 102'400;
    /// What a length byte can express, in UTF-16 units.
    static constexpr int MaxTextLength = 127;

    SockBuf() : m_ownBytes(_capacity), m_pBuffer(m_ownBytes) {}
    /// Works in the caller's bytes.
    explicit SockBuf(std::span<uint8_t> pPacketData) : m_pBuffer(pPacketData) {}
    SockBuf(const SockBuf&) = delete;
    SockBuf& operator=(const SockBuf&) = delete;

    void beginPos() { m_CurPos = 0; }
    int endPos() const { return m_CurPos; }
    /// The bytes before the cursor.
    ByteView written() const { return m_pBuffer.first(m_CurPos); }

    template <class T>
        requires std::is_arithmetic_v<T>
    int read(T& value)
    {
        return readBytes(&value, sizeof(T));
    }
    int read(bool& value);
    int read(std::string& value);
    int readBytes(void* bytes, size_t count);

    template <class T>
        requires std::is_arithmetic_v<T>
    int write(T value)
    {
        return writeBytes(&value, sizeof(T));
    }
    int write(std::string_view value);
    int writeBytes(const void* bytes, size_t count);

private:
    std::span<uint8_t> Take(size_t count);

    Bytes m_ownBytes;
    std::span<uint8_t> m_pBuffer;
    int m_CurPos = 0;
};

} // namespace orvex::legacy
