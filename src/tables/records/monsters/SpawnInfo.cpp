/*
 * Makes separate copies of a spawn entry, so that one monster's level, upgrade and health leave
 * the shared table row untouched.
 */
#include "tables/records/monsters/SpawnInfo.h"

#include "platform/runtime/Random.h"

#include <algorithm>

namespace orvex {

REFLECT(SpawnInfo)
{
    FIELDS(m_iMonID, m_szMonsterAI, m_fMonProb, m_iMonLv, m_iMonUpgrade, m_iBossType, m_fMonAttack, m_fMonDefence,
           m_fMonHp, m_iPropertyID, m_fWeight);
}

namespace {

int DrawNear(int value)
{
    // The floor of 1 keeps low values from drawing zero or less: 2 draws from 1 up, 10 from 7 up.
    return Random::Range(std::max(1, value - SpawnInfo::RANDOM_RANGE), value + SpawnInfo::RANDOM_RANGE);
}

Ref<SpawnInfo> CopyWith(const SpawnInfo& entry, int level, int upgrade, float hpRate)
{
    const auto copy = MakeRef<SpawnInfo>(entry);
    copy->m_iMonLv = level;
    copy->m_iMonUpgrade = upgrade;
    // The copy's chance field now holds health, so a copy must not join a list that is drawn by
    // chance.
    copy->m_fMonProb = hpRate;
    return copy;
}

} // namespace

Ref<SpawnInfo> SpawnInfo::CopyRandomSpawnInfo() const
{
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; the
    // level thus takes its random number before the upgrade.
    const int level = DrawNear(m_iMonLv);
    return CopyWith(*this, level, DrawNear(m_iMonUpgrade), 1);
}

Ref<SpawnInfo> SpawnInfo::CopySavedSpawnInfo(int level, int enchantGrade, float hpRate) const
{
    return level < 1 ? CopyRandomSpawnInfo() : CopyWith(*this, level, enchantGrade, hpRate);
}

} // namespace orvex
