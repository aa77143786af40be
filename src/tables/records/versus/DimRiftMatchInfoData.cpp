/*
 * Registers the combat power bands and finds the first that holds a given power.
 */
#include "tables/records/versus/DimRiftMatchInfoData.h"

namespace orvex {

REFLECT(DimRiftMatchInfoData, TableRow)
{
    FIELDS(m_iMinCombatPower, m_iMaxCombatPower);
}

Ref<const DimRiftMatchInfoData> DimRiftMatchInfoData::GetMatchInfoData(int iCombatPower)
{
    return Find([&](const DimRiftMatchInfoData& band) {
        // A band from 5000 with a maximum of 0 takes 5000 and everything above it.
        return band.m_iMinCombatPower <= iCombatPower &&
               (iCombatPower <= band.m_iMaxCombatPower || band.m_iMaxCombatPower == 0);
    });
}

} // namespace orvex
