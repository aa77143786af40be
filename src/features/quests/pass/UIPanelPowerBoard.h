#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Routine.h"
#include "state/pass/PowerBoardManager.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class UIPowerBoardItem;

/// The power board: twenty face-down cells, of which the player picks up to five, pays a power token for each and
/// sees the rewards revealed; once a cell is open the board may be turned face down again.
class UIPanelPowerBoard final : public UIPanelWithPowerToken {
public:
    using S_POWER_BOARD_SELECT = PowerBoardManager::S_POWER_BOARD_SELECT;

    static void Describe(Type<UIPanelPowerBoard>& type);
    static void RestoreDefaults();

    void InitPowerBoard();
    void RefreshItems();
    void OnRecvPowerBoardInfo();
    /// A cell's callback: true when the slot is now selected.
    bool OnClickItem(int iSlotNo);
    void OnClickCancelSelect();
    /// Tops the selection up at random, to five cells at most.
    void OnClickSelect10();
    void OnClickOpen();
    /// The select reply's handler: reveals the cells and then shows the rewards.
    void StartOpenItems(const List<S_POWER_BOARD_SELECT>& lstRewards);
    /// A cell's opening animation has turned the card.
    static void Opened(int iSlotNo);
    void OnClickRefresh();
    void OnClickClose() override;
    void OnEventEscape() override;
    void OnFocused() override;

    static bool isOpenStart() { return s_bIsOpenStart; }
    static const List<int>& selectedSlots() { return s_lstSelectedSlot; }

private:
    void OnDisable() override;
    Routine CoOpenItems(List<S_POWER_BOARD_SELECT> lstRewards);
    void UpdateCost();
    void UpdateRefreshCover();
    void ClickSlot(int iSlotNo);

    static inline List<int> s_lstSelectedSlot;
    static inline std::optional<Dictionary<int, Handle<UIPowerBoardItem>>> s_dicItemSlot;
    static inline bool s_bIsOpenStart = false;

    List<Handle<UIPowerBoardItem>> m_arPowerBoardItems;
    Handle<Node> m_objDisableRefresh;
    Handle<Label> m_txtCostPowerTokenCount;
    Handle<Node> m_fxRefreshTable;
    Handle<PowerBoardManager> m_PowerBoardManager;
    RoutineHandle coOpenItems;
};

} // namespace orvex
