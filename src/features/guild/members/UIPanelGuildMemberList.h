#pragma once

#include "foundation/CachedComponent.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Dropdown;
class Toggle;
class UIGridRoot;
class UIPanelGuildMemberItem;

/// A sortable list of the guild's members, or of its applicants.
class UIPanelGuildMemberList : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildMemberList>& type);

    ENUM(SORT_TYPE, USER_LEVEL, LAST_LOGIN, MEMBER_GRADE, TRADE_COUNT);

    /// Ordered by the sort and its direction; equal keys keep the dictionary's order. The trade count, which the guild
    /// does not keep, orders as the level does.
    static List<Ref<GuildMember>> Sorted(const GuildManager::Members& dicMembers, SORT_TYPE eSortType,
                                         bool bSortDescending);

    /// The dictionary that the list shows.
    virtual const GuildManager::Members& guildMembers() const;
    virtual void RefreshMemberList(const GuildManager::Members& dicMembers);
    virtual void ClearMemberItems();
    virtual void InitMemberItem(const Handle<UIPanelGuildMemberItem>& compUI, int iNo, const Ref<GuildMember>& member);

    /// The same type again turns the direction round.
    void SetSortMemberType(SORT_TYPE eSortType, bool bExtraSortType);
    void OnClickSortMemberByUserLevel(bool isOn);
    void OnClickSortMemberByMemberGrade(bool isOn);
    void OnClickSortMemberByLastLogin(bool isOn);
    void OnChangedSortMemberType(int iValue);

    SORT_TYPE sortType() const { return m_eSortType; }
    bool isSortDescending() const { return m_bSortDescending; }

protected:
    void OnStart() override;

    List<Handle<Toggle>> m_arrMemberSortToggles;
    Handle<Node> m_objExtraSortType;
    Handle<UIGridRoot> m_gridMembers;
    Handle<Dropdown> m_dropDownExtraSort;
    /// Set in the layout: the list shows the applicants.
    bool m_bWaitingMembers = false;
    SORT_TYPE m_eSortType = SORT_TYPE::USER_LEVEL;
    bool m_bSortDescending = false;
};

} // namespace orvex
