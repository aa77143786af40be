#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A guild quest. Keyed by its period's id times 1000 plus its number.
class GuildQuestList final : public TableData<int, GuildQuestList> {
public:
    static constexpr auto TABLE_NAME = "Guild_Quest_List";
    static void Describe(Type<GuildQuestList>& type);

    int m_iId = 0;
    int m_iSubId = 0;
    int m_iLevelGroupMin = 0;
    int m_iLevelGroupMax = 0;
    std::string m_szQuestName;
    /// Takes the target count and, for a quest about a hero, the hero's name.
    std::string m_szQuestDesc;
    int m_iQuestCount = 0;
    int m_iRewardQpoint = 0;
    int m_iKestrelId = 0;
};

} // namespace orvex
