/*
 * Draws one research slot according to its status and turns a tap into the step that fits: buy,
 * choose a subject, look at the running research or collect. InitSlot takes the slot's record, and
 * ResearchManager's onResearchSlot event brings later ones through _OnUpdateSlot, so the look
 * follows the record and not the tap. The selected slot number is static and shared by all cells,
 * whose highlights follow its change event.
 */
#include "lobby/research/UIResearchSlotItem.h"

#include "foundation/ExtensionMethods.h"
#include "lobby/research/ResearchScene.h"
#include "lobby/research/UIPopupResearchDetail.h"
#include "lobby/research/UIPopupResearchSelect.h"
#include "lobby/research/UIResearchHUD.h"
#include "lobby/research/UIResearchIcon.h"
#include "net/NetworkManager.h"
#include "platform/scene/Engine.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "tables/records/research/ResearchSlotPriceData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIResearchSlotItem, Component)
{
    FIELDS(m_ResearchIcon, m_objBlockSlot, m_objReward, m_objEmptySlot, m_ResearchDetail, m_ResearchSelectPopup,
           m_objSelected, m_objDetailButton, m_bSelectable);
    METHODS(OnClickSlot, OnClickDetail);
}

namespace {

using STATUS = ResearchSlot::STATUS;

const FrameStep restoreDefaults(Phase::Shutdown, "research slot selection", &UIResearchSlotItem::RestoreDefaults);

} // namespace

void UIResearchSlotItem::RestoreDefaults()
{
    s_iSelectedSlotNo = 0;
}

void UIResearchSlotItem::selectedSlotNo(int iSlotNo)
{
    if (s_iSelectedSlotNo == iSlotNo)
        return;
    // Stored before the event goes out, so listeners that read selectedSlotNo get the new number.
    s_iSelectedSlotNo = iSlotNo;
    s_onSelectItem.Raise(iSlotNo);
}

void UIResearchSlotItem::OnCreate()
{
    // The cell listens to the manager whether it is selectable or not, since its look depends on
    // slot changes; only the highlight needs the selection event.
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Add(this, &UIResearchSlotItem::_OnUpdateSlot);
    if (m_bSelectable)
        s_onSelectItem.Add(this, &UIResearchSlotItem::_OnSelectSlot);
}

void UIResearchSlotItem::OnDestroy()
{
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Remove(this, &UIResearchSlotItem::_OnUpdateSlot);
    s_onSelectItem.Remove(this, &UIResearchSlotItem::_OnSelectSlot);
}

void UIResearchSlotItem::InitSlot(int iSlotNo, Ref<ResearchSlot> slotInfo)
{
    if (iSlotNo < 0)
        return;
    m_ResearchSlotInfo = std::move(slotInfo);
    m_iSlotNo = iSlotNo;
    if (m_ResearchSlotInfo) {
        _SetSlotInfo();
        return;
    }
    // Without a record the look comes from the last slot bought: if that is 2, slot 2 shows as
    // empty and slot 3 as locked.
    const bool isLocked = iSlotNo > ResearchManager::Instance()->LastBuySlotNo();
    ShowLooks(isLocked, !isLocked, false);
    m_ResearchIcon->node()->SetActive(false);
    // Applies the present selection, since the event tells of later changes only, and hides the
    // detail button of a selectable cell that has no record.
    _OnSelectSlot(s_iSelectedSlotNo);
}

void UIResearchSlotItem::ShowLooks(bool bBlock, bool bEmpty, bool bReward)
{
    m_objBlockSlot->SetActive(bBlock);
    m_objEmptySlot->SetActive(bEmpty);
    m_objReward->SetActive(bReward);
}

