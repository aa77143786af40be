#include "server/web/Gateway.h"

namespace orvex::server {

namespace {

using enum EResultCode;

/// The reply is read by position, and each element is an object of one member.
Json Element(const char* name, Json value)
{
    return Json::Object({{name, std::move(value)}});
}

Json Outcome(int64_t player, EResultCode code, Json restoreAnswer = {}, Json endTime = {}, Json reason = {})
{
    const Json result = Json::Object({{"ResultCode", static_cast<int>(code)},
                                      {"AccountRestore", std::move(restoreAnswer)},
                                      {"Endtime", std::move(endTime)},
                                      {"Reason", std::move(reason)}});
    return Json::Array({Element("Guid", player), Element("ResultCode", result)});
}

} // namespace

Json Gateway::LogIn(const Json& request)
{
    if (m_services.switches.isUnderMaintenance)
        return Outcome(0, RC_SERVER_UNDER_INSPECTION);
    const auto user = m_platform.Authenticate(request["Guid"].AsString(), request["Token"].AsString());
    if (!user)
        return Outcome(0, RC_PLINTH_AUTH_FAIL);
    if (user->bannedUntil > m_services.clock.now())
        return Outcome(user->number, RC_RESTRICTION_USER, {}, user->bannedUntil, std::to_string(user->banReason));

    if (request["AccountRestore"].AsString() != "Y")
        return user->hasLeft ? Outcome(user->number, RC_DELETED_ACCOUNT) : Admit(user->number, {});
    if (!m_services.switches.restoresAccounts)
        return Admit(user->number, "N");
    m_platform.Edit(user->number, [](PlatformUser& restored) { restored.hasLeft = false; });
    return Admit(user->number, "Y");
}

Json Gateway::Admit(int64_t player, Json restoreAnswer) const
{
    Json servers = Json::Array();
    Json played = Json::Array();
    for (const Group& group : m_groups) {
        servers.Add(Json::Object({{"ServerGroup", group.id},
                                  {"ServerIP", m_services.switches.advertisedHost},
                                  {"ServerPort", group.gamePort},
                                  {"ChatServerIP", m_services.switches.advertisedHost},
                                  {"ChatServerPort", group.chatPort}}));
        if (group.hasAccount(player))
            played.Add(group.id);
    }

    // A veteran's account is made whole at its first login, so it is named before it exists and no series is chosen.
    if (played.Count() == 0 && m_services.switches.makesVeterans)
        played.Add(m_groups.First().id);

    Json reply = Outcome(player, RC_SUCCESS, std::move(restoreAnswer));
    reply.Add(Element("ServerList", servers));
    reply.Add(Element("UserServerList", played));
    reply.Add(Element("DeActiveList", ToJson(m_services.switches.closedGroups)));
    reply.Add(Element("HotServer", m_groups.First().id));
    return reply;
}

} // namespace orvex::server
