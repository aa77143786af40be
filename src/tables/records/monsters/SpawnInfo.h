#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace orvex {

/// One monster of a spawn list, with its level and multipliers.
class SpawnInfo final : public Object {
public:
    static void Describe(Type<SpawnInfo>& type);

    static constexpr int RANDOM_RANGE = 3;

    /// A copy at full health whose level and upgrade are drawn near this entry's.
    Ref<SpawnInfo> CopyRandomSpawnInfo() const;
    /// A copy in the state in which a monster was saved; a random one when the saved level is below 1.
    Ref<SpawnInfo> CopySavedSpawnInfo(int level, int enchantGrade, float hpRate) const;

    int m_iMonID = 0;
    std::string m_szMonsterAI;
    /// Its chance within the list. In the copies above, the share of its hit points that is left.
    float m_fMonProb = 0;
    int m_iMonLv = 0;
    /// The enchant grade, which holds evolution and upgrade step.
    int m_iMonUpgrade = 0;
    /// Above 0 marks a boss.
    int m_iBossType = 0;
    float m_fMonAttack = 0;
    float m_fMonDefence = 0;
    float m_fMonHp = 0;
    int m_iPropertyID = 0;
    float m_fWeight = 0;
};

} // namespace orvex
