/*
 * Fills a cell for one research subject and keeps its highlight in step with a selection that all
 * cells share. A tap calls the cell's own callback and then changes the static selection, whose
 * event makes the selectable cells compare the new id with their own.
 */
#include "lobby/research/UIResearchItem.h"

#include "lobby/research/UIResearchIcon.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIResearchItem, Component)
{
    FIELDS(m_objSelected, m_bSelectable, m_ResearchIcon, m_gridItemRoot, m_objLock, m_txtResearchName, m_txtLockDesc);
    METHODS(OnClickItem);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "research subject selection", &UIResearchItem::RestoreDefaults);

} // namespace

void UIResearchItem::RestoreDefaults()
{
    s_iSelectedResearchID = 0;
}

void UIResearchItem::selectedResearchID(int iResearchID)
{
    if (s_iSelectedResearchID == iResearchID)
        return;
    // The id is stored before the event is raised, so a listener that reads selectedResearchID
    // already sees the new one.
    s_iSelectedResearchID = iResearchID;
    s_onSelectResearch.Raise(iResearchID);
}

void UIResearchItem::OnCreate()
{
    // Cells that cannot be selected do not listen, and _OnSelectItem leaves their highlight alone.
    if (m_bSelectable)
        s_onSelectResearch.Add(this, &UIResearchItem::_OnSelectItem);
}

void UIResearchItem::OnDestroy()
{
    s_onSelectResearch.Remove(this, &UIResearchItem::_OnSelectItem);
}

void UIResearchItem::InitItem(int iResearchID, EventOnClickResearch onClick)
{
    if (iResearchID < 0)
        return;
    m_iResearchID = iResearchID;
    const auto subject = ResearchSubjetData::GetTableData(iResearchID);
    if (!subject)
        return;
    // An open subject hides the lock and blanks its text, so a cell filled again does not keep an
    // old condition.
    const bool isOpen = subject->CheckOpenCondition();
    m_objLock->SetActive(!isOpen);
    m_txtLockDesc->text(isOpen ? "" : subject->ConditionDesc());
    TextEx::SetLocalizedText(m_txtResearchName, subject->m_szName);
    // Slot 0 tells the icon to look up no slot record.
    m_ResearchIcon->InitResearchIcon(iResearchID, 0);

    m_gridItemRoot->ClearItems();
    for (const auto& reward : subject->listRewards()) {
        if (const auto icon = m_gridItemRoot->CreateItem<UIItemIcon>())
            icon->InitReward(reward->m_eType, reward->m_iItemID, reward->m_iAmount, 0);
    }
    m_OnClickResearch = std::move(onClick);
    // The event announces changes only, so a cell filled after the selection was made has to read
    // the current one here.
    _OnSelectItem(s_iSelectedResearchID);
}

void UIResearchItem::_OnSelectItem(int iResearchID)
{
    if (m_bSelectable)
        m_objSelected->SetActive(iResearchID == m_iResearchID);
}

void UIResearchItem::OnClickItem()
{
    // The callback runs before the selection changes, so during it selectedResearchID can still
    // return the former subject.
    if (m_OnClickResearch)
        m_OnClickResearch(m_iResearchID);
    if (m_bSelectable)
        selectedResearchID(m_iResearchID);
}

} // namespace orvex
