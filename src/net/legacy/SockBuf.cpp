#include "net/legacy/SockBuf.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <bit>

namespace orvex::legacy {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

int SockBuf::read(bool& value)
{
    value = Take(1)[0] != 0;
    return m_CurPos;
}

int SockBuf::read(std::string& value)
{
    const size_t byteCount = Take(1)[0];
    std::u16string text((byteCount + 1) / 2, u'\0');
    readBytes(text.data(), byteCount);
    if (byteCount % 2 != 0)
        text.back() = u'\uFFFD';
    value = Text::FromUtf16(text);
    return m_CurPos;
}

int SockBuf::readBytes(void* bytes, size_t count)
{
    std::ranges::copy(Take(count), static_cast<uint8_t*>(bytes));
    return m_CurPos;
}

int SockBuf::write(std::string_view value)
{
    const std::u16string text = Text::ToUtf16(value);
    if (text.size() > MaxTextLength)
        Fail(Format("A text of {0} units does not fit a legacy packet", text.size()));

    const size_t byteCount = text.size() * sizeof(char16_t);
    write(static_cast<uint8_t>(byteCount));
    return writeBytes(text.data(), byteCount);
}

int SockBuf::writeBytes(const void* bytes, size_t count)
{
    std::copy_n(static_cast<const uint8_t*>(bytes), count, Take(count).begin());
    return m_CurPos;
}

std::span<uint8_t> SockBuf::Take(size_t count)
{
    if (count > m_pBuffer.size() - m_CurPos)
        Fail(Format("{0} bytes at {1} are out of range of a buffer of {2}", count, m_CurPos, m_pBuffer.size()));
    const std::span<uint8_t> bytes = m_pBuffer.subspan(m_CurPos, count);
    m_CurPos += static_cast<int>(count);
    return bytes;
}

} // namespace orvex::legacy
