#include "platform/runtime/Enum.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <cstdlib>

namespace orvex {

namespace {

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumInfo::EnumInfo(std::string_view spelling) : m_name(spelling.substr(0, spelling.find(':')))
{
    std::string_view rest = spelling.substr(m_name.size() + 1);
    int64_t next = 0;
    while (!Trimmed(rest).empty()) {
        const std::string_view declaration = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(declaration.size() + 1, rest.size()));

        const size_t equals = declaration.find('=');
        const int64_t value = equals == std::string_view::npos ? next : Evaluate(declaration.substr(equals + 1));
        m_members.push_back({Trimmed(declaration.substr(0, equals)), value});
        next = value + 1;
    }
}

int64_t EnumInfo::Evaluate(std::string_view expression) const
{
    // From the operator that binds loosest to the one that binds tightest.
    if (const size_t at = expression.rfind('|'); at != std::string_view::npos)
        return Evaluate(expression.substr(0, at)) | Evaluate(expression.substr(at + 1));
    if (const size_t at = expression.rfind("<<"); at != std::string_view::npos)
        return Evaluate(expression.substr(0, at)) << Evaluate(expression.substr(at + 2));
    if (const size_t at = expression.rfind('+'); at != std::string_view::npos)
        return Evaluate(expression.substr(0, at)) + Evaluate(expression.substr(at + 1));

    std::string term(Trimmed(expression));
    if (const Member* member = Find(term))
        return member->value;

    std::erase(term, '\'');
    char* end = nullptr;
    const auto value = static_cast<int64_t>(std::strtoull(term.c_str(), &end, 0));
    if (term.empty() || std::string_view(end).find_first_not_of("uUlL") != std::string_view::npos)
        Fail("The enumeration " + std::string(m_name) + " has a value that ENUM cannot read: " + term);
    return value;
}

const EnumInfo::Member* EnumInfo::Find(int64_t value) const
{
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int64_t value) const
{
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

} // namespace orvex
