/*
 * Ciphers, digests, text encodings and compressors are checked against fixed vectors, by round
 * trips and with malformed input. Bytes are compared as lower-case hex so that a mismatch can be
 * read. Failures come in two forms here: Base64 returns an empty result, while the cipher and the
 * decompressors throw.
 */
#include "platform/io/Cipher.h"
#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/Encoding.h"
#include "support/Raises.h"

namespace orvex {
namespace {

Bytes FromHex(std::string_view text)
{
    return Hex::Decode(text).value();
}

// The expected values are the published ones: RFC 1321, RFC 6070, FIPS 81 and NIST SP 800-38A.
TEST(Codecs, MatchThePublishedVectors)
{
    // The checksum is built in three steps, each starting from the last result. The empty middle
    // step must leave the running value as it was.
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32({}, Crc32(AsBytes("12345")))), 0xCBF43926);
    EXPECT_EQ(Hex::Lower(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex::Lower(Pbkdf2("password", AsBytes("salt"), 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");

    const Cipher des(ECipher::DES, FromHex("0123456789abcdef"), FromHex("1234567890abcdef"));
    // The 16 bytes of text fill two blocks exactly, and padding still adds a third. Hence 16 more
    // hex digits, which the vector does not cover.
    EXPECT_THAT(Hex::Lower(des.Encrypt(AsBytes("Now is the time "))),
                testing::MatchesRegex("e5c7cdde872bf27c43e934008c389c0f.{16}"));

    const Cipher aes(ECipher::AES, FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                     FromHex("000102030405060708090a0b0c0d0e0f"));
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    EXPECT_THAT(Hex::Lower(aes.Encrypt(plain)), testing::StartsWith("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(aes.Decrypt(aes.Encrypt(plain)), plain);
    EXPECT_THAT([&] { aes.Decrypt(AsBytes("short")); }, Raises("damaged"));
    // The 16 bytes of plain serve as a valid initial vector here, so the key is the one thing
    // wrong.
    EXPECT_THAT([&] { Cipher(ECipher::AES, AsBytes("short"), plain); }, Raises("key has the wrong length"));
}

TEST(Codecs, Base64TakesOnlyWellFormedText)
{
    for (const auto& [plain, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        EXPECT_EQ(Base64::Decode(text), ToBytes(plain));
    }
    // Line breaks between groups are skipped, so wrapped text decodes as one.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nZg=="), ToBytes("foof"));
    // In turn: padding left out, too much padding, data after padding, a foreign character, and
    // padding without data.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9|", "===="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(Codecs, DecompressionRefusesCutDamagedAndOversizedInput)
{
    const Bytes plain(300'000, 'x');
    for (const auto& codec : {std::tuple(BZip2::Compress(plain), BZip2::Compress({}), &BZip2::Decompress),
                              std::tuple(Zstd::Compress(plain), Zstd::Compress({}), &Zstd::Decompress)}) {
        const auto [packed, packedNothing, decompress] = codec;
        Bytes damaged = packed;
        // The flipped byte lies near the end, so the damage shows after most of the input has been
        // read.
        damaged[damaged.size() - 3] ^= 0xFF;

        // Content of just the limit fits, and its buffer was never larger than the limit.
        const Bytes unpacked = decompress(packed, plain.size());
        EXPECT_EQ(unpacked, plain);
        EXPECT_LE(unpacked.capacity(), plain.size());
        // Packed nothing is a valid stream and fits a limit of 0, unlike the empty input below,
        // which is no stream at all.
        EXPECT_EQ(decompress(packedNothing, 0), Bytes());
        EXPECT_THAT([&] { decompress(packed, plain.size() - 1); }, Raises("decompressed content is larger"));
        EXPECT_THROW(decompress(ByteView(packed).first(packed.size() - 2), plain.size()), Error);
        EXPECT_THROW(decompress(damaged, plain.size()), Error);
        EXPECT_THROW(decompress({}, plain.size()), Error);
    }
}

} // namespace
} // namespace orvex
