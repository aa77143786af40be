#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "protocol/common/PacketId.h"
#include "protocol/common/ResultCode.h"

#include <optional>

namespace orvex::server {

/// What goes wrong with one request.
enum class EFault {
    NONE,
    /// It is not carried out, and the reply carries a failure code.
    REFUSE,
    /// It is neither carried out nor answered.
    STALL,
    /// It is not carried out, and the connection closes as if it had been cut on the way.
    HANG_UP,
    /// It is carried out, but the reply is lost.
    DROP,
    /// It is carried out, and the connection closes halfway through the reply.
    CUT,
    /// It is carried out, and the reply's body cannot be parsed.
    CORRUPT,
};

struct Fault {
    EFault kind = EFault::NONE;
    EResultCode code = EResultCode::RC_WEB_FAIL;
};

/// How a test or a developer makes the servers misbehave.
struct Switches {
    /// Used up one by one, by the next requests of that id on a game or chat connection.
    Dictionary<EPacketID, List<Fault>> faults;
    /// The platform reports maintenance, and no login succeeds.
    bool isUnderMaintenance = false;
    /// The first login of an account is answered with `RC_MAKE_ACCOUNT` and must be repeated with a nickname, as the
    /// real servers do. Off, the account is made at once, named after its number until the player names it.
    bool asksForNickname = true;
    /// Accounts made from now on start with all content open.
    bool makesVeterans = false;
    /// Whether the gateway gives back an account that was left, when it is asked to.
    bool restoresAccounts = true;
    /// The groups that the gateway lists as closed, and that take no login.
    List<int> closedGroups;
    /// The address that the gateway gives for the game and chat servers. The servers listen on loopback whatever it
    /// says, so another shows how a client treats a server elsewhere.
    std::string advertisedHost = "127.0.0.1";

    Fault TakeFault(EPacketID request)
    {
        List<Fault>* waiting = faults.Find(request);
        return waiting && !waiting->IsEmpty() ? waiting->RemoveAt(0) : Fault();
    }
};

} // namespace orvex::server
