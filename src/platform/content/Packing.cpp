/*
 * Turns numbers, text and blocks into a compact byte stream and back. The stream holds no type
 * marks, so a reader must ask for the same kinds in the same order as they were written. On the
 * reading side everything goes through `Raw`, which checks the length and moves the position
 * forward.
 */
#include "platform/content/Packing.h"

#include "platform/runtime/Error.h"

#include <bit>
#include <cstring>

namespace orvex {
namespace {

static_assert(std::endian::native == std::endian::little, "Floats are stored as they lie in memory");

constexpr int BitsPerByte = 7;
constexpr uint8_t MoreFollows = 0x80;

template <class T>
ByteView BytesOf(const T& value)
{
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

template <class T>
T ReadPlain(PackedReader& reader)
{
    T value;
    // Copied, because a value may start at any address in the stream, also one that is not aligned
    // for its type.
    std::memcpy(&value, reader.Raw(sizeof value).data(), sizeof value);
    return value;
}

} // namespace

void PackedWriter::Unsigned(uint64_t value)
{
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300
    // becomes 0xAC, 0x02.
    for (; value >= MoreFollows; value >>= BitsPerByte)
        m_bytes.push_back(static_cast<uint8_t>(value | MoreFollows));
    m_bytes.push_back(static_cast<uint8_t>(value));
}

// 0, -1, 1 and -2 are written as 0, 1, 2 and 3.
void PackedWriter::Signed(int64_t value)
{
    // The sign goes to the lowest bit, which keeps small negative numbers short.
    Unsigned((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void PackedWriter::Float(float value)
{
    Raw(BytesOf(value));
}

void PackedWriter::Double(double value)
{
    Raw(BytesOf(value));
}

void PackedWriter::Raw(ByteView bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void PackedWriter::Block(ByteView bytes)
{
    Unsigned(bytes.size());
    Raw(bytes);
}

void PackedWriter::Text(std::string_view text)
{
    Block({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

uint64_t PackedReader::Unsigned()
{
    uint64_t value = 0;
    // The shifts run from 0 to 63, so a number has at most ten bytes; if the tenth still announces
    // more, reading fails.
    for (int shift = 0; shift < 64; shift += BitsPerByte) {
        const uint8_t byte = Raw(1)[0];
        value |= static_cast<uint64_t>(byte & ~MoreFollows) << shift;
        if (byte < MoreFollows)
            return value;
    }
    Fail("A packed number is too long");
}

int64_t PackedReader::Signed()
{
    const uint64_t value = Unsigned();
    // The lowest bit gives a mask of all zeros or all ones: 3 becomes 1 ^ -1, which is -2.
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

float PackedReader::Float()
{
    return ReadPlain<float>(*this);
}

double PackedReader::Double()
{
    return ReadPlain<double>(*this);
}

ByteView PackedReader::Raw(uint64_t size)
{
    if (size > m_rest.size())
        Fail("Packed data ends too early");
    const ByteView bytes = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return bytes;
}

std::string_view PackedReader::Text()
{
    // The view points into the reader's input and is valid only as long as those bytes are.
    const ByteView bytes = Block();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

int PackedReader::Count()
{
    const uint64_t count = Unsigned();
    // Stops a damaged count before a caller loops or reserves memory by it.
    if (count > m_rest.size() || count > INT32_MAX)
        Fail("Packed data counts more items than it holds");
    return static_cast<int>(count);
}

} // namespace orvex
