/*
 * Scrambles table files with a repeating XOR key and builds AES and DES transforms from keys in
 * the settings. XorStream works on its own, applying the same operation to reads and writes.
 * CryptoAlgorithm prepares its key material once in the constructor; each CreateEncryptor or
 * CreateDecryptor call then makes a new cipher and wraps a copy of it in a function.
 */
#include "tables/CryptoAlgorithm.h"

#include "foundation/Settings.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr int DerivationIterations = 1000;
constexpr size_t AesKeyLength = 32;
constexpr size_t AesBlockLength = 16;
constexpr size_t DesBlockLength = 8;

} // namespace

CryptoAlgorithm::XorStream::XorStream(Stream& stream, OnReadCallback onReadCallback)
    : FilterStream(stream), onReadCallback(std::move(onReadCallback))
{
    const std::string& setting = Settings::current().tableScramblerKey;
    // The key array holds exactly 15 bytes, so a longer setting would be copied past its end.
    if (setting.size() != KeyLength)
        Fail("The setting tableScramblerKey must be 15 bytes long.");
    std::ranges::copy(AsBytes(setting), key.begin());
}

size_t CryptoAlgorithm::XorStream::Read(std::span<uint8_t> buffer)
{
    // Taken before the read moves the position: a read that starts at 20 begins with key byte 5.
    const int64_t start = Position();
    const size_t count = stream().Read(buffer);
    Scramble(buffer.first(count), start);
    if (onReadCallback)
        onReadCallback(Length(), Position());
    return count;
}

void CryptoAlgorithm::XorStream::Write(ByteView bytes)
{
    // The caller's bytes are read-only, so the scrambling works on a copy.
    Bytes scrambled(bytes.begin(), bytes.end());
    Scramble(scrambled, Position());
    stream().Write(scrambled);
}

void CryptoAlgorithm::XorStream::Scramble(std::span<uint8_t> bytes, int64_t position) const
{
    // Bare pointers keep this loop quick in an unoptimised build.
    const uint8_t* keyBytes = key.data();
    // By the position in the stream, not in this read: a file read in other pieces would not unscramble.
    size_t next = static_cast<size_t>(position) % KeyLength;
    for (uint8_t *byte = bytes.data(), *end = byte + bytes.size(); byte != end; ++byte) {
        *byte ^= keyBytes[next];
        // Wraps from 14 to 0 without a division for each byte.
        next = next + 1 == KeyLength ? 0 : next + 1;
    }
}

CryptoAlgorithm::CryptoAlgorithm()
    : desKey(ToBytes(Settings::current().fileDesKey)), aesKeystring(Settings::current().filePassPhrase)
{
    const ByteView salt = AsBytes(Settings::current().fileSalt);
    // One derivation yields 48 bytes: 0 to 31 are the AES key and 32 to 47 the initialisation
    // vector. Another iteration count would change both, and existing encrypted files would no
    // longer decrypt.
    const Bytes derived = Pbkdf2(aesKeystring, salt, DerivationIterations, AesKeyLength + AesBlockLength);
    aesKey.assign(derived.begin(), derived.begin() + AesKeyLength);
    iv.assign(derived.begin() + AesKeyLength, derived.end());
}

CryptoAlgorithm::Transform CryptoAlgorithm::CreateEncryptor(ECryptoType eType)
{
    // The capture copies the cipher, so the transform outlives Clear and the next CreateAlgorithm
    // call.
    return [cipher = CreateAlgorithm(eType)](ByteView input) { return cipher.Encrypt(input); };
}

CryptoAlgorithm::Transform CryptoAlgorithm::CreateDecryptor(ECryptoType eType)
{
    return [cipher = CreateAlgorithm(eType)](ByteView input) { return cipher.Decrypt(input); };
}

Bytes CryptoAlgorithm::Encryption(const Transform& cryptoTransform, ByteView inputBuffer)
{
    return cryptoTransform(inputBuffer);
}

// Replaces the cipher made before, so the returned reference holds only until the next call or
// Clear.
const Cipher& CryptoAlgorithm::CreateAlgorithm(ECryptoType eType)
{
    if (eType == ECryptoType::AES)
        return algorithm.emplace(ECipher::AES, aesKey, iv);
    // DES has blocks of 8 bytes and takes just the first half of the 16-byte vector.
    return algorithm.emplace(ECipher::DES, desKey, ByteView(iv).first(DesBlockLength));
}

} // namespace orvex
