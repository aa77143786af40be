#pragma once

#include "platform/runtime/Error.h"

#include <string>

namespace orvex::pack {

/// The keys of a map, between commas.
std::string ListChoices(const auto& choices)
{
    std::string names;
    for (const auto& choice : choices)
        names += (names.empty() ? "" : ", ") + choice.first;
    return names;
}

/// Looks up what an author chose by name. The error for a wrong name lists the right ones.
const auto& Choose(const auto& choices, const std::string& name, const std::string& what)
{
    const auto found = choices.find(name);
    if (found == choices.end())
        Fail("there is no " + what + " '" + name + "'; choose from " + ListChoices(choices));
    return found->second;
}

} // namespace orvex::pack
