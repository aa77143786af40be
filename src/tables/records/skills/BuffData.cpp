/*
 * Registers a buff's assets ahead of use and makes its two chance rolls: whether the buff takes
 * hold and whether an immunity works. The effect itself sits in `m_buffEffect`, which the immunity
 * test reads without a null check, so a buff needs one before it is asked. The two chances use
 * different scales, 0 to 1 for the buff and 0 to 100 for the immunity.
 */
#include "tables/records/skills/BuffData.h"

#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "tables/records/RecordContext.h"

#include <cstdint>

namespace orvex {

REFLECT(BuffData)
{
    FIELDS(m_iBuffIndex, m_iBuffID, m_szIcon, m_szBuffFx, m_szBuffFxSound, m_eFxPos, m_szName, m_szDesc, m_fDuration,
           m_fInvokeTick, m_eInvokeAction, m_fBuffProb, m_eType, m_fBuffCombatPower, m_buffEffect, m_eOperator,
           m_eOverlap, m_iOverlapCount, m_bAvailablePurify, m_bAvailableBoss, m_eBuffFxNode);
}

void BuffData::Precaching(const Ref<const BuffData>& buffData)
{
    if (!buffData)
        return;
    RecordContext::Precache(buffData->m_szBuffFx);
    RecordContext::Preload(buffData->m_szBuffFxSound);
    SkillEffectData::Precaching(buffData->m_buffEffect, false);
}

bool BuffData::IsTakenBuff() const
{
    // At 1 or above the buff takes hold without a roll, and at 0 or below it never does. The test
    // for above 0 is needed because a roll of exactly 0 would pass the comparison.
    return m_fBuffProb >= 1 || (m_fBuffProb > 0 && Random::Range(0.0f, 1.0f) <= m_fBuffProb);
}

bool BuffData::IsImmnune(SkillEffectData::IMMUNE_BIT eType, bool bCalcProbability) const
{
    if (!IsEffected(SkillEffectData::EFFECT_VALUE_REF::STATE_IMMUNE))
        return false;
    // `IMMUNE_NONE` lands on the sign bit, which never counts.
    const int64_t mask = Math::TruncateToLong(m_buffEffect->m_dEffectValue1);
    // The first effect value is a bit mask stored as a double. A mask of 5 has bits 0 and 2 set: a
    // type numbered 2 gives 5 & 4 = 4 and matches, a type numbered 1 gives 5 & 2 = 0 and does not.
    if ((mask & Math::ShiftLeft(int64_t(1), int(eType))) <= 0)
        return false;
    const double percent = m_buffEffect->m_dEffectValue2;
    // A percentage of 0 or below means that no chance is set, so the immunity holds without a
    // roll. It does not mean that it never works.
    return !bCalcProbability || percent <= 0 || double(Random::Range(0.0f, 100.0f)) <= percent;
}

} // namespace orvex
