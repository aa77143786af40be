#pragma once

#include "platform/runtime/Bytes.h"

#include <string_view>

namespace orvex {

enum class ECipher {
    DES, ///< A key of 8 bytes; blocks of 8.
    AES, ///< A key of 16, 24 or 32 bytes; blocks of 16.
};

/// A block cipher in CBC mode with PKCS#7 padding. It wipes its key when it is destroyed.
class Cipher {
public:
    /// `iv` is one block long. Raises an error for a key or IV of the wrong length.
    Cipher(ECipher kind, ByteView key, ByteView iv);
    Cipher(const Cipher&) = default;
    Cipher& operator=(const Cipher&) = delete;
    ~Cipher();

    Bytes Encrypt(ByteView plain) const;
    /// Raises an error when the length or the padding is wrong.
    Bytes Decrypt(ByteView enciphered) const;

private:
    Bytes Run(ByteView input, bool encrypt) const;

    ECipher m_kind;
    Bytes m_key;
    Bytes m_iv;
};

/// PBKDF2 of RFC 2898 with HMAC-SHA1.
Bytes Pbkdf2(std::string_view password, ByteView salt, int iterations, size_t length);

/// Unpredictable bytes from the system, for tokens and keys.
Bytes SecureRandomBytes(size_t count);

/// Authenticated encryption (AES-256-GCM) under a password. The same input gives the same output, so that packed
/// files can be repeated byte for byte. Opening is quick, so the password must be long and random.
Bytes Seal(ByteView plain, std::string_view password);
/// Raises an error when the password is wrong or any byte has changed.
Bytes Unseal(ByteView sealed, std::string_view password);

} // namespace orvex
