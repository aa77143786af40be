#pragma once

#include "platform/runtime/Bytes.h"

#include <cstddef>

// Decompressing raises an error for damaged or cut input, and for content of more than `limit` bytes, and never holds
// more than `limit` bytes on the way: a zstd frame that declares its size gets that much at once.

namespace orvex {

inline constexpr size_t DefaultDecompressionLimit = size_t{256} << 20;

namespace BZip2 {

Bytes Compress(ByteView bytes);
Bytes Decompress(ByteView compressed, size_t limit = DefaultDecompressionLimit);

} // namespace BZip2

namespace Zstd {

/// The frame carries a checksum.
Bytes Compress(ByteView bytes, int level = 3);
Bytes Decompress(ByteView compressed, size_t limit = DefaultDecompressionLimit);

} // namespace Zstd

} // namespace orvex
