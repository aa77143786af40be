/*
 * Converts between account experience, account level and deck count through the level rows.
 */
#include "tables/records/account/UserExpData.h"

#include "tables/records/LevelLookup.h"

namespace orvex {

REFLECT(UserExpData, TableRow)
{
    FIELDS(m_iLevel, m_iExpNeed, m_iExpTotal, m_iMaxStamina, m_iRewardStamina, m_iDeckCount, m_iMaxFriendCount,
           m_iMaxKestrelLevel);
}

Ref<const UserExpData> UserExpData::GetFromExp(int iExp)
{
    return FindLevelByExp<UserExpData>(iExp, MAX_USER_LEVEL);
}

int UserExpData::ExpToLevel(int iExp)
{
    const auto row = GetFromExp(iExp);
    return row ? row->m_iLevel : 1;
}

int UserExpData::LevelToExp(int iLevel)
{
    const auto row = GetTableData(iLevel);
    // The stored total marks the end of the level, so its own need is taken off: a total of 300
    // with a need of 200 gives a start of 100.
    return row ? row->m_iExpTotal - row->m_iExpNeed : 0;
}

int UserExpData::GetDeckOpenLevel(int iDeckCount)
{
    const auto first = Find([&](const UserExpData& row) { return row.m_iDeckCount >= iDeckCount; });
    return first ? first->m_iLevel : 0;
}

} // namespace orvex
