/*
 * Draws one tier row by turning the pass's figures into a separate state for the normal and the
 * mega track. InitTierItem reads the figures from PowerPassManager, StateOf turns them into a
 * state, and SetState switches the nodes. A click only sends a claim request and changes nothing
 * on screen. The row is redrawn when the manager's event names its tier, and it listens for that
 * event only while enabled.
 */
#include "features/quests/pass/UIPanelPowerPassTierItem.h"

#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/quests/PowerPassTierData.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIPanelPowerPassTierItem, Component)
{
    FIELDS(m_txtTier, m_objTierLock, m_compNormalPassReward, m_objNormalReceiveButton, m_objDisableNormalReceiveButton,
           m_objNormalTierLock, m_objNormalReceived, m_arMegaPassReward, m_objMegaReceiveButton,
           m_objDisableMegaReceiveButton, m_objMegaTierLock, m_arObjMegaReceived);
    METHODS(OnClickNormalReward, OnClickMegaReward);
}

using STATE = UIPanelPowerPassTierItem::state;

// The order of the tests matters: an unreached tier is locked whatever else holds, and a claimed
// one is never offered again. With the pass at tier 5 and row 3, lastClaimed 3 gives Received,
// lastClaimed 2 with claimable 3 gives Receivable, and lastClaimed 1 with claimable 2 gives
// Receive_Lock. With the pass at tier 2, row 3 is Tier_Locked.
STATE UIPanelPowerPassTierItem::StateOf(int tier, int rowTier, bool hasReward, int lastClaimed, int claimable)
{
    if (tier < rowTier)
        return STATE::Tier_Locked;
    // A track without a reward counts as received once its tier is reached, so it never shows a
    // claim button.
    if (lastClaimed >= rowTier || !hasReward)
        return STATE::Received;
    return claimable >= rowTier ? STATE::Receivable : STATE::Receive_Lock;
}

void UIPanelPowerPassTierItem::OnEnable()
{
    if (PowerPassManager::Instance())
        PowerPassManager::s_onUpdateTierReward.Add(this, &UIPanelPowerPassTierItem::OnUpdatedTierReward);
}

void UIPanelPowerPassTierItem::OnDisable()
{
    // The event is static, so the listener can be removed even when the manager's instance is
    // gone.
    PowerPassManager::s_onUpdateTierReward.Remove(this, &UIPanelPowerPassTierItem::OnUpdatedTierReward);
}

void UIPanelPowerPassTierItem::InitTierItem(const Ref<const PowerPassTierData>& tierInfo)
{
    if (!tierInfo || !PowerPassManager::Instance())
        return;
    const auto pass = PowerPassManager::Instance();
    m_tierData = tierInfo;
    m_txtTier->text(std::to_string(tierInfo->m_iTier));

    const auto normal = tierInfo->GetNormalReward();
    // Cells are reused for other tiers, so visibility is set on each bind, also when there is no
    // reward.
    m_compNormalPassReward->node()->SetActive(normal.has_value());
    if (normal)
        m_compNormalPassReward->InitReward(*normal, false);
    const auto mega = tierInfo->GetMegaRewardList();
    for (int i = 0; i < m_arMegaPassReward.Count(); ++i) {
        const auto reward = mega.Get(i);
        m_arMegaPassReward[i]->node()->SetActive(reward.has_value());
        if (reward)
            m_arMegaPassReward[i]->InitReward(*reward, false);
    }

    const int tier = pass->Tier();
    // One of the two mega rewards is enough for the track to be claimable.
    const bool hasMega = tierInfo->m_megaReward1Type >= 1 || tierInfo->m_megaReward2Type >= 1;
    SetState(StateOf(tier, tierInfo->m_iTier, tierInfo->m_rewardType >= 1, pass->LastReceivedNormalRewardTier(),
                     pass->CurrReceivableNormalRewardTier()),
             false);
    SetState(StateOf(tier, tierInfo->m_iTier, hasMega, pass->LastReceivedMegaRewardTier(),
                     pass->CurrReceivableMegaRewardTier()),
             true);
}

// Clears the track's marks, locks and buttons before showing the new state, so nothing is left
// from the previous tier. The row's general tier lock is handled with the normal track, so both
// tracks must be set for a complete redraw.
void UIPanelPowerPassTierItem::SetState(state eState, bool bIsMega)
{
    const Handle<Node>& button = bIsMega ? m_objMegaReceiveButton : m_objNormalReceiveButton;
    const Handle<Node>& cover = bIsMega ? m_objDisableMegaReceiveButton : m_objDisableNormalReceiveButton;
    if (bIsMega) {
        m_objMegaTierLock->SetActive(false);
        for (const auto& mark : m_arObjMegaReceived)
            mark->SetActive(false);
    } else {
        m_objTierLock->SetActive(false);
        m_objNormalTierLock->SetActive(false);
        m_objNormalReceived->SetActive(false);
    }
    button->SetActive(false);
    cover->SetActive(false);

    switch (eState) {
    case STATE::Tier_Locked:
        if (bIsMega) {
            m_objMegaTierLock->SetActive(true);
        } else {
            m_objTierLock->SetActive(true);
            m_objNormalTierLock->SetActive(true);
        }
        break;
    case STATE::Receivable: button->SetActive(true); break;
    // The button stays visible under its cover while an earlier tier is still to be claimed.
    case STATE::Receive_Lock:
        button->SetActive(true);
        cover->SetActive(true);
        break;
    case STATE::Received:
        if (bIsMega) {
            for (const auto& mark : m_arObjMegaReceived)
                mark->SetActive(true);
        } else {
            m_objNormalReceived->SetActive(true);
        }
        break;
    }
}

void UIPanelPowerPassTierItem::OnClickNormalReward()
{
    // Only the tier that the manager names as claimable is requested, so a click on a covered
    // button sends nothing.
    if (m_tierData && m_tierData->m_iTier == PowerPassManager::Instance()->CurrReceivableNormalRewardTier())
        OrvexRPGNetwork::Instance()->SEND_P_BM_SHOP_RECV_PASS_REWARD_REQ(UserManager::UserNo(), false,
                                                                         m_tierData->m_iTier);
}

void UIPanelPowerPassTierItem::OnClickMegaReward()
{
    if (m_tierData && m_tierData->m_iTier == PowerPassManager::Instance()->CurrReceivableMegaRewardTier())
        OrvexRPGNetwork::Instance()->SEND_P_BM_SHOP_RECV_PASS_REWARD_REQ(UserManager::UserNo(), true,
                                                                         m_tierData->m_iTier);
}

void UIPanelPowerPassTierItem::OnUpdatedTierReward(int iTier)
{
    // The event carries just a tier number, so the row binds its own record again to read the new
    // figures.
    if (m_tierData && m_tierData->m_iTier == iTier)
        InitTierItem(m_tierData);
}

} // namespace orvex
