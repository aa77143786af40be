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
    const std::string type = SetSkillType(*skillData);
    m_txtSkillDesc->text(WithoutTypeLine(UISkillTooltipEx::GetLocalizedSkillDesc(skillData, nullptr, false), type));
}

/// A normal attack or a special skill leaves the type as it was. Returns the type written, or nothing.
std::string UIPopupTitanframeSkillInfo::SetSkillType(const SkillData& skillData)
{
    std::string type;
    if (skillData.m_eSkillType == SkillData::TYPE::PASSIVE)
        type = StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_PASSIVE");
    else if (skillData.m_eSkillType == SkillData::TYPE::ACTIVE)
        type = StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_ACTIVE");
    if (!type.empty())
        m_txtSkillType->text(type);
    return type;
}

// Mended: the description opens with the skill's type, which the popup already shows beside the level, so the
// popup read "Active skill" twice. The description drops its type line (and the empty line that an absent cooldown
// leaves) where the type label says the same.
std::string UIPopupTitanframeSkillInfo::WithoutTypeLine(std::string desc, const std::string& type)
{
    const std::string line = type + "\n";
    if (type.empty() || !desc.starts_with(line))
        return desc;
    desc.erase(0, line.size());
    if (desc.starts_with("\n"))
        desc.erase(0, 1);
    return desc;
}

} // namespace orvex
