/*
 * Keeps one board cell in step with its slot's reward in PowerBoardManager. InitItem shows the
 * present state at once, while OnReceivedReward plays the opening animation, which reports back
 * through the listener and Open. Selection is decided by the owner's callback, and disabling the
 * cell drops both the selection and that callback.
 */
#include "features/quests/pass/UIPowerBoardItem.h"

#include "features/quests/pass/UIPanelPowerBoard.h"
#include "platform/animation/Animator.h"
#include "state/pass/PowerBoardManager.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPowerBoardItem, Component)
{
    FIELDS(m_compItem, m_objSelected, m_objBack, m_objOpened, m_Animator, m_objSpecialReward);
    METHODS(OnClick);
}

REFLECT(UIPowerBoardItemOpenListener, Component)
{
    METHODS(Open);
}

void UIPowerBoardItem::InitItem(int iSlotNo, EventOnClick click)
{
    m_compItem->ClearData();
    ShowKestrelRewardFX(false);
    // An invalid slot only clears the icon and the effect; the slot number, state and callback
    // stay as they were.
    if (iSlotNo < 1)
        return;
    m_iSlotNo = iSlotNo;
    const auto reward = PowerBoardManager::Instance()->GetReceivedReward(iSlotNo);
    if (!reward) {
        m_eState = STATE::Unknown;
        m_objBack->SetActive(true);
        m_objOpened->SetActive(false);
    } else {
        m_eState = STATE::Received;
        m_objBack->SetActive(false);
        m_compItem->InitReward(*reward);
        m_objOpened->SetActive(true);
        ShowKestrelRewardFX(reward->RewardType() == int(ERewardType::RW_KESTREL));
        // A reward received earlier is shown already open, without the opening animation.
        m_Animator->Play(AlreadyOpenState);
    }
    m_bSelected = false;
    if (click)
        onClick = std::move(click);
}

void UIPowerBoardItem::OnClick()
{
    // No cell reacts to clicks once an opening has started.
    if (UIPanelPowerBoard::isOpenStart())
        return;
    if (m_eState == STATE::Received) {
        m_objSelected->SetActive(false);
        return;
    }
    // The callback may refuse the selection; without a callback the cell is never selected.
    m_bSelected = onClick ? onClick(m_iSlotNo) : false;
    m_objSelected->SetActive(m_bSelected);
}

void UIPowerBoardItem::OnClickCancelSelect()
{
    m_objSelected->SetActive(false);
    m_bSelected = false;
}

void UIPowerBoardItem::OnReceivedReward(int iSlotNo)
{
    // Notices for other slots are ignored, as are those that reach an inactive cell; InitItem
    // reads the reward later.
    if (iSlotNo != m_iSlotNo || !isActiveAndEnabled())
        return;
    const auto reward = PowerBoardManager::Instance()->GetReceivedReward(iSlotNo);
    if (!reward || !m_compItem)
        return;
    m_compItem->InitReward(*reward);
    m_eState = STATE::Received;
    m_objBack->SetActive(false);
    m_objOpened->SetActive(true);
    ShowKestrelRewardFX(reward->RewardType() == int(ERewardType::RW_KESTREL));
    m_Animator->Play(OpenState);
}

void UIPowerBoardItem::Open()
{
    m_objBack->SetActive(false);
    m_objSelected->SetActive(false);
    UIPanelPowerBoard::Opened(m_iSlotNo);
}

void UIPowerBoardItem::ShowKestrelRewardFX(bool bShow)
{
    m_objSpecialReward->SetActive(bShow);
}

void UIPowerBoardItem::OnDisable()
{
    m_eState = STATE::Unknown;
    m_bSelected = false;
    m_objSelected->SetActive(false);
    ShowKestrelRewardFX(false);
    // After being disabled, the cell needs InitItem with a callback before it can be selected
    // again.
    onClick = {};
}

void UIPowerBoardItemOpenListener::Open()
{
    m_compItem = GetComponentInParent<UIPowerBoardItem>();
    if (m_compItem)
        m_compItem->Open();
}

} // namespace orvex
