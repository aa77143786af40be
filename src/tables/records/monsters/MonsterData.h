#pragma once

#include "tables/TableData.h"
#include "tables/records/characters/ICharacterData.h"

#include <string>

namespace orvex {

/// A monster. Keyed by monster id.
class MonsterData final : public TableData<int, MonsterData, ICharacterData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_MONSTER";
    static constexpr bool isFolio = true;
    static void Describe(Type<MonsterData>& type);

    static constexpr int MAX_SKILL_COUNT = 5;
    static constexpr int SKILL_INDEX_NORMAL_ATTACK = 0;

    /// The name of its behaviour profile.
    std::string m_szAI;
    float m_fHellModeScale = 0;
};

} // namespace orvex
