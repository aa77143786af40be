/*
 * Keeps a character's growth, skills, summon timing and rift entries. A growth setter stores its
 * value and calls `InitStats` when a level, step or equipment grade has moved, so that the derived
 * values follow. Skill levels and equipment grades sit in a block that a clone shares with its
 * hero, so a change through one shows in both. Summons are held as end times on the game clock,
 * and the rift readers run the daily reset before they answer.
 */
#include "state/character/Character.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Time.h"
#include "state/UserManager.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/skills/SkillData.h"

#include <algorithm>
#include <limits>

namespace orvex {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();
/// A summon cool-down this long lasts for the rest of the battle.
constexpr float EndlessCoolTime = 900;

} // namespace

// `charData` must not be null. `m_training` is set up before the public references to skill levels
// and equipment grades, which bind to it. Sight is kept squared, so 5 becomes 25, while 0 or less
// means no limit.
Character::Character(int64_t lUID, Ref<const ICharacterData> charData, const Character* twin)
    : m_training(twin ? twin->m_training : std::make_shared<Training>()), m_characterData(charData),
      m_heroData(Cast<const KestrelData>(charData)), m_lUID(lUID),
      m_fSqrSight(charData->m_fSight > 0 ? charData->m_fSight * charData->m_fSight : Unlimited),
      m_iSummonRemainCount(charData->m_iSummonCount)
{}

bool Character::PrecacheActor(const Ref<const Character>& charActor)
{
    if (!charActor)
        return false;
    const auto& record = charActor->m_characterData;
    record->Precaching();

    const bool isRaidBoss = bool(Cast<const GuildRaidMonsterData>(record));
    // The slot number picks both the skill id and the casting action, so the two must stay in the
    // same order. A slot whose skill has no row at level 1 is passed over.
    for (int slot = 0; slot < charActor->m_lstSkillIDs.Count(); ++slot) {
        if (const auto skill = SkillData::GetTableData(charActor->m_lstSkillIDs[slot], 1)) {
            SkillData::Precaching(skill, isRaidBoss);
            CastingAction::Precaching(record->GetCastingAction(slot));
        }
    }
    return true;
}

int Character::propertyID() const
{
    return m_property ? m_property->TID : 0;
}

void Character::propertyID(int value)
{
    m_property = PropertyData::GetTableData(value);
}

CHARACTER_PROPERTY Character::characterProperty() const
{
    return m_property ? m_property->property() : CHARACTER_PROPERTY::NONE;
}

void Character::SetExp(int iExp)
{
    // The experience is kept even when no row is found or the level stays the same. Only a new
    // level rebuilds the stats, so a small gain does not refill health.
    m_iExp.Value(iExp);
    const auto row = KestrelExpData::GetFromExp(iExp);
    if (!row || row->m_iLevel == m_iLevel)
        return;
    m_iLevel.Value(row->m_iLevel);
    InitStats();
}

bool Character::SetEvolution(int iEvolution)
{
    if (iEvolution == m_iEvolution)
        return false;
    m_iEvolution.Value(iEvolution);
    // Must precede `InitStats`, which would otherwise build the new evolution with the old step.
    // To apply both, set the evolution first: a later change of evolution puts the step back to 0.
    m_iUpgrade.Value(0);
    InitStats();
    return true;
}

bool Character::SetUpgrade(int iUpgrade)
{
    if (iUpgrade == m_iUpgrade)
        return false;
    m_iUpgrade.Value(iUpgrade);
    InitStats();
    return true;
}

int Character::enchantGrade() const
{
    return VornDefines::GetEnchantGrade(m_iEvolution, m_iUpgrade);
}

void Character::IncreaseEquipGrade(EQUIP eType)
{
    // A clone sees the new grade too, but only this character's stats are rebuilt here.
    ++m_lstEquipUpgrade.GetOrAdd(eType);
    InitStats();
}

int Character::GetActiveSkillLevelBySkillIndex(int skillIndex) const
{
    return m_iSkillLevel.HasIndex(skillIndex) ? m_iSkillLevel[skillIndex].Value() : 0;
}

Ref<const SkillData> Character::GetSkillData(int skillIndex, bool bNext) const
{
    const Array<int>& skillIds = m_characterData->m_arrSkillIDs;
    if (!skillIds.HasIndex(skillIndex))
        return nullptr;
    return SkillData::GetTableData(skillIds[skillIndex], GetActiveSkillLevelBySkillIndex(skillIndex) + (bNext ? 1 : 0));
}

