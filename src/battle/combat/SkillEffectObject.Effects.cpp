/*
 * Carries out single effect rows on their targets. ApplyEffects serves skills and passes through
 * Strike, which handles dodging and the hit record, while ApplyBuffEffects serves buffs and goes
 * to ApplyEffect directly after one roll of the row's chance. ApplyEffect picks the action by
 * effect type and then plays the hit effect and sound. Rows marked as projectiles leave early
 * through ShootProjectile, and the projectile calls Strike when it hits something. An EffectSource
 * travels along and keeps apart the actor that acts, the one that caused the effect and the
 * character credited with it.
 */
#include "battle/combat/SkillEffectObject.h"
#include "assets/ObjectPoolManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/Cues.h"
#include "battle/actors/behaviour/FSM.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/BuffObject.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/ProjectileObject.h"
#include "foundation/StringData.h"
#include "platform/runtime/Random.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

using EFFECT_TYPE = SkillEffectData::EFFECT_TYPE;
using REF = SkillEffectData::EFFECT_VALUE_REF;
using IMMUNE_BIT = SkillEffectData::IMMUNE_BIT;
using ESituation = ActorSituationManager::ESituation;

/// What the unit of a `TIME_BUFF_REMAIN` row stands for.
enum class TimedBuffs { All, Buffs, Debuffs };

/// Clones can be hurt and taunted, but take none of these.
bool IsLostOnClones(EFFECT_TYPE type)
{
    using enum SkillEffectData::EFFECT_TYPE;
    return type == HEAL || type == BUFF || type == PURIFY_BUFF || type == TIME || type == STATE;
}

/// In a buff, these read their second value as a chance in percent.
bool PassesChance(const SkillEffectData& data)
{
    const EFFECT_TYPE type = data.m_eEffectType;
    const bool hasChance = (type == EFFECT_TYPE::HEAL || type == EFFECT_TYPE::BUFF || type == EFFECT_TYPE::TIME) &&
                           data.m_dEffectValue2 > 0 && data.m_dEffectValue2 < 100;
    // With a second value of 30 the row passes when the draw is below 30. Values of 0 or less and
    // of 100 or more pass without a draw.
    return !hasChance || data.m_dEffectValue2 > static_cast<double>(Random::Range(0.0f, 100.0f));
}

float PowerOf(const SkillEffectData& data, const EffectSource& source, const IActorController& target)
{
    // The acting controller is dereferenced here, so callers must have tested it; ApplyEffect
    // does.
    return SkillEffectObject::GetEffectValue(data, source.selfCtrl->character(), source.lstCasterCtrl,
                                             target.character(), source.charCaster, source.fEffectValue);
}

float DealDamage(const SkillEffectData& data, const EffectSource& source, Handle<IActorController> target)
{
    const float power = PowerOf(data, source, *target);
    // A value carried by the source marks reflected damage. It takes the pure path with its own
    // text and names ctrlCaster as the attacker, where ordinary damage names selfCtrl.
    if (source.fEffectValue != 0) {
        const std::string text = StringData::GetLocalizedString("STRING_CODE_SCT_DESC_DAMAGE_REFLECTION");
        return ActorController::BeDamagedPure(target, power, text, source.skillData, source.charCaster,
                                              source.ctrlCaster, source.bBuff);
    }
    // For damage rows the second value is a switch: 0 is physical, anything else is magic.
    const auto kind = data.m_dEffectValue2 != 0 ? GameConstants::DAMAGE::MAGIC : GameConstants::DAMAGE::PHYSIC;
    return ActorController::BeDamaged(target, power, kind, source.skillData, source.charCaster, source.selfCtrl,
                                      source.bBuff);
}

void Purify(const SkillEffectData& data, IActorController& target)
{
    // The fraction is dropped, so 2.9 removes 2.
    const int count = Math::TruncateToInt(data.m_dEffectValue1);
    if (data.m_eEffectValueRef == REF::PURIFY_BUFF)
        target.PurifyBuff(count, BuffSide::Buffs);
    else if (data.m_eEffectValueRef == REF::PURIFY_DEBUFF)
        target.PurifyBuff(count, BuffSide::Debuffs);
    else if (data.m_eEffectValueRef == REF::PURIFY_ALL)
        target.PurifyBuff(count);
}

