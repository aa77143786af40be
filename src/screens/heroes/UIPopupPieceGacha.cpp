#include "screens/heroes/UIPopupPieceGacha.h"

#include "features/quests/UIPopupQuestNotice.h"
#include "foundation/ExtensionMethods.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/NetworkManager.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/PartHolders.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupPieceGachaItem, Component)
{
    FIELDS(m_arPropertyEffects);
}

REFLECT(UIPopupPieceGacha, UIPopupWindowBase)
{
    FIELDS(m_arGachaObjects, m_arBallObjects, m_arObjSelected, m_arGachaRewardItems, m_selectedReward, m_objAnimator,
           m_objGachaModel, m_objButtonUIRoot, m_objGuide, m_objButtonGridRoot, m_objFirstSummon, m_objSummonAgain,
           m_objBackButton, m_objFxSummon, m_objResult, m_compGachaPrice, m_txtOriginalPrice, m_objCrystal,
           m_txtUserCrystal, m_compEventListener);
    METHODS(OnSelectGacha, OnClickGetReward, OnClickCloseResult, OnClickClose);
}

namespace {

constexpr auto STATE_READY = "Ready";
constexpr auto STATE_SUMMON = "Summon";
/// The element whose effect the balls lack shows the first one's.
constexpr int PROPERTY_WITHOUT_EFFECT = 6;

} // namespace

void UIPopupPieceGachaItem::InitPropertyEffect(int iProperty) const
{
    for (int i = 0; i < m_arPropertyEffects.Count(); ++i)
        SetActiveEx(m_arPropertyEffects[i], i == iProperty);
}

// ---- Filling ----

void UIPopupPieceGacha::Clear()
{
    for (const auto& obj : {m_objFxSummon, m_objFirstSummon, m_objBackButton, m_objSummonAgain, m_objResult, m_objGuide,
                            m_objButtonGridRoot})
        SetActiveEx(obj, false);
    if (m_selectedReward)
        m_selectedReward->ClearData();
    m_iSelectedIndex = -1;
    m_arAlreadyGetRewardID = List<int>::Filled(BALL_COUNT, 0);
    lstRewards.Clear();
    for (const auto& ball : m_arGachaObjects)
        SetActiveEx(ball, true);
    for (const auto& icon : m_arGachaRewardItems) {
        if (!icon)
            continue;
        icon->ClearData();
        icon->node()->SetActive(false);
    }
    for (const auto& mark : m_arObjSelected)
        SetActiveEx(mark, false);
    OnChangedCrystal(UserManager::UserCrystal());
}

void UIPopupPieceGacha::InitGacha(const P_BM_SHOP_BUY_ACK& ack)
{
    if (ack.Id() == 0)
        return;
    Clear();
    m_shopBMData = ShopBMData::GetTableData(ack.Id());
    if (!m_shopBMData)
        return OnClickClose();
    lstRewards = ack.BuyItemListList();
    for (int i = 0; i < lstRewards.Count() && i < BALL_COUNT; ++i) {
        if (ERewardType(lstRewards[i].RewardType()) != ERewardType::RW_ITEM)
            continue;
        if (const auto hero = ItemData::GetPieceKestrelData(lstRewards[i].RewardId()))
            SetPropertyEffect(i, hero->m_iPropertyID);
    }
    SetActiveEx(m_objGuide, true);
}

void UIPopupPieceGacha::SetPropertyEffect(int iIndex, int iProperty)
{
    if (iIndex < 0 || iIndex >= m_arBallObjects.Count() || !m_arBallObjects[iIndex])
        return;
    m_arBallObjects[iIndex]->InitPropertyEffect(iProperty == PROPERTY_WITHOUT_EFFECT ? 0 : iProperty);
}

int UIPopupPieceGacha::GetSelectedRewardCount() const
{
    int taken = 0;
    for (const int id : m_arAlreadyGetRewardID)
        taken += id != 0;
    return taken;
}

bool UIPopupPieceGacha::IsInState(const char* szState) const
{
    return m_objAnimator && m_objAnimator->GetCurrentState().IsName(szState);
}

