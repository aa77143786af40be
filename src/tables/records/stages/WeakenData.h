#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A weakening of a stage's monsters. Loaded, but not read by the client.
class WeakenData final : public TableData<int, WeakenData> {
public:
    static constexpr auto TABLE_NAME = "Stage_WeakenList";
    static void Describe(Type<WeakenData>& type);

    int UID = 0;
    int m_iBuffId = 0;
    std::string m_szDesc;
    int m_iWeakenHP = 0;
    int m_iWeakenAttack = 0;
};

} // namespace orvex
