/*
 * Declares a popup that lets the player pick one hero from a sortable list and confirm the choice.
 * The two Init methods are the entries, one for the push event and one for a ticket item. Both
 * modes share the same hero list, selected id, sort type and confirmation count, so that state has
 * to fit the mode in force.
 */
#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "state/events/InGameEventData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class ItemData;
class Label;
class ScrollView;
class UIGridRoot;
class UIItemIcon;
class UISortConditionIcon;

/// The choice of a hero: whose pieces the push reward gives after its cool time, or whom a hero-select ticket turns
/// into pieces.
class UIPopupPushReward final : public UIPopupWindowBase {
public:
    // The mode decides whether leaving can be barred, since MustChoose applies to push mode alone.
    ENUM(SELECT_MODE, Push_Event, Kestrel_Select_Ticket);
    using ENUM_SORT_TYPE = UIPopupKestrelSelect::ENUM_SORT_TYPE;

    static void Describe(Type<UIPopupPushReward>& type);

    void InitPushRewardPopup();
    void InitKestrelSelectTicket(int iItemId);

    void OnClickSortPower();
    void OnClickSortLevel();
    void OnClickSortGrade();
    void OnClickSortSeries();
    void OnClickSelect();
    void OnClickReceive();
    void OnClickClose() override;
    void OnEventEscape() override;
    void OnClickKestrel(int64_t lKestrelUID);
    void RefreshEventRemainTime();

    SELECT_MODE mode() const { return eMode; }
    ENUM_SORT_TYPE sortType() const { return m_eCurrentSortType; }
    // Returns a reference to the popup's own list, so a caller that needs a fixed snapshot must
    // copy it before the popup sorts or rebuilds it.
    const List<Ref<Character>>& listedKestrels() const { return m_lstCharKestrel; }

private:
    void OnDisable() override;
    void ClearPopup();
    void BuildKestrelList();
    void ShowSelection();
    void InitList();
    Routine CreateKestrelIconList();
    void ChangeSort(ENUM_SORT_TYPE eSortType);
    // Takes both directions of one sort key together with the icon of that key.
    void SortBy(ENUM_SORT_TYPE eDescending, ENUM_SORT_TYPE eAscending, const Handle<UISortConditionIcon>& icon);
    void ConfirmSelect(int iCount);
    void OnConfirmSelect();
    int PieceCountOf(const Character& hero) const;
    /// In push mode, while a choice is still needed outside the grace period, the player cannot leave.
    bool MustChoose() const;

    ENUM_SORT_TYPE m_eCurrentSortType = ENUM_SORT_TYPE::NONE;
    SELECT_MODE eMode = SELECT_MODE::Push_Event;
    Handle<Label> m_txtTitle, m_txtEventTime;
    Handle<Node> m_objSelectReward;
    Handle<UIGridRoot> m_gridItemRoot;
    Handle<ScrollView> m_scrollBar;
    Handle<UISortConditionIcon> m_compSortByPower, m_compSortByLevel, m_compSortBySeries, m_compSortByGrade;
    Handle<Node> m_objDisableSelectButton, m_objSelectedInfo;
    Handle<UIItemIcon> m_compPieceItemIcon;
    Handle<Label> m_txtReceivePieceAmount, m_txtReceiveCoolTime;
    Handle<Node> m_objReceiveButton, m_objClose;
    // Handle of the routine that builds the icons over several frames, kept so that a running
    // build can be stopped.
    RoutineHandle coCreateKestrelList;
    List<Ref<Character>> m_lstCharKestrel;
    // Starts at 0, before any hero has been clicked.
    int64_t m_lSelectedKestrelId = 0;
    InGameEventData m_eventData;
    Ref<const ItemData> ticketItemData;
    /// The pieces that the confirmation asked about.
    int m_iConfirmCount = 0;
};

} // namespace orvex
