#pragma once

#include "tables/TableData.h"
#include "tables/records/monsters/SpawnInfo.h"

namespace orvex {

/// The monsters that may stand at a spawn point or answer a summon.
class MonsterSpawnListData final : public TableData<int, MonsterSpawnListData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_MONSTER_SPAWN";
    static constexpr bool isFolio = true;
    static void Describe(Type<MonsterSpawnListData>& type);

    /// Draws an entry by its chance. Chances that add up to less than 1 may give nothing.
    Ref<const SpawnInfo> PickSpawnInfo() const;
    /// The entry that a draw from 0 to 1 picks.
    Ref<const SpawnInfo> PickSpawnInfo(float draw) const;
    /// Nothing outside the list.
    Ref<const SpawnInfo> GetSpawnInfo(int index) const;

    List<Ref<SpawnInfo>> m_lstSpawnInfo;
};

} // namespace orvex
