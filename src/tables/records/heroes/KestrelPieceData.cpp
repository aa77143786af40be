/*
 * Answers what a hero's upgrade steps cost. The static calls find the row by `rarity` and the
 * member calls pick the step inside it.
 */
#include "tables/records/heroes/KestrelPieceData.h"

#include "protocol/event/EventTypes.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(KestrelUpgradeData)
{
    FIELDS(m_iReqPieceAmount, m_iReqGoldAmount);
}

REFLECT(KestrelPieceData, TableRow)
{
    FIELDS(m_arUpgradeData, m_iEnergyCost);
}

int KestrelUpgradeData::GetUseGold() const
{
    return RecordContext::ApplyEvent(EInGameEventType::EET_KESTREL_ENCHANT_GOLD, m_iReqGoldAmount);
}

KestrelUpgradeData KestrelPieceData::GetUpgradeData(int rarity, int upgrade)
{
    const auto row = GetTableData(rarity);
    // Without a row, the default step stands in, so callers read 0 pieces instead of handling
    // null.
    return row ? row->GetUpgradeData(upgrade) : KestrelUpgradeData();
}

int KestrelPieceData::GetEnergyCost(int rarity)
{
    const auto row = GetTableData(rarity);
    return row ? row->m_iEnergyCost : 0;
}

KestrelUpgradeData KestrelPieceData::GetUpgradeData(int upgrade) const
{
    return m_arUpgradeData.Get(upgrade);
}

} // namespace orvex
