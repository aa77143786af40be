/*
 * Runs the piece draw from the purchase's answer to the popup's closing. InitGacha resets the
 * popup and stores the offers, OnSelectGacha marks a ball, and OnClickGetReward checks the
 * crystals and leads to the request sent by ConfirmSelectGacha. The answer enters through
 * GetGachaReward, whose routine plays the summon and shows the reward, and OnClickCloseResult lays
 * the balls out again for the next pick. The steps share m_arAlreadyGetRewardID, where 0 means a
 * ball not yet taken; the count of its other entries decides which price comes next.
 */
#include "screens/heroes/UIPopupPieceGacha.h"

#include "foundation/ExtensionMethods.h"
#include "lobby/hub/HubServices.h"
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
#include "ui/UIPopupQuestNotice.h"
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

// Both names must match states of the scene's animator: a ball can be chosen only in the first,
// and the result waits until the second has ended.
constexpr auto StateReady = "Ready";
constexpr auto StateSummon = "Summon";
/// The element whose effect the balls lack shows the first one's.
constexpr int PropertyWithoutEffect = 6;

} // namespace

// An element with no matching index, such as -1, turns all the effects off.
void UIPopupPieceGachaItem::InitPropertyEffect(int iProperty) const
{
    for (int i = 0; i < m_arPropertyEffects.Count(); ++i)
        m_arPropertyEffects[i]->SetActive(i == iProperty);
}

// ---- Filling ----

void UIPopupPieceGacha::Clear()
{
    for (const auto& obj : {m_objFxSummon, m_objFirstSummon, m_objBackButton, m_objSummonAgain, m_objResult, m_objGuide,
                            m_objButtonGridRoot})
        obj->SetActive(false);
    m_selectedReward->ClearData();
    m_iSelectedIndex = -1;
    // Sized by the balls and not by the offers, so loops up to BallCount can index it even when
    // fewer rewards came.
    m_arAlreadyGetRewardID = List<int>::Filled(BallCount, 0);
    lstRewards.Clear();
    for (const auto& ball : m_arGachaObjects)
        ball->SetActive(true);
    for (const auto& icon : m_arGachaRewardItems) {
        if (!icon)
            continue;
        icon->ClearData();
        icon->node()->SetActive(false);
    }
    for (const auto& mark : m_arObjSelected)
        mark->SetActive(false);
    // Fills the label at once, without waiting for the balance to change.
    OnChangedCrystal(UserManager::UserCrystal());
}

void UIPopupPieceGacha::InitGacha(const P_BM_SHOP_BUY_ACK& ack)
{
    // Checked before Clear, so an answer with id 0 leaves the current draw as it stands.
    if (ack.Id() == 0)
        return;
    Clear();
    m_shopBMData = ShopBMData::GetTableData(ack.Id());
    // Every pick needs the product's row for its request, so without one the popup closes instead
    // of offering balls.
    if (!m_shopBMData)
        return OnClickClose();
    lstRewards = ack.BuyItemListList();
    // Stops at the shorter of the offers and the balls. Only an item that resolves to a hero gives
    // its ball an element.
    for (int i = 0; i < lstRewards.Count() && i < BallCount; ++i) {
        if (ERewardType(lstRewards[i].RewardType()) != ERewardType::RW_ITEM)
            continue;
        if (const auto hero = ItemData::GetPieceKestrelData(lstRewards[i].RewardId()))
            SetPropertyEffect(i, hero->m_iPropertyID);
    }
    m_objGuide->SetActive(true);
}

void UIPopupPieceGacha::SetPropertyEffect(int iIndex, int iProperty)
{
    if (iIndex < 0 || iIndex >= m_arBallObjects.Count() || !m_arBallObjects[iIndex])
        return;
    // Element 6 is shown as 0, while 3 stays 3.
    m_arBallObjects[iIndex]->InitPropertyEffect(iProperty == PropertyWithoutEffect ? 0 : iProperty);
}

// Counts by adding comparisons: ids 0, 1205, 0, 77, 0 give 2. That result is also the index of the
// next pick's entry in the price list.
int UIPopupPieceGacha::GetSelectedRewardCount() const
{
    int taken = 0;
    for (const int id : m_arAlreadyGetRewardID)
        taken += id != 0;
    return taken;
}

