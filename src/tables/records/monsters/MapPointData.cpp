/*
 * Describes a map point's single field, its monster key, for reflection.
 */
#include "tables/records/monsters/MapPointData.h"

namespace orvex {

REFLECT(MapPointData)
{
    FIELDS(m_iMonsterID);
}

} // namespace orvex
