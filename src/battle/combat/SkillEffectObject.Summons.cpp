/*
 * Brings new actors into the battle for a summoning row, either monsters picked from a spawn table
 * or timed copies of the caster's character. Both paths run the same loop: create the actor,
 * choose a scattered offset, place it beside the summoner or target, then start its behaviour. The
 * row's effect values are read differently by each path, as a table id and a count for monsters,
 * and as a strength and a lifetime for clones.
 */
#include "battle/combat/SkillEffectObject.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Cues.h"
#include "battle/actors/behaviour/FSM.h"
#include "platform/runtime/Random.h"
#include "state/character/Character.h"
#include "tables/records/monsters/ActorSpawnData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"

namespace orvex {

namespace {

constexpr float RaidCloneScale = 0.5f;

/// The shadow on the ground of a vector that points anywhere, with a length between the two.
Vector3 Scatter(float nearest, float farthest)
{
    const Vector3 direction = Random::onUnitSphere();
    // Flattening shortens the vector, so the result can be nearer than `nearest` but not farther
    // than `farthest`. A direction of (0.6, 0.8, 0) at length 5 lands 3 away.
    return (direction * Random::Range(nearest, farthest)).WithY(0);
}

Vector3 ScatterOf(const TargetCondition& condition)
{
    if (condition.m_fRangeValue1 == 0 && condition.m_fRangeValue2 == 0)
        return Vector3::zero;
    // The first range value is the far limit and the second the near one, hence the swapped order.
    return Scatter(condition.m_fRangeValue2, condition.m_fRangeValue1);
}

Vector3 CloneOffset(const TargetCondition& condition, const ActorController& clone, Handle<IActorController> target)
{
    if (condition.m_eTargetObject == TargetCondition::TARGET::SELF)
        return ScatterOf(condition);
    // A part of a boss has no agent.
    const auto whole = Cast<ActorController>(target);
    // The clone's own radius and the target's bound the length, so `target` must not be empty
    // here.
    return Scatter(clone.GetNaviRadius(), whole ? whole->GetNaviRadius() : target->actorRadius());
}

/// At the first of the places that is on the mesh, or else where the summoner stands.
void PlaceBeside(ActorController& actor, const ActorController& summoner, const List<Vector3>& places)
{
    // The test itself moves the actor: `Exists` stops at the first place that `SetSpawnLocation`
    // accepts, and the actor is then already there.
    if (!places.Exists([&](Vector3 place) { return actor.SetSpawnLocation(place); }))
        actor.SetSpawnLocation(summoner.position());
    actor.node()->rotation(summoner.node()->rotation());
}

} // namespace

void SkillEffectObject::SummonMonsters(const SkillEffectData& data, Handle<ActorController> selfCtrl)
{
    const auto spawnList = MonsterSpawnListData::GetTableData(Math::TruncateToInt(data.m_dEffectValue1));
    if (!spawnList)
        return;
    // The count is cut, not rounded, so 2.9 summons 2. A pick or creation that fails uses up its
    // turn, so fewer monsters than asked may appear.
    for (int count = Math::TruncateToInt(data.m_dEffectValue2); count > 0; --count) {
        const auto spawnInfo = spawnList->PickSpawnInfo();
        const auto spawn = spawnInfo ? ActorSpawnData::CreateSpawnActor(0, spawnInfo) : nullptr;
        const auto monster = spawn ? ActorManager::CreateEnemy(spawn, false) : nullptr;
        if (!monster)
            continue;
        PlaceBeside(*monster, *selfCtrl, {selfCtrl->position() + ScatterOf(data.m_targetCondition)});
        monster->StartFSM();
        Cues::PlayAt(GameConstants::PATH_SPAWN_EFFECT_RES, monster->position() + GameConstants::GROUND_EFFECT_OFFSET);
        Cues::PlayAt(GameConstants::PATH_SUMMON_EFFECT_RES, monster->position());
    }
}

bool SkillEffectObject::SummonClones(const SkillEffectData& data, const EffectSource& source,
                                     Handle<IActorController> targetCtrl)
{
    if (!source.skillData || !source.ctrlCaster)
        return false;
    // The first value is a percentage: 50 gives clones a strength of 0.5.
    const float strength = static_cast<float>(data.m_dEffectValue1) / 100;
    const auto seconds = static_cast<float>(Math::TruncateToInt(data.m_dEffectValue2));

    // For this kind of row the value reference is no stat; its number is the count of clones.
    for (int count = ToInt(data.m_eEffectValueRef); count > 0; --count) {
        const auto character = Character::CreateCloneKestrel(source.charCaster, source.skillData->m_iSkillLevel);
        if (!character)
            continue;
        character->SetCloneStat(strength);
        const auto clone = ActorManager::CreateClone(character, source.ctrlCaster->isMonster());
        // Clones made in earlier turns stay in the battle although the result is false.
        if (!clone)
            return false;
        clone->CopyBuffList(Cast<ActorController>(source.ctrlCaster));
        if (BattleContext::IsRaidScene())
            clone->SetModelBaseScale(RaidCloneScale);
        character->StartSummon(seconds, character->characterData()->m_fSummonCooltime, false);

        const Vector3 offset = CloneOffset(data.m_targetCondition, *clone, targetCtrl);
        // One offset serves both tries, first around the target, then around the summoner. Both
        // actors are used without a test, so the caller must supply them.
        PlaceBeside(*clone, *source.selfCtrl, {targetCtrl->position() + offset, source.selfCtrl->position() + offset});
        clone->SetState(FSM::STATE_NAME_DROP);
    }
    return true;
}

} // namespace orvex
