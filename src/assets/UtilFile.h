#pragma once

#include "platform/io/JsonMapping.h"
#include "platform/runtime/Bytes.h"

#include <optional>
#include <string>

/// Reflected values as JSON files. The writers raise their failures; the readers give nothing for any.
namespace orvex::UtilFile {

inline constexpr float KILO_BYTE_SIZE = 1024;
inline constexpr float MEGA_BYTE_SIZE = KILO_BYTE_SIZE * 1024;
inline constexpr double GIGA_BYTE_SIZE = 1024.0 * 1024 * 1024;
inline constexpr double TERA_BYTE_SIZE = GIGA_BYTE_SIZE * 1024;

/// "1023 Bytes", "1.5 KB"
std::string FileLengthToString(int64_t length);

void SaveJson(const Json& json, const std::string& path, bool prettyPrint, bool compress);
std::string ReadOrEmpty(const std::string& path);
std::string DecompressOrEmpty(ByteView bytes);
/// False when the text is not JSON, is `null`, or does not fit the target.
bool TryMapJson(std::string_view text, const Value& target);

template <class T>
std::optional<T> ParseJsonToObject(std::string_view text)
{
    T value{};
    return TryMapJson(text, Value::Of(value)) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
std::optional<T> LoadJsonToObject(const std::string& path)
{
    return ParseJsonToObject<T>(ReadOrEmpty(path));
}

/// The bytes are one BZip2 stream.
template <class T>
std::optional<T> LoadJsonToObjectCompressed(ByteView bytes)
{
    return ParseJsonToObject<T>(DecompressOrEmpty(bytes));
}

template <class T>
void SaveObjectToJson(const T& object, const std::string& path, bool prettyPrint)
{
    SaveJson(ToJson(object), path, prettyPrint, false);
}

template <class T>
void SaveObjectToJsonCompressed(const T& object, const std::string& path, bool prettyPrint)
{
    SaveJson(ToJson(object), path, prettyPrint, true);
}

} // namespace orvex::UtilFile
