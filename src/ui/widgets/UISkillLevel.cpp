/*
 * Sets up the tab of one skill level and tells the popup when it is chosen. Init stores what the
 * tab stands for and picks its mark from the hero's level and learned skill level. OnValueChanged
 * then records the toggle in a static that all tabs share and refreshes the popup with this tab's
 * skill data.
 */
#include "ui/widgets/UISkillLevel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/skills/UIPopupSkillInfo.h"
#include "state/character/Character.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

REFLECT(UISkillLevel, Component)
{
    FIELDS(m_imgSelected, m_txtLevel, m_imgCheck, m_imgNext, m_imglock);
    METHODS(OnValueChanged);
}

void UISkillLevel::Init(Handle<UIPopupSkillInfo> popup, const Ref<Character>& hero,
                        const Ref<const SkillData>& levelData, int tabIndex, int slotIndex)
{
    uIPopupSkillInfo = popup;
    character = hero;
    skillData = levelData;
    toggleIndex = tabIndex;
    skillIndex = slotIndex;
    toggle = GetComponent<Toggle>();
    kestrelSkillLevel = character->GetActiveSkillLevelBySkillIndex(skillIndex);
    m_txtLevel->text(ToText(toggleIndex + 1));

    // With level 3 learned, tabs up to 3 get CHECK, tab 4 gets NONE and tab 5 gets LOCK. Too low a
    // hero level locks the tab whatever the difference is.
    const int levelsAhead = skillData->m_iSkillLevel - kestrelSkillLevel;
    if (character->m_iLevel < skillData->m_iSkillLevelUpNeedKestrelLevel || levelsAhead > 1)
        SetSkillState(ESkillState::LOCK);
    else
        SetSkillState(levelsAhead == 1 ? ESkillState::NONE : ESkillState::CHECK);
}

void UISkillLevel::SetSkillState(ESkillState state)
{
    eSkillState = state;
    m_imgCheck->SetActive(eSkillState == ESkillState::CHECK);
    m_imgNext->SetActive(eSkillState == ESkillState::NEXT);
    m_imglock->SetActive(eSkillState == ESkillState::LOCK);
}

void UISkillLevel::OnValueChanged(bool check)
{
    m_imgSelected->SetActive(check);
    if (!check)
        return;
    selectedToggle = toggle;
    if (uIPopupSkillInfo)
        uIPopupSkillInfo->RefreshInfos(skillData);
}

} // namespace orvex
