/*
 * Finds the actors that an effect row reaches. `GetTargetListInRange` turns a row into a range
 * check and a `TargetSearch`, and `GetTargets` answers a search for the caster itself at once or
 * hands it to a `TargetWalk`. The walk may try the given target first, then takes the centre's
 * known neighbours through conditions, field state, side and range, sorts the rest, and adds them
 * until the count is reached. The result list is shared along the way and is never cleared, so
 * entries already in it count towards the limit.
 */
#include "battle/combat/SkillEffectObject.h"
#include "battle/actors/ActorController.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

using TARGET = TargetCondition::TARGET;
using TARGET_ORDER = TargetCondition::TARGET_ORDER;
using RANGE_POINT = TargetCondition::RANGE_POINT;

/// One run of `GetTargets`: the given target is tried first, then the centre's neighbours in order.
class TargetWalk {
public:
    TargetWalk(Handle<IActorController> caster, Handle<IActorController> given, const TargetCondition& condition,
               const TargetSearch& search, TargetList* found)
        : m_caster(caster), m_given(given), m_condition(condition), m_search(search), m_found(found)
    {}

    bool Run() const
    {
        const bool isAroundTarget = m_condition.m_eRangePoint == RANGE_POINT::TARGET;
        if (!isAroundTarget && m_condition.m_eRangePoint != RANGE_POINT::SELF)
            return false;
        // When this check is off, a missing target is allowed, and the search falls back to the
        // caster as its centre further down.
        if (isAroundTarget && m_search.bCheckTargetCtrl && !IsOnField(m_given))
            return false;

        if (isGivenFirst()) {
            const bool isRequired = m_condition.m_eTargetObject == TARGET::ENEMY_WITH_TARGET &&
                                    (isAroundTarget ? m_search.bCheckTargetCtrl : m_search.bCheckCasting);
            // Around the target, the given actor is the centre itself and needs no range test.
            // Around the caster it must be on the field and in range.
            if (m_given && IsOnSide(m_given) && (isAroundTarget || IsGivenInRange())) {
                if (Take(m_given))
                    return true;
            } else if (isRequired) {
                return false;
            }
        }
        // Neighbours return true only when the search is satisfied, so a list that is only partly
        // filled still has to be looked at. With 3 wanted and 2 found, the second half makes the
        // result true.
        return TakeNeighbours(isAroundTarget && m_given ? *m_given : *m_caster) || (m_found && !m_found->IsEmpty());
    }

private:
    bool isGivenFirst() const { return m_condition.m_eTargetOrder == TARGET_ORDER::DISTANCE; }

    bool IsOnField(Handle<IActorController> actor) const
    {
        // `bIncludeDead` lifts only the test for death; the other two states still shut an actor
        // out.
        return actor && (m_search.bIncludeDead || !actor->IsDead()) && !actor->IsRised() && !actor->IsSealed();
    }

    bool IsOnSide(Handle<IActorController> actor) const
    {
        switch (m_condition.m_eTargetObject) {
        case TARGET::ALL: return true;
        case TARGET::PARTY_SELF: return !m_caster->IsEnemy(actor);
        case TARGET::PARTY: return actor != m_caster && !m_caster->IsEnemy(actor);
        // `SELF` never gets here from `GetTargets`, so what remains are the searches for enemies.
        default: return actor != m_caster && m_caster->IsEnemy(actor);
        }
    }

    bool IsInRange(const IActorController& centre, Handle<IActorController> actor, float gap) const
    {
        const Handle<Node> point = centre.cachedTransform();
        // The x scale of the centre stands for its whole size.
        return m_search.CheckRange(point, actor->cachedTransform(), gap, point->localScale().x);
    }

    bool IsGivenInRange() const
    {
        return IsOnField(m_given) && IsInRange(*m_caster, m_given, m_caster->GetActorDistance(m_given));
    }

