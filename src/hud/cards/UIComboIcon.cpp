/*
 * Fills one icon from a combination or skill record. Each filler shows the root only when it is
 * given a record, then requests that record's sprite; the combination and synergy fillers also
 * store an ID that tells callers what the icon holds.
 */
#include "hud/cards/UIComboIcon.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIComboIcon)
{
    FIELDS(m_objIconRoot, m_spriteIcon, m_objDisable, m_txtComboName, m_txtComboDesc);
}

namespace {

// The header tests for an ID below 0, so this must stay negative; 0 is taken by the empty icon.
constexpr int SynergySkill = -1;

} // namespace

void UIComboIcon::InitComboSkill(Ref<const KestrelComboData> comboData)
{
    SetActiveEx(m_objIconRoot, static_cast<bool>(comboData));
    if (!comboData) {
        m_iComboID = 0;
        return;
    }
    const bool isActive = KestrelComboData::IsComboActive(comboData);
    SetActiveEx(m_objDisable, !isActive);
    // An active combination shows the tier that the player's heroes reach, when there is one.
    if (const auto reached = isActive ? KestrelComboData::GetComboData(comboData->comboKey()) : nullptr)
        comboData = reached;
    // Read after the swap above, so the ID, like the sprite and the name, belongs to the reached
    // tier and not to the record passed in.
    m_iComboID = comboData->TID;
    if (m_spriteIcon)
        m_spriteIcon->SetSpriteAsync(comboData->m_szIcon);
    SetTextEx(m_txtComboName, StringData::GetLocalizedString(comboData->m_szName));
}

void UIComboIcon::InitSynergeSkill(const Ref<const SkillData>& skillData)
{
    SetActiveEx(m_objIconRoot, static_cast<bool>(skillData));
    m_iComboID = skillData ? SynergySkill : 0;
    if (skillData && m_spriteIcon)
        m_spriteIcon->SetSpriteAsync(skillData->m_szIcon);
}

// Leaves the stored ID as it was, so comboID and isSynergeSkill say nothing about a skill set
// here.
void UIComboIcon::InitSkill(const Ref<const SkillData>& skillData)
{
    SetActiveEx(m_objIconRoot, static_cast<bool>(skillData));
    if (skillData && m_spriteIcon)
        m_spriteIcon->SetSpriteAsync(skillData->m_szIcon);
}

} // namespace orvex
