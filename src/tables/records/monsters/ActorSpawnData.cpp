/*
 * Turns a spawn entry into an actor ready to spawn.
 */
#include "tables/records/monsters/ActorSpawnData.h"

#include "state/character/Character.h"
#include "tables/records/monsters/SpawnInfo.h"

namespace orvex {

Ref<ActorSpawnData> ActorSpawnData::CreateSpawnActor(int64_t uid, const Ref<const SpawnInfo>& spawnInfo)
{
    const auto monster = Character::CreateMonsterSpawnInfo(uid, spawnInfo);
    if (!monster)
        return nullptr;
    // The entry is read only once its monster exists; a boss type above 0 marks a boss.
    return MakeRef<ActorSpawnData>(monster, spawnInfo->m_iBossType > 0, spawnInfo->m_fWeight);
}

} // namespace orvex
