/*
 * Shows a guild dictionary as numbered rows in a chosen order. RefreshMemberList sorts the entries
 * into a new list and rebuilds the rows from it; SetSortMemberType changes the order and then
 * refreshes from guildMembers(), which picks members or applicants by m_bWaitingMembers. The sort
 * toggles and a dropdown lead into SetSortMemberType. The sort and its direction persist between
 * refreshes, so new data appears in the order last chosen.
 */
#include "features/guild/members/UIPanelGuildMemberList.h"

#include "features/guild/members/UIPanelGuildMemberItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelGuildMemberList, CachedComponent)
{
    FIELDS(m_arrMemberSortToggles, m_objExtraSortType, m_gridMembers, m_dropDownExtraSort, m_bWaitingMembers);
    METHODS(OnClickSortMemberByUserLevel, OnClickSortMemberByMemberGrade, OnClickSortMemberByLastLogin);
    METHODS(OnChangedSortMemberType);
}

using SORT_TYPE = UIPanelGuildMemberList::SORT_TYPE;

namespace {

/// Less than 0 when `a` goes first with the direction flag off.
int64_t Compare(const GuildMember& a, const GuildMember& b, SORT_TYPE eSortType)
{
    // With the flag off, the lowest grade value, the latest login or the highest level comes
    // first. For levels 50 and 30 the default case gives 30 - 50 = -20, so level 50 leads. Grades
    // and levels are widened to 64 bits before subtracting, so the difference cannot overflow.
    switch (eSortType) {
    case SORT_TYPE::MEMBER_GRADE: return int64_t(a.GuildMemberGrade()) - int64_t(b.GuildMemberGrade());
    case SORT_TYPE::LAST_LOGIN: return (b.lastLoginDate() - a.lastLoginDate()).ticks();
    default: return int64_t(b.userLevel()) - int64_t(a.userLevel());
    }
}

} // namespace

List<Ref<GuildMember>> UIPanelGuildMemberList::Sorted(const GuildManager::Members& dicMembers, SORT_TYPE eSortType,
                                                      bool bSortDescending)
{
    List<Ref<GuildMember>> members;
    for (const auto& [guid, member] : dicMembers) {
        // The comparison dereferences both sides, so null entries must be dropped here.
        if (member)
            members.Add(member);
    }
    members.Sort([&](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
        const int64_t order = Compare(*a, *b, eSortType);
        return bSortDescending ? order > 0 : order < 0;
    });
    return members;
}

void UIPanelGuildMemberList::OnStart()
{
    if (!m_dropDownExtraSort)
        return;
    m_dropDownExtraSort->ClearOptions();
    m_dropDownExtraSort->AddOption(StringData::GetLocalizedString("STRING_CODE_MEMBER_LIST_SORT_TRADE_WEEK"));
    // Set without notifying, as OnChangedSortMemberType would switch the list to the extra sort at
    // start.
    m_dropDownExtraSort->SetWithoutNotify(0);
}

const GuildManager::Members& UIPanelGuildMemberList::guildMembers() const
{
    // Static, since the method returns a reference that must outlive the call.
    static const GuildManager::Members none;
    if (!GuildManager::IsInstantiated())
        return none;
    const auto guild = GuildManager::Instance();
    return m_bWaitingMembers ? guild->waitingMembers() : guild->guildMembers();
}

void UIPanelGuildMemberList::RefreshMemberList(const GuildManager::Members& dicMembers)
{
    if (!m_gridMembers)
        return;
    ClearMemberItems();
    int number = 0;
    for (const auto& member : Sorted(dicMembers, m_eSortType, m_bSortDescending)) {
        // The number advances only when a row was created, so the numbering has no gaps.
        if (const auto row = m_gridMembers->CreateItem<UIPanelGuildMemberItem>())
            InitMemberItem(row, ++number, member);
    }
}

void UIPanelGuildMemberList::ClearMemberItems()
{
    if (m_gridMembers)
        m_gridMembers->ClearItems();
}

void UIPanelGuildMemberList::InitMemberItem(const Handle<UIPanelGuildMemberItem>& compUI, int iNo,
                                            const Ref<GuildMember>& member)
{
    compUI->InitMemberInfo(iNo, member, {}, false);
}

void UIPanelGuildMemberList::SetSortMemberType(SORT_TYPE eSortType, bool bExtraSortType)
{
    // From USER_LEVEL with the flag off, choosing LAST_LOGIN keeps it off, and choosing LAST_LOGIN
    // again turns it on.
    if (eSortType == m_eSortType) {
        m_bSortDescending = !m_bSortDescending;
    } else {
        m_eSortType = eSortType;
        m_bSortDescending = false;
    }
    SetActiveEx(m_objExtraSortType, bExtraSortType);
    const auto& members = guildMembers();
    if (members.Count() > 1)
        RefreshMemberList(members);
}

void UIPanelGuildMemberList::OnClickSortMemberByUserLevel(bool isOn)
{
    if (isOn)
        SetSortMemberType(SORT_TYPE::USER_LEVEL, false);
}

void UIPanelGuildMemberList::OnClickSortMemberByMemberGrade(bool isOn)
{
    if (isOn)
        SetSortMemberType(SORT_TYPE::MEMBER_GRADE, false);
}

void UIPanelGuildMemberList::OnClickSortMemberByLastLogin(bool isOn)
{
    if (isOn)
        SetSortMemberType(SORT_TYPE::LAST_LOGIN, false);
}

void UIPanelGuildMemberList::OnChangedSortMemberType(int iValue)
{
    // Dropdown entries count on from TRADE_COUNT: index 0 gives TRADE_COUNT itself.
    SetSortMemberType(SORT_TYPE(iValue + int(SORT_TYPE::TRADE_COUNT)), true);
    // The toggle handlers ignore being switched off, so clearing them does not undo the sort just
    // set.
    for (const auto& toggle : m_arrMemberSortToggles) {
        if (toggle)
            toggle->isOn(false);
    }
}

} // namespace orvex
