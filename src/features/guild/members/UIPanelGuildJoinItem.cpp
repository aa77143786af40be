/*
 * Drives one row of the guild lists, which serves as a search result, an application or an
 * invitation depending on how it was filled. The row keeps only the guild's guid. A click looks
 * the guild up again in the matching list of GuildManager, does nothing if it has gone, and
 * otherwise opens a question whose yes calls an OnConfirm method. Those methods send the packet
 * and leave the row as it is; the lists are redrawn when GuildManager reports a change.
 */
#include "features/guild/members/UIPanelGuildJoinItem.h"

#include "features/guild/members/UIGuildBasicInfo.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(UIPanelGuildJoinItem, Component)
{
    FIELDS(m_uiGuildBasicInfo, m_objBtnCancel, m_objBtnDeny, m_objBtnAccept, m_btnJoin);
    METHODS(OnClickJoin, OnClickCancel, OnClickAccept, OnClickDeny);
}

using enum EResponseType;

namespace {

Handle<GuildManager> Guild()
{
    return GuildManager::Instance();
}

/// The guild's name is what its founder wrote, so it stands in the question as written.
PopupText Ask(std::string_view textId, const S_GUILD_BASIC_INFO& guild)
{
    return PopupText::Finished(StringData::FormatLocalizedString(textId, RichText::Escape(guild.Name())));
}

OrvexRPGNetwork& Server()
{
    return *OrvexRPGNetwork::Instance();
}

} // namespace

void UIPanelGuildJoinItem::InitGuildItem(const S_GUILD_BASIC_INFO& basicInfo)
{
    // Without a guid there is nothing a click could look up, so the row is left as it was.
    if (!basicInfo.HasGuid())
        return;
    m_iGuildGuid = basicInfo.Guid();
    m_uiGuildBasicInfo->InitBasicInfo(basicInfo);
    // Mended: a closed guild's row offered its join as readily as an open one's, for a request always refused.
    if (m_btnJoin)
        m_btnJoin->interactable(basicInfo.Type() != EGuildType::EGT_PRIVATE);
}

void UIPanelGuildJoinItem::InitGuildJoinItem(const S_GUILD_BASIC_INFO& basicInfo, bool bIsJoinRequest)
{
    InitGuildItem(basicInfo);
    // An application can only be withdrawn, an invitation accepted or denied, so the two sets of
    // buttons exclude each other.
    SetActiveEx(m_objBtnCancel, bIsJoinRequest);
    SetActiveEx(m_objBtnDeny, !bIsJoinRequest);
    SetActiveEx(m_objBtnAccept, !bIsJoinRequest);
}

void UIPanelGuildJoinItem::OnClickJoin()
{
    // Taken from the list at the time of the click, so the type tested below is the latest one
    // known.
    const S_GUILD_BASIC_INFO guild = Guild()->GetSearchGuild(m_iGuildGuid);
    if (!guild.HasGuid())
        return;
    if (guild.Type() == EGuildType::EGT_PRIVATE) {
        // Mended: a guild by invitation only was asked for and always refused; it says so at once instead.
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_CANNOT_JOIN_PRIVATE_GUILD");
    } else if (guild.Type() == EGuildType::EGT_PUBLIC_FREE) {
        // Comes before the test for pending applications, so joining an open guild does not ask
        // about them.
        GlobalTopUI::OpenYesNoPopUp(Ask("STRING_CODE_GUILD_ASK_JOIN_FREE", guild),
                                    {this, &UIPanelGuildJoinItem::OnConfirmJoin});
    } else if (!Guild()->requestJoinGuildList().IsEmpty()) {
        // The player already has an application pending, so the question first says that it will
        // be cancelled and then asks about the new one.
        const std::string question =
            StringData::FormatLocalizedString("STRING_CODE_GUILD_CANCEL_EXIST_JOIN_REQUEST") + "\r\n" +
            StringData::FormatLocalizedString("STRING_CODE_GUILD_ASK_JOIN_REQUEST", RichText::Escape(guild.Name()));
        GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(question),
                                    {this, &UIPanelGuildJoinItem::OnConfirmCancelExistRequest});
    } else {
        GlobalTopUI::OpenYesNoPopUp(Ask("STRING_CODE_GUILD_ASK_JOIN_REQUEST", guild),
                                    {this, &UIPanelGuildJoinItem::OnConfirmJoin});
    }
}

