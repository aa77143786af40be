#pragma once

#include "tables/TableData.h"

namespace orvex {

/// The price and the chances of fusing three orbs of one grade.
class OrbProbData final : public TableData<int, OrbProbData> {
public:
    static constexpr auto TABLE_NAME = "ORB_PROB";
    static void Describe(Type<OrbProbData>& type);

    static constexpr int MAX_PROB = 1'000'000;
    static constexpr int ORB_UPGRADE_MATERIAL_NEEDCOUNT = 3;

    static Ref<const OrbProbData> GetProbData(int iGrade, bool bIsSpecial);

    // As fractions of 1.
    float UpgradeProb() const { return float(m_iProbUpgrade) / float(MAX_PROB); }
    float SpecialUpgradeProb() const { return float(m_iProbSpecialUpgrade) / float(MAX_PROB); }

    bool m_isSpecialOrb = false;
    int m_iGrade = 0;
    int m_iPriceID = 0;
    int m_iProbUpgrade = 0;
    int m_iProbSpecialUpgrade = 0;
};

} // namespace orvex
