/*
 * Fills a skill card and opens the skill's popup on a tap. InitSkillIcon first puts the card into
 * the covered state through ClearUI, then lifts the cover if there is a skill, and keeps the row
 * and level that OnClickSkillInfo later hands to the popup.
 */
#include "screens/robots/UITitanframeSkillIcon.h"

#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "screens/robots/UIPopupTitanframeSkillInfo.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

#include <algorithm>

namespace orvex {

REFLECT(UITitanframeSkillIcon, Component)
{
    FIELDS(m_compSkillIcon, m_txtSkillName, m_txtSkillLevel, m_txtSkillType, m_objNewIcon, m_objDisabler);
    METHODS(OnClickSkillInfo);
}

// This also hides the new mark, so ShowNewIcons has to be called after InitSkillIcon to have an
// effect.
void UITitanframeSkillIcon::ClearUI()
{
    m_txtSkillName->text("");
    m_txtSkillLevel->text("");
    m_txtSkillType->text("");
    m_objDisabler->SetActive(true);
    m_objNewIcon->SetActive(false);
}

void UITitanframeSkillIcon::InitSkillIcon(const Ref<const SkillData>& skillData, int iSkillLevel)
{
    ClearUI();
    _skillData = skillData;
    if (!skillData)
        return;
    // A card that is filled again never shows a lower level than it did.
    _iSkillLevel = std::max(_iSkillLevel, iSkillLevel);
    m_compSkillIcon->SetSpriteAsync(skillData->m_szIcon);
    m_txtSkillName->text(StringData::GetLocalizedString(skillData->m_szName));
    // The level and type labels are switched off as whole nodes; a filled card shows just the icon
    // and the name.
    m_txtSkillLevel->node()->SetActive(false);
    m_txtSkillType->node()->SetActive(false);
    m_objDisabler->SetActive(false);
}

void UITitanframeSkillIcon::ShowNewIcons(bool bShow)
{
    m_objNewIcon->SetActive(bShow);
}

void UITitanframeSkillIcon::OnClickSkillInfo()
{
    const auto popup = UIWindowManager::Open<UIPopupTitanframeSkillInfo>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME);
    if (popup)
        popup->InitWindow(_skillData, _iSkillLevel);
}

} // namespace orvex
