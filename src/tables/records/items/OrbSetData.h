#pragma once

#include "tables/TableData.h"
#include "tables/records/items/OrbData.h"

namespace orvex {

/// The bonuses for wearing several orbs of one kind.
class OrbSetData final : public TableData<int, OrbSetData> {
public:
    static constexpr auto TABLE_NAME = "ORB_SET";
    static void Describe(Type<OrbSetData>& type);

    // The orbs needed for the first and for the second bonus.
    static constexpr int ORB_SET_COUNT_1 = 2;
    static constexpr int ORB_SET_COUNT_2 = 4;

    static Ref<const OrbSetData> GetOrbSetInfo(OrbData::EOrbKind eKind);

    /// 0 for a bonus that the set lacks.
    int GetBuffID(int iIndex) const { return m_lstSetBuffIDs.Get(iIndex); }
    const List<int>& lstSetBuffIDs() const { return m_lstSetBuffIDs; }

    OrbData::EOrbKind m_eKind{};
    List<int> m_lstSetBuffIDs;
};

} // namespace orvex
