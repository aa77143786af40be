#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

/// The damage multipliers of an attacking element. Keyed by `CHARACTER_PROPERTY`.
class PropertyData final : public TableData<int, PropertyData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_PROPERTY";
    static void Describe(Type<PropertyData>& type);

    ENUM(TYPE, PROP_0, PROP_1, PROP_2, PROP_3, PROP_4, PROP_5, PROP_6, COUNT);

    /// The element with that number, or `NONE`.
    static CHARACTER_PROPERTY GetProperty(int iProperty);
    /// The multiplier of an attacker's element against a defender's; 1 when either is unknown.
    static float GetPropertyMultiplier(int iMyID, int iOtherID);

    CHARACTER_PROPERTY property() const { return GetProperty(TID); }
    float GetMultiplier(int iOtherPropertyID) const;

    /// By defending element.
    Array<float> m_arrVS = {0, 0, 0, 0, 0, 0, 0};
};

} // namespace orvex
