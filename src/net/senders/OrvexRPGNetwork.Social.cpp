/*
 * Turns each visit, mail and friend call into one request: the arguments go field by field into a
 * fresh builder, which is handed straight to Request. Nothing is checked, stored or returned here,
 * so a caller learns nothing about the outcome from the call itself. Duplicate handling is left to
 * Request, since no method passes a policy for it.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Mail.h"
#include "protocol/social/Visit.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_USER_VISIT(int64_t userGuid)
{
    Request(P_USER_VISIT_REQ::CreateBuilder().SetUserGuid(userGuid));
}

void OrvexRPGNetwork::SEND_P_USER_VISIT_TOWER_INFO(int64_t userGuid)
{
    Request(P_USER_VISIT_TOWER_INFO_REQ::CreateBuilder().SetUserGuid(userGuid));
}

void OrvexRPGNetwork::SEND_P_USER_VISIT_DIM_WAR_INFO(int64_t userGuid)
{
    Request(P_USER_VISIT_DIM_WAR_INFO_REQ::CreateBuilder().SetUserGuid(userGuid));
}

void OrvexRPGNetwork::SEND_P_USER_VISIT_GUILD_INFO(int64_t userGuid)
{
    Request(P_USER_VISIT_GUILD_INFO_REQ::CreateBuilder().SetUserGuid(userGuid));
}

void OrvexRPGNetwork::SEND_P_MAIL_LIST_REQ(int64_t guid)
{
    Request(P_MAIL_LIST_REQ::CreateBuilder().SetGuid(guid));
}

// Both attachments are written into the request whatever they hold. They are references, so a
// caller with a single attachment still has to supply a value for the other.
void OrvexRPGNetwork::SEND_P_MAIL_RECV_REQ(int64_t guid, int64_t mailGuid, const S_REWARD& attach1,
                                           const S_REWARD& attach2, bool isAdBonus)
{
    Request(P_MAIL_RECV_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetMailGuid(mailGuid)
                .SetAttach1(attach1)
                .SetAttach2(attach2)
                .SetIsAdBonus(isAdBonus));
}

// Both ids have the same type, so swapping them compiles and sends the request with the two sides
// reversed.
void OrvexRPGNetwork::SEND_P_FRIEND_INVITE_REQ(int64_t guid, int64_t friendGuid)
{
    Request(P_FRIEND_INVITE_REQ::CreateBuilder().SetGuid(guid).SetFGuid(friendGuid));
}

void OrvexRPGNetwork::SEND_P_FRIEND_INVITE_RESPONSE_REQ(int64_t guid, int64_t friendGuid, EResponseType responseType)
{
    Request(
        P_FRIEND_INVITE_RESPONSE_REQ::CreateBuilder().SetGuid(guid).SetFGuid(friendGuid).SetResponseType(responseType));
}

void OrvexRPGNetwork::SEND_P_FRIEND_DELETE_REQ(int64_t guid, int64_t friendGuid)
{
    Request(P_FRIEND_DELETE_REQ::CreateBuilder().SetGuid(guid).SetFGuid(friendGuid));
}

void OrvexRPGNetwork::SEND_P_FRIEND_RECOMMEND_LIST_REQ()
{
    Request(P_FRIEND_RECOMMEND_LIST_REQ::CreateBuilder());
}

void OrvexRPGNetwork::SEND_P_FRIEND_POINT_SEND_REQ(int64_t guid, int64_t friendGuid)
{
    Request(P_FRIEND_POINT_SEND_REQ::CreateBuilder().SetGuid(guid).SetFGuid(friendGuid));
}

// Searches by nickname, not by guid. An empty text is passed on as it is.
void OrvexRPGNetwork::SEND_P_FRIEND_SEARCH_REQ(int64_t guid, std::string_view friendNick)
{
    Request(P_FRIEND_SEARCH_REQ::CreateBuilder().SetGuid(guid).SetFNick(friendNick));
}

void OrvexRPGNetwork::SEND_P_FRIEND_LIST_REQ(int64_t guid)
{
    Request(P_FRIEND_LIST_REQ::CreateBuilder().SetGuid(guid));
}

} // namespace orvex
