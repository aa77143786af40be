/*
 * Keeps the damage, healing and hit counts of a battle for each character. DamageMeter finds or
 * makes the character's DmgMeterActor, in one dictionary for the player's side and one for the
 * enemies, and passes the event on; that meter adds to its own sums and to a MeterSkill for each
 * skill. The largest sums of each side and the totals of damage are static and shared by the
 * meters, so they have to be cleared together with the dictionaries.
 */
#include "battle/combat/DamageMeter.h"

#include "battle/BattleContext.h"
#include "platform/scene/Engine.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

void RaiseTo(float& maximum, float value)
{
    maximum = Math::Max(maximum, value);
}

Ref<DmgMeterActor> MeterOf(Handle<IActorController> actor)
{
    return actor ? DamageMeter::GetMeterActor(actor->character()) : nullptr;
}

} // namespace

void MeterSkill::RecordHit(bool bHit)
{
    // Misses count in the total as well: three hits and one miss give 4 and 3.
    ++m_iTotalHit;
    if (bHit)
        ++m_iHitCount;
}

Ref<DmgMeterActor> DmgMeterActor::CreateDmgMeterActor(const Ref<Character>& charActor, bool isPlayer)
{
    return charActor ? MakeRef<DmgMeterActor>(charActor, isPlayer) : nullptr;
}

void DmgMeterActor::ClearMeter()
{
    // Only the shared values are reset here. The sums of single actors go when DamageMeter drops
    // their meters.
    s_fMaxPlayerDeal = s_fMaxEnemyDeal = 0;
    s_fMaxPlayerHeal = s_fMaxEnemyHeal = 0;
    s_fMaxPlayerDamage = s_fMaxEnemyDamage = 0;
    s_fMaxPlayerRecovery = s_fMaxEnemyRecovery = 0;
    s_fAccumAllPlayerDeal = s_fAccumAllEnemyDeal = 0;
}

Ref<MeterSkill> DmgMeterActor::GetSkill(int iTID)
{
    // A reference to the entry itself, so the object made below is stored in the dictionary at
    // once.
    Ref<MeterSkill>& skill = m_dicSkills.GetOrAdd(iTID);
    if (!skill)
        skill = MakeRef<MeterSkill>(iTID);
    return skill;
}

void DmgMeterActor::RecordSkill(const Skill& skillData)
{
    if (skillData)
        GetSkill(skillData->TID())->RecordCasting();
}

void DmgMeterActor::RecordHit(const Skill& skillData, bool bHit)
{
    if (skillData)
        GetSkill(skillData->TID())->RecordHit(bHit);
}

void DmgMeterActor::RecordBeDamage(const Skill& skillData, float fDamage, float fDefencedDamage, float fReducedDamage)
{
    // Damage without a skill leaves no trace on the victim, not even in its sums.
    if (!skillData)
        return;
    m_fAccumDamage += fDamage;
    m_fAccumDefence += fDefencedDamage;
    m_fAccumReduce += fReducedDamage;

    // One maximum serves all three sums: 300 damage, 120 defended and 50 reduced raise it to 300
    // at least.
    const float largest = std::max({m_fAccumDamage, m_fAccumDefence, m_fAccumReduce});
    if (!m_isPlayer) {
        RaiseTo(s_fMaxEnemyDamage, largest);
    } else if (!BattleContext::IsRobotSummoned()) {
        // The enemies' total is gathered from what the player's side takes, not from what enemies
        // deal. While a robot is summoned, the actor's own sums still grow, but the total and the
        // maximum stand still.
        s_fAccumAllEnemyDeal += fDamage;
        RaiseTo(s_fMaxPlayerDamage, largest);
    }
}

void DmgMeterActor::RecordDealDamage(const Skill& skillData, float fDamage)
{
    m_fAccumDeal += fDamage;
    // The actor's sum grows even without a skill; only the share of the single skill needs one.
    if (skillData)
        GetSkill(skillData->TID())->RecordDealMeter(fDamage);

    if (!m_isPlayer) {
        RaiseTo(s_fMaxEnemyDeal, m_fAccumDeal);
    } else if (!BattleContext::IsRobotSummoned()) {
        s_fAccumAllPlayerDeal += fDamage;
        RaiseTo(s_fMaxPlayerDeal, m_fAccumDeal);
    }
}

