/*
 * Fills the detail of one subject for one slot in two steps. InitDetailInfo writes the titles,
 * rewards and icon and gives the deck picker a callback; OnChangedReduceTime then writes the times
 * and the condition from the members stored before. A slot event for the slot on display runs the
 * whole fill again with that slot's own research.
 */
#include "lobby/research/UIPopupResearchDetail.h"

#include "foundation/StringData.h"
#include "lobby/research/UIResearchDeck.h"
#include "lobby/research/UIResearchIcon.h"
#include "platform/ui/Label.h"
#include "state/ResearchManager.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupResearchDetail, UIPopupWindowBase)
{
    FIELDS(m_txtSlotTitle, m_txtResearchTitle, m_txtResearchCoolTime, m_txtResearchTime, m_txtResearchCondition,
           m_ResearchIcon, m_gridItemRoot, m_ResearchDeck);
}

namespace {

using enum StringData::TIME_FORMAT;

constexpr auto NoConditionTextId = "없음";

} // namespace

void UIPopupResearchDetail::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Add(this, &UIPopupResearchDetail::_OnUpdateSlot);
}

void UIPopupResearchDetail::OnDestroy()
{
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Remove(this, &UIPopupResearchDetail::_OnUpdateSlot);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupResearchDetail::InitDetailInfo(int iSlotNo, int iResearchId)
{
    if (iSlotNo < 0 || iResearchId < 0)
        return;
    m_iSlotNo = iSlotNo;
    m_iResearchId = iResearchId;
    const auto subject = ResearchSubjetData::GetTableData(iResearchId);
    if (!subject)
        return;
    m_txtSlotTitle->text(StringData::FormatLocalizedString("STRING_CODE_RESEARCH_SLOT_TITLE", iSlotNo));
    TextEx::SetLocalizedText(m_txtResearchTitle, subject->m_szName);
    // The times and the condition are stored before InitResearchDeck, because its callback
    // receives only the slot and the cut and reads the rest from these members.
    m_iCoolTime = subject->m_iCooltime;
    m_iPeriod = subject->m_iPeriod;
    const std::string condition = subject->ConditionDesc();
    // An empty description becomes nullopt, which also drops the previous subject's text; the
    // callback then puts the localized default in its place.
    m_szCondition = condition.empty() ? std::nullopt : std::optional(condition);

    // The popup is filled again on each choice and slot event, so the former rewards have to go
    // first.
    m_gridItemRoot->ClearItems();
    for (const auto& reward : subject->listRewards()) {
        if (const auto icon = m_gridItemRoot->CreateItem<UIItemIcon>())
            icon->InitReward(reward->m_eType, reward->m_iItemID, reward->m_iAmount, 0);
    }
    m_ResearchDeck->InitResearchDeck(iSlotNo, iResearchId, {this, &UIPopupResearchDetail::OnChangedReduceTime});
    m_ResearchIcon->InitResearchIcon(iResearchId, iSlotNo);
}

void UIPopupResearchDetail::OnChangedReduceTime(int iSlotNo, int iReduceTime)
{
    if (iSlotNo != m_iSlotNo)
        return;
    m_iReduceTime = iReduceTime;
    // A period of 3600 with a cut of 600 is formatted from 3000 and coloured green; with a cut of
    // 0 the full period stays uncoloured.
    std::string researchTime = StringData::FormatTimeCount(m_iPeriod - iReduceTime, HH_MM_SS);
    if (iReduceTime >= 1)
        researchTime = "<color=#00ff00>" + researchTime + "</color>";
    if (!m_szCondition)
        m_szCondition = StringData::GetLocalizedString(NoConditionTextId);
    m_txtResearchCoolTime->text(StringData::FormatTimeCount(m_iCoolTime, HH_MM_SS));
    m_txtResearchTime->text(researchTime);
    m_txtResearchCondition->text(*m_szCondition);
}

void UIPopupResearchDetail::_OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> slotInfo)
{
    // An event without research data, as for a slot with nothing to show, leaves the present
    // content standing.
    if (iSlotNo != m_iSlotNo || !slotInfo || !slotInfo->researchData())
        return;
    InitDetailInfo(iSlotNo, slotInfo->researchData()->TID);
}

} // namespace orvex
