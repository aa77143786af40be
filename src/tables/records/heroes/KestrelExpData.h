#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A hero level and the experience it takes. Keyed by level, in ascending order.
class KestrelExpData final : public TableData<int, KestrelExpData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_KESTREL_EXP";
    static void Describe(Type<KestrelExpData>& type);

    static constexpr int MAX_KESTREL_LEVEL = 60;

    static Ref<const KestrelExpData> GetFromLevel(int level);
    static Ref<const KestrelExpData> GetFromExp(int exp);

    int m_iLevel = 0;
    int m_iExpNeed = 0;
    /// The total experience at which the next level begins.
    int m_iExpTotal = 0;
};

} // namespace orvex
