/*
 * Reads the gateway's JSON answer to a login into a GatewayReply, and words the message for a
 * login that failed. Read catches the exceptions of a broken reply, so fields filled before the
 * failure keep their values and the rest their defaults. The user number is parsed after the
 * server lists, so its presence means that those were read too.
 */
#include "net/GatewayReply.h"

#include "foundation/Debug.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/Json.h"
#include "platform/runtime/Text.h"

namespace orvex {

namespace {

/// The reply is an array of one-member objects, in this order.
enum Position { GUID, RESULT, SERVER_LIST, USER_SERVERS, INACTIVE_SERVERS, HOT_SERVER };

// Completed by the name of an ERestrictionReason, as in STRING_ERROR_RR_OTHERS.
constexpr auto STRING_ERROR_PREFIX = "STRING_ERROR_";

int IntOf(const Json& value, int fallback = 0)
{
    return VornDefines::JsonToInt(&value, fallback);
}

std::string TextOf(const Json& value)
{
    return value.isNull() ? std::string() : value.AsText();
}

/// A null list is empty, and null entries are left out.
List<Json> EntriesOf(const Json& list)
{
    if (list.isNull())
        return {};
    return List<Json>::From(list.items()).FindAll([](const Json& entry) { return !entry.isNull(); });
}

void ReadServers(const Json& root, GatewayReply& reply)
{
    const auto inactive =
        EntriesOf(root[INACTIVE_SERVERS]["DeActiveList"]).Map([](const Json& id) { return IntOf(id, -1); });
    const auto mine = EntriesOf(root[USER_SERVERS]["UserServerList"]).Map([](const Json& id) { return IntOf(id); });
    // The fallback of -1 keeps a missing hot server from matching group 0, the fallback of a
    // server's own group.
    const int hot = IntOf(root[HOT_SERVER]["HotServer"], -1);

    // Filled apart from the reply and moved in at the end, so an exception midway leaves both of
    // its lists empty rather than half full.
    List<UIServerGroupInfo> gameServers;
    Dictionary<int, ChatServerInfo> chatServers;
    for (const Json& server : EntriesOf(root[SERVER_LIST]["ServerList"])) {
        const int group = IntOf(server["ServerGroup"]);
        gameServers.Add({
            .ServerGroupId = group,
            .ServerIP = TextOf(server["ServerIP"]),
            .ServerPort = IntOf(server["ServerPort"]),
            .IsActiveServer = !inactive.Contains(group),
            .IsHotServer = group == hot,
            .IsMyServer = mine.Contains(group),
        });
        const ChatServerInfo chat{group, TextOf(server["ChatServerIP"]), IntOf(server["ChatServerPort"])};
        // The first entry of a group decides its chat server: two entries of group 3 give two game
        // servers but one chat server.
        if (!chatServers.Find(group))
            chatServers.Add(group, chat);
    }
    reply.gameServers = std::move(gameServers);
    reply.chatServers = std::move(chatServers);
}

void ReadInto(const Json& root, GatewayReply& reply)
{
    // The name occurs twice: the outer ResultCode is an object, and the number lies in its member
    // of the same name.
    const Json& outcome = root[RESULT]["ResultCode"];
    reply.result = IntOf(outcome["ResultCode"], -1);
    if (reply.result == 0) {
        reply.accountRestore = TextOf(outcome["AccountRestore"]);
        ReadServers(root, reply);
        // If this throws, result is already 0 while userNumber stays empty, so success must be
        // judged by the user number.
        reply.userNumber = Text::Parse<int64_t>(root[GUID]["Guid"].AsText());
    } else if (const Json* endTime = outcome.Find("Endtime")) {
        // A null end time stays unset, yet the reason is still read. Without an Endtime member
        // neither is.
        if (!endTime->isNull())
            reply.endTime = IntOf(*endTime);
        reply.reason = TextOf(outcome["Reason"]);
    }
}

} // namespace

GatewayReply GatewayReply::Read(std::string_view text)
{
    GatewayReply reply;
    try {
        ReadInto(Json::Parse(text), reply);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    return reply;
}

std::string GatewayReply::FailureText(int responseCode) const
{
    // Below 1 are both -1, where no result was read, and 0, where the user number is missing. A
    // result of 12 with response code 200 ends the text in "(12-200)".
    const std::string cause = result < 1 ? StringData::GetLocalizedString("STRING_ERROR_RC_WEB_FAIL") : ToText(result);
    std::string text = cause.empty() ? StringData::GetLocalizedString("STRING_CODE_GET_SERVER_LI100ST_FAIL")
                                     : Concat(StringData::GetLocalizedString("STRING_CODE_GATEWAY_LOGIN_FAILED"), "(",
                                              cause, "-", responseCode, ")");
    // Logged before the restriction's lines are added, so the log has the reason as the gateway
    // sent it.
    Debug::LogError(
        Concat("GatewayConnectionFailed lResponseCode: ", responseCode, ", szErrorMsg: ", text, ", reason: ", reason));

    if (endTime) {
        const std::string end = OrvexRPGNetwork::ServerTimeToDateTime(*endTime).ToString();
        text += "\n" + StringData::FormatLocalizedString("STRING_CODE_RESTRICTION_ENDTIME", end);
    }
    if (!reason.empty()) {
        // The reason is a number in text form: "5" gives RR_ABUSING_SYSTEM. Text that is no number
        // gives 0, which no listed reason has.
        const auto restriction = ERestrictionReason(Text::TryParse<int>(reason).value_or(0));
        std::string key = Concat(STRING_ERROR_PREFIX, restriction);
        // A reason that the texts do not know reads as the general one, where it showed its bare key.
        if (!StringData::GetTableData(key))
            key = Concat(STRING_ERROR_PREFIX, ERestrictionReason::RR_OTHERS);
        const std::string why = StringData::GetLocalizedString(key);
        text += "\n" + StringData::FormatLocalizedString("STRING_CODE_RESTRICTION_REASON", why);
    }
    return text;
}

} // namespace orvex
