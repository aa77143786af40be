#pragma once

#include "platform/io/Compression.h"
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
/// Empty also when the content would be longer than `mostBytes`.
std::string DecompressOrEmpty(ByteView bytes, size_t mostBytes = DefaultDecompressionLimit);
/// False when the text is not JSON, holds more than `mostValues` values, is `null`, or does not fit the target.
bool TryMapJson(std::string_view text, const Value& target, size_t mostValues = Json::DefaultMostValues);

template <class T>
std::optional<T> ParseJsonToObject(std::string_view text, size_t mostValues = Json::DefaultMostValues)
{
    T value{};
    return TryMapJson(text, Value::Of(value), mostValues) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
std::optional<T> LoadJsonToObject(const std::string& path)
{
    return ParseJsonToObject<T>(ReadOrEmpty(path));
}

/// The bytes are one BZip2 stream, of at most `mostBytes` of text and `mostValues` values once decompressed.
template <class T>
std::optional<T> LoadJsonToObjectCompressed(ByteView bytes, size_t mostBytes = DefaultDecompressionLimit,
                                            size_t mostValues = Json::DefaultMostValues)
{
    return ParseJsonToObject<T>(DecompressOrEmpty(bytes, mostBytes), mostValues);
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
