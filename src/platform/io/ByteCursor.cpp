/*
 * Reads and writes lengths of 7 bits a byte, low bits first, where a set top bit says that another
 * byte follows.
 */
#include "platform/io/ByteCursor.h"

namespace orvex {

namespace {

constexpr int BitsPerByte = 7;
constexpr int MaxLengthBytes = 5;

} // namespace

size_t ByteCursor::ReadLongLength(uint8_t first)
{
    // 300 is stored as AC 02: the first byte gives 0xAC - 0x80 = 44, the second adds 2 << 7 = 256.
    size_t length = first - MoreBit;
    for (int i = 1; i < MaxLengthBytes; ++i) {
        const auto byte = Read<uint8_t>();
        length |= static_cast<size_t>(byte % MoreBit) << (BitsPerByte * i);
        if (byte < MoreBit)
            return length;
    }
    Fail("The data holds a length that is too long.");
}

void ByteCursor::FailCutShort()
{
    Fail("The data is cut short.");
}

void ByteWriter::WriteText(std::string_view text)
{
    WriteLength(text.size());
    Append(AsBytes(text));
}

void ByteWriter::WriteLength(size_t length)
{
    for (; length >= ByteCursor::MoreBit; length >>= BitsPerByte)
        bytes.push_back(static_cast<uint8_t>(length) | ByteCursor::MoreBit);
    bytes.push_back(static_cast<uint8_t>(length));
}

} // namespace orvex
