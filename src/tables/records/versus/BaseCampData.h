#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A base camp of the lane battle. The game does not load this table.
class BaseCampData final : public TableData<int, BaseCampData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_LINE_WAR_BASE";
    static void Describe(Type<BaseCampData>& type);

    int m_iPrice = 0;
    float m_fEnergyMaxSize = 0;
    float m_fEnergyGenSize = 0;
    float m_fEnergyGenTime = 0;
    int m_iMonsterID = 0;
};

/// A slot of a base camp. The game does not load this table.
class BaseCampSlotData final : public TableData<int, BaseCampSlotData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_LINE_WAR_SLOT";
    static void Describe(Type<BaseCampSlotData>& type);

    int m_iPrice = 0;
    float m_fCoolTime = 0;
};

} // namespace orvex
