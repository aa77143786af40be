#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A quest to gather D-energy. The quests of one sub type form a chain.
class DimRiftEnergyQuestData final : public TableData<int, DimRiftEnergyQuestData> {
public:
    static constexpr auto TABLE_NAME = "DRIFT_DENERGY_RE";
    static void Describe(Type<DimRiftEnergyQuestData>& type);

    /// A chain in its order.
    static List<Ref<const DimRiftEnergyQuestData>> GetDEnergyQuestList(int iQuestSubType);
    static Ref<const DimRiftEnergyQuestData> GetDEnergyQuestData(int iQuestSubType, int iQuestIndex);
    static Ref<const DimRiftEnergyQuestData> GetNextDEnergyQuestData(int iQuestId);

    std::string m_szName;
    int m_iSubType = 0;
    int m_iConditionValue = 0;
    int m_iNextQuestId = 0;
    /// The place in the chain, from 1.
    int m_iIndex = 0;
};

} // namespace orvex
