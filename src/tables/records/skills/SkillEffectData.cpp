/*
 * Lists the reflected fields of a skill effect and walks an effect's bullet, launch and hit assets
 * to register them ahead of use. A buff effect leads on into its buff pack, whose assets are
 * registered too.
 */
#include "tables/records/skills/SkillEffectData.h"

#include "platform/runtime/Math.h"
#include "tables/records/RecordContext.h"
#include "tables/records/skills/BuffPack.h"

namespace orvex {

REFLECT(SkillEffectData)
{
    FIELDS(m_targetCondition, m_iTargetCount, m_iEffectCount, m_eEffectType, m_eEffectValueRef, m_dEffectValue1,
           m_dEffectValue2, m_eEffectValueUnit, m_iEffectTiming, m_bProjectile, m_szBulletResource, m_szLaunchFx,
           m_szLaunchFx2, m_szLaunchFxSound, m_szLaunchFxVoice, m_szHitFx, m_szHitFxSound, m_eHitFxNode);
}

void SkillEffectData::Precaching(const Ref<const SkillEffectData>& effect, bool bIsRaidData)
{
    if (!effect)
        return;
    // Only the bullet depends on the raid flag; the effects and sounds below are registered either
    // way.
    if (!bIsRaidData)
        RecordContext::Precache(effect->m_szBulletResource);
    RecordContext::Precache(effect->m_szLaunchFx);
    RecordContext::Precache(effect->m_szLaunchFx2);
    RecordContext::Precache(effect->m_szHitFx);
    RecordContext::Preload(effect->m_szLaunchFxSound);
    RecordContext::Preload(effect->m_szLaunchFxVoice);
    RecordContext::Preload(effect->m_szHitFxSound);
    // For a buff, the first value is the key of a buff pack held as a double, so 1203.0 looks up
    // pack 1203.
    if (effect->m_eEffectType == EFFECT_TYPE::BUFF)
        BuffPack::Precaching(BuffPack::GetTableData(Math::TruncateToInt(effect->m_dEffectValue1)));
}

} // namespace orvex
