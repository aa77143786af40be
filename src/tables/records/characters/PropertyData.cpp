/*
 * Looks up the damage multiplier between two elements, falling back to a neutral 1.
 */
#include "tables/records/characters/PropertyData.h"

namespace orvex {

REFLECT(PropertyData, TableRow)
{
    FIELDS(m_arrVS);
}

CHARACTER_PROPERTY PropertyData::GetProperty(int iProperty)
{
    // Numbers 0 to 6 are converted; 7, which is COUNT, and negative numbers give NONE.
    return iProperty >= 0 && iProperty < int(TYPE::COUNT) ? CHARACTER_PROPERTY(iProperty) : CHARACTER_PROPERTY::NONE;
}

float PropertyData::GetPropertyMultiplier(int iMyID, int iOtherID)
{
    const auto row = GetTableData(iMyID);
    return row ? row->GetMultiplier(iOtherID) : 1.0f;
}

float PropertyData::GetMultiplier(int iOtherPropertyID) const
{
    return m_arrVS.Get(iOtherPropertyID, 1.0f);
}

} // namespace orvex