void UIResearchSlotItem::_SetSlotInfo()
{
    const auto& slot = m_ResearchSlotInfo;
    switch (slot->status()) {
    case STATUS::LOCKED:
    case STATUS::EMPTY:
        // The two comparisons exclude each other, so one case serves both looks.
        ShowLooks(slot->status() == STATUS::LOCKED, slot->status() == STATUS::EMPTY, false);
        m_ResearchIcon->node()->SetActive(false);
        break;
    case STATUS::RESEARCHING:
        ShowLooks(false, false, false);
        m_ResearchIcon->InitResearchIcon(slot->researchData()->TID, m_iSlotNo);
        // Once the slot is researching there is no subject left to choose, so an open select popup
        // is closed.
        m_ResearchSelectPopup->node()->SetActive(false);
        break;
    case STATUS::COMPLETE: {
        ShowLooks(false, false, true);
        m_ResearchIcon->node()->SetActive(false);
        // The manager's record for this slot is preferred for the rewards; the cell's own record
        // serves when the manager has none or its record has no subject. Only the first reward is
        // drawn.
        const auto stored = ResearchManager::Instance()->GetResearch(m_iSlotNo);
        const auto& rewards = stored && stored->researchData() ? stored->researchData()->listRewards()
                                                               : slot->researchData()->listRewards();
        if (!rewards.IsEmpty()) {
            const auto& first = rewards[0];
            m_objReward->GetComponentInChildren<UIItemIcon>()->InitReward(first->m_eType, first->m_iItemID,
                                                                          first->m_iAmount, 0);
        }
        break;
    }
    }
    _OnSelectSlot(s_iSelectedSlotNo);
}

void UIResearchSlotItem::_OnSelectSlot(int iSelected)
{
    if (!m_bSelectable)
        return;
    const bool isSelected = iSelected == m_iSlotNo;
    m_objSelected->SetActive(isSelected);
    // The button needs both the selection and a running research, so it goes away when another
    // slot is selected or this one finishes.
    m_objDetailButton->SetActive(isSelected && m_ResearchSlotInfo &&
                                 m_ResearchSlotInfo->status() == STATUS::RESEARCHING);
}

void UIResearchSlotItem::_OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> slotInfo)
{
    // Each cell hears the updates of all slots and takes only its own. InitSlot then replaces the
    // record and redraws.
    if (iSlotNo == m_iSlotNo)
        InitSlot(iSlotNo, std::move(slotInfo));
}

void UIResearchSlotItem::OnClickSlot()
{
    if (m_ResearchSlotInfo) {
        switch (m_ResearchSlotInfo->status()) {
        case STATUS::LOCKED: CheckSlotPurchase(); break;
        case STATUS::EMPTY: ShowSelect(); break;
        case STATUS::RESEARCHING:
            // A cell that is not selectable gets no button from _OnSelectSlot, so the tap shows it
            // directly.
            m_objDetailButton->SetActive(true);
            ResearchScene::FocusResearchSlot(m_iSlotNo);
            break;
        case STATUS::COMPLETE:
            // This only sends the request; the cell keeps its complete look until an update for
            // the slot arrives.
            NetworkManager::RequestResearchEndReq(m_iSlotNo, m_ResearchSlotInfo->researchData()->TID);
            break;
        }
    } else if (m_iSlotNo > ResearchManager::Instance()->LastBuySlotNo()) {
        CheckSlotPurchase();
    } else {
        ShowSelect();
    }
    // Selecting comes last and happens whatever the status was, even when the purchase was
    // refused.
    if (m_bSelectable)
        selectedSlotNo(m_iSlotNo);
}

void UIResearchSlotItem::ShowSelect()
{
    m_ResearchSelectPopup->InitResearchSelect(m_iSlotNo);
}

void UIResearchSlotItem::OnClickDetail()
{
    if (!m_ResearchSlotInfo || m_ResearchSlotInfo->status() != STATUS::RESEARCHING)
        return;
    m_ResearchDetail->InitDetailInfo(m_iSlotNo, m_ResearchSlotInfo->researchData()->TID);
    m_ResearchDetail->node()->SetActive(true);
}

void UIResearchSlotItem::CheckSlotPurchase()
{
    // The checks run in order: whether the slot may be bought, then the gold, then the player's
    // consent. The first that fails ends the purchase with its own popup.
    if (!ResearchManager::Instance()->CheckSlotPurchase(m_iSlotNo)) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RESEARCH_SLOT_BUY_ERROR");
        return;
    }
    const int price = ResearchSlotPriceData::GetSlotPrice(m_iSlotNo);
    // Gold equal to the price is enough: 500 buys a slot that costs 500.
    if (UserManager::UserGold() < price) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::GOLD, {Forever, &UIResearchHUD::GoToGoldShop}, {});
        return;
    }
    // The number is copied so that the callback needs nothing from this cell, which may be gone
    // when the player answers.
    const int slotNo = m_iSlotNo;
    CommonUI::OpenConfirmBuyResearchSlot(slotNo,
                                         {Forever, [slotNo] { NetworkManager::RequestBuyResearchSlotReq(slotNo); }});
}

} // namespace orvex