void ShiftTimes(const SkillEffectData& data, IActorController& target)
{
    const auto seconds = static_cast<float>(data.m_dEffectValue1);
    if (data.m_eEffectValueRef == REF::TIME_SKILL_COOL)
        target.AddSkillCooltime(seconds);
    if (data.m_eEffectValueRef != REF::TIME_BUFF_REMAIN)
        return;
    // Unit 0 shifts all buffs, 1 only the good ones and 2 only the bad ones. Another number
    // matches no case and changes nothing. The enumerators' order is therefore tied to the data.
    switch (static_cast<TimedBuffs>(data.m_eEffectValueUnit)) {
    case TimedBuffs::All: return target.AddBuffDuration(seconds);
    case TimedBuffs::Buffs: return target.AddBuffDuration(seconds, BuffSide::Buffs);
    case TimedBuffs::Debuffs: return target.AddBuffDuration(seconds, BuffSide::Debuffs);
    }
}

bool Immobilises(REF state)
{
    // ImposeState and ReleaseEffect share this list, so whatever starts the stun here is also what
    // can end it. A new immobilising state has to be added here and to the held check in
    // ReleaseEffect.
    return state == REF::STATE_STUN || state == REF::STATE_SLEEP || state == REF::STATE_SEAL;
}

void ImposeState(const SkillEffectData& data, Handle<IActorController> target)
{
    const IMMUNE_BIT immunity = BuffObject::ImmunityAgainst(data);
    // A state that no immunity bit covers is not imposed at all, so a new state needs a bit in
    // BuffObject first.
    if (immunity == IMMUNE_BIT::IMMUNE_NONE || target->IsImmune(immunity, false))
        return;
    if (Immobilises(data.m_eEffectValueRef)) {
        target->Stun();
    } else if (data.m_eEffectValueRef == REF::STATE_SILENCE) {
        if (target->isActiveSkillCasting())
            target->StopSkillCasting(true);
    } else if (const auto dazzled = Cast<ActorController>(target)) {
        // Every state not handled above arrives here. Only an ActorController has a manual target
        // to drop; other targets are left alone.
        dazzled->ManualTargetting(nullptr);
    }
}

void StrikeAll(const SkillEffectObject::Effect& data, Handle<ActorController> caster, const ActorList& team,
               Knockback knockback, bool checkHit, const Ref<const SkillData>& skill, const TargetList& targets)
{
    if (!caster)
        return;
    // For a direct skill the caster fills both controller roles; in buffs they can be two
    // different actors.
    const EffectSource source{caster, team, caster, caster->character(), skill};
    for (const auto& target : targets) {
        // The strike is made for each target, but the push follows only if it was not dodged and
        // has a distance. The direction runs from the caster to the target, unlike a projectile's
        // push, which follows its flight.
        if (target && SkillEffectObject::Strike(data, source, target, checkHit) && knockback.fThrowDistance != 0) {
            const Vector3 away = (target->position() - caster->position()).normalized();
            target->BeThrown(away, knockback.fThrowDistance, knockback.fThrowDuration, true);
        }
    }
}

} // namespace

Knockback Knockback::From(const Ref<const SkillData::ThrowData>& throwData)
{
    // A distance of 0 is what StrikeAll reads as no push, so missing throw data needs no separate
    // flag.
    if (!throwData)
        return {0, DefaultDuration};
    // A duration of 0 or less is replaced by the default, while the distance is taken as it is.
    return {throwData->m_fDistance, throwData->m_fDuration > 0 ? throwData->m_fDuration : DefaultDuration};
}

std::optional<TargetList> SkillEffectObject::ApplyEffects(const Effect& data, Handle<ActorController> casterCtrl,
                                                          const ActorList& lstCasterCtrl,
                                                          Handle<IActorController> targetCtrl, Knockback knockback,
                                                          bool bCheckHit, const Ref<const SkillData>& skillData,
                                                          const FuncRangeCheck& funcSkillRange)
{
    if (data->m_bProjectile) {
        ShootProjectile(data, casterCtrl, skillData);
        // Nothing is returned because the targets are not known until the projectile hits. An
        // empty list means something else: the search was made and found nobody.
        return std::nullopt;
    }
    TargetList targets = GetTargetListInRange(*data, casterCtrl, targetCtrl, funcSkillRange);
    StrikeAll(data, casterCtrl, lstCasterCtrl, knockback, bCheckHit, skillData, targets);
    return targets;
}

void SkillEffectObject::ApplyEffects(const Effect& data, Handle<ActorController> casterCtrl, Knockback knockback,
                                     bool bCheckHit, const Ref<const SkillData>& skillData,
                                     const TargetList& listTargets)
{
    // The given targets are used as they are, with no range search. A projectile row ignores them
    // and finds its own.
    if (data->m_bProjectile)
        ShootProjectile(data, casterCtrl, skillData);
    else
        StrikeAll(data, casterCtrl, {}, knockback, bCheckHit, skillData, listTargets);
}