    bool Qualifies(const IActorController& centre, Handle<IActorController> actor, float gap) const
    {
        // The field test comes first because it also turns away empty handles. A given target that
        // was tried first is skipped here, or it would be added twice.
        return IsOnField(actor) && !actor->IsInvisible() && (m_search.bIncludeCamp || !actor->isBaseCamp()) &&
               !(isGivenFirst() && actor == m_given) && IsOnSide(actor) && IsInRange(centre, actor, gap);
    }

    /// True when the search has all that it wants.
    bool Take(Handle<IActorController> actor) const
    {
        if (m_found)
            m_found->Add(actor);
        // Without a list one hit settles the question, whatever the wanted count.
        return !m_found || m_found->Count() >= m_search.iTargetCount;
    }

    bool TakeNeighbours(const IActorController& centre) const
    {
        auto candidates =
            SkillEffectObject::FilterConditions(m_condition.characterConditionList, centre.actorDistances());
        // Few of them qualify, so it pays to sort afterwards.
        candidates.RemoveAll([&](const auto& pair) { return !Qualifies(centre, pair.key, pair.value); });
        // Order does not matter to a yes or no, so the sort is spared.
        if (!m_found)
            return !candidates.IsEmpty();
        for (const auto& [actor, gap] :
             SkillEffectObject::SortOrder(m_condition.m_eTargetOrder, std::move(candidates))) {
            if (Take(actor))
                return true;
        }
        return false;
    }

    Handle<IActorController> m_caster;
    Handle<IActorController> m_given;
    const TargetCondition& m_condition;
    const TargetSearch& m_search;
    TargetList* m_found;
};

/// Lower keys go first.
float SortKey(TARGET_ORDER order, const Ref<Character>& character, float gap)
{
    using enum TargetCondition::TARGET_ORDER;
    // Comes before the test for a character because the gap alone is enough for this order.
    if (order == FAR_DISTANCE)
        return -gap;
    // Without a character there is no stat to compare. Ordered by distance, the actor still
    // competes with its gap; in the remaining orders it gets one fixed key.
    if (!character)
        return order == DISTANCE ? gap : UnreachableGap;

    // Health is compared as a share, not in points: 300 of 1000 gives 0.3 and goes before 50 of
    // 100 at 0.5 under `LOW_HP`. A maximum of 0 counts as no health instead of being divided by.
    const float health = character->fMaxHP > 0 ? character->fCurHP / character->fMaxHP : 0;
    switch (order) {
    case LOW_HP: return health;
    // Shares of 0.8 and 0.3 become keys of 0.2 and 0.7, so the healthier goes first. The clamp
    // makes everyone at or above full health tie at 0.
    case HIGH_HP: return 1 - Math::Clamp01(health);
    case LOW_PHYSIC_ATTACK: return character->fAttackPhysic;
    // Negating turns the highest stat into the lowest key; the other HIGH orders below do the
    // same.
    case HIGH_PHYSIC_ATTACK: return -character->fAttackPhysic;
    case LOW_MAGIC_ATTACK: return character->fAttackMagic;
    case HIGH_MAGIC_ATTACK: return -character->fAttackMagic;
    case LOW_PHYSIC_DEFENCE: return character->fDefencePhysic;
    case HIGH_PHYSIC_DEFENCE: return -character->fDefencePhysic;
    case LOW_MAGIC_DEFENCE: return character->fDefenceMagic;
    case HIGH_MAGIC_DEFENCE: return -character->fDefenceMagic;
    default: return gap;
    }
}

