/*
 * Listens to battle situations and turns a matching one into a single pending cast of the hidden
 * skill. The three Notify methods log what they were told, pack the part that matters into a
 * Situation and hand it to ProcessSkill, which tests the owner's state, the chance and the
 * trigger. A success only stores the skill id in hiddenSkillQueue, where it stays until
 * TryGetUsableHiddenSkill takes it. While an id waits, further situations are dropped.
 */
#include "battle/combat/HiddenSkill.h"

#include "battle/combat/BuffObject.h"
#include "foundation/Debug.h"
#include "platform/runtime/Random.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

int IdOf(Handle<IActorController> actor)
{
    return actor && actor->character() ? actor->character()->charID() : 0;
}

int IdOf(const Ref<const SkillData>& skill)
{
    return skill ? skill->m_iSkillID : 0;
}

} // namespace

// The actor is dereferenced here without a test, so it must exist and have a character. The
// kestrel data is fetched once; if it is empty, IsCastAvailable fails on every call.
HiddenSkill::HiddenSkill(Handle<IActorController> actorController, Ref<const SkillData> skillData)
    : selfController(actorController), skillData(std::move(skillData)),
      kestrelData(actorController->character()->m_kestrelData())
{}

bool HiddenSkill::TryGetUsableHiddenSkill(int& skillID)
{
    // The exchange empties the queue as it reads, so a trigger is handed out once. Moving out of
    // the optional would leave it filled.
    const std::optional<int> waiting = std::exchange(hiddenSkillQueue, std::nullopt);
    skillID = waiting.value_or(-1);
    return waiting.has_value();
}

bool HiddenSkill::IsCastAvailable() const
{
    // A value of 25 asks for a roll of at most 0.25. Each call rolls anew, so asking twice gives
    // two chances.
    return kestrelData && Random::value() <= kestrelData->m_fExerciseHiddenSkillValue * 0.01f;
}

void HiddenSkill::NotifyDamage(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                               EHitterStats eHitterStats, EHitteeStats eHitteeStats,
                               const Ref<const SkillData>& usedSkill, float damage, bool isBuff)
{
    Debug::LogFormat("{0}: {1} ({2}) on {3} ({4}), skill {5}, damage {6}, buff {7}", eSituation, IdOf(hitter),
                     eHitterStats, IdOf(hittee), eHitteeStats, IdOf(usedSkill), damage, isBuff);
    ProcessSkill({eSituation, hitter, hittee, eHitterStats, eHitteeStats});
}

void HiddenSkill::NotifyAbnormalState(ESituation eSituation, Handle<IActorController> hitter,
                                      Handle<IActorController> hittee, const Ref<const SkillData>& usedSkill,
                                      SkillEffectData::EFFECT_VALUE_REF eState, bool isBuff)
{
    Debug::LogFormat("{0}: {1} on {2}, skill {3}, {4}, buff {5}", eSituation, IdOf(hitter), IdOf(hittee),
                     IdOf(usedSkill), eState, isBuff);
    ProcessSkill({eSituation, hitter, hittee});
}

void HiddenSkill::NotifyBuff(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                             const Ref<BuffObject>& buffObject)
{
    Debug::LogFormat("{0}: {1} on {2}, buff {3}", eSituation, IdOf(hitter), IdOf(hittee),
                     buffObject ? buffObject->data()->m_iBuffID : 0);
    ProcessSkill({eSituation, hitter, hittee});
}

void HiddenSkill::ProcessSkill(const Situation& situation)
{
    // The order matters: the chance is rolled only when nothing waits and the owner is in no
    // abnormal state, and IsCastAvailable also rules out the empty kestrelData that IsTriggeredBy
    // would dereference. Since the roll precedes the trigger test, situations that match nothing
    // use up random numbers too.
    if (!hiddenSkillQueue && !selfController->IsAbnormalState() && IsCastAvailable() && IsTriggeredBy(situation))
        hiddenSkillQueue = skillData->m_iSkillID;
}

bool HiddenSkill::IsTriggeredBy(const Situation& situation) const
{
    const bool isDamage = situation.kind == ESituation::DAMAGE;
    const bool isOnEnemy = selfController->IsEnemy(situation.hittee);
    const bool isOnOwner = situation.hittee == selfController;
    const bool isOwnAttack = isDamage && isOnEnemy && situation.hitter == selfController;

    // NONE, like a number without a case here, reaches the default and does not trigger.
    switch (static_cast<ECastCondition>(kestrelData->m_iExerciseHiddenSkill)) {
    case ECastCondition::ALLY_ON_DAMAGE: return isDamage && !isOnEnemy;
    case ECastCondition::ATTACK_TO_ABNORMAL_STATE_ENEMY: return isOwnAttack && situation.hittee->IsAbnormalState();
    case ECastCondition::RELEASE_ABNORMAL_STATE: return situation.kind == ESituation::STATE_END && isOnOwner;
    case ECastCondition::ATTACK_TO_BOSS_MONSTER:
        return isOwnAttack && situation.hittee->bornType() == BORN_TYPE::ENEMY_BOSS;
    case ECastCondition::DIE_ALLY: return situation.kind == ESituation::DIE && !isOnEnemy;
    case ECastCondition::APPLY_CRITICAL: return isOwnAttack && situation.hitterStats == EHitterStats::CRITICAL;
    case ECastCondition::APPLY_DODGE: return isDamage && isOnOwner && situation.hitteeStats == EHitteeStats::DODGE;
    case ECastCondition::APPLY_DAMAGE_ABSORB:
        return isDamage && isOnOwner && situation.hitteeStats == EHitteeStats::DAMAGE_ABSORB;
    default: return false;
    }
}

} // namespace orvex
