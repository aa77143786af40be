#include "tools/pack/xml/Literals.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Math.h"
#include "tools/pack/Words.h"

#include <algorithm>

namespace orvex::pack {
namespace {

template <class T>
T Expect(std::optional<T> parsed, std::string_view text, const std::string& what)
{
    if (!parsed)
        Fail("'" + std::string(text) + "' is no " + what);
    return *parsed;
}

void ReadInteger(Value value, std::string_view text)
{
    const int64_t number = Expect(ToNumber<int64_t>(text), text, "whole number");
    value.integer(number);
    if (value.integer() != number)
        Fail(std::string(text) + " does not fit " + value.type().DisplayName());
}

int64_t MemberOf(const EnumInfo& enumeration, const std::string& name)
{
    if (const auto* member = enumeration.Find(name))
        return member->value;
    if (const auto number = ToNumber<int64_t>(name))
        return *number;

    std::vector<std::string_view> names;
    for (const auto& member : enumeration.members())
        names.push_back(member.name);
    Fail("'" + name + "' is no member of " + std::string(enumeration.name()) + ": " + JoinWords(names));
}

int64_t FlagsOf(const EnumInfo& enumeration, std::string_view text)
{
    int64_t flags = 0;
    for (const std::string& name : SplitWords(text, "|"))
        flags |= MemberOf(enumeration, name);
    return flags;
}

Color ColorOf(std::string_view text)
{
    if (text.find(' ') == std::string_view::npos)
        return Expect(Color::Parse(text), text, "colour");
    const std::vector<float> n = ReadNumbers(text, {3, 4});
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
}

Quaternion RotationOf(std::string_view text)
{
    const std::vector<float> n = ReadNumbers(text, {3});
    return Quaternion::Euler(Vector3(n[0], n[1], n[2]));
}

} // namespace

bool ReadLiteral(Value value, std::string_view text)
{
    const std::string_view word = Trimmed(text);
    if (value.kind() == Kind::String)
        value.text() = text;
    else if (value.kind() == Kind::Bytes)
        value.As<Bytes>() = ToBytes(text);
    else if (value.kind() == Kind::Bool)
        value.integer(
            Expect(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, text, "bool"));
    else if (value.kind() == Kind::Enum)
        value.integer(FlagsOf(*value.type().enumeration, word));
    else if (value.kind() == Kind::DateTime)
        value.As<DateTime>() = Expect(DateTime::TryParse(word), text, "date");
    else if (value.kind() == Kind::TimeSpan)
        value.As<TimeSpan>() = Expect(TimeSpan::TryParse(word), text, "span of time");
    else if (value.type().isInteger())
        ReadInteger(value, word);
    else if (value.type().isFloating())
        value.number(Expect(ToNumber<double>(word), text, "number"));
    else if (value.Is<Color>())
        value.As<Color>() = ColorOf(word);
    else if (value.Is<Color32>())
        value.As<Color32>() = ColorOf(word);
    else if (value.Is<Quaternion>())
        value.As<Quaternion>() = RotationOf(word);
    else
        return false;
    return true;
}

std::vector<float> ReadNumbers(std::string_view text, std::initializer_list<size_t> counts)
{
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text))
        numbers.push_back(Expect(ToNumber<float>(word), word, "number"));
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        Fail("expected " + std::to_string(std::max(counts)) + " numbers, not '" + std::string(text) + "'");
    return numbers;
}

} // namespace orvex::pack
