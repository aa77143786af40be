/*
 * Finds the scene node for a deck position in the formation's array of points.
 */
#include "tables/records/characters/FormationData.h"

#include "platform/scene/Node.h"

namespace orvex {

REFLECT(FormationData)
{
    FIELDS(formationName, arrTransforms);
}

Handle<Node> FormationData::GetTransform(int iPosIndex) const
{
    return arrTransforms.Get(iPosIndex);
}

} // namespace orvex