// False when there is no animator, in which case OnSelectGacha accepts no ball.
bool UIPopupPieceGacha::IsInState(const char* szState) const
{
    return m_objAnimator && m_objAnimator->GetCurrentState().IsName(szState);
}

bool UIPopupPieceGacha::SellsFurtherPicks() const
{
    // The product's m_iPriceValue is the key of a price list here, not an amount of crystals.
    return m_shopBMData && PriceListData::GetTableData(m_shopBMData->m_iPriceValue);
}

void UIPopupPieceGacha::ShowNextPrice(int iTaken)
{
    if (m_shopBMData)
        m_compGachaPrice->InitPriceList(m_shopBMData->m_iPriceValue, iTaken, 1);
}

// ---- Choosing and picking ----

void UIPopupPieceGacha::OnSelectGacha(int iIndex)
{
    const bool bOffered = iIndex >= 0 && iIndex < lstRewards.Count() && iIndex < BallCount;
    // Taps on a taken ball or outside the ready state are dropped. This keeps m_iSelectedIndex
    // still while the summon plays, since CoResult reads it again afterwards.
    if (!bOffered || iIndex >= m_arObjSelected.Count() || !m_arObjSelected[iIndex] ||
        m_arAlreadyGetRewardID[iIndex] != 0 || !IsInState(StateReady))
        return;
    for (int i = 0; i < m_arObjSelected.Count(); ++i)
        m_arObjSelected[i]->SetActive(i == iIndex);
    m_objButtonGridRoot->SetActive(true);
    const int taken = GetSelectedRewardCount();
    // With nothing taken only the first summon's button shows. With two taken, the back button
    // shows, and the paid summon joins it if the product has a price list.
    m_objFirstSummon->SetActive(taken == 0);
    m_objBackButton->SetActive(taken > 0);
    m_objSummonAgain->SetActive(taken > 0 && SellsFurtherPicks());
    if (taken > 0 && SellsFurtherPicks())
        ShowNextPrice(taken);
    const auto prices = m_shopBMData ? PriceListData::GetTableData(m_shopBMData->m_iPriceValue) : nullptr;
    // The original price is the list's entry 0, however many picks were made.
    if (prices)
        m_txtOriginalPrice->text(Format("{0:N0}", prices->GetPrice(0).m_iAmount));
    m_iSelectedIndex = iIndex;
}

void UIPopupPieceGacha::OnClickGetReward()
{
    if (!m_objAnimator || !m_shopBMData)
        return;
    // The scene is hidden while a dialog is open, so each dialog needs this as its way back. It
    // also returns the animator to the ready state, without which no ball could be chosen.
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
    // Without a price list there is no further pick to sell: hiding the scene for one left the popup without its
    // way out, since the back key does not close it.
    if (!prices)
        return;
    // After one pick, taken is 1 and entry 1 is read. Entry 0 is not reached here because the
    // first pick has already returned above.
    const int price = prices->GetPrice(taken).m_iAmount;
    ShowModel(false);
    // A balance equal to the price is enough.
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

// Sends the index together with the offer's id and count. The index stays set after sending,
// because CoResult uses it to find the ball to mark.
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
    // An answer for another product is ignored, so it cannot mark a ball of this draw.
    if (!m_shopBMData || ack.ProductId() != m_shopBMData->m_iId)
        return;
    const int order = ack.Order();
    if (order < 0 || order >= lstRewards.Count() || order >= BallCount || m_arAlreadyGetRewardID[order] != 0)
        return;
    // Ends a result still running, so two routines never work on the same nodes.
    coResult.Stop();
    coResult = StartRoutine(CoResult(lstRewards[order]));
}