void UIPopupPieceGacha::ShowNextPrice(int iTaken)
{
    if (m_compGachaPrice && m_shopBMData)
        m_compGachaPrice->InitPriceList(m_shopBMData->m_iPriceValue, iTaken, 1);
}

// ---- Choosing and picking ----

void UIPopupPieceGacha::OnSelectGacha(int iIndex)
{
    const bool bOffered = iIndex >= 0 && iIndex < lstRewards.Count() && iIndex < BALL_COUNT;
    if (!bOffered || iIndex >= m_arObjSelected.Count() || !m_arObjSelected[iIndex] ||
        m_arAlreadyGetRewardID[iIndex] != 0 || !IsInState(STATE_READY))
        return;
    for (int i = 0; i < m_arObjSelected.Count(); ++i)
        SetActiveEx(m_arObjSelected[i], i == iIndex);
    SetActiveEx(m_objButtonGridRoot, true);
    const int taken = GetSelectedRewardCount();
    SetActiveEx(m_objFirstSummon, taken == 0);
    SetActiveEx(m_objBackButton, taken > 0);
    SetActiveEx(m_objSummonAgain, taken > 0);
    if (taken > 0)
        ShowNextPrice(taken);
    const auto prices = m_shopBMData ? PriceListData::GetTableData(m_shopBMData->m_iPriceValue) : nullptr;
    if (prices)
        SetTextEx(m_txtOriginalPrice, Format("{0:N0}", prices->GetPrice(0).m_iAmount));
    m_iSelectedIndex = iIndex;
}

void UIPopupPieceGacha::OnClickGetReward()
{
    if (!m_objAnimator || !m_shopBMData)
        return;
    const auto showAgain = [this] { ShowModel(true); };
    if (m_iSelectedIndex < 0) {
        ShowModel(false);
        GlobalTopUI::OpenOkPopUp("STRING_CODE_UI_GACHA_SELECT_GUIDE", {this, showAgain});
        return;
    }
    const int taken = GetSelectedRewardCount();
    // The first pick comes with the purchase.
    if (taken == 0)
        return ConfirmSelectGacha();
    const auto prices = PriceListData::GetTableData(m_shopBMData->m_iPriceValue);
    const int price = prices ? prices->GetPrice(taken).m_iAmount : 0;
    ShowModel(false);
    if (UserManager::UserCrystal() < price) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_NOT_ENOUGH_CRYSTAL", {this, showAgain});
        return;
    }
    CommonUI::OpenConfirmBuyGachaAgain(m_shopBMData, taken,
                                       {this,
                                        [this] {
                                            ConfirmSelectGacha();
                                            ShowModel(true);
                                        }},
                                       {this, showAgain});
}

void UIPopupPieceGacha::ConfirmSelectGacha()
{
    if (!m_shopBMData || m_iSelectedIndex < 0 || m_iSelectedIndex >= lstRewards.Count())
        return;
    const S_REWARD& offer = lstRewards[m_iSelectedIndex];
    NetworkManager::RequestBMShopGachaSelect(m_iSelectedIndex, m_shopBMData->m_iId, offer.RewardId(),
                                             offer.RewardCount());
}

// ---- The result ----

void UIPopupPieceGacha::GetGachaReward(const P_BM_SHOP_GACHA_SELECT_ACK& ack)
{
    if (!m_shopBMData || ack.ProductId() != m_shopBMData->m_iId)
        return;
    const int order = ack.Order();
    if (order < 0 || order >= lstRewards.Count() || order >= BALL_COUNT || m_arAlreadyGetRewardID[order] != 0)
        return;
    coResult.Stop();
    coResult = StartRoutine(CoResult(lstRewards[order]));
}

