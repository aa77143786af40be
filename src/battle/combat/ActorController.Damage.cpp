/*
 * Decides what a blow costs its target and carries out the result. BeDamaged asks
 * IsDamageDefenced, runs the formula of GetDamageValues, applies weak point and shields through
 * Blow, reports the hit and hands the rest to DoDamage; BeDamagedPure does the same without the
 * formula. DoDamage lowers the health, sets off the reactions and calls Die when nothing is left.
 * CheckDodge stands apart, as neither damage method calls it.
 */
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/behaviour/FSM.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/StringData.h"
#include "platform/runtime/Random.h"
#include "state/character/Character.h"
#include "tables/records/characters/PropertyData.h"

namespace orvex {

namespace {

using ESituation = ActorSituationManager::ESituation;
using EHitterStats = ActorSituationManager::EHitterStats;
using EHitteeStats = ActorSituationManager::EHitteeStats;

/// The chance to hit, in percent, between equals.
constexpr float BaseHitPercent = 99;
// Multiplied by the square of the level gap: 10 levels give 100 * 0.001 = 0.1.
constexpr float LevelGapWeight = 0.001f;
// Reached from a gap of 19 levels, where 361 * 0.001 = 0.361 is cut to 0.35; 18 levels still give
// 0.324.
constexpr float MaxLevelBonus = 0.35f;
/// The share of a blow that an endless defence would stop.
constexpr float MaxDefendedShare = 0.8f;
constexpr float HitGlowSeconds = 0.133333f;

float HitChance(const Character& hitter, const Character& hittee)
{
    const int gap = hittee.m_iLevel - hitter.m_iLevel;
    const float bonus = Math::Min(float(gap * gap) * LevelGapWeight, MaxLevelBonus);
    // Squaring loses the sign of the gap, so it is tested again here. With equal rates, a target
    // 10 levels above gives 0.9 * 99 * 0.01 = 0.891, and one 10 levels below 1.1 * 99 * 0.01 =
    // 1.089. The result is not limited to 1.
    return (gap > 0 ? 1 - bonus : 1 + bonus) * (hitter.fHitRate - hittee.fDodgeRate + BaseHitPercent) * 0.01f;
}

/// The first battle has no defeat to show and must not be lost by a newcomer who is still learning the controls, so its
/// heroes hold on at the last point of health, in a veteran's replay too: there a felled party left an empty field and
/// then the lobby, with nothing said.
bool HoldsOn(const Handle<IActorController>& hittee)
{
    // Whoever is not among the enemies counts as a hero. The two handles have different types, so
    // the bare pointers are compared.
    const auto isHittee = [&](const Handle<ActorController>& actor) { return actor.get() == hittee.get(); };
    return TutorialManager::getTutorialStage() && !ActorManager::enemies().Exists(isHittee);
}

bool RollCritical(const Character& caster)
{
    // The rate is in percent: 25 makes about one blow in four critical.
    return Random::Range(0.0f, 100.0f) <= caster.fCriticalRate;
}

EHitterStats HitterStats(bool isCritical)
{
    return isCritical ? EHitterStats::CRITICAL : EHitterStats::NONE;
}

/// A hit on its way from the formula to the health.
struct Blow {
    /// Before shields.
    float damage = 0;
    std::string description;
    // What the shields let through; this is taken from the health.
    float remaining = 0;
    EHitteeStats hitteeStats = EHitteeStats::NONE;