void UIPanelGuildJoinItem::OnConfirmJoin()
{
    Server().SEND_P_GUILD_JOIN_REQ(UserManager::UserNo(), m_iGuildGuid);
}

void UIPanelGuildJoinItem::OnConfirmCancelExistRequest()
{
    // The new application is not sent from here. The guild is noted in GuildManager, and this
    // method sends just the cancellations.
    GuildManager::JoinRequestGuildGuid = m_iGuildGuid;
    // A copy, as the replies change the list.
    const GuildManager::Guilds requests = Guild()->requestJoinGuildList();
    for (const auto& [guid, request] : requests) {
        if (request.Guid() <= 0)
            continue;
        // The player has already applied to this very guild, so there is nothing to replace; a
        // message says so and the loop ends.
        if (request.Guid() == m_iGuildGuid) {
            GlobalTopUI::OpenOkPopUp("STRING_CODE_GUILD_SAME_JOIN_REQUEST_GUILD");
            return;
        }
        // The loop runs over a copy, so the live list is asked whether the application is still
        // there.
        if (!Guild()->GetRequestJoinGuild(request.Guid()).HasGuid())
            return;
        // Raised before the packet goes out, so it is already set when the reply comes in.
        GuildManager::IsAutoCancelJoinRequest = true;
        Server().SEND_P_GUILD_JOIN_RESPONSE_REQ(UserManager::UserNo(), UserManager::UserNo(), ERT_CANCEL,
                                                request.Guid());
    }
}

void UIPanelGuildJoinItem::OnClickCancel()
{
    const S_GUILD_BASIC_INFO guild = Guild()->GetRequestJoinGuild(m_iGuildGuid);
    if (guild.HasGuid())
        GlobalTopUI::OpenYesNoPopUp(Ask("STRING_CODE_GUILD_ASK_JOIN_CANCEL", guild),
                                    {this, &UIPanelGuildJoinItem::OnConfirmCancel});
}

void UIPanelGuildJoinItem::OnConfirmCancel()
{
    // The player's own number fills both user arguments, as the application being withdrawn is
    // their own.
    Server().SEND_P_GUILD_JOIN_RESPONSE_REQ(UserManager::UserNo(), UserManager::UserNo(), ERT_CANCEL, m_iGuildGuid);
}

void UIPanelGuildJoinItem::OnClickAccept()
{
    // Invitations are kept in a list of their own, so neither the search results nor the
    // applications would do here.
    const S_GUILD_BASIC_INFO guild = Guild()->GetInvitedJoinGuild(m_iGuildGuid);
    if (guild.HasGuid())
        GlobalTopUI::OpenYesNoPopUp(Ask("STRING_CODE_GUILD_ASK_JOIN_FREE", guild),
                                    {this, &UIPanelGuildJoinItem::OnConfirmAccept});
}

void UIPanelGuildJoinItem::OnConfirmAccept()
{
    // Invitations are answered with a different packet from applications; accepting and denying
    // differ only in the response type.
    Server().SEND_P_GUILD_INVITE_RESPONSE_REQ(UserManager::UserNo(), m_iGuildGuid, ERT_ALLOW);
}

void UIPanelGuildJoinItem::OnClickDeny()
{
    const S_GUILD_BASIC_INFO guild = Guild()->GetInvitedJoinGuild(m_iGuildGuid);
    if (guild.HasGuid())
        GlobalTopUI::OpenYesNoPopUp(Ask("STRING_CODE_GUILD_ASK_JOIN_DENY", guild),
                                    {this, &UIPanelGuildJoinItem::OnConfirmDeny});
}

void UIPanelGuildJoinItem::OnConfirmDeny()
{
    Server().SEND_P_GUILD_INVITE_RESPONSE_REQ(UserManager::UserNo(), m_iGuildGuid, ERT_DENY);
}

} // namespace orvex