Routine UIPopupPieceGacha::CoResult(S_REWARD reward)
{
    if (!m_objAnimator)
        co_return;
    for (int i = 0; i < m_arGachaRewardItems.Count(); ++i) {
        if (m_arAlreadyGetRewardID[i] != 0)
            SetActiveEx(m_arGachaRewardItems[i], false);
    }
    if (m_iSelectedIndex >= 0 && m_iSelectedIndex < m_arObjSelected.Count())
        SetActiveEx(m_arObjSelected[m_iSelectedIndex], false);
    SetActiveEx(m_objFxSummon, true);
    for (const auto& obj : {m_objGuide, m_objButtonGridRoot, m_objCrystal})
        SetActiveEx(obj, false);
    co_await EndOfFrame();
    m_objAnimator->Play(STATE_SUMMON);
    co_await EndOfFrame();
    while (IsInState(STATE_SUMMON)) {
        co_await EndOfFrame();
        co_await NextFrame();
    }
    for (const auto& ball : m_arGachaObjects)
        SetActiveEx(ball, false);
    if (m_compEventListener)
        m_compEventListener->SetActiveTargetObjects(0);
    SetActiveEx(m_objResult, true);
    if (m_selectedReward)
        m_selectedReward->InitReward(reward);
    const int selected = m_iSelectedIndex;
    if (selected >= 0 && selected < m_arGachaRewardItems.Count() && m_arGachaRewardItems[selected]) {
        m_arAlreadyGetRewardID[selected] = reward.RewardId();
        m_arGachaRewardItems[selected]->InitReward(reward);
        m_arGachaRewardItems[selected]->node()->SetActive(true);
        if (selected < m_arGachaObjects.Count())
            SetActiveEx(m_arGachaObjects[selected], false);
        m_iSelectedIndex = -1;
    }
}

void UIPopupPieceGacha::OnClickCloseResult()
{
    if (m_objAnimator)
        m_objAnimator->Play(STATE_READY);
    for (int i = 0; i < BALL_COUNT; ++i) {
        const bool bTaken = m_arAlreadyGetRewardID[i] != 0;
        if (i < m_arGachaRewardItems.Count())
            SetActiveEx(m_arGachaRewardItems[i], bTaken);
        if (i < m_arGachaObjects.Count())
            SetActiveEx(m_arGachaObjects[i], !bTaken);
    }
    SetActiveEx(m_objResult, false);
    SetActiveEx(m_objFxSummon, false);
    const int taken = GetSelectedRewardCount();
    SetActiveEx(m_objGuide, taken < BALL_COUNT);
    for (const auto& obj : {m_objButtonGridRoot, m_objCrystal, m_objBackButton})
        SetActiveEx(obj, true);
    SetActiveEx(m_objFirstSummon, false);
    ShowNextPrice(taken);
    SetActiveEx(m_objSummonAgain, taken < BALL_COUNT);
    if (m_selectedReward)
        m_selectedReward->ClearData();
    if (m_compEventListener)
        m_compEventListener->SetActiveTargetObjects(1);
    OnChangedCrystal(UserManager::UserCrystal());
}

// ---- Showing ----

void UIPopupPieceGacha::ShowModel(bool bShow)
{
    SetActiveEx(m_objGachaModel, bShow);
    SetActiveEx(m_objButtonUIRoot, bShow);
    if (bShow && m_objAnimator)
        m_objAnimator->Play(STATE_READY);
}

void UIPopupPieceGacha::OnChangedCrystal(int iCrystal)
{
    SetTextEx(m_txtUserCrystal, Format("{0:N0}", iCrystal));
}

void UIPopupPieceGacha::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
    UIPopupQuestNotice::ResumeNotice();
}

void UIPopupPieceGacha::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    UIPopupQuestNotice::PauseNotice();
    UserManager::UserCrystal().AddObserver({this, &UIPopupPieceGacha::OnChangedCrystal}, true);
    // The engine here has no per-pixel light limit to raise for the scene.
    if (const auto lobby = UILobbyScene::lobbySceneUI())
        lobby->SetDirectionalLightVisible(false);
}

void UIPopupPieceGacha::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    UIPopupQuestNotice::ResumeNotice();
    UserManager::UserCrystal().DelObserver({this, &UIPopupPieceGacha::OnChangedCrystal});
    if (const auto lobby = UILobbyScene::lobbySceneUI())
        lobby->SetDirectionalLightVisible(true);
}

} // namespace orvex
