/*
 * Turns byte counts into readable text, and moves JSON between files, BZip2 streams and reflected
 * values. Reading goes in steps: bytes become text, then TryMapJson parses the text and fills the
 * target. An unreadable file or a broken stream yields empty text, which is not JSON and so ends
 * as a failed mapping.
 */
#include "assets/UtilFile.h"

#include "foundation/Debug.h"
#include "platform/io/Compression.h"
#include "platform/io/File.h"

namespace orvex::UtilFile {

std::string FileLengthToString(int64_t length)
{
    const auto single = static_cast<float>(length);
    const auto precise = static_cast<double>(length);
    if (single < KILO_BYTE_SIZE)
        return Concat(length, " Bytes");
    if (single < MEGA_BYTE_SIZE)
        return Format("{0:0.##} KB", single / KILO_BYTE_SIZE);
    // Compared as a double: a float rounds 1073741823 up to 1073741824 and would reach the
    // gigabytes one byte early.
    if (precise < GIGA_BYTE_SIZE)
        return Format("{0:0.##} MB", single / MEGA_BYTE_SIZE);
    if (precise < TERA_BYTE_SIZE)
        return Format("{0:0.##} GB", precise / GIGA_BYTE_SIZE);
    return Format("{0:0.##} TB", precise / TERA_BYTE_SIZE);
}

void SaveJson(const Json& json, const std::string& path, bool prettyPrint, bool compress)
{
    const Bytes text = ToBytes(json.ToString(prettyPrint));
    File::WriteAllBytes(path, compress ? BZip2::Compress(text) : text);
}

std::string ReadOrEmpty(const std::string& path)
{
    return std::string(AsText(File::TryReadAllBytes(path).value_or(Bytes())));
}

std::string DecompressOrEmpty(ByteView bytes, size_t mostBytes)
{
    try {
        return std::string(AsText(BZip2::Decompress(bytes, mostBytes)));
    } catch (const Error& error) {
        Debug::LogException(error);
        return {};
    }
}

bool TryMapJson(std::string_view text, const Value& target, size_t mostValues)
{
    try {
        const Json json = Json::Parse(text, mostValues);
        // A JSON `null` parses, but leaves the target untouched and counts as a failure.
        if (!json.isNull())
            ValueFromJson(json, target);
        return !json.isNull();
    } catch (const Error& error) {
        Debug::LogException(error);
        return false;
    }
}

} // namespace orvex::UtilFile
