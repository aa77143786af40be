/*
 * Enciphers bytes or text to Base64 and back, under the key in the settings. Encrypt puts its
 * vector before the enciphered bytes so that Decrypt can split it off, while the IV variants leave
 * the vector to the caller. Encrypt and GenerateIV share one vector, made on first use.
 */
#include "assets/AesEncryptor.h"

#include "foundation/Settings.h"
#include "platform/io/Cipher.h"
#include "platform/io/Encoding.h"

namespace orvex::AesEncryptor {

namespace {

Bytes& RunVector()
{
    static Bytes vector = SecureRandomBytes(IvLength);
    return vector;
}

Cipher CipherOf(ByteView vector)
{
    const std::string& keyString = Settings::current().preferencesKey;
    if (keyString.size() != keySize)
        Fail("The setting preferencesKey must have 16 characters");
    return {ECipher::AES, AsBytes(keyString), vector};
}

std::optional<Bytes> TryDecipher(ByteView enciphered, ByteView vector)
{
    // Made outside the try block, so a key of the wrong length raises an error and is not mistaken
    // for undecipherable text.
    const Cipher cipher = CipherOf(vector);
    try {
        return cipher.Decrypt(enciphered);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<std::string> TextOf(const std::optional<Bytes>& bytes)
{
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

} // namespace

std::string Encrypt(ByteView value)
{
    Bytes stored = RunVector();
    // The cipher is given a view of stored, so it must finish before the insert below, which may
    // move those bytes.
    const Bytes enciphered = CipherOf(stored).Encrypt(value);
    stored.insert(stored.end(), enciphered.begin(), enciphered.end());
    return Base64::Encode(stored);
}

std::optional<Bytes> Decrypt(std::string_view text)
{
    const std::optional<Bytes> stored = Base64::Decode(text);
    // Of 48 stored bytes, 16 are the vector and 32 are enciphered. With 16 or fewer, nothing is
    // left to decipher.
    if (!stored || stored->size() <= IvLength)
        return std::nullopt;
    return TryDecipher(ByteView(*stored).subspan(IvLength), ByteView(*stored).first(IvLength));
}

std::optional<std::string> DecryptString(std::string_view text)
{
    return TextOf(Decrypt(text));
}

void GenerateIV()
{
    RunVector() = SecureRandomBytes(IvLength);
}

std::string EncryptIV(std::string_view text, ByteView vector)
{
    return Base64::Encode(CipherOf(vector).Encrypt(AsBytes(text)));
}

std::optional<std::string> DecryptIV(std::string_view text, ByteView vector)
{
    const std::optional<Bytes> enciphered = Base64::Decode(text);
    return enciphered ? TextOf(TryDecipher(*enciphered, vector)) : std::nullopt;
}

} // namespace orvex::AesEncryptor
