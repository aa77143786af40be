/*
 * Picks a spawn entry by weighted chance: a single draw is compared with the running sum of the
 * entries' chances, in list order.
 */
#include "tables/records/monsters/MonsterSpawnListData.h"

#include "platform/runtime/Random.h"

namespace orvex {

REFLECT(MonsterSpawnListData, TableRow)
{
    FIELDS(m_lstSpawnInfo);
}

Ref<const SpawnInfo> MonsterSpawnListData::PickSpawnInfo() const
{
    return PickSpawnInfo(Random::Range(0.0f, 1.0f));
}

Ref<const SpawnInfo> MonsterSpawnListData::PickSpawnInfo(float draw) const
{
    float sum = 0;
    for (const auto& entry : m_lstSpawnInfo) {
        sum += entry->m_fMonProb;
        // With chances 0.5 and 0.3, a draw of 0.6 takes the second entry, while 0.9 passes both
        // and gives null.
        if (draw <= sum)
            return entry;
    }
    return nullptr;
}

Ref<const SpawnInfo> MonsterSpawnListData::GetSpawnInfo(int index) const
{
    return m_lstSpawnInfo.Get(index);
}

} // namespace orvex
