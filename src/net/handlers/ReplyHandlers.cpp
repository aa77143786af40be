/*
 * Keeps the table that leads from a packet id to its handler, and the shared test that turns a
 * failed result into a popup. ReplyHandlers objects fill the table through Add as they are
 * constructed, and Find reads it.
 */
#include "net/handlers/ReplyHandlers.h"

#include "net/OrvexRPGNetwork.h"
#include "net/Prompts.h"

#include <unordered_map>

namespace orvex {

namespace {

std::unordered_map<EPacketID, ReplyHandlers::Handler>& DispatchTable()
{
    // Made on first use, because the global ReplyHandlers objects of different source files are
    // constructed in no fixed order and the first of them already needs the table.
    static std::unordered_map<EPacketID, ReplyHandlers::Handler> table;
    return table;
}

} // namespace

void ReplyHandlers::Add(EPacketID id, Handler handler)
{
    // emplace leaves an existing entry alone, so a second handler for an id is reported and does
    // not replace the first.
    if (!DispatchTable().emplace(id, std::move(handler)).second)
        Fail("Two handlers for packet " + std::to_string(int(id)));
}

const ReplyHandlers::Handler* ReplyHandlers::Find(EPacketID id)
{
    const auto entry = DispatchTable().find(id);
    return entry == DispatchTable().end() ? nullptr : &entry->second;
}

bool IsRefused(EResultCode result, Callback<> onOk, bool isForcedOnTop)
{
    if (result == EResultCode::RC_SUCCESS)
        return false;
    Prompts::ShowMessage(PopupText::Id(OrvexRPGNetwork::GetErrorStringCode(result)), std::move(onOk), isForcedOnTop);
    return true;
}

bool IsRefusedByGuild(EResultCode result, Callback<> onOk)
{
    if (!IsRefused(result, std::move(onOk)))
        return false;
    // Runs after the refusal popup has been requested, and only for a failed result.
    OrvexRPGNetwork::CheckGuildContentsPacketErrorIfGuildKickOutOrNot(result);
    return true;
}

} // namespace orvex
