/*
 * Keeps the tab's two lists, counters and leave controls in step with GuildManager. OnStart
 * subscribes to the manager's two change events and shows the members; after that a tab click and
 * an event end in the same OnChanged handler, which updates the counter and rebuilds its list only
 * while m_eListType says that list is showing. A hidden list can therefore go stale, and a tab
 * click makes up for it by feeding the handler the manager's current dictionary. The subscriptions
 * last until OnDestroy, the language one only from OnEnable to OnDisable.
 */
#include "features/guild/members/UIPanelGuildMember.h"

#include "features/guild/members/UIPanelGuildMemberList.h"
#include "foundation/ExtensionMethods.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UIPanelGuildMember, CachedComponent)
{
    FIELDS(m_txtMembersCount, m_txtWaitingsCount, m_compMembers, m_compWaitings, m_objGuildClose, m_objGuildLeave);
    FIELDS(m_btnGuildLeave, m_objLockLeave, m_tabManageMember, m_tabManageRequest);
    METHODS(OnClickGuildMembers, OnClickWaitingMembers, OnClickLeave, OnClickCloseGuild);
}

using enum EGuildMemberGrade;

namespace {

bool HasGuild()
{
    return GuildManager::IsInstantiated();
}

} // namespace

void UIPanelGuildMember::OnStart()
{
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // Set only once a guild exists, so that OnDestroy does not remove handlers that were never
    // added.
    m_bSubscribed = true;
    guild->onGuildMembers.Add(this, &UIPanelGuildMember::OnChangedGuildMembers);
    guild->onWaitingMembers.Add(this, &UIPanelGuildMember::OnChangedWaitingMembers);
    OnClickGuildMembers(true);
    // The call above fills only the member counter, so the applicants' counter is set here without
    // touching the hidden list.
    ApplyWaitingsCount(guild->waitingMembers().Count(), GuildManager::MAX_GUILD_JOIN_WAITING_COUNT);
}

void UIPanelGuildMember::OnEnable()
{
    StringData::s_onLanguage.Add(this, &UIPanelGuildMember::OnChangedLanguage);
    ApplyRequestTabPermission();
}

void UIPanelGuildMember::OnDisable()
{
    StringData::s_onLanguage.Remove(this, &UIPanelGuildMember::OnChangedLanguage);
}

void UIPanelGuildMember::OnDestroy()
{
    if (!m_bSubscribed || !HasGuild())
        return;
    GuildManager::Instance()->onGuildMembers.Remove(this, &UIPanelGuildMember::OnChangedGuildMembers);
    GuildManager::Instance()->onWaitingMembers.Remove(this, &UIPanelGuildMember::OnChangedWaitingMembers);
}

// Runs on each enable. An ordinary member sees no request tab, a sub master can use it, and a
// master sees it but cannot use it during an impeachment vote.
void UIPanelGuildMember::ApplyRequestTabPermission()
{
    if (!m_tabManageRequest || !HasGuild())
        return;
    const auto mine = GuildManager::Instance()->GetGuildMemberMine();
    if (!mine)
        return;
    const EGuildMemberGrade grade = mine->GuildMemberGrade();
    const bool isShown = grade == GUILD_MASTER || grade == GUILD_SUB_MASTER;
    m_tabManageRequest->SetActive(isShown);
    const bool isUsable =
        grade == GUILD_SUB_MASTER || (grade == GUILD_MASTER && !GuildManager::Instance()->isMasterImpeachVote());
    m_tabManageRequest->interactable(isUsable);
    // Moves the selection off a tab that cannot be used, so the applicants do not stay on show.
    if (!isUsable && m_tabManageMember)
        m_tabManageMember->isOn(true);
}

void UIPanelGuildMember::ApplyMembersCount(int iCount, int iMaxCount)
{
    // The inner Format gets the literal "{0}" as its first argument, so 12 of 30 yields "{0}
    // (12/30)" and a placeholder is left for the localized text.
    TextEx::SetLocalizedTextFormat(m_txtMembersCount, "STRING_CODE_GUILD_MEMBER_TAB_MEMBERS",
                                   Format("{0} ({1}/{2})", "{0}", iCount, iMaxCount));
}

