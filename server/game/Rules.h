#pragma once

#include "server/game/Turn.h"

/// Enters a file's rules. A rule is a function from a request to its reply, and its types say which one it answers:
///
///     P_TUTORIAL_ACK SaveTutorials(Turn& turn, const P_TUTORIAL_REQ& request);
///     RULES(SaveTutorials, ChangeLobbyView);
#define RULES(...) [[maybe_unused]] const bool areRulesEntered = ::orvex::server::EnterRules(__VA_ARGS__)

namespace orvex::server {

using Rule = std::function<WireMessage(Turn& turn, const WireMessage& request)>;

/// Null when the request has no rule.
const Rule* FindRule(EPacketID request);
/// A second rule for one request is an error.
void EnterRule(EPacketID request, Rule rule);

template <class Reply, class Request>
void EnterRule(Reply (*rule)(Turn&, const Request&))
{
    EnterRule(Request::PacketId,
              [rule](Turn& turn, const WireMessage& request) { return rule(turn, request.As<Request>()); });
}

bool EnterRules(auto... rules)
{
    (EnterRule(rules), ...);
    return true;
}

} // namespace orvex::server
