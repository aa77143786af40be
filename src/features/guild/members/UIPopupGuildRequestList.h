/*
 * Declares the window that lists guild applicants and answers the ticked ones in a batch. Rows are
 * short-lived and rebuilt on each refresh, while the ticks, the sort order and the running batch
 * are held here, so they carry over from one set of rows to the next.
 */
#pragma once

#include "features/guild/members/UIPanelGuildMemberList.h"
#include "platform/scene/Routine.h"
#include "state/guild/GuildManager.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Dropdown;
class Label;
class UIGridRoot;
class UIPanelGuildMemberItem;

/// The applicants, with check boxes, to accept or refuse all that are ticked in one go.
class UIPopupGuildRequestList final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildRequestList>& type);

    using SORT_TYPE = UIPanelGuildMemberList::SORT_TYPE;
    // The order must match the options that RefreshMemberList gives the dropdown, as its index is
    // compared with these values: 0 is the level, 1 the last login.
    ENUM(ESortType, USER_LEVEL, LAST_LOGIN, MAX);

    // Seconds of real time after each answer, the last one included: ten applicants keep the batch
    // running for at least 3 seconds.
    static constexpr float INTERVAL_SEND_JOIN_RESPONSE_SELECTED = 0.3f;

    void InitRequestList(const GuildManager::Members& dicMembers);
    void RefreshMemberList(const GuildManager::Members& dicMembers);
    void RefreshMemberList_Internal(const GuildManager::Members& dicMembers);
    void ClearMemberItems();
    void InitMemberItem(const Handle<UIPanelGuildMemberItem>& compUI, int iNo, const Ref<GuildMember>& member);
    bool IsSelected(int64_t lMemberGuid) const { return m_selectedMemberGuid.Contains(lMemberGuid); }
    // The second argument is ignored; the direction follows from whether the type changes.
    void SetSortMemberType_Internal(SORT_TYPE eSortType, bool bExtraSortType);
    void OnChangedWaitingMembers(const GuildManager::Members& dicMembers);
    void OnToggleSelectionMemberItem(int64_t lGuid, bool bOn);
    void OnSortValueChanged(int index);
    void OnClickToggleSelectAll(bool isOn);
    void OnClickAcceptSelected();
    void OnClickRejectSelected();
    void SetEnableDoSelectedUI(bool) {}

    const List<int64_t>& selectedMemberGuids() const { return m_selectedMemberGuid; }
    SORT_TYPE sortType() const { return m_eSortType; }
    bool isSortDescending() const { return m_bSortDescending; }

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    virtual void ClearMemberItems_Internal();
    Routine CoSendJoinResponseSelected(EResponseType type);
    void StartJoinResponseSelected(EResponseType type);

    Handle<UIGridRoot> m_gridMembers;
    Handle<Label> m_txtRequestCount;
    Handle<Dropdown> m_dropDownSort;
    SORT_TYPE m_eSortType = SORT_TYPE::USER_LEVEL;
    bool m_bSortDescending = false;
    // Starts at -1, which matches no dropdown entry, so the first index is always acted on.
    int m_iLastSortIndex = -1;
    List<int64_t> m_selectedMemberGuid;
    // Kept to tell whether a batch is still running; a new one is refused until it ends.
    RoutineHandle m_coSendSelected;
    List<Handle<UIPanelGuildMemberItem>> m_lstMemberItem;
    bool m_bSubscribed = false;
};

} // namespace orvex
