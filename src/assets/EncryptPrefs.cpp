/*
 * Keeps typed values in `Preferences` as enciphered text followed by a plain type marker, under an
 * enciphered key. The number functions pass through `GetNumber` and `SetNumber`, which copy raw
 * bytes, while strings go directly to `Read` and `Write`. The marker and the width of a number
 * decide whether a stored value may be read as the type asked for.
 */
#include "assets/EncryptPrefs.h"

#include "assets/AesEncryptor.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/io/Preferences.h"

#include <bit>
#include <cstring>

namespace orvex::EncryptPrefs {

namespace {

// An int of 1 is stored as the bytes 1, 0, 0, 0, which a big-endian machine would read as another
// number.
static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

constexpr const char* ENCRYPTPREFS_SETTING_FILE = "encryptprefs";

// A stored value ends with the marker of its type.
constexpr std::string_view BOOL_POSTFIX = "!B";
// Differs from the string marker only in case, so markers must be compared with case. Changing one
// makes values already stored under it read as defaults.
constexpr std::string_view SHORT_POSTFIX = "!s";
constexpr std::string_view INT_POSTFIX = "!I";
constexpr std::string_view LONG_POSTFIX = "!L";
constexpr std::string_view FLOAT_POSTFIX = "!F";
constexpr std::string_view DOUBLE_POSTFIX = "!D";
constexpr std::string_view STRING_POSTFIX = "!S";

Bytes LoadKeyVector()
{
    const Ref<TextAsset> file = Resources::Load<TextAsset>(ENCRYPTPREFS_SETTING_FILE);
    // Going on with another vector would give other stored keys, and existing values would not be
    // found.
    if (!file)
        Fail("The built-in resources lack the key vector of the preferences");
    return file->bytes();
}

// The fixed vector makes a key give the same stored name every time, which lookup depends on. It
// is loaded on first use, so the built-in resources must be available by then.
std::string StoredKey(std::string_view key)
{
    static const Bytes vector = LoadKeyVector();
    return AesEncryptor::EncryptIV(key, vector);
}

std::optional<Bytes> Read(std::string_view key, std::string_view marker)
{
    const std::string stored = Preferences::GetString(StoredKey(key));
    // Asking for "!L" when the text ends in "!I" stops here, before anything is deciphered. An
    // empty text stops here too.
    if (!stored.ends_with(marker))
        return std::nullopt;
    return AesEncryptor::Decrypt(std::string_view(stored).substr(0, stored.size() - marker.size()));
}

// The stored key does not include the type, so writing an int over a string replaces it.
void Write(std::string_view key, std::string_view marker, ByteView value)
{
    Preferences::SetString(StoredKey(key), AesEncryptor::Encrypt(value).append(marker));
}

template <class T>
T GetNumber(std::string_view key, std::string_view marker, T defaultValue)
{
    T value = defaultValue;
    // The size must match exactly, or the copy would read past the bytes or fill only part of the
    // number.
    if (const std::optional<Bytes> bytes = Read(key, marker); bytes && bytes->size() == sizeof(T))
        std::memcpy(&value, bytes->data(), sizeof(T));
    return value;
}

// `T` comes from the argument, so each setter must pass the same width that its getter reads.
template <class T>
void SetNumber(std::string_view key, std::string_view marker, T value)
{
    Write(key, marker, std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
}

} // namespace

bool GetBool(std::string_view key, bool defaultValue)
{
    // Read as a byte, since a bool may only hold 0 or 1; anything but 0 is true.
    return GetNumber<uint8_t>(key, BOOL_POSTFIX, defaultValue) != 0;
}

int16_t GetShort(std::string_view key, int16_t defaultValue)
{
    return GetNumber(key, SHORT_POSTFIX, defaultValue);
}

int GetInt(std::string_view key, int defaultValue)
{
    return GetNumber(key, INT_POSTFIX, defaultValue);
}

int64_t GetLong(std::string_view key, int64_t defaultValue)
{
    return GetNumber(key, LONG_POSTFIX, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue)
{
    return GetNumber(key, FLOAT_POSTFIX, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue)
{
    return GetNumber(key, DOUBLE_POSTFIX, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    // Text has no fixed size, so unlike numbers it gets no length check.
    const std::optional<Bytes> bytes = Read(key, STRING_POSTFIX);
    return std::string(bytes ? AsText(*bytes) : defaultValue);
}

void SetBool(std::string_view key, bool value)
{
    SetNumber(key, BOOL_POSTFIX, value);
}

void SetShort(std::string_view key, int16_t value)
{
    SetNumber(key, SHORT_POSTFIX, value);
}

void SetInt(std::string_view key, int value)
{
    SetNumber(key, INT_POSTFIX, value);
}

void SetLong(std::string_view key, int64_t value)
{
    SetNumber(key, LONG_POSTFIX, value);
}

void SetFloat(std::string_view key, float value)
{
    SetNumber(key, FLOAT_POSTFIX, value);
}

void SetDouble(std::string_view key, double value)
{
    SetNumber(key, DOUBLE_POSTFIX, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Write(key, STRING_POSTFIX, AsBytes(value));
}

// Looks at the key alone, so it can be true while a getter of another type still returns its
// default.
bool HasKey(std::string_view key)
{
    return Preferences::HasKey(StoredKey(key));
}

void DeleteKey(std::string_view key)
{
    Preferences::DeleteKey(StoredKey(key));
}

// Passes no key or filter, so it is not limited to values written through these functions.
void DeleteAll()
{
    Preferences::DeleteAll();
}

void Save()
{
    Preferences::Save();
}

} // namespace orvex::EncryptPrefs