void UIPanelGuildMember::ApplyWaitingsCount(int iCount, int iMaxCount)
{
    TextEx::SetLocalizedTextFormat(m_txtWaitingsCount, "STRING_CODE_GUILD_MEMBER_TAB_WAITINGS",
                                   Format("{0} ({1}/{2})", "{0}", iCount, iMaxCount));
}

void UIPanelGuildMember::SetListType(LIST_TYPE eListType)
{
    // The type starts as NONE, so the first choice of either list passes this check and sets both
    // visibilities.
    if (eListType == m_eListType)
        return;
    m_eListType = eListType;
    SetActiveEx(m_compMembers, eListType == LIST_TYPE::GUILD_MEMBERS);
    SetActiveEx(m_compWaitings, eListType == LIST_TYPE::WAITING_MEMBERS);
}

void UIPanelGuildMember::OnChangedGuildMembers(const GuildManager::Members& dicMembers)
{
    if (!HasGuild())
        return;
    ApplyMembersCount(dicMembers.Count(), GuildManager::Instance()->MaxMemberCount());
    if (m_eListType != LIST_TYPE::GUILD_MEMBERS)
        return;
    if (m_compMembers)
        m_compMembers->RefreshMemberList(dicMembers);
    const auto mine = dicMembers.Get(UserManager::UserNo());
    // A master alone gets the close button in place of the leave one; a master among 2 or more
    // gets a locked leave button; others can leave. With no own record in the dictionary isMaster
    // is false, so leaving stays open.
    const bool isMaster = mine && mine->GuildMemberGrade() == GUILD_MASTER;
    const bool standsAlone = isMaster && dicMembers.Count() < 2;
    const bool isLeaveLocked = isMaster && dicMembers.Count() >= 2;
    SetActiveEx(m_objGuildClose, standsAlone);
    SetActiveEx(m_objGuildLeave, !standsAlone);
    if (standsAlone)
        return;
    if (m_btnGuildLeave)
        m_btnGuildLeave->interactable(!isLeaveLocked);
    SetActiveEx(m_objLockLeave, isLeaveLocked);
}

void UIPanelGuildMember::OnChangedWaitingMembers(const GuildManager::Members& dicMembers)
{
    ApplyWaitingsCount(dicMembers.Count(), GuildManager::MAX_GUILD_JOIN_WAITING_COUNT);
    if (m_eListType == LIST_TYPE::WAITING_MEMBERS && m_compWaitings)
        m_compWaitings->RefreshMemberList(dicMembers);
}

void UIPanelGuildMember::OnClickGuildMembers(bool isOn)
{
    // A toggle also reports being switched off; only the tab switched on acts.
    if (!isOn || !HasGuild())
        return;
    SetListType(LIST_TYPE::GUILD_MEMBERS);
    OnChangedGuildMembers(GuildManager::Instance()->guildMembers());
}

void UIPanelGuildMember::OnClickWaitingMembers(bool isOn)
{
    if (!isOn || !HasGuild())
        return;
    SetListType(LIST_TYPE::WAITING_MEMBERS);
    OnChangedWaitingMembers(GuildManager::Instance()->waitingMembers());
}

void UIPanelGuildMember::OnClickLeave()
{
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_GUILD_CONFIRM_LEAVE_GUILD", {this, &UIPanelGuildMember::OnConfirmLeave});
}

void UIPanelGuildMember::OnClickCloseGuild()
{
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_GUILD_CONFIRM_DELETE_GUILD", {this, &UIPanelGuildMember::OnConfirmLeave});
}

// Shared by both popups: leaving and closing send the same request.
void UIPanelGuildMember::OnConfirmLeave()
{
    NetworkManager::RequestGuildLeave(false, 0);
}

void UIPanelGuildMember::OnChangedLanguage(LANGUAGE)
{
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // Rows hold text formatted when they were built, so both lists are rebuilt, the hidden one
    // included.
    if (m_compMembers)
        m_compMembers->RefreshMemberList(guild->guildMembers());
    if (m_compWaitings)
        m_compWaitings->RefreshMemberList(guild->waitingMembers());
}

} // namespace orvex
