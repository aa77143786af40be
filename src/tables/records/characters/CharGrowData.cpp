/*
 * Computes grown stat values from four coefficients per stat. Heroes and robots share the level
 * part and differ in how evolution counts, while equipment uses the upgrade addend alone.
 */
#include "tables/records/characters/CharGrowData.h"

#include "foundation/VornDefines.h"

namespace orvex {

REFLECT(StatGrowValue)
{
    FIELDS(m_fLevelAdd, m_fLevelMul, m_fUpgradeAdd, m_fUpgradeMul);
}

REFLECT(CharGrowData, TableRow)
{
    FIELDS(m_growPAtk, m_growMAtk, m_growPenetrate, m_growHit, m_growCritical, m_growHP, m_growPDef, m_growMDef,
           m_growResist, m_growDodge);
}

namespace {

constexpr float EvolutionRate = 0.2f;
constexpr float RobotEvolutionRate = 0.32f;
constexpr float EquipEvolutionRate = 0.5f;

float GrowByLevel(const StatGrowValue& grow, int enchantGrade, int level, float baseValue)
{
    const float perLevel = grow.m_fLevelAdd + grow.m_fLevelMul * baseValue;
    const float enchantFactor = float(enchantGrade) * grow.m_fUpgradeMul + 1;
    // Level 1 returns the base unchanged. With a base of 100, 12 per level, level 11 and an
    // enchant factor of 2, the result is 10 * 12 * 2 + 100 = 340.
    return float(level - 1) * perLevel * enchantFactor + baseValue;
}

} // namespace

float StatGrowValue::GetGrowValue(int iEnchantGrade, int iEvolution, int iLevel, float fBaseValue) const
{
    const float byEvolution = float(iEvolution) * (float(iEnchantGrade) * m_fUpgradeAdd) * EvolutionRate;
    return byEvolution + GrowByLevel(*this, iEnchantGrade, iLevel, fBaseValue);
}

float StatGrowValue::GetGrowTitanframeValue(int iEnchantGrade, int iEvolution, int iLevel, float fBaseValue) const
{
    // Evolution counts squared here, so evolution 3 weighs 9 times as much as evolution 1.
    const float byEvolution =
        float(iEvolution * iEvolution) * (float(iEnchantGrade) * m_fUpgradeAdd) * RobotEvolutionRate;
    return byEvolution + GrowByLevel(*this, iEnchantGrade, iLevel, fBaseValue);
}

float StatGrowValue::GetEquipGrowValue(int iEquipEvolution, int iEquipUpgrade, float fDivideRate) const
{
    const int grade = VornDefines::GetEquipEnchantGrade(iEquipEvolution, iEquipUpgrade);
    // Adding 1 lets grade 0 still give a bonus.
    const float byGrade = m_fUpgradeAdd * fDivideRate * float(grade + 1);
    return (float(iEquipEvolution) * EquipEvolutionRate + 1) * byGrade;
}

} // namespace orvex
