#pragma once

#include "tables/TableData.h"

namespace orvex {

/// The hero pieces that a league season offers. Keyed by rotation, from 1.
class DWarRewardKestrelData final : public TableData<int, DWarRewardKestrelData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_DWAR_LIST";
    static void Describe(Type<DWarRewardKestrelData>& type);

    static constexpr int MAX_REWARD_KESTREL_COUNT = 10;

    /// Empty for an unknown rotation.
    static List<int> GetRewardKestrelIdList(int iNo);

    const List<int>& KestrelPieceIdList() const { return m_arKestrelPieceId; }

    /// Item ids; 0 for an empty slot.
    Array<int> m_arKestrelPieceId = List<int>::Filled(MAX_REWARD_KESTREL_COUNT);
};

} // namespace orvex