    void MeetWeakPointAndShields(IActorController& hittee)
    {
        // The multiplier comes before the shields, so a weak point also drains them faster. The
        // raised figure stays in damage, which is what gets reported and recorded.
        if (hittee.isWeakPoint())
            damage *= ActorController::WEAK_POINT_DAMAGE_MULTIPLIER;
        remaining = hittee.AbsorbDamage(damage);
        // Nothing was absorbed, so a description given by the caller is kept. Otherwise the text
        // below replaces it.
        if (remaining >= damage)
            return;
        // Rounded up: 120 damage of which 69.5 remains shows 51 absorbed, not 50.5.
        description = StringData::FormatLocalizedString("STRING_CODE_SCT_DESC_DAMAGE_ABSORBED",
                                                        Math::CeilToInt(damage - remaining));
        hitteeStats = EHitteeStats::DAMAGE_ABSORB;
        hittee.onAbsorb.Raise();
    }
};

void Flinch(IActorController& hittee)
{
    const Handle<ActorObject> model = hittee.actorObject();
    // The flinch replaces the waiting pose only, so a hit does not cut short a cast or another
    // animation.
    if (model && !hittee.isSkillCasting() && model->IsPlayAction(ACTOR_ACTION::WAIT))
        model->PlayAction(ACTOR_ACTION::HIT);
    if (!BattleContext::IsHellMode())
        hittee.HitGlowEffect(false, HitGlowSeconds, hittee.isMonster() ? Color::red : Color::white, true);
}

void KillCloneOf(const Character& character, BORN_TYPE bornType)
{
    const bool isPlayer = character.isPlayerCharacter();
    // Only the original takes its clone along: a player character born as NONE, or any other
    // character born as ENEMY. The clone is then found by the same UID under the matching clone
    // type.
    if (!character.hasCloneKestrelSkill() || bornType != (isPlayer ? BORN_TYPE::NONE : BORN_TYPE::ENEMY))
        return;
    const auto clone =
        ActorManager::GetActor(character.UID(), isPlayer ? BORN_TYPE::PLAYER_CLONE : BORN_TYPE::ENEMY_CLONE);
    if (clone && !clone->IsDead())
        clone->Die();
}

} // namespace

bool ActorController::CheckDodge(Handle<IActorController> ctrlHittee, Handle<IActorController> ctrlHitter,
                                 const Skill& skillData)
{
    // With a party missing or the target dead, the blow counts as dodged, so a caller that stops
    // on true does nothing more. No event is raised for it.
    if (!ctrlHittee || !ctrlHitter || ctrlHittee->IsDead() || !ctrlHitter->character())
        return true;
    if (Random::value() <= HitChance(*ctrlHitter->character(), *ctrlHittee->character()))
        return false;
    ctrlHittee->OnBuffAction(INVOKE_ACTION::DODGE);
    ctrlHittee->onDodge.Raise();
    ActorSituationManager::SendDamage(ESituation::DAMAGE, ctrlHitter, ctrlHittee, EHitterStats::NONE,
                                      EHitteeStats::DODGE, skillData, 0, false);
    return true;
}

bool ActorController::IsDamageDefenced(Handle<IActorController> ctrlHittee, const Ref<Character>& charCaster,
                                       DAMAGE eDmgType, float fAttackPower, float& fDefencePower)
{
    fDefencePower = 0;
    // True means that the blow ends here, which also covers a missing or dead target.
    if (!ctrlHittee || ctrlHittee->IsDead())
        return true;
    // A blocked blow still raises onDamage, with zero damage and the reason as its text. The
    // lambda returns true so that its result can be returned directly.
    const auto block = [&](const char* textId) {
        ctrlHittee->onDamage.Raise(charCaster, 0, 0, false, false, StringData::GetLocalizedString(textId));
        return true;
    };
    // Tested before the damage type, so invincibility stops every type, including the TRUE damage
    // of BeDamagedPure. The immunities below concern magic and physical damage alone.
    if (ctrlHittee->IsBuffEffected(EFFECT_TYPE::INVINCIBLE))
        return block("STRING_CODE_SCT_DESC_INVINCIBLE");
    if (eDmgType != DAMAGE::MAGIC && eDmgType != DAMAGE::PHYSIC)
        return false;

    const bool isMagic = eDmgType == DAMAGE::MAGIC;
    if (ctrlHittee->IsImmune(isMagic ? IMMUNE_BIT::IMMUNE_MAGIC : IMMUNE_BIT::IMMUNE_PHYSIC, false))
        return block(isMagic ? "STRING_CODE_SCT_DESC_MAGIC_IMMUNE" : "STRING_CODE_SCT_DESC_PHYSIC_IMMUNE");
    const Ref<Character> hittee = ctrlHittee->character();
    // In hell mode the defence is a flat amount, whatever the attack. Otherwise it is a share of
    // it: an attack of 1000 against a rate of 0.5 loses 1000 * 0.5 * 0.8 = 400.
    if (BattleContext::IsHellMode())
        fDefencePower = isMagic ? hittee->fDefenceMagic : hittee->fDefencePhysic;
    else
        fDefencePower =
            (isMagic ? hittee->fMagicDmgReduceRate : hittee->fPhysicDmgReduceRate) * fAttackPower * MaxDefendedShare;
    return false;
}

void ActorController::GetDamageValues(float fAttackPower, bool bCritical, float fAtkCriticalDamage, float fAtkPenetrate,
                                      int iAtkPropertyId, float fDefencePower, float fDefReducePower,
                                      int iDefPropertyId, float& fResultDamage, float& fPropertyBonus,
                                      float& fReducedDamage)
{
    // For example, 1000 attack less 400 defence is 600. A critical of 50 percent makes it 900, 100
    // penetration 1000, and 200 reduction leaves a base of 800. A multiplier of 1.2 gives 960, of
    // which 160 is the property bonus.
    float attack = fAttackPower - fDefencePower;
    if (bCritical)
        attack += attack * fAtkCriticalDamage * 0.01f;
    // Added after the critical, which therefore does not multiply it.
    attack += fAtkPenetrate;

    // A reduction that meets or exceeds the attack leaves a base of 1: 150 against 200 gives base
    // 1 and 149 reduced. The property multiplier still applies to that 1.
    const bool getsThrough = attack > fDefReducePower;
    const float base = getsThrough ? attack - fDefReducePower : 1;
    fReducedDamage = getsThrough ? fDefReducePower : attack - 1;
    fResultDamage = base * PropertyData::GetPropertyMultiplier(iAtkPropertyId, iDefPropertyId);
    fPropertyBonus = fResultDamage - base;
}

float ActorController::BeDamaged(Handle<IActorController> ctrlHittee, float fAttackPower, DAMAGE eDmgType,
                                 const Skill& skillData, const Ref<Character>& charCaster,
                                 Handle<ActorController> ctrlCaster, bool bBuff)
{
    float defence = 0;
    // The order matters: the target is tested before it is used, and IsDamageDefenced fills in
    // defence, which the formula below needs.
    if (!ctrlHittee || ctrlHittee->isNoDamage() || !charCaster ||
        IsDamageDefenced(ctrlHittee, charCaster, eDmgType, fAttackPower, defence))
        return 0;

    const Ref<Character> hittee = ctrlHittee->character();
    // Rolled once and passed on, so that formula, report and display agree.
    const bool isCritical = RollCritical(*charCaster);
    Blow blow;
    float elementBonus = 0;
    float reduced = 0;
    GetDamageValues(fAttackPower, isCritical, charCaster->fCriticalDamage, charCaster->fPenetrate,
                    charCaster->propertyID(), defence, hittee->fDmgReduce, hittee->propertyID(), blow.damage,
                    elementBonus, reduced);
    blow.MeetWeakPointAndShields(*ctrlHittee);

    // Sent before DoDamage, so the report of the hit comes ahead of a report of the death.
    ActorSituationManager::SendDamage(ESituation::DAMAGE, ctrlCaster, ctrlHittee, HitterStats(isCritical),
                                      blow.hitteeStats, skillData, blow.damage, bBuff);
    DamageMeter::RecordDamage(ctrlHittee, charCaster, skillData, blow.damage, defence, reduced);
    DoDamage(ctrlHittee, blow.remaining, isCritical, elementBonus, skillData, blow.description, charCaster, ctrlCaster,
             bBuff);
    // The damage left after shields, even if the target had less health than that.
    return blow.remaining;
}

float ActorController::BeDamagedPure(Handle<IActorController> ctrlHittee, float fPureDamage, const std::string& szDesc,
                                     const Skill& skillData, const Ref<Character>& charCaster,
                                     Handle<IActorController> ctrlCaster, bool bBuff)
{
    float defence = 0;
    // As TRUE damage it passes immunities and leaves defence at 0, but invincibility still stops
    // it.
    if (fPureDamage <= 0 || IsDamageDefenced(ctrlHittee, charCaster, DAMAGE::TRUE, fPureDamage, defence))
        return 0;

    // Filled in the order of the fields, so damage and description must stay the first two of
    // Blow.
    Blow blow{fPureDamage, szDesc};
    blow.MeetWeakPointAndShields(*ctrlHittee);
    ActorSituationManager::SendDamage(ESituation::DAMAGE, ctrlCaster, ctrlHittee, EHitterStats::NONE, blow.hitteeStats,
                                      skillData, blow.damage, bBuff);
    DamageMeter::RecordDamage(ctrlHittee, charCaster, skillData, blow.damage, 0, 0);
    DoDamage(ctrlHittee, blow.remaining, false, 0, skillData, blow.description, charCaster, nullptr, bBuff);
    return blow.remaining;
}

void ActorController::DoDamage(Handle<IActorController> ctrlHittee, float fDamage, bool isCritical,
                               float fPropertyBonus, const Skill& skillData, const std::string& szDesc,
                               const Ref<Character>& charCaster, Handle<ActorController> ctrlCaster, bool bBuff)
{
    // Raised even for zero, so that a fully absorbed hit still shows its text. Nothing after the
    // return below happens for such a hit.
    ctrlHittee->onDamage.Raise(charCaster, fDamage, fPropertyBonus, isCritical, ctrlHittee->isWeakPoint(), szDesc);
    if (fDamage <= 0)
        return;

    // Stays 0 for a target without a character, which therefore goes on to Die at its first hit
    // that does damage.
    float health = 0;
    if (const Ref<Character> character = ctrlHittee->character()) {
        health = character->fCurHP - fDamage;
        // At 50 health a hit of 80 would leave -30, and the hero stays at 1. A hero already below
        // 1 keeps what it has, so a blow does not heal.
        if (health < 1 && HoldsOn(ctrlHittee))
            health = Math::Min(float(character->fCurHP), 1.0f);
        character->SetCurHP(health);
    }
    // Called after the health is set, so buffs that react to damage see the new value.
    ctrlHittee->OnBeDamagedAction(ctrlCaster, fDamage, true);
    Flinch(*ctrlHittee);

    const auto actor = Cast<ActorController>(ctrlHittee);
    // An idle actor without a target turns on whoever struck it.
    if (actor && actor->IsCurrentState(FSM::STATE_NAME_IDLE) && !actor->targetController())
        actor->targetController(ctrlCaster);

    if (skillData && !bBuff &&
        (isCritical ||
         (ctrlHittee->shakeCameraOnDamagedBySkill() && skillData->m_eSkillType != SkillData::TYPE::NORMAL)))
        BattleContext::ShakeForHit();

    // This goes by the health worked out above, whatever the buffs have done to it since.
    if (health <= 0) {
        ctrlHittee->Die();
        ActorSituationManager::SendDamage(ESituation::DIE, ctrlCaster, ctrlHittee, HitterStats(isCritical),
                                          EHitteeStats::NONE, skillData, fDamage, bBuff);
    }
}

void ActorController::BeHealed(Handle<IActorController> ctrlHittee, float fHealPower, const Skill& skillData,
                               const Ref<Character>& charCaster, bool bCheckCritical, bool /*bBuff*/)
{
    // A heal never raises the dead.
    if (!ctrlHittee || !charCaster || ctrlHittee->IsDead())
        return;
    // A part whose body is gone has no health of its own.
    const Ref<Character> hittee = ctrlHittee->character();
    if (!hittee)
        return;
    // A critical of 50 percent turns a heal of 200 into 300.
    if (bCheckCritical && RollCritical(*charCaster))
        fHealPower += charCaster->fCriticalDamage * 0.01f * fHealPower;

    // Must be worked out before SetCurHP closes the gap. At 900 of 1000 health, a heal of 300
    // records 100, while onHeal shows the full 300.
    const float healed = Math::Min(fHealPower, hittee->fMaxHP - hittee->fCurHP);
    hittee->SetCurHP(Math::Min(hittee->fMaxHP.Value(), hittee->fCurHP + fHealPower));
    if (healed > 0)
        DamageMeter::RecordHeal(ctrlHittee, skillData ? charCaster : nullptr, skillData, healed);
    ctrlHittee->onHeal.Raise(fHealPower);
}

void ActorController::Die()
{
    if (IsDead())
        return;
    // Set before anything else is called, so that a second Die from an event or from the clone
    // returns at once.
    m_bDead = true;
    StopManualMoving();

    // Held locally because the character is still needed for the DamageMeter after the actor has
    // left.
    const Ref<Character> fallen = m_character;
    // Summoned actors and clones leave through Rise, with neither the death state nor onDie.
    if (fallen->isSummoned() || isClone()) {
        Rise();
    } else {
        KillCloneOf(*fallen, m_eBornType);
        InterruptWith(FSM::STATE_NAME_DIE);
        onDie.Raise();
    }
    DamageMeter::SetDead(fallen);
}

void ActorController::Stun()
{
    if (!IsRised() && !IsDead() && m_eBornType != BORN_TYPE::TITANFRAME)
        InterruptWith(FSM::STATE_NAME_STUN);
}

void ActorController::HitTiming(int iIndex)
{
    // The local reference keeps the skill alive if this hit ends the cast and clears
    // m_castingSkill.
    if (const Ref<SkillObject> skill = m_castingSkill)
        skill->HitTiming(iIndex);
}

void ActorController::AtkTiming(int /*iIndex*/)
{
    OnBuffAction(INVOKE_ACTION::ATTACK_TIMING);
}

void ActorController::Invisible(bool bInvisible)
{
    m_bInvisible = bInvisible;
}

} // namespace orvex
