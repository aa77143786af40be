#pragma once

#include "ui/UIPopupWindowBase.h"

#include <utility>

namespace orvex {

class GuildMember;
class GuildTradeMyReqInfo;
class UIGuildTradeNextReqRemainTime;
class ItemData;
class Label;
class Slider;
class UIGridRoot;
class UIItemIcon;
class UIPriceListData;

/// One item of the item table: its icon with what is held, its description, and, for an item made from another, the
/// section that crafts a chosen number at once. Pressing a material shows it here, and closing goes back.
class UIPopupItemInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemInfo>& type);

    /// The controls of the guild trade request.
    struct ReqGuildTradeUI {
        static void Describe(Type<ReqGuildTradeUI>& type);

        Handle<Node> goRoot;
        Handle<Node> btnReqGuildTrade;
        Handle<Node> goDisableRoot;
        Handle<Node> goDisableLock;
        Handle<UIGuildTradeNextReqRemainTime> disableNextReqRemainTime;
    };

    /// A need below 1 shows the item for its own sake. An id that the table lacks changes nothing else.
    void InitItemInfo(int iItemID, int iNeedItemAmount);
    void InitItemInfo(const Ref<const ItemData>& itemData);
    /// Plays the effect of a finished craft.
    void OnCraftFinished();

    void OnClickCraft();
    void OnClickIncCraftAmount();
    void OnClickDecCraftAmount();
    void OnSliderCraftAmount(float fValue);
    void OnClickMaterial(int iItemID, int iNeedAmount);
    void OnClickFindItem();
    void OnClickRequestGuildTrade();
    /// The trade request was asked for: the guild's lobby shows the trade in this popup's place.
    void OnConfirmRequestGuildTrade();
    void OnEventEscape() override;
    void OnClickClose() override;

    int shownItemId() const { return m_iItemID; }
    int needAmount() const { return m_iNeedAmount; }
    int historyDepth() const { return int(m_stackItemIDs.size()); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    void OnItemUpdated();
    void ShowCraftInfo(bool bShow);
    void FillCraftRange();
    void RefreshCraftInfo();
    void OnChangedCraftAmount(int iAmount);
    int CraftAmount() const;
    void DestroyCraftEffect();
    void GoBackOrClose();
    void SetupVisitOtherUser(bool isVisitOtherUser);

    void onInitItemInfo();
    void OnRecvGuildMembers();
    void OnChangedGuildTradeMyReqInfo(const Ref<GuildTradeMyReqInfo>& myReqInfo);
    void RefreshGuildTradeButtonState(const Ref<GuildMember>& myMemberInfo, const Ref<GuildTradeMyReqInfo>& myReqInfo);
    void DropGuildListeners();

    Handle<UIItemIcon> m_compItemIcon;
    Handle<Label> m_txtItemDesc;
    Handle<Node> m_objCraftInfo;
    Handle<UIGridRoot> m_gridCraftItemRoot;
    Handle<Node> m_objDisableCraft;
    Handle<UIPriceListData> m_compPriceListCraft;
    Handle<Node> m_objCraftEffect;
    Handle<Slider> m_sliderCraftAmount;
    Handle<Label> m_txtMinCraftAmount, m_txtMaxCraftAmount, m_txtCurrCraftAmount;
    ReqGuildTradeUI m_reqGuildTrade;
    List<Handle<Node>> m_arrDisableUIForVisitOtherUser;

    int m_iItemID = 0;
    Ref<const ItemData> m_ItemData;
    int m_iNeedAmount = 0;
    std::vector<std::pair<int, int>> m_stackItemIDs;
    Handle<Node> m_objCraftEffectInstance;
};

} // namespace orvex
