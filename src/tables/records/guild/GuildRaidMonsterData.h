#pragma once

#include "tables/TableData.h"
#include "tables/records/characters/ICharacterData.h"
#include "tables/records/skills/CastingAction.h"

#include <cstdint>
#include <string>

namespace orvex {

/// The boss of a guild raid. Keyed like its raid.
class GuildRaidMonsterData final : public TableData<int, GuildRaidMonsterData, ICharacterData> {
public:
    static constexpr auto TABLE_NAME = "Monster_Raid";
    static void Describe(Type<GuildRaidMonsterData>& type);

    static constexpr int MAX_SKILL_COUNT = 6;
    static constexpr int SKILL_INDEX_NORMAL_ATTACK = 0;

    GuildRaidMonsterData() { m_iGrowID = -1; }

    /// The raid's hit points replace the file's when the boss is made.
    void SetRaidHp(int64_t lHp) { m_lHP = lHp; }

    Ref<const CastingAction> GetCastingAction(int iSkillIndex) const override
    {
        return m_arrCastingAction.Get(iSkillIndex);
    }
    void Precaching() const override;

    std::string m_szAI;
    float m_fWeight = 0;
    /// By skill index.
    Array<Ref<CastingAction>> m_arrCastingAction;
    int m_iLevel = 0;
    int m_iGrade = 0;
    std::string m_szListIconPath;
    std::string m_szAppearEffectPath;
    std::string m_szSceneBGM;
};

} // namespace orvex