bool Character::SetSkillLevel(int iSkillIndex, int iLevel)
{
    if (!GetSkillData(iSkillIndex))
        return false;
    m_iSkillLevel[iSkillIndex].Value(iLevel);
    return true;
}

void Character::InitSkills()
{
    // Starts from the record's full list each time, because the cut below drops ids that a later
    // evolution has to bring back.
    m_lstSkillIDs = m_characterData->m_arrSkillIDs;
    if (!m_heroData)
        return;
    // Each evolution opens a slot. A clone has them all.
    constexpr int AllSlots = KestrelData::MAX_KESTREL_MANUAL_SKILL_COUNT;
    const int openSlots = m_bIsCloneKestrel ? AllSlots : std::min(m_iEvolution + 1, AllSlots);
    // Evolution 2 opens 3 slots, but a hero with only 2 skills keeps 2, so the list is never
    // lengthened here.
    m_lstSkillIDs.Resize(std::min(openSlots, m_lstSkillIDs.Count()));
}

float Character::hpRate() const
{
    return fMaxHP > 0 ? std::clamp(fCurHP / fMaxHP, 0.0f, 1.0f) : 1;
}

void Character::StartSummon(bool bWaitPlay)
{
    const float duration = AdventureScene::IsEnterHellMode() ? Unlimited : m_characterData->m_fSummonDuration;
    StartSummon(duration, m_characterData->m_fSummonCooltime, bWaitPlay);
}

void Character::StartSummon(float fDuration, float fCoolTime, bool bWaitPlay)
{
    if (!isSummonable())
        return;
    const float now = Time::time();
    // The cool-down runs from the start of the summon, not from its end: 30 at clock time 100 ends
    // at 130.
    m_fSummonCoolEndTime = fCoolTime > 0 && fCoolTime < EndlessCoolTime ? now + fCoolTime : Unlimited;
    m_fSummonDuration = fDuration;
    // A summon waiting to play holds an end time that the clock does not reach, which also keeps
    // `isSummonable` false until `PlaySummon` or `FinishSummon` replaces it.
    m_fSummonDurationEndTime = bWaitPlay ? Unlimited : now + fDuration;
    if (m_iSummonRemainCount != UnlimitedSummons)
        --m_iSummonRemainCount;
}

void Character::PlaySummon()
{
    m_fSummonDurationEndTime = Time::time() + m_fSummonDuration;
}

bool Character::isSummonable() const
{
    const bool hasSummonLeft = m_iSummonRemainCount == UnlimitedSummons || m_iSummonRemainCount >= 1;
    return hasSummonLeft && m_fSummonCoolEndTime <= Time::time() && m_fSummonDurationEndTime <= Time::time();
}

float Character::remainSummonDuration() const
{
    return m_fSummonDurationEndTime - Time::time();
}

void Character::SetRiftInitTime(int iLastRiftInitTime)
{
    m_dateLastRiftInitTime = VornDefines::GetDateTime(iLastRiftInitTime);
}

bool Character::CheckDailyRiftInit()
{
    if (!DimRiftManager::IsDimRiftAvailable() || !ServerClock::IsDailyRefresh(m_dateLastRiftInitTime))
        return false;
    // Moves the mark first used by the test above, so that further reads on the same day leave the
    // new entries alone.
    m_dateLastRiftInitTime = ServerClock::currentServerTime;
    m_dateLastFreeRiftEnterTime = {};
    m_iPaidRiftEnterCount = 0;
    return true;
}

DateTime Character::LastFreeRiftEnterTime()
{
    // The reset may clear the very value returned next. An entry stored while a reset is still due
    // is likewise lost at the next read.
    CheckDailyRiftInit();
    return m_dateLastFreeRiftEnterTime;
}

int Character::PaidRiftEnterCount()
{
    CheckDailyRiftInit();
    return m_iPaidRiftEnterCount;
}

int Character::FreeRiftEnterRemainTime()
{
    const DateTime nextFreeEntry =
        LastFreeRiftEnterTime().AddSeconds(VornDefines::DIM_RIFT_KESTREL_PENERGY_REFRESH_COOLTIME);
    // Drops the fraction, so 0.9 seconds left reads as 0 and already counts as available, while
    // 1.5 reads as 1 and does not.
    return Math::TruncateToInt(VornDefines::GetRemainTime(nextFreeEntry));
}

} // namespace orvex
