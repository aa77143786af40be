/*
 * Finds refinery levels and works out their yield and gold cost with running events applied.
 */
#include "tables/records/items/ExpRefineryData.h"

#include "platform/runtime/Math.h"
#include "protocol/event/EventTypes.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(ExpRefineryData, TableRow)
{
    FIELDS(m_iUID, m_szName, m_szDesc, m_szComment, m_iUpgradeCost, m_iRewardExp, m_iUseGold);
}

Ref<const ExpRefineryData> ExpRefineryData::GetFromLevel(int iLevel)
{
    const auto rows = FindAll([&](const ExpRefineryData& row) { return row.m_iUID == iLevel; });
    // When several rows share the level, the last one is taken.
    return rows.Get(rows.Count() - 1);
}

int ExpRefineryData::GetRewardExp() const
{
    return RecordContext::ApplyEvent(EInGameEventType::EET_EXP_TOWER_EXP, m_iRewardExp);
}

int ExpRefineryData::GetUseGold() const
{
    return RecordContext::ApplyEvent(EInGameEventType::EET_EXP_TOWER_GOLD, m_iUseGold);
}

int ExpRefineryData::GetNeedExpGemAmount(int iExp) const
{
    const int expPerGem = GetRewardExp();
    // Rounded up, since a gem cannot be split: 250 experience at 100 per gem takes 3. The test
    // keeps a zero yield out of the division.
    return expPerGem > 0 ? Math::CeilToInt(float(iExp) / float(expPerGem)) : 0;
}

} // namespace orvex
