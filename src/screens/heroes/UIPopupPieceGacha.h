#pragma once

#include "platform/scene/Routine.h"
#include "protocol/common/Reward.h"
#include "protocol/store/Purchase.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Animator;
class Label;
class ShopBMData;
class UIGatchaEventListner;
class UIItemIcon;
class UIPriceListData;

/// One ball of the piece draw, with the element effect of the hero whose pieces it holds.
class UIPopupPieceGachaItem final : public Component {
public:
    static void Describe(Type<UIPopupPieceGachaItem>& type);

    /// Shows only the effect of that element.
    void InitPropertyEffect(int iProperty) const;

private:
    Array<Handle<Node>> m_arPropertyEffects;
};

/// The piece draw: five balls, the first pick included in the purchase, each later one for crystals at the next entry
/// of the product's price list, with a summon for every pick. The back key does not close it.
class UIPopupPieceGacha final : public UIPopupWindowBase {
public:
    static constexpr int BallCount = 5;

    static void Describe(Type<UIPopupPieceGacha>& type);

    void InitGacha(const P_BM_SHOP_BUY_ACK& ack);
    void Clear();
    void OnSelectGacha(int iIndex);
    void OnClickGetReward();
    void ConfirmSelectGacha();
    void GetGachaReward(const P_BM_SHOP_GACHA_SELECT_ACK& ack);
    void OnClickCloseResult();
    void ShowModel(bool bShow);
    void SetPropertyEffect(int iIndex, int iProperty);
    int GetSelectedRewardCount() const;
    void OnChangedCrystal(int iCrystal);

    void OnEventEscape() override {}
    void OnClickClose() override;

    int selectedIndex() const { return m_iSelectedIndex; }
    const List<S_REWARD>& offers() const { return lstRewards; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CoResult(S_REWARD reward);
    bool IsInState(const char* szState) const;
    void ShowNextPrice(int iTaken);
    /// A product without its price list sells no pick after the first.
    bool SellsFurtherPicks() const;

    Ref<const ShopBMData> m_shopBMData;
    List<S_REWARD> lstRewards;
    Array<int> m_arAlreadyGetRewardID = List<int>::Filled(BallCount, 0);
    int m_iSelectedIndex = -1;
    Array<Handle<Node>> m_arGachaObjects;
    Array<Handle<UIPopupPieceGachaItem>> m_arBallObjects;
    Array<Handle<Node>> m_arObjSelected;
    Array<Handle<UIItemIcon>> m_arGachaRewardItems;
    Handle<UIItemIcon> m_selectedReward;
    Handle<Animator> m_objAnimator;
    Handle<Node> m_objGachaModel;
    Handle<Node> m_objButtonUIRoot;
    Handle<Node> m_objGuide;
    Handle<Node> m_objButtonGridRoot;
    Handle<Node> m_objFirstSummon;
    Handle<Node> m_objSummonAgain;
    Handle<Node> m_objBackButton;
    Handle<Node> m_objFxSummon;
    Handle<Node> m_objResult;
    Handle<UIPriceListData> m_compGachaPrice;
    Handle<Label> m_txtOriginalPrice;
    Handle<Node> m_objCrystal;
    Handle<Label> m_txtUserCrystal;
    Handle<UIGatchaEventListner> m_compEventListener;
    RoutineHandle coResult;
};

} // namespace orvex
