#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A product that is sold for power balls.
class PowerBallShopData final : public TableData<int, PowerBallShopData> {
public:
    static constexpr auto TABLE_NAME = "Shop_Powerball";
    static void Describe(Type<PowerBallShopData>& type);

    /// Always on sale, or only within its time.
    ENUM(PowerBallType, PROPERTY, EVENT);

    /// Whether this is an event product whose time runs.
    bool IsTimeValid() const;
    bool CheckEnoughItemCount() const;

    int m_iId = 0;
    PowerBallType m_eType{};
    std::string m_szName;
    std::string m_szdesc;
    std::string m_szdesc2;
    std::string m_szIconPath;
    int m_iPriceItemID = 0;
    int m_iPriceItemCount = 0;
    int m_iRewardId = 0;
    DateTime m_StartTime;
    DateTime m_EndTime;
};

} // namespace orvex
