/*
 * Enciphers and deciphers whole buffers with OpenSSL, under a given key in CBC mode or under a
 * password as a sealed file with AES-256-GCM. Both ways set up a fresh context in `Start` and push
 * the input through `Transform`, which returns output only once the final step has succeeded.
 * Sealing derives its salt from the content and its key and nonce from password and salt;
 * unsealing reads the salt back from the header to derive the same pair.
 */
#include "platform/io/Cipher.h"

#include "platform/io/Digest.h"
#include "platform/runtime/Error.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace orvex {

namespace {

// A sealed file: mark, salt, tag, enciphered content.
constexpr std::string_view SealMark = "OSL1";
constexpr size_t SaltSize = 16;
constexpr size_t TagSize = 16;
// 4 + 16 + 16 = 36 bytes stand before the content.
constexpr size_t SealHeaderSize = SealMark.size() + SaltSize + TagSize;
constexpr size_t SealKeySize = 32;
// GCM's default nonce length in OpenSSL, so the context needs no call to set another.
constexpr size_t SealNonceSize = 12;
constexpr int SealIterations = 1000;

using Context = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

// OpenSSL counts in `int`. The block kept free lets the output, which may be longer than the input
// by the padding, still be counted in one.
int Length(size_t size)
{
    if (size > INT_MAX - EVP_MAX_BLOCK_LENGTH)
        Fail("The data is too large to encipher.");
    return static_cast<int>(size);
}

/// DES is in OpenSSL's legacy provider, which is loaded apart so that TLS never sees it.
struct LegacyCiphers {
    // The order of these members matters: the provider is loaded into the library context, and the
    // cipher is fetched from it. If loading fails, `des` ends up null, which `Algorithm` checks.
    OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* provider = OSSL_PROVIDER_load(library, "legacy");
    EVP_CIPHER* des = EVP_CIPHER_fetch(library, "DES-CBC", nullptr);
};

// An AES key of any size but 16 or 24 selects AES-256, so a key of 20 bytes fails the
// constructor's comparison with 32.
const EVP_CIPHER* Algorithm(ECipher kind, size_t keySize)
{
    if (kind == ECipher::AES)
        return keySize == 16 ? EVP_aes_128_cbc() : keySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();

    static const LegacyCiphers legacy;
    if (!legacy.des)
        Fail("DES is not available: OpenSSL's legacy provider is missing.");
    return legacy.des;
}

Context Start(const EVP_CIPHER* algorithm, const uint8_t* key, const uint8_t* iv, bool encrypt)
{
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The context keeps its own copy of key and IV, so `StartSeal` may drop the derived secret on
    // return.
    if (!EVP_CipherInit_ex(context.get(), algorithm, nullptr, key, iv, encrypt ? 1 : 0))
        Fail("The cipher failed to start.");
    return context;
}

Bytes Transform(const Context& context, ByteView input, const char* failure)
{
    // Padding adds up to one block: 16 bytes under AES-CBC become 32. The final step writes that
    // padding, or checks it when deciphering; for GCM it makes or checks the tag.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int lastSize = 0;
    if (!EVP_CipherUpdate(context.get(), output.data(), &size, input.data(), Length(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + size, &lastSize))
        Fail(failure);
    output.resize(static_cast<size_t>(size + lastSize));
    return output;
}

Context StartSeal(std::string_view password, ByteView salt, bool encrypt)
{
    // 44 derived bytes: the first 32 are the key, the last 12 the nonce.
    const Bytes secret = Pbkdf2(password, salt, SealIterations, SealKeySize + SealNonceSize);
    return Start(EVP_aes_256_gcm(), secret.data(), secret.data() + SealKeySize, encrypt);
}

} // namespace

Cipher::Cipher(ECipher kind, ByteView key, ByteView iv)
    : m_kind(kind), m_key(key.begin(), key.end()), m_iv(iv.begin(), iv.end())
{
    // OpenSSL takes key and IV as bare pointers and reads as many bytes as the algorithm needs, so
    // both lengths must be checked before `Run` hands them over.
    const EVP_CIPHER* algorithm = Algorithm(kind, key.size());
    if (std::ssize(key) != EVP_CIPHER_get_key_length(algorithm))
        Fail("The cipher's key has the wrong length.");
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(algorithm))
        Fail("The cipher's initialisation vector has the wrong length.");
}

Cipher::~Cipher()
{
    // A plain fill just before the memory is freed could be optimised away; this call is not.
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

Bytes Cipher::Encrypt(ByteView plain) const
{
    return Run(plain, true);
}

Bytes Cipher::Decrypt(ByteView enciphered) const
{
    return Run(enciphered, false);
}

Bytes Cipher::Run(ByteView input, bool encrypt) const
{
    const Context context = Start(Algorithm(m_kind, m_key.size()), m_key.data(), m_iv.data(), encrypt);
    return Transform(context, input, "The enciphered data is damaged, or its key is another.");
}

Bytes Pbkdf2(std::string_view password, ByteView salt, int iterations, size_t length)
{
    Bytes derived(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password.size()), salt.data(), Length(salt.size()), iterations,
                                Length(length), derived.data()))
        Fail("The key derivation failed.");
    return derived;
}

Bytes SecureRandomBytes(size_t count)
{
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), Length(count)) != 1)
        Fail("The system has no random bytes to give.");
    return bytes;
}

Bytes Seal(ByteView plain, std::string_view password)
{
    // The salt is a keyed digest of the content: repeatable, yet no two contents share a key and nonce.
    std::array<uint8_t, EVP_MAX_MD_SIZE> keyedDigest{};
    const auto passwordDigest = Sha256(AsBytes(password));
    if (!HMAC(EVP_sha256(), passwordDigest.data(), Length(passwordDigest.size()), plain.data(), plain.size(),
              keyedDigest.data(), nullptr))
        Fail("Sealing failed.");
    const ByteView salt = ByteView(keyedDigest).first(SaltSize);

    const Context context = StartSeal(password, salt, true);
    const Bytes content = Transform(context, plain, "Sealing failed.");
    std::array<uint8_t, TagSize> tag{};
    // The tag exists only after the final step, so it is read after `Transform`.
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data());

    Bytes sealed;
    for (const ByteView piece : {AsBytes(SealMark), salt, ByteView(tag), ByteView(content)})
        sealed.insert(sealed.end(), piece.begin(), piece.end());
    return sealed;
}

Bytes Unseal(ByteView sealed, std::string_view password)
{
    // The size check keeps the slices below within the data.
    if (sealed.size() < SealHeaderSize || !AsText(sealed).starts_with(SealMark))
        Fail("The data is not a sealed file.");

    const Context context = StartSeal(password, sealed.subspan(SealMark.size(), SaltSize), false);
    const ByteView tag = sealed.subspan(SealMark.size() + SaltSize, TagSize);
    // The tag must be set before `Transform`, whose final step compares it. The call takes a
    // mutable pointer but only reads from it here.
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, const_cast<uint8_t*>(tag.data()));
    return Transform(context, sealed.subspan(SealHeaderSize), "The password is wrong, or the file is damaged.");
}

} // namespace orvex
