#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <string>

/// AES-128 in CBC mode under the `preferencesKey` setting. Enciphered text is Base64. Deciphering gives nothing for
/// text that is not Base64 or was not enciphered under this key. Main thread only.
namespace orvex::AesEncryptor {

inline constexpr size_t keySize = 16;
inline constexpr size_t IvLength = 16;

/// The result begins with its vector, which is chosen once a run.
std::string Encrypt(ByteView value);
std::optional<Bytes> Decrypt(std::string_view text);
std::optional<std::string> DecryptString(std::string_view text);
/// Chooses another vector for `Encrypt`.
void GenerateIV();

/// Under a given vector, which is not stored: the same text always gives the same result.
std::string EncryptIV(std::string_view text, ByteView vector);
std::optional<std::string> DecryptIV(std::string_view text, ByteView vector);

} // namespace orvex::AesEncryptor
