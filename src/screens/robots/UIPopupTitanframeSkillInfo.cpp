#include "screens/robots/UIPopupTitanframeSkillInfo.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

REFLECT(UIPopupTitanframeSkillInfo, UIFocusWindow)
{
    FIELDS(m_imgSkillIcon, m_txtSkillName, m_txtSkillLevel, m_txtSkillType, m_txtSkillDesc);
}

void UIPopupTitanframeSkillInfo::InitWindow(int iSkillId, int iSkillLevel)
{
    if (const auto skillData = SkillData::GetTableData(iSkillId, 1))
        InitWindow(skillData, iSkillLevel);
}

void UIPopupTitanframeSkillInfo::InitWindow(const Ref<const SkillData>& skillData, int iSkillLevel)
{
    m_skillData = skillData;
    if (!skillData)
        return;
    if (m_imgSkillIcon)
        SetSprite(m_imgSkillIcon, skillData->m_szIcon);
    m_txtSkillName->text(StringData::GetLocalizedString(skillData->m_szName));
    m_txtSkillLevel->text(StringData::FormatLevel(iSkillLevel));
    m_txtSkillDesc->text(UISkillTooltipEx::GetLocalizedSkillDesc(skillData, nullptr, false));
    SetSkillType(*skillData);
}

/// A normal attack or a special skill leaves the type as it was.
void UIPopupTitanframeSkillInfo::SetSkillType(const SkillData& skillData)
{
    if (skillData.m_eSkillType == SkillData::TYPE::PASSIVE)
        m_txtSkillType->text(StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_PASSIVE"));
    else if (skillData.m_eSkillType == SkillData::TYPE::ACTIVE)
        m_txtSkillType->text(StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_ACTIVE"));
}

} // namespace orvex
