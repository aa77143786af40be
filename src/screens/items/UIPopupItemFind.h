#pragma once

#include "ui/UIPopupWindowBase.h"

#include <functional>

namespace orvex {

class GameItem;
class ItemData;
class ItemFindContentInfo;
class ItemFindContentInfoController;
class Label;
class OrbData;
class Scrollbar;
class ShopGroupRow;
class UIItemIcon;

/// Where one item or orb can be had: a row a place, built over several frames from the stage, dungeon and shop tables.
/// While it searches an item, every item icon of that item shows the held amount against the need.
class UIPopupItemFind final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemFind>& type);
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();

    ENUM(eFindTarget, ITEM = 0, ORB = 1);
    using IsSoldOut = std::function<bool(int iIndex)>;

    static constexpr int SweepTicketItemId = 1004;
    static constexpr auto WaitName = "ItemFInd";

    void InitItemFindInfo(const Ref<const ItemData>& itemData, int iNeedAmount);
    void InitItemFindInfo(const Ref<const GameItem>& userItem);
    void InitOrbFind(const Ref<const OrbData>& orbData);
    void SetFindInfoList();

    static void SetFindingItem(int iItemId, int iNeedAmount);
    static void ClearFindingItem();
    static int FindingItemId() { return s_iItemId; }
    static int FindingItemNeedAmount() { return s_iNeedAmount; }
    /// The player's stack of the searched item; one of amount 0 is made when the player has none.
    static Ref<GameItem> UserItem();
    static std::string GetItemCountString();
    static bool IsSalesInShopGroup(const Ref<const ItemData>& itemData, const ShopGroupRow* shopGroupData,
                                   const IsSoldOut& funcSoldOutChecker);

    const List<Ref<const ItemFindContentInfo>>& rows() const { return m_lstContentInfoList; }
    bool isBuilding() const { return coSetFindInfoList.isRunning(); }

    void OnEventEscape() override;
    void OnClickClose() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocused() override;

    Routine CoSetFindInfoContentList();
    Routine _CoInitScroll();
    void AddRow(int eContentType, int iId, int iOption, bool bIsLocked);
    void ListMissions();
    void ListDayOfWeekDungeons();
    void ListPaidShop();
    void ListShops();
    void ListEventDungeon();
    void _ShowGetInfo();
    void StopRoutines();
    void RefreshSweepTicket();
    void ShowHiddenList();

    void OnChangedShopGroupID();
    void OnChangedHonorShopGroupID();
    void OnChangedMapInfo();
    void OnUpdatedItem();
    void RebuildWhenFocused();

    Handle<ItemFindContentInfoController> m_compController;
    Handle<Node> m_objGrid;
    Handle<UIItemIcon> m_compItemIcon;
    Handle<Scrollbar> m_scrollItemList;
    Handle<Label> m_txtSweepTicketCount;
    Handle<Node> m_objSweepTicket;

    int m_iItemId = 0;
    int m_iNeedAmount = 0;
    Ref<const ItemData> m_ItemData;
    Ref<const OrbData> m_orbData;
    eFindTarget m_eFindingTarget = eFindTarget::ITEM;
    RoutineHandle coSetFindInfoList, coCreateList;
    bool m_bHoldsWait = false;
    List<Ref<const ItemFindContentInfo>> m_lstContentInfoList;
    List<int> m_lstRewardPacks;

    static inline int s_iItemId = 0;
    static inline int s_iNeedAmount = 0;
};

} // namespace orvex