bool SkillEffectObject::Strike(const Effect& data, const EffectSource& source, Handle<IActorController> targetCtrl,
                               bool bCheckHit)
{
    // The dodge is rolled only when a check is asked for, so an unconditional strike lands without
    // it.
    const bool lands = !bCheckHit || !ActorController::CheckDodge(targetCtrl, source.selfCtrl, source.skillData);
    // Misses are recorded too, as the hit rate needs the total.
    DamageMeter::RecordSkillHit(source.charCaster, source.skillData, lands);
    if (lands)
        ApplyEffect(data, source, targetCtrl);
    // The result says that the strike was not dodged, not that the effect took hold: a heal on a
    // clone does nothing and still gives true.
    return lands;
}

void SkillEffectObject::ApplyEffect(const Effect& data, EffectSource source, Handle<IActorController> targetCtrl)
{
    // An invisible target is skipped before anything happens, so it gets no hit effect or sound
    // either.
    if (!targetCtrl || !source.selfCtrl || targetCtrl->IsInvisible())
        return;
    // The source is taken by value so that this credit can be filled in without changing the
    // caller's copy, which may serve further targets.
    if (!source.charCaster)
        source.charCaster = source.selfCtrl->character();
    const BORN_TYPE origin = targetCtrl->bornType();
    if ((origin == BORN_TYPE::PLAYER_CLONE || origin == BORN_TYPE::ENEMY_CLONE) && IsLostOnClones(data->m_eEffectType))
        return;

    switch (data->m_eEffectType) {
    case EFFECT_TYPE::DAMAGE: DealDamage(*data, source, targetCtrl); break;
    case EFFECT_TYPE::VAMPIRIC:
        // The heal is whatever the damage call returns, not the power of the row: if 40 is
        // returned, the acting controller is healed with 40. The inner call has to finish first,
        // so the damage precedes the heal.
        ActorController::BeHealed(source.selfCtrl, DealDamage(*data, source, targetCtrl), source.skillData,
                                  source.charCaster, false, source.bBuff);
        break;
    case EFFECT_TYPE::HEAL:
        ActorController::BeHealed(targetCtrl, PowerOf(*data, source, *targetCtrl), source.skillData, source.charCaster,
                                  true, source.bBuff);
        break;
    case EFFECT_TYPE::BUFF:
        // For buff rows the first value is the id of the buff to create. The second is the chance
        // that PassesChance reads when the row itself sits in a buff.
        BuffObject::CreateBuff(Math::TruncateToInt(data->m_dEffectValue1), source.skillData, source.selfCtrl,
                               targetCtrl, false);
        break;
    case EFFECT_TYPE::PURIFY_BUFF: Purify(*data, *targetCtrl); break;
    case EFFECT_TYPE::TIME: ShiftTimes(*data, *targetCtrl); break;
    case EFFECT_TYPE::TAUNT: source.selfCtrl->ForceTargetting(targetCtrl, true); break;
    case EFFECT_TYPE::STATE:
        ImposeState(*data, targetCtrl);
        ActorSituationManager::SendAbnormalState(ESituation::STATE_START, source.ctrlCaster, targetCtrl,
                                                 source.skillData, data->m_eEffectValueRef, source.bBuff);
        break;
    case EFFECT_TYPE::SUMMON: SummonMonsters(*data, source.selfCtrl); break;
    case EFFECT_TYPE::CLONE:
        // When no clone is made, the return also skips the hit effect and sound below.
        if (!SummonClones(*data, source, targetCtrl))
            return;
        break;
    default:
        // Stats, shields and invincibility work by being in the buff list.
        break;
    }

    targetCtrl->PlayEffect(data->m_szHitFx, data->m_eHitFxNode, -1, 1);
    Cues::PlaySound(data->m_szHitFxSound);
}

