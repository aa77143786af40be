/*
 * Computes checksums and digests of whole buffers with zlib and OpenSSL, raising an error when
 * OpenSSL cannot supply a digest.
 */
#include "platform/io/Digest.h"

#include "platform/runtime/Error.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace orvex {

namespace {

// `Size` must match the algorithm's digest length, as OpenSSL is not told how much room the array
// has.
template <size_t Size>
std::array<uint8_t, Size> Digest(ByteView bytes, const EVP_MD* algorithm)
{
    std::array<uint8_t, Size> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr))
        Fail("The digest is not available.");
    return digest;
}

} // namespace

uint32_t Crc32(ByteView bytes, uint32_t soFar)
{
    // zlib takes a null pointer as a request to start over.
    return bytes.empty() ? soFar : static_cast<uint32_t>(crc32_z(soFar, bytes.data(), bytes.size()));
}

std::array<uint8_t, 16> Md5(ByteView bytes)
{
    return Digest<16>(bytes, EVP_md5());
}

std::array<uint8_t, 32> Sha256(ByteView bytes)
{
    return Digest<32>(bytes, EVP_sha256());
}

} // namespace orvex
