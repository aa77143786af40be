#include "platform/io/Compression.h"

#include "platform/runtime/Error.h"

#include <bzlib.h>
#include <zstd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <span>
#include <string>

namespace orvex {

namespace {

/// Where decompressed bytes collect. It grows with what really arrives, or takes what the frame declares at once, and
/// never holds more than the limit: the last grown buffer is cut to the limit, and one spare byte beyond it tells
/// content that is too large from content that just fits.
class Output {
public:
    Output(size_t firstSize, size_t limit) : m_firstSize(std::max<size_t>(firstSize, 1)), m_limit(limit) {}

    std::span<uint8_t> Room()
    {
        if (m_size < m_bytes.size())
            return std::span(m_bytes).subspan(m_size);
        if (m_size >= m_limit)
            return std::span(&m_spare, 1);
        // Reserving the exact size first keeps the vector from rounding its capacity past the limit.
        const size_t size = std::min(std::max(m_firstSize, m_size * 2), m_limit);
        m_bytes.reserve(size);
        m_bytes.resize(size);
        return std::span(m_bytes).subspan(m_size);
    }

    void Advance(size_t count)
    {
        m_size += count;
        if (m_size > m_limit)
            FailLarger(m_limit);
    }

    Bytes Take()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

    [[noreturn]] static void FailLarger(size_t limit)
    {
        Fail("The decompressed content is larger than " + std::to_string(limit) + " bytes.");
    }

private:
    Bytes m_bytes;
    size_t m_size = 0;
    size_t m_firstSize;
    size_t m_limit;
    uint8_t m_spare = 0;
};

/// The first buffer of content that does not say its size.
size_t GuessedSize(size_t compressedSize)
{
    return compressedSize * 4 + 256;
}

/// libbz2 takes even its input as mutable characters.
char* Characters(const uint8_t* bytes)
{
    static char nothing = 0;
    return bytes ? reinterpret_cast<char*>(const_cast<uint8_t*>(bytes)) : &nothing;
}

unsigned BZip2Length(size_t size)
{
    if (size > UINT_MAX)
        Fail("The data is too large for BZip2.");
    return static_cast<unsigned>(size);
}

size_t CheckedZstd(size_t result)
{
    if (ZSTD_isError(result))
        Fail(std::string("Bad zstd data: ") + ZSTD_getErrorName(result));
    return result;
}

/// The size that a frame declares, refused at once past the limit; a guess for a frame that declares none. The
/// declaration is checked as the content arrives, so a false one costs at most the limit.
size_t DeclaredZstdSize(ByteView compressed, size_t limit)
{
    const unsigned long long declared = ZSTD_getFrameContentSize(compressed.data(), compressed.size());
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == ZSTD_CONTENTSIZE_ERROR)
        return GuessedSize(compressed.size());
    if (declared > limit)
        Output::FailLarger(limit);
    return static_cast<size_t>(declared);
}

} // namespace

Bytes BZip2::Compress(ByteView bytes)
{
    constexpr int LargestBlocks = 9;
    Bytes compressed(bytes.size() + bytes.size() / 100 + 601); // The worst case, by the library's manual.
    unsigned size = BZip2Length(compressed.size());
    if (BZ2_bzBuffToBuffCompress(Characters(compressed.data()), &size, Characters(bytes.data()),
                                 BZip2Length(bytes.size()), LargestBlocks, 0, 0) != BZ_OK)
        Fail("BZip2 compression failed.");
    compressed.resize(size);
    return compressed;
}

Bytes BZip2::Decompress(ByteView compressed, size_t limit)
{
    bz_stream stream{.next_in = Characters(compressed.data()), .avail_in = BZip2Length(compressed.size())};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        Fail("BZip2 decompression failed to start.");
    const std::unique_ptr<bz_stream, int (*)(bz_stream*)> cleanUp(&stream, BZ2_bzDecompressEnd);

    Output output(GuessedSize(compressed.size()), limit);
    while (true) {
        const auto room = output.Room();
        stream.next_out = Characters(room.data());
        stream.avail_out = BZip2Length(room.size());
        const int result = BZ2_bzDecompress(&stream);
        output.Advance(room.size() - stream.avail_out);
        if (result == BZ_STREAM_END)
            return output.Take();
        if (result != BZ_OK)
            Fail("Bad BZip2 data.");
        if (stream.avail_in == 0 && stream.avail_out > 0)
            Fail("The BZip2 data is cut short.");
    }
}

Bytes Zstd::Compress(ByteView bytes, int level)
{
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    CheckedZstd(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level));
    CheckedZstd(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1));

    Bytes compressed(ZSTD_compressBound(bytes.size()));
    compressed.resize(
        CheckedZstd(ZSTD_compress2(context.get(), compressed.data(), compressed.size(), bytes.data(), bytes.size())));
    return compressed;
}

Bytes Zstd::Decompress(ByteView compressed, size_t limit)
{
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer input{compressed.data(), compressed.size(), 0};
    Output output(DeclaredZstdSize(compressed, limit), limit);
    while (true) {
        const auto room = output.Room();
        ZSTD_outBuffer filled{room.data(), room.size(), 0};
        const size_t stillExpected = CheckedZstd(ZSTD_decompressStream(context.get(), &filled, &input));
        output.Advance(filled.pos);
        if (stillExpected == 0)
            return output.Take();
        if (input.pos == input.size && filled.pos < filled.size)
            Fail("The zstd data is cut short.");
    }
}

} // namespace orvex
