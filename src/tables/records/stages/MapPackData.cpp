/*
 * Picks a scene name of the pack by a random index drawn from the number of names.
 */
#include "tables/records/stages/MapPackData.h"

#include "platform/runtime/Random.h"

namespace orvex {

REFLECT(MapPackData, TableRow)
{
    FIELDS(m_bUseSeeThroughCamera, m_lstMapFileName);
}

std::string MapPackData::GetMapName() const
{
    return GetMapName(Random::Range(0, MapCount()));
}

} // namespace orvex
