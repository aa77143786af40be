#pragma once

#include "tables/TableData.h"

namespace orvex {

/// How one stat grows. The formulas are single precision in the order written; the game's numbers depend on it.
struct StatGrowValue {
    static void Describe(Type<StatGrowValue>& type);

    float GetGrowValue(int iEnchantGrade, int iEvolution, int iLevel, float fBaseValue) const;
    float GetGrowTitanframeValue(int iEnchantGrade, int iEvolution, int iLevel, float fBaseValue) const;
    /// What a piece of equipment adds, `fDivideRate` being its share of the stat.
    float GetEquipGrowValue(int iEquipEvolution, int iEquipUpgrade, float fDivideRate) const;

    float m_fLevelAdd = 0;
    float m_fLevelMul = 0;
    float m_fUpgradeAdd = 0;
    float m_fUpgradeMul = 0;
};

/// How the stats of a hero, monster or robot grow.
class CharGrowData final : public TableData<int, CharGrowData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_GROW";
    static constexpr bool isFolio = true;
    static void Describe(Type<CharGrowData>& type);

    StatGrowValue m_growPAtk;
    StatGrowValue m_growMAtk;
    StatGrowValue m_growPenetrate;
    StatGrowValue m_growHit;
    StatGrowValue m_growCritical;
    StatGrowValue m_growHP;
    StatGrowValue m_growPDef;
    StatGrowValue m_growMDef;
    StatGrowValue m_growResist;
    StatGrowValue m_growDodge;
};

} // namespace orvex
