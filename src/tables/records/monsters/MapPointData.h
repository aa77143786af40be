#pragma once

#include "platform/runtime/Reflect.h"

namespace orvex {

/// A point of a scene's point file.
struct MapPointData {
    static void Describe(Type<MapPointData>& type);

    int monsterID() const { return m_iMonsterID; }

    /// The key of the `MonsterSpawnListData` whose monsters stand here.
    int m_iMonsterID = 0;
};

} // namespace orvex
