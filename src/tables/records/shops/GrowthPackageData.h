#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A step of a growth package.
class GrowthPackageData final : public TableData<int, GrowthPackageData> {
public:
    static constexpr auto TABLE_NAME = "Package_Growth";
    static void Describe(Type<GrowthPackageData>& type);

    /// The paid-shop product that the step belongs to.
    int m_iId = 0;
    /// The account level to reach or, in a mission package, the stage to clear.
    int m_iParam = 0;
    int m_iGemAmount = 0;
    std::string m_szDesc;
};

} // namespace orvex