/// Empty for a shape that has no area.
FuncRangeCheck RangeCheckOf(const SkillEffectData& data, const FuncRangeCheck& skillRange)
{
    const auto bind = [&data](auto check) -> FuncRangeCheck {
        // The row is held by reference, so the check must not be kept longer than the row lives.
        return [&data, check](auto... arguments) { return check(data, arguments...); };
    };
    // A projectile row ignores its shape, so this has to come before the switch.
    if (data.m_bProjectile)
        return bind(SkillEffectObject::CheckProjectileRange);

    switch (data.m_targetCondition.m_eRangeShape) {
    case TargetCondition::RANGE_SHAPE::NONE: return skillRange ? skillRange : bind(SkillEffectObject::CheckCircleRange);
    case TargetCondition::RANGE_SHAPE::CIRCLE: return bind(SkillEffectObject::CheckCircleRange);
    case TargetCondition::RANGE_SHAPE::ARC: return bind(SkillEffectObject::CheckArcRange);
    case TargetCondition::RANGE_SHAPE::SQUARE: return bind(SkillEffectObject::CheckSquareRange);
    // An empty check makes `GetTargets` return false before it searches.
    default: return nullptr;
    }
}

} // namespace

bool SkillEffectObject::GetTargets(Handle<IActorController> casterCtrl, Handle<IActorController> targetCtrl,
                                   const TargetCondition& targetCondition, const TargetSearch& search,
                                   TargetList* lstTargets)
{
    // These tests hold for a `SELF` search too, though it never calls the range check.
    if (!search.CheckRange || !casterCtrl || search.iTargetCount <= 0)
        return false;
    if (targetCondition.m_eTargetObject != TARGET::SELF)
        return TargetWalk(casterCtrl, targetCtrl, targetCondition, search, lstTargets).Run();
    // The caster is taken as it stands, with no test of range, life or conditions.
    if (lstTargets)
        lstTargets->Add(casterCtrl);
    return true;
}

TargetList SkillEffectObject::GetTargetListInRange(const SkillEffectData& data, Handle<ActorController> casterCtrl,
                                                   Handle<IActorController> targetCtrl,
                                                   const FuncRangeCheck& funcSkillRange)
{
    const TargetSearch search{.CheckRange = RangeCheckOf(data, funcSkillRange),
                              .iTargetCount = data.targetCount(),
                              .bIncludeCamp = data.m_eEffectType != SkillEffectData::EFFECT_TYPE::HEAL};
    TargetList targets;
    // The result can be ignored, since an empty list says the same.
    GetTargets(casterCtrl, targetCtrl, data.m_targetCondition, search, &targets);
    return targets;
}

SkillEffectObject::Candidates SkillEffectObject::FilterConditions(const List<CharacterCondition>& lstTargetConditions,
                                                                  const IActorController::Distances& dicDistances)
{
    Candidates candidates;
    candidates.Reserve(dicDistances.Count());
    candidates.AddRange(dicDistances);
    for (const CharacterCondition& condition : lstTargetConditions) {
        // An actor must meet every condition. Empty handles are dropped only if there is at least
        // one condition; otherwise they pass through to the caller.
        candidates.RemoveAll(
            [&](const auto& pair) { return !pair.key || !IsEnoughActorCondition(condition, pair.key->character()); });
    }
    return candidates;
}

SkillEffectObject::Candidates SkillEffectObject::SortOrder(TARGET_ORDER eTargetOrder, Candidates dicDistances)
{
    dicDistances.SortBy([=](const auto& pair) {
        return SortKey(eTargetOrder, pair.key ? pair.key->character() : nullptr, pair.value);
    });
    return dicDistances;
}

bool SkillEffectObject::IsEnoughActorCondition(const CharacterCondition& condition, const Ref<Character>& character)
{
    return CharacterCondition::IsEnoughCondition(condition.type, condition.value, condition.unequal, character);
}

bool SkillEffectObject::IsSameTarget(const SkillEffectData& data, const Effect& otherData)
{
    // An empty `otherData` counts as a different target.
    return otherData && data.m_iEffectTiming == otherData->m_iEffectTiming &&
           data.m_targetCondition == otherData->m_targetCondition && data.targetCount() == otherData->targetCount();
}

} // namespace orvex