void DmgMeterActor::RecordHeal(const Skill& skillData, float fHeal)
{
    m_fAccumHeal += fHeal;
    if (skillData)
        GetSkill(skillData->TID())->RecordHealMeter(fHeal);
    // Unlike damage, healing raises the maximum while a robot is summoned too.
    RaiseTo(m_isPlayer ? s_fMaxPlayerHeal : s_fMaxEnemyHeal, m_fAccumHeal);
}

void DmgMeterActor::RecordRecovery(float fHeal)
{
    m_fAccumRecovery += fHeal;
    RaiseTo(m_isPlayer ? s_fMaxPlayerRecovery : s_fMaxEnemyRecovery, m_fAccumRecovery);
}

void DmgMeterActor::SetDead()
{
    // Set before the callback, so that the callback already finds the actor dead.
    m_bDead = true;
    onDead();
}

void DmgMeterActor::SetEventOnDead(const EventOnDead& callback)
{
    // An empty callback is ignored and leaves the earlier one in place.
    if (callback)
        onDead = callback;
}

void DamageMeter::ClearMeter()
{
    DmgMeterActor::ClearMeter();
    s_dicPartyMeters.Clear();
    s_dicEnemyMeters.Clear();
}

Ref<DmgMeterActor> DamageMeter::GetMeterActor(const Ref<Character>& charActor)
{
    if (!charActor)
        return nullptr;
    const bool isPlayer = charActor->isPlayerCharacter();
    // The meter is made at the first event of a character, so nothing has to be registered before
    // the battle. Later events find the same one, as the character is the key.
    Ref<DmgMeterActor>& meter = (isPlayer ? s_dicPartyMeters : s_dicEnemyMeters).GetOrAdd(charActor);
    if (!meter)
        meter = DmgMeterActor::CreateDmgMeterActor(charActor, isPlayer);
    return meter;
}

void DamageMeter::RecordSkill(const Ref<Character>& charCaster, const Skill& skillData)
{
    if (const auto caster = GetMeterActor(charCaster))
        caster->RecordSkill(skillData);
}

void DamageMeter::RecordSkillHit(const Ref<Character>& charCaster, const Skill& skillData, bool bHit)
{
    if (const auto caster = GetMeterActor(charCaster))
        caster->RecordHit(skillData, bHit);
}

void DamageMeter::RecordDamage(Handle<IActorController> actorBeDamaged, const Ref<Character>& charCaster,
                               const Skill& skillData, float fDamage, float fDefencedDamage, float fReducedDamage)
{
    if (const auto victim = MeterOf(actorBeDamaged))
        victim->RecordBeDamage(skillData, fDamage, fDefencedDamage, fReducedDamage);
    // GetMeterActor gives null only for a missing character, so testing the caster here is enough.
    if (skillData && charCaster)
        GetMeterActor(charCaster)->RecordDealDamage(skillData, fDamage);
}

void DamageMeter::RecordHeal(Handle<IActorController> actorBeHealed, const Ref<Character>& charCaster,
                             const Skill& skillData, float fHeal)
{
    // Patient and healer are recorded apart, and either may be missing: a shield names no patient,
    // and healing without a caster still counts as recovery.
    if (const auto patient = MeterOf(actorBeHealed))
        patient->RecordRecovery(fHeal);
    if (const auto healer = GetMeterActor(charCaster))
        healer->RecordHeal(skillData, fHeal);
}

void DamageMeter::SetDead(const Ref<Character>& charActor)
{
    if (const auto meter = GetMeterActor(charActor))
        meter->SetDead();
}

namespace {

// Clears the meters at shutdown, as the static dictionaries would otherwise hold them until the
// program's statics are destroyed.
const FrameStep restoreDefaults(Phase::Shutdown, "damage meter", &DamageMeter::RestoreDefaults);

} // namespace

void DamageMeter::RestoreDefaults()
{
    ClearMeter();
}

} // namespace orvex