// The reward is taken by value: the routine outlives its caller across several frames, and
// lstRewards may be cleared or replaced meanwhile.
Routine UIPopupPieceGacha::CoResult(S_REWARD reward)
{
    if (!m_objAnimator)
        co_return;
    // Hides the icons of earlier picks during the summon; OnClickCloseResult shows them again.
    for (int i = 0; i < m_arGachaRewardItems.Count(); ++i) {
        if (m_arAlreadyGetRewardID[i] != 0)
            m_arGachaRewardItems[i]->node()->SetActive(false);
    }
    if (m_iSelectedIndex >= 0 && m_iSelectedIndex < m_arObjSelected.Count())
        m_arObjSelected[m_iSelectedIndex]->SetActive(false);
    m_objFxSummon->SetActive(true);
    for (const auto& obj : {m_objGuide, m_objButtonGridRoot, m_objCrystal})
        obj->SetActive(false);
    co_await EndOfFrame();
    m_objAnimator->Play(StateSummon);
    // Gives the animator a frame to enter the summon state before the loop below asks for it;
    // asked too early, the loop could end at once.
    co_await EndOfFrame();
    while (IsInState(StateSummon)) {
        co_await EndOfFrame();
        co_await NextFrame();
    }
    for (const auto& ball : m_arGachaObjects)
        ball->SetActive(false);
    m_compEventListener->SetActiveTargetObjects(0);
    m_objResult->SetActive(true);
    m_selectedReward->InitReward(reward);
    const int selected = m_iSelectedIndex;
    if (selected >= 0 && selected < m_arGachaRewardItems.Count() && m_arGachaRewardItems[selected]) {
        // Only here does the ball count as taken, so the next price moves up after the summon has
        // played and not when the request is sent.
        m_arAlreadyGetRewardID[selected] = reward.RewardId();
        m_arGachaRewardItems[selected]->InitReward(reward);
        m_arGachaRewardItems[selected]->node()->SetActive(true);
        if (selected < m_arGachaObjects.Count())
            m_arGachaObjects[selected]->SetActive(false);
        // Without a choice, the next press of the summon button brings the guide message until
        // another ball is tapped.
        m_iSelectedIndex = -1;
    }
}

void UIPopupPieceGacha::OnClickCloseResult()
{
    if (m_objAnimator)
        m_objAnimator->Play(StateReady);
    // Rebuilds the table from the stored ids: a taken ball gives way to its reward icon, an
    // untaken one returns.
    for (int i = 0; i < BallCount; ++i) {
        const bool bTaken = m_arAlreadyGetRewardID[i] != 0;
        if (i < m_arGachaRewardItems.Count())
            m_arGachaRewardItems[i]->node()->SetActive(bTaken);
        if (i < m_arGachaObjects.Count())
            m_arGachaObjects[i]->SetActive(!bTaken);
    }
    m_objResult->SetActive(false);
    m_objFxSummon->SetActive(false);
    const int taken = GetSelectedRewardCount();
    m_objGuide->SetActive(taken < BallCount);
    // The buttons return although no ball is chosen; OnClickGetReward handles that case by its
    // index of -1.
    for (const auto& obj : {m_objButtonGridRoot, m_objCrystal, m_objBackButton})
        obj->SetActive(true);
    m_objFirstSummon->SetActive(false);
    if (SellsFurtherPicks())
        ShowNextPrice(taken);
    // After the fifth pick nothing is left to summon, so both the guide and this button stay
    // hidden.
    m_objSummonAgain->SetActive(taken < BallCount && SellsFurtherPicks());
    m_selectedReward->ClearData();
    m_compEventListener->SetActiveTargetObjects(1);
    OnChangedCrystal(UserManager::UserCrystal());
}

// ---- Showing ----

void UIPopupPieceGacha::ShowModel(bool bShow)
{
    m_objGachaModel->SetActive(bShow);
    m_objButtonUIRoot->SetActive(bShow);
    // Hiding leaves the animator alone; only showing the model restarts it in the ready state.
    if (bShow && m_objAnimator)
        m_objAnimator->Play(StateReady);
}

void UIPopupPieceGacha::OnChangedCrystal(int iCrystal)
{
    m_txtUserCrystal->text(Format("{0:N0}", iCrystal));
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
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::UserCrystal().AddObserverOnce({this, &UIPopupPieceGacha::OnChangedCrystal}, true);
    // The engine here has no per-pixel light limit to raise for the scene.
    HubServices::SetDirectionalLightVisible(false);
}

// Takes back what OnEnable set. Without it the notices would stay paused, the observer would
// remain registered and the hub's directional light would stay off.
void UIPopupPieceGacha::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    UIPopupQuestNotice::ResumeNotice();
    UserManager::UserCrystal().DelObserver({this, &UIPopupPieceGacha::OnChangedCrystal});
    HubServices::SetDirectionalLightVisible(true);
}

} // namespace orvex
