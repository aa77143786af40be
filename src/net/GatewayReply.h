#pragma once

#include "net/ServerGroups.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"

#include <optional>

namespace orvex {

/// Why an account may not log in. The names form text keys.
ENUM(ERestrictionReason, RR_INAPPROPRIATE_NICK = 2, RR_BAD_BEHAVIRE = 3, RR_ABUSING_SYSTEM = 5, RR_ABUSING_COMPANY = 6,
     RR_OTHERS = 7, RR_TEMPORARY_CONNECTION_CONSTRAINT = 8);

/// The gateway's answer to a login, as far as it could be read.
struct GatewayReply {
    /// Never fails, whatever the text.
    static GatewayReply Read(std::string_view text);

    /// What the player is told when there is no user number.
    std::string FailureText(int responseCode) const;

    /// 0 for success; -1 when none was read.
    int result = -1;
    /// "Y" or "N", when the gateway says whether it gave back an account that was left.
    std::string accountRestore;
    List<UIServerGroupInfo> gameServers;
    Dictionary<int, ChatServerInfo> chatServers;
    /// Read last: with it, the login has succeeded.
    std::optional<int64_t> userNumber;

    // Of a restriction.
    std::optional<int> endTime;
    std::string reason;
};

} // namespace orvex
