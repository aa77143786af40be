/*
 * Fills one row from a guild member record and turns the row's clicks into calls. InitMemberInfo
 * keeps the member's guid, not the record, and the click handlers work from that guid: selection
 * passes it to the callback, detail looks the member up again, and accepting or denying an
 * applicant sends it with the join response.
 */
#include "features/guild/members/UIPanelGuildMemberItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/guild/GuildManager.h"
#include "ui/Places.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPanelGuildMemberItem, Component)
{
    FIELDS(m_toggle, m_txtNo, m_iconKestrel, m_txtName, m_txtGrade, m_txtLoginPastTime, m_txtValue);
    METHODS(OnClickDetail, OnClickToggleSelect, OnClickAcceptWaiting, OnClickCancelWaiting);
}

void UIPanelGuildMemberItem::InitMemberInfo(int iNo, const Ref<GuildMember>& memberInfo,
                                            EventOnToggleSelect fnToggleSelect, bool bSelected)
{
    // With no record, only the guid is reset: texts, icon and toggle keep what they showed.
    if (!memberInfo) {
        m_lMemberGuid = 0;
        return;
    }
    m_lMemberGuid = memberInfo->Guid();
    if (m_toggle) {
        // Guid and callback are set before the toggle, so a change it reports already carries this
        // row's values. Without a toggle the callback is not kept.
        onToggleSelect = fnToggleSelect;
        m_toggle->isOn(bSelected);
    }
    SetTextEx(m_txtNo, Format("{0}", iNo));
    if (m_iconKestrel) {
        m_iconKestrel->propertyBGPath = VornDefines::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
        m_iconKestrel->InitKestrel(memberInfo->leaderKestrel());
    }
    SetNameTextEx(m_txtName, StringData::FormatUserLevelNameWithForceColor(memberInfo->userLevel(), memberInfo->name(),
                                                                           LevelColor));
    TextEx::SetLocalizedText(m_txtGrade, StringData::GetTextIDGuildMemberGrade(memberInfo->GuildMemberGrade()));
    // Whole seconds on the server's clock: a login 90 minutes ago gives 5400.
    const int past = int((ServerClock::currentServerTime - memberInfo->lastLoginDate()).totalSeconds());
    SetTextEx(m_txtLoginPastTime, StringData::FormatTimePast(past));
}

void UIPanelGuildMemberItem::SetSelected(bool bSelected)
{
    if (m_toggle)
        m_toggle->isOn(bSelected);
}

void UIPanelGuildMemberItem::OnClickToggleSelect(bool isOn)
{
    if (onToggleSelect)
        onToggleSelect(m_lMemberGuid, isOn);
}

void UIPanelGuildMemberItem::OnClickDetail()
{
    if (!GuildManager::IsInstantiated())
        return;
    // Looked up at click time, as the member may have left since the row was built; nothing opens
    // then.
    const Ref<GuildMember> member = GuildManager::Instance()->GetGuildMember(m_lMemberGuid);
    if (!member)
        return;
    Places::OpenProfile(member, m_lMemberGuid, PROFILE_PAGE::GUILD);
}

void UIPanelGuildMemberItem::OnClickAcceptWaiting()
{
    GuildManager::RequestJoinResponse(m_lMemberGuid, EResponseType::ERT_ALLOW);
}

void UIPanelGuildMemberItem::OnClickCancelWaiting()
{
    GuildManager::RequestJoinResponse(m_lMemberGuid, EResponseType::ERT_DENY);
}

} // namespace orvex
