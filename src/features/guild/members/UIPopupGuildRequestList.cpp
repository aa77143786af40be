/*
 * Lists the players waiting to join, lets the user tick and sort them, and answers the ticked ones
 * one after another. The ticks are kept as member numbers in m_selectedMemberGuid, apart from the
 * rows, so they survive each rebuilding of the grid. A change in the guild's waiting list rebuilds
 * the rows and then drops the ticks of players who have left it. The answers are sent by a routine
 * that runs across frames, so the list can change while it is under way.
 */
#include "features/guild/members/UIPopupGuildRequestList.h"

#include "features/guild/members/UIPanelGuildMemberItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupGuildRequestList, UIPopupWindowBase)
{
    FIELDS(m_gridMembers, m_txtRequestCount, m_dropDownSort);
    METHODS(OnSortValueChanged, OnClickToggleSelectAll, OnClickAcceptSelected, OnClickRejectSelected);
}

void UIPopupGuildRequestList::OnStart()
{
    UIPopupWindowBase::OnStart();
    if (!GuildManager::IsInstantiated())
        return;
    m_bSubscribed = true;
    GuildManager::Instance()->onWaitingMembers.Add(this, &UIPopupGuildRequestList::OnChangedWaitingMembers);
}

void UIPopupGuildRequestList::OnDestroy()
{
    m_selectedMemberGuid.Clear();
    m_lstMemberItem.Clear();
    // The manager may be gone before this window, and the handler was added just if it existed at
    // the start; both are checked before removing it.
    if (m_bSubscribed && GuildManager::IsInstantiated())
        GuildManager::Instance()->onWaitingMembers.Remove(this, &UIPopupGuildRequestList::OnChangedWaitingMembers);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupGuildRequestList::OnFocused()
{
    UIPopupWindowBase::OnFocused();
}

void UIPopupGuildRequestList::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    m_lstMemberItem.Clear();
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupGuildRequestList::InitRequestList(const GuildManager::Members& dicMembers)
{
    // Sets the first entry silently; RefreshMemberList reads the value afterwards and passes it to
    // OnSortValueChanged itself.
    if (m_dropDownSort)
        m_dropDownSort->SetWithoutNotify(0);
    RefreshMemberList(dicMembers);
}

void UIPopupGuildRequestList::RefreshMemberList(const GuildManager::Members& dicMembers)
{
    RefreshMemberList_Internal(dicMembers);
    SetTextEx(m_txtRequestCount, Format("{0}/{1}", dicMembers.Count(), GuildManager::MAX_GUILD_JOIN_WAITING_COUNT));
    if (!m_dropDownSort)
        return;
    m_dropDownSort->options({StringData::GetLocalizedString("STRING_CODE_GUILD_REQUEST_USER_LEVEL"),
                             StringData::GetLocalizedString("STRING_CODE_GUILD_REQUEST_LAST_LOGIN")});
    // May come back into this method once through SetSortMemberType_Internal. The second pass
    // finds the index already stored in m_iLastSortIndex and stops there.
    OnSortValueChanged(m_dropDownSort->value());
}

void UIPopupGuildRequestList::RefreshMemberList_Internal(const GuildManager::Members& dicMembers)
{
    if (!m_gridMembers)
        return;
    ClearMemberItems();
    int number = 0;
    for (const auto& member : UIPanelGuildMemberList::Sorted(dicMembers, m_eSortType, m_bSortDescending)) {
        const auto row = m_gridMembers->CreateItem<UIPanelGuildMemberItem>();
        if (!row)
            continue;
        // The number goes up after a row was made, so a failed row leaves no gap in the numbering.
        InitMemberItem(row, ++number, member);
        m_lstMemberItem.Add(row);
    }
}

void UIPopupGuildRequestList::ClearMemberItems()
{
    // The handles go first, so that the list never refers to rows the grid has already removed.
    m_lstMemberItem.Clear();
    ClearMemberItems_Internal();
}

void UIPopupGuildRequestList::ClearMemberItems_Internal()
{
    // Relies on the grid being there; RefreshMemberList_Internal checks that before it clears.
    m_gridMembers->ClearItems();
}

void UIPopupGuildRequestList::InitMemberItem(const Handle<UIPanelGuildMemberItem>& compUI, int iNo,
                                             const Ref<GuildMember>& member)
{
    // Passes the stored tick along, so a rebuilt row shows the same state as before.
    compUI->InitMemberInfo(iNo, member, {this, &UIPopupGuildRequestList::OnToggleSelectionMemberItem},
                           member && IsSelected(member->Guid()));
}

void UIPopupGuildRequestList::OnSortValueChanged(int index)
{
    if (index == m_iLastSortIndex)
        return;
    m_iLastSortIndex = index;
    if (index == int(ESortType::LAST_LOGIN))
        SetSortMemberType_Internal(SORT_TYPE::LAST_LOGIN, false);
    else if (index == int(ESortType::USER_LEVEL))
        SetSortMemberType_Internal(SORT_TYPE::USER_LEVEL, false);
}

void UIPopupGuildRequestList::SetSortMemberType_Internal(SORT_TYPE eSortType, bool)
{
    // Asking for the present type again turns the direction; a new type starts with the flag
    // false. On the first fill the index goes from -1 to 0 and asks for USER_LEVEL, which is
    // already set, so m_bSortDescending becomes true.
    if (eSortType == m_eSortType) {
        m_bSortDescending = !m_bSortDescending;
    } else {
        m_eSortType = eSortType;
        m_bSortDescending = false;
    }
    if (!GuildManager::IsInstantiated())
        return;
    const auto& applicants = GuildManager::Instance()->waitingMembers();
    // With one applicant or none the order cannot change, so the rows are not built again.
    if (applicants.Count() > 1)
        RefreshMemberList(applicants);
}

void UIPopupGuildRequestList::OnToggleSelectionMemberItem(int64_t lGuid, bool bOn)
{
    // Setting a row's box, as select-all and a refill do, comes back through this callback: each number is held once,
    // so that unticking takes the applicant out for good.
    if (bOn) {
        if (!m_selectedMemberGuid.Contains(lGuid))
            m_selectedMemberGuid.Add(lGuid);
    } else {
        m_selectedMemberGuid.RemoveAll([&](int64_t guid) { return guid == lGuid; });
    }
}

void UIPopupGuildRequestList::OnClickToggleSelectAll(bool isOn)
{
    if (!GuildManager::IsInstantiated())
        return;
    const auto& applicants = GuildManager::Instance()->waitingMembers();
    if (applicants.IsEmpty())
        return;
    m_selectedMemberGuid.Clear();
    // Takes the numbers from the waiting list and not from the rows, so an applicant without a row
    // is selected too.
    if (isOn)
        m_selectedMemberGuid = applicants.Keys();
    // The selection is complete before the boxes are set, so the callbacks they raise find nothing
    // left to add or remove.
    for (const auto& row : m_lstMemberItem) {
        if (row)
            row->SetSelected(IsSelected(row->lMemberGuid()));
    }
}

void UIPopupGuildRequestList::OnClickAcceptSelected()
{
    StartJoinResponseSelected(EResponseType::ERT_ALLOW);
}

void UIPopupGuildRequestList::OnClickRejectSelected()
{
    StartJoinResponseSelected(EResponseType::ERT_DENY);
}

void UIPopupGuildRequestList::StartJoinResponseSelected(EResponseType type)
{
    // A second tap started a second batch, which answered every applicant again before the first answers came back,
    // and the server refused each of those; one batch runs at a time.
    if (m_coSendSelected.isRunning())
        return;
    m_coSendSelected = StartRoutine(CoSendJoinResponseSelected(type));
}

Routine UIPopupGuildRequestList::CoSendJoinResponseSelected(EResponseType type)
{
    if (!GuildManager::IsInstantiated() || GuildManager::Instance()->waitingMembers().IsEmpty())
        co_return;
    // Works on a copy, because OnChangedWaitingMembers takes numbers out of the original while
    // this routine is suspended. Ticks changed after the start do not affect this batch.
    const List<int64_t> selected = m_selectedMemberGuid;
    for (const int64_t guid : selected) {
        // An applicant who left the list in the meantime is skipped without any wait.
        if (!GuildManager::IsInstantiated() || !GuildManager::Instance()->waitingMembers().ContainsKey(guid))
            continue;
        // Holds the next answer back, frame by frame, until no reserved packet is left.
        while (OrvexRPGNetwork::IsInstantiated() && OrvexRPGNetwork::Instance()->IsExistReservedPacket())
            co_await NextFrame();
        GuildManager::RequestJoinResponse(guid, type);
        co_await RealSeconds(INTERVAL_SEND_JOIN_RESPONSE_SELECTED);
    }
}

void UIPopupGuildRequestList::OnChangedWaitingMembers(const GuildManager::Members& dicMembers)
{
    RefreshMemberList(dicMembers);
    if (dicMembers.IsEmpty()) {
        m_selectedMemberGuid.Clear();
        return;
    }
    // Goes from the end to the start, because RemoveAt moves later entries down. Removing index 1
    // of three moves the old index 2 to 1, and that entry has been checked already.
    for (int index = m_selectedMemberGuid.Count() - 1; index >= 0; --index) {
        if (!dicMembers.ContainsKey(m_selectedMemberGuid[index]))
            m_selectedMemberGuid.RemoveAt(index);
    }
}

} // namespace orvex
