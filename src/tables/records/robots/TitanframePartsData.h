#pragma once

#include "tables/TableData.h"
#include "tables/records/characters/CharacterStats.h"

#include <string>

namespace orvex {

/// How one stat of a robot part grows: base times level to the power `m_fUpgradeMul`.
struct PartsStatGrowValue {
    static void Describe(Type<PartsStatGrowValue>& type);

    float GetGrowTitanframePartsValue(int iLevel) const;

    float m_fUpgradeBase = 0;
    float m_fUpgradeMul = 0;
};

/// A part of a robot. Keyed by part id.
class TitanframePartsData final : public TableData<int, TitanframePartsData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_PARTS";
    static void Describe(Type<TitanframePartsData>& type);

    ENUM(PARTS_TYPE, NONE, WEAPON, ARMOR, CORE, ARMS, BODY, LEGS);

    /// What the part adds at a level. Attack, defence and hit points are rounded up.
    CharacterStats GetPartsStat(int iPartsLevel) const;

    int m_iTitanframeId = 0;
    int m_iTitanframePartsId = 0;
    bool m_bDefault = false;
    std::string m_szPartName;
    std::string m_szPartsIconPath;
    PARTS_TYPE m_ePartsType{};
    PartsStatGrowValue m_fAttackPhysic;
    PartsStatGrowValue m_fAttackMagic;
    PartsStatGrowValue m_fDefencePhysic;
    PartsStatGrowValue m_fDefenceMagic;
    PartsStatGrowValue m_fHP;
    PartsStatGrowValue m_fCriticalRate;
    PartsStatGrowValue m_fCriticalDamage;
    PartsStatGrowValue m_fPenetrate;
    PartsStatGrowValue m_fDmgReduce;
    PartsStatGrowValue m_fHitRate;
    PartsStatGrowValue m_fDodgeRate;
    /// The same at every level.
    int m_fAttackSpeed = 0;
};

} // namespace orvex
