#pragma once

#include "tables/TableData.h"
#include "tables/records/skills/BuffData.h"

#include <string>

namespace orvex {

/// The buffs that one buff id applies together.
class BuffPack final : public TableData<int, BuffPack> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_BUFF";
    static constexpr bool isFolio = true;
    static void Describe(Type<BuffPack>& type);

    /// Registers the assets of every buff of a pack with the loading screen.
    static void Precaching(const Ref<const BuffPack>& pack);
    /// The localised description of a pack's first buff; empty when there is none.
    static std::string GetOrbBuffString(int iBuffId);

    const List<Ref<BuffData>>& listBuffs() const { return m_lstBuffData; }

    List<Ref<BuffData>> m_lstBuffData;
};

} // namespace orvex
