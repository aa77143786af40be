/*
 * Resolves a name written in a source to a reflected field. The search goes from the strictest
 * reading to the loosest and stops at the first that fits, and its result is remembered for the
 * type and name, a null included. The second public function builds on the first and turns that
 * null into an error.
 */
#include "tools/pack/tables/FieldNames.h"

#include "tools/pack/Words.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace orvex::pack {
namespace {

constexpr std::string_view TypeLetters[] = {"a",  "ar",  "arr", "b", "by", "d",    "dic", "dict", "dt",
                                            "e",  "f",   "i",   "l", "li", "list", "lst", "n",    "s",
                                            "st", "str", "sz",  "u", "ui", "ul",   "v"};

std::string_view WithoutMemberMark(std::string_view name)
{
    return name.starts_with("m_") ? name.substr(2) : name;
}

std::string_view WithoutTypeLetters(std::string_view name)
{
    name = WithoutMemberMark(name);
    // A name wholly in lower case yields npos, which becomes its full length here, so it counts as
    // having no type letters and stays whole.
    const size_t length = std::min(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), name.size());
    // "m_iMaxCount" has the prefix "i", which is listed, and becomes "MaxCount"; "maxSize" has
    // "max", which is not, and stays.
    const bool hasLetters = length < name.size() && std::ranges::count(TypeLetters, name.substr(0, length)) > 0;
    return hasLetters ? name.substr(length) : name;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const FieldInfo* Search(const TypeInfo& type, const std::string& name)
{
    if (const FieldInfo* exact = type.FindField(name))
        return exact;

    // The order matters: "count" finds `m_count` in the first pass, so `m_iCount` beside it causes
    // no ambiguity.
    for (const auto shorten : {WithoutMemberMark, WithoutTypeLetters}) {
        const FieldInfo* found = nullptr;
        for (const FieldInfo& field : type.fields()) {
            if (!SameLetters(shorten(field.name), WithoutMemberMark(name)))
                continue;
            if (found)
                Fail("'" + name + "' may be " + std::string(found->name) + " or " + std::string(field.name));
            found = &field;
        }
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

const FieldInfo* FindFieldByShortName(const TypeInfo& type, const std::string& name)
{
    // The key holds the type's address, so a type must stay where it is for as long as names are
    // looked up.
    static std::map<std::pair<const TypeInfo*, std::string>, const FieldInfo*> known;
    const auto found = known.find({&type, name});
    if (found != known.end())
        return found->second;
    return known.emplace(std::pair(&type, name), Search(type, name)).first->second;
}

const FieldInfo& FieldByShortName(const TypeInfo& type, const std::string& name)
{
    if (const FieldInfo* field = FindFieldByShortName(type, name))
        return *field;

    std::vector<std::string_view> names;
    for (const FieldInfo& field : type.fields())
        names.push_back(field.name);
    Fail(type.DisplayName() + " has no field '" + name + "'; it has " + JoinWords(names));
}

} // namespace orvex::pack