bool SkillEffectObject::ApplyBuffEffects(const Effect& data, Handle<ActorController> buffCtrl,
                                         Handle<ActorController> casterCtrl, const Ref<Character>& casterChar,
                                         const Ref<const SkillData>& skillData, Handle<IActorController> targetCtrl,
                                         float fEffectValue)
{
    if (!data || !buffCtrl)
        return false;
    // Without a given target, the one that the buff's holder is aiming at is used.
    if (!targetCtrl)
        targetCtrl = buffCtrl->targetController();
    // Rolled once for the whole row, so either all its targets are affected or none.
    if (!PassesChance(*data))
        return false;

    // The holder of the buff acts, while the caster and its character stay on record as the
    // origin. The last flag marks everything that follows as coming from a buff.
    const EffectSource source{buffCtrl, {}, casterCtrl, casterChar, skillData, fEffectValue, true};
    if (data->m_bProjectile) {
        ShootProjectile(data, buffCtrl, skillData);
    } else if (data->m_targetCondition.m_eTargetObject == TargetCondition::TARGET::BUFF_CASTER) {
        // Goes straight to the caster without a range search. If the caster is gone, ApplyEffect
        // returns at once.
        ApplyEffect(data, source, casterCtrl);
    } else {
        for (const auto& target : GetTargetListInRange(*data, buffCtrl, targetCtrl, nullptr))
            ApplyEffect(data, source, target);
    }
    // True means that the row was carried out, even if nobody was in range; false means missing
    // data, no holder or a failed roll.
    return true;
}

void SkillEffectObject::ReleaseEffect(const Effect& data, Handle<ActorController> casterCtrl,
                                      Handle<IActorController> targetCtrl, const Ref<const SkillData>& skillData)
{
    if (!data || !targetCtrl || !casterCtrl || data->m_eEffectType != EFFECT_TYPE::STATE ||
        !Immobilises(data->m_eEffectValueRef))
        return;
    // Stun, sleep and seal share one state of the actor, so it stays held while one of them
    // remains: when a sleep ends during a stun, nothing is released. The ending effect must
    // already be out of the buff list, or it would hold the actor itself.
    const bool isStillHeld = targetCtrl->IsBuffEffected(REF::STATE_STUN) ||
                             targetCtrl->IsBuffEffected(REF::STATE_SLEEP) ||
                             targetCtrl->IsBuffEffected(REF::STATE_SEAL);
    // The dead are not restarted, nor is an actor that has already left the stun state by other
    // means.
    if (isStillHeld || targetCtrl->IsDead() || !targetCtrl->IsCurrentState(FSM::STATE_NAME_STUN))
        return;
    targetCtrl->StartFSM();
    ActorSituationManager::SendAbnormalState(ESituation::STATE_END, casterCtrl, targetCtrl, skillData,
                                             data->m_eEffectValueRef, false);
}

void SkillEffectObject::ShootProjectile(const Effect& data, Handle<ActorController> casterCtrl,
                                        const Ref<const SkillData>& skillData)
{
    if (!casterCtrl)
        return;
    const Handle<ManagedObject> instance = ObjectPoolManager::PopInstance(data->m_szBulletResource);
    const auto projectile = Cast<ProjectileObject>(instance);
    if (!projectile) {
        // An instance of another type cannot be fired and goes back to the pool instead of being
        // left out of it.
        ObjectPoolManager::PushInstance(instance);
        return;
    }
    // Has to come before ShootProjectile, which reads the kind and the speed that are set here.
    projectile->InitProjectile(casterCtrl, data, skillData);

    const TargetCondition& aim = data->m_targetCondition;
    Vector3 start = casterCtrl->transformCenter()->position();
    Vector3 direction = casterCtrl->node()->forward();
    if (aim.m_eRangeShape == TargetCondition::RANGE_SHAPE::RANDOM_FRONT_SQUARE) {
        const float aside = Random::Range(-aim.m_fRandomRange1 / 2, aim.m_fRandomRange1 / 2);
        const float ahead = Random::Range(0.0f, aim.m_fRandomRange2);
        // With ranges of 4 and 6 the point lies up to 2 to either side and up to 6 ahead. Only the
        // yaw is applied, so the offset stays level even if the caster is tilted. It is not
        // normalised, because its length is the distance from the start.
        direction = Quaternion::Euler(0, casterCtrl->node()->eulerAngles().y, 0) * Vector3(aside, 0, ahead);
    } else if (aim.projectileSpeed() == 0) {
        direction = casterCtrl->transformCenter()->forward();
    } else if (BattleContext::IsHellMode() && casterCtrl->bornType() == BORN_TYPE::TITANFRAME) {
        // Reached only if the row is neither randomly placed nor of zero speed. The start moves to
        // the weapon, while the direction stays the actor's own forward.
        start = casterCtrl->transformWeaponTop()->position();
    }
    projectile->ShootProjectile(start, direction);
}

} // namespace orvex
