#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A level of the refinery that turns experience gems into hero experience. Keyed by level.
class ExpRefineryData final : public TableData<int, ExpRefineryData> {
public:
    static constexpr auto TABLE_NAME = "Exp_Refinery";
    static void Describe(Type<ExpRefineryData>& type);

    static Ref<const ExpRefineryData> GetFromLevel(int iLevel);

    // For one gem, running events included.
    int GetRewardExp() const;
    int GetUseGold() const;
    /// The gems needed for that much experience; 0 when gems give none.
    int GetNeedExpGemAmount(int iExp) const;

    /// The level.
    int m_iUID = 0;
    std::string m_szName;
    std::string m_szDesc;
    std::string m_szComment;
    /// The crystals that it takes to reach this level.
    int m_iUpgradeCost = 0;
    int m_iRewardExp = 0;
    int m_iUseGold = 0;
};

} // namespace orvex
