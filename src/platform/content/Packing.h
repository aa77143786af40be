#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <string_view>

namespace orvex {

/// Writes the primitives that bundles and assets are made of. Whole numbers take as many bytes as they need.
class PackedWriter {
public:
    void Unsigned(uint64_t value);
    void Signed(int64_t value);
    void Float(float value);
    void Double(double value);
    void Raw(ByteView bytes);
    /// Bytes behind their length.
    void Block(ByteView bytes);
    void Text(std::string_view text);

    const Bytes& bytes() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

/// Reads what a PackedWriter wrote, without copying. Reading past the end raises an error.
class PackedReader {
public:
    explicit PackedReader(ByteView bytes) : m_rest(bytes) {}

    uint64_t Unsigned();
    int64_t Signed();
    float Float();
    double Double();
    ByteView Raw(uint64_t size);
    ByteView Block() { return Raw(Unsigned()); }
    std::string_view Text();
    /// A number of items of at least one byte each, so no more than there are bytes left.
    int Count();

    ByteView rest() const { return m_rest; }

private:
    ByteView m_rest;
};

} // namespace orvex
