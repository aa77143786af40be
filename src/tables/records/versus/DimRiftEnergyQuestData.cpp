/*
 * Registers the columns of the D-energy quests and finds them by chain, by place in a chain or by
 * predecessor.
 */
#include "tables/records/versus/DimRiftEnergyQuestData.h"

namespace orvex {

REFLECT(DimRiftEnergyQuestData, TableRow)
{
    FIELDS(m_szName, m_iSubType, m_iConditionValue, m_iNextQuestId, m_iIndex);
}

List<Ref<const DimRiftEnergyQuestData>> DimRiftEnergyQuestData::GetDEnergyQuestList(int iQuestSubType)
{
    auto chain = FindAll([&](const auto& quest) { return quest.m_iSubType == iQuestSubType; });
    // The order comes from m_iIndex, so the rows of a chain may stand anywhere in the table.
    chain.SortBy([](const auto& quest) { return quest->m_iIndex; });
    return chain;
}

Ref<const DimRiftEnergyQuestData> DimRiftEnergyQuestData::GetDEnergyQuestData(int iQuestSubType, int iQuestIndex)
{
    return Find([&](const auto& quest) { return quest.m_iSubType == iQuestSubType && quest.m_iIndex == iQuestIndex; });
}

Ref<const DimRiftEnergyQuestData> DimRiftEnergyQuestData::GetNextDEnergyQuestData(int iQuestId)
{
    const auto quest = GetTableData(iQuestId);
    // Follows the row's own link and not m_iIndex + 1, so both must describe the same order.
    return quest ? GetTableData(quest->m_iNextQuestId) : nullptr;
}

} // namespace orvex
