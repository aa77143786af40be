/*
 * Supplies the shared defaults of character records: no casting action, asset registration and the
 * interval of the normal attack.
 */
#include "tables/records/characters/ICharacterData.h"

#include "tables/records/RecordContext.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/skills/CastingAction.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

Ref<const CastingAction> ICharacterData::GetCastingAction(int) const
{
    return nullptr;
}

void ICharacterData::Precaching() const
{
    CharacterData::Precaching(this);
}

void ICharacterData::DeriveNormalAttackSpeed()
{
    // The count is tested first because an empty skill list has no element 0. A missing skill row
    // also leads to the 1 second default.
    const auto skill = m_arrSkillIDs.Count() > 0 ? SkillData::GetTableData(m_arrSkillIDs[0], 1) : nullptr;
    m_fNormalAttackSpeed = skill ? skill->m_fCoolTime : 1.0f;
}

void CharacterData::Precaching(const ICharacterData* record)
{
    if (!record)
        return;
    RecordContext::Precache(record->m_szModelPath);
    // Guild raid monsters skip only the death effect; their other assets are still registered.
    if (!dynamic_cast<const GuildRaidMonsterData*>(record))
        RecordContext::Precache(record->m_szDieEffectPath);
    RecordContext::Preload(record->m_szMoveSoundPath);
    RecordContext::Preload(record->m_szCameraAniController);
}

} // namespace orvex
