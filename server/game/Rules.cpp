/*
 * Holds the one rule of each request by packet id; a duplicate fails instead of replacing the
 * first.
 */
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

std::map<EPacketID, Rule>& AllRules()
{
    // Built on first use, because `RULES` enters rules during static initialisation, when a
    // namespace-level map might not exist yet.
    static std::map<EPacketID, Rule> rules;
    return rules;
}

} // namespace

const Rule* FindRule(EPacketID request)
{
    const auto found = AllRules().find(request);
    return found == AllRules().end() ? nullptr : &found->second;
}

void EnterRule(EPacketID request, Rule rule)
{
    if (!AllRules().try_emplace(request, std::move(rule)).second)
        Fail("There are two rules for request " + std::to_string(static_cast<int>(request)));
}

} // namespace orvex::server
