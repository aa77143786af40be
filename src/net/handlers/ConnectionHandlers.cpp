/*
 * Reacts to three messages about the connection: a reconnect reply, a kick and a multi-login kick.
 * The two kicks show a prompt that carries a logout callback, then set
 * OrvexRPGNetwork::isKickFromServer.
 */
#include "foundation/StringData.h"
#include "net/Prompts.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/account/Connection.h"
#include "startup/PlinthManager.h"

namespace orvex {

namespace {

using namespace ReplySteps;

void RECV_P_RECONNECT_ACK(const P_RECONNECT_ACK& ack)
{
    if (ack.Result() != EResultCode::RC_SUCCESS)
        Prompts::ShowNetworkError();
}

std::string KickText(EKickReason reason)
{
    // The enumerator's own name completes the second key, so a new reason needs a text under
    // STRING_ERROR_ plus that name.
    return StringData::GetLocalizedString("STRING_CODE_NETWORK_ERROR") + "\n" +
           StringData::GetLocalizedString("STRING_ERROR_" + EnumName(reason));
}

void RECV_P_KICK_FROM_SERVER(const P_KICK_FROM_SERVER& kick)
{
    // A kick without a reason still shows the prompt, with an empty text.
    Prompts::ShowMessage(PopupText::Finished(kick.HasReason() ? KickText(kick.Reason()) : ""), &Prompts::LogOut, true);
    OrvexRPGNetwork::isKickFromServer = true;
}

void LogOutOfPlatform()
{
    PlinthManager::Instance()->Logout();
}

void RECV_P_MULTI_LOGIN_USER_KICK(const P_MULTI_LOGIN_USER_KICK&)
{
    ShowText("STRING_CODE_MULTI_LOGIN_KICK", &LogOutOfPlatform, true);
    OrvexRPGNetwork::isKickFromServer = true;
}

const ReplyHandlers handlers{
    RECV_P_RECONNECT_ACK,
    RECV_P_KICK_FROM_SERVER,
    RECV_P_MULTI_LOGIN_USER_KICK,
};

} // namespace

} // namespace orvex
