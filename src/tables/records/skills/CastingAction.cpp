/*
 * Registers the effect asset of a casting action for loading; a null action is skipped, and the
 * other two fields need no asset here.
 */
#include "tables/records/skills/CastingAction.h"

#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(CastingAction)
{
    FIELDS(m_iAnimationNo, m_szEffectPath, m_szWeakPart);
}

void CastingAction::Precaching(const Ref<const CastingAction>& castingActionData)
{
    if (castingActionData)
        RecordContext::Precache(castingActionData->m_szEffectPath);
}

} // namespace orvex
