/*
 * Reads dotted text into three numbers and writes them back, either padded or plain.
 */
#include "foundation/Version.h"

#include "platform/runtime/Text.h"

namespace orvex {

Version::Version(std::string_view s)
{
    const List<std::string> parts = Text::Split(s, '.');
    // Parts are read by position, and whatever yields no number becomes 0, so "2.1" gives 2, 1 and
    // 0.
    const auto part = [&](int index) { return Text::TryParse<int32_t>(parts.Get(index)).value_or(0); };
    major = part(0);
    minor = part(1);
    patch = part(2);
}

std::string Version::ToString() const
{
    return Format("{0:D1}.{1:D2}.{2:D3}", major, minor, patch);
}

std::string Version::ToStringShort() const
{
    return Format("{0}.{1}.{2}", major, minor, patch);
}

int32_t Version::GetHashCode() const
{
    return major * 1'000'000'000 + minor * 10'000'000 + patch * 10'000;
}

} // namespace orvex
