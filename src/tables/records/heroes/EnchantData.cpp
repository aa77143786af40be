/*
 * Describes the enchant slot record and splits its single type code into a category and a part
 * number within it.
 */
#include "tables/records/heroes/EnchantData.h"

namespace orvex {

REFLECT(EnchantData, TableRow)
{
    FIELDS(m_iSlotId, m_iEnchantType, m_eColor, m_iColorBonus, m_sColorDefaultString, m_sColorActiveString, m_ePosition,
           m_iPosionBonus, m_sPositionDefaultString, m_sPositionActiveString);
}

namespace {

constexpr int LastEquipCode = 5;
constexpr int LastSkillCode = 9;

} // namespace

EnchantData::ENCHANTTYPE EnchantData::enchantType() const
{
    // Catches negative codes as well, which would otherwise pass the equipment test below.
    if (m_iEnchantType < 0 || m_iEnchantType > LastSkillCode)
        return ENCHANTTYPE::KESTREL;
    return m_iEnchantType <= LastEquipCode ? ENCHANTTYPE::EQUIP : ENCHANTTYPE::SKILL;
}

int EnchantData::enchantPart() const
{
    switch (enchantType()) {
    case ENCHANTTYPE::EQUIP: return m_iEnchantType;
    // Skill codes start after the last equipment code, so code 7 gives 7 - 5 = 2, the second
    // skill.
    case ENCHANTTYPE::SKILL: return m_iEnchantType - LastEquipCode;
    default: return 0;
    }
}

} // namespace orvex
