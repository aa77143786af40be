/*
 * Lists the research subjects for one slot and requests the start of the chosen one. Filling the
 * list clicks its first cell, so the opening choice and the player's own share one path into the
 * embedded detail and the lock. From then on OnUpdate keeps the start button's cover in step with
 * the cool time. A slot event for this slot fills the list anew and so returns the choice to the
 * first cell.
 */
#include "lobby/research/UIPopupResearchSelect.h"

#include "lobby/research/UIPopupResearchDetail.h"
#include "lobby/research/UIResearchDeck.h"
#include "lobby/research/UIResearchItem.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "state/ResearchManager.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupResearchSelect, UIPopupWindowBase)
{
    FIELDS(m_ResearchDetail, m_objLock, m_txtLockDesc, m_gridTargetRoot, m_objBlockStartButton);
    METHODS(OnClickStart);
}

void UIPopupResearchSelect::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Add(this, &UIPopupResearchSelect::_OnUpdateSlot);
}

void UIPopupResearchSelect::OnDestroy()
{
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Remove(this, &UIPopupResearchSelect::_OnUpdateSlot);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupResearchSelect::InitResearchSelect(int iSlotNo)
{
    node()->SetActive(true);
    if (iSlotNo < 0)
        return;
    m_iSlotNo = iSlotNo;
    _InitResearchList();
}

void UIPopupResearchSelect::_InitResearchList()
{
    m_gridTargetRoot->ClearItems();
    Handle<UIResearchItem> first;
    for (const auto& [id, subject] : ResearchSubjetData::dataDictionary()) {
        const auto cell = m_gridTargetRoot->CreateItem<UIResearchItem>(true);
        if (!cell)
            continue;
        cell->InitItem(id, {this, &UIPopupResearchSelect::OnClickResearch});
        // Remembers the first cell that was really created, as creation can fail and is skipped
        // above.
        if (!first)
            first = cell;
    }
    if (first)
        first->OnClickItem();
}

void UIPopupResearchSelect::OnClickResearch(int iResearchID)
{
    if (iResearchID < 0)
        return;
    m_iResearchId = iResearchID;
    m_ResearchDetail->InitDetailInfo(m_iSlotNo, iResearchID);
    m_ResearchData = ResearchSubjetData::GetTableData(iResearchID);
    if (!m_ResearchData)
        return;
    m_bIsValidCondition = m_ResearchData->CheckOpenCondition();
    m_objLock->SetActive(!m_bIsValidCondition);
    // A closed subject covers the start button here, and OnUpdate then leaves the cover alone. For
    // an open subject the cover is left to OnUpdate.
    if (!m_bIsValidCondition) {
        m_txtLockDesc->text(m_ResearchData->ConditionDesc());
        m_objBlockStartButton->SetActive(true);
    }
}

void UIPopupResearchSelect::OnUpdate()
{
    // Asked on every update, so the cover lifts by itself when the remaining time reaches 0 while
    // the popup is open.
    if (m_ResearchData && m_bIsValidCondition)
        m_objBlockStartButton->SetActive(m_ResearchData->remainCoolTime() > 0);
}

void UIPopupResearchSelect::OnClickStart()
{
    // Mended: the deck was read from the class-wide store, which a slot event for the other detail popup's slot
    // empties; the picker of this popup keeps its own.
    const Ref<IDeck> deck = m_ResearchDetail->researchDeck()->deck();
    // A uid of 0 counts as no hero: a deck of 0, 0, 7 may start, one of 0, 0, 0 may not.
    const bool hasHero = deck && deck->charUIDs().Exists([](int64_t uid) { return uid != 0; });
    if (!hasHero) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RESEARCH_NO_SELECTED_KESTREL");
        return;
    }
    // Both members start at 0, which stands for nothing chosen yet, so no request goes out until
    // both are set.
    if (m_iSlotNo != 0 && m_iResearchId != 0)
        NetworkManager::RequestResearchStartReq(m_iSlotNo, m_iResearchId, deck);
}

void UIPopupResearchSelect::_OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> /*slotInfo*/)
{
    if (iSlotNo == m_iSlotNo)
        _InitResearchList();
}

} // namespace orvex
