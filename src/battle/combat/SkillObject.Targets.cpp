/*
 * Decides whether casting a skill now is worthwhile and whom it would reach. CheckTarget and
 * FindTarget both begin with CheckCondition, which asks the skill's casting condition or else
 * judges by the first effect row, and reports through isHeal whether somebody wounded is wanted.
 * CheckTarget then gives a yes or no, while FindTarget picks one actor. GetTargetListInRange
 * gathers targets for display and does not go through CheckCondition. Reach is compared in squared
 * distances.
 */
#include "battle/combat/SkillObject.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "state/character/Character.h"
#include "tables/records/skills/BuffPack.h"

namespace orvex {

namespace {

using EFFECT_TYPE = SkillEffectData::EFFECT_TYPE;
using TARGET = TargetCondition::TARGET;

/// A heal, a heal over time, or a shield for the weakest.
bool IsForTheWounded(const SkillEffectData& effect)
{
    if (effect.m_eEffectType != EFFECT_TYPE::BUFF)
        return effect.m_eEffectType == EFFECT_TYPE::HEAL;
    // For a buff, m_dEffectValue1 holds the number of a buff pack, and only the first buff in it
    // decides.
    const auto pack = BuffPack::GetTableData(Math::TruncateToInt(effect.m_dEffectValue1));
    const Ref<BuffData> buff = pack ? pack->listBuffs().Get(0) : nullptr;
    if (!buff || !buff->m_buffEffect)
        return false;
    return buff->IsEffected(EFFECT_TYPE::HEAL) ||
           (buff->IsEffected(EFFECT_TYPE::ABSORB) &&
            effect.m_targetCondition.m_eTargetOrder == TargetCondition::TARGET_ORDER::LOW_HP);
}

bool ShortensCooldowns(const SkillEffectData& effect)
{
    return effect.m_eEffectType == EFFECT_TYPE::TIME &&
           effect.m_eEffectValueRef == SkillEffectData::EFFECT_VALUE_REF::TIME_SKILL_COOL && effect.m_dEffectValue1 < 0;
}

bool IsCooling(const Ref<SkillObject>& skill)
{
    return skill && skill->IsCoolDown();
}

bool HasCooldownToShorten(TARGET side, Handle<ActorController> caster)
{
    if (side == TARGET::SELF)
        return IsCooling(caster->GetSkillObjectManual()) || IsCooling(caster->GetSkillObjectManual2());
    // Other sides are not looked into, so the cast is not held back for them.
    if (side != TARGET::PARTY && side != TARGET::PARTY_SELF)
        return true;
    return caster->GetPartyList().Exists([&](Handle<ActorController> member) {
        if (!member || member->IsDead() || (side == TARGET::PARTY && member == caster))
            return false;
        const auto first = member->GetSkillObjectManual();
        // One skill per member is looked at: the first manual one, or the second where there is no
        // first.
        return IsCooling(first ? first : member->GetSkillObjectManual2());
    });
}

/// One without a character is passed over, and the search for the wounded goes on past it.
bool IsWounded(Handle<IActorController> actor)
{
    const Ref<Character> character = actor->character();
    return character && character->fCurHP < character->fMaxHP;
}

} // namespace

bool SkillObject::CheckCondition(const Ref<const SkillEffectData>& mainEffect,
                                 const Ref<SkillCondition>& skillCondition, Handle<ActorController> casterCtrl,
                                 bool& isHeal)
{
    isHeal = false;
    if (!mainEffect || !casterCtrl)
        return false;
    // A casting condition settles the matter alone. isHeal stays false then, so the callers search
    // as for a skill that needs nobody wounded.
    if (skillCondition && skillCondition->isExistCastingCondition())
        return skillCondition->CheckCast(casterCtrl);
    isHeal = IsForTheWounded(*mainEffect);
    return !ShortensCooldowns(*mainEffect) ||
           HasCooldownToShorten(mainEffect->m_targetCondition.m_eTargetObject, casterCtrl);
}

bool SkillObject::CheckTarget() const
{
    if (!m_casterCtrl)
        return false;
    const auto effect = mainEffect();
    // A skill without a first row has nothing to aim, so no target can hold it back.
    if (!effect)
        return true;
    bool isHeal = false;
    if (!CheckCondition(effect, m_skillCondition, m_casterCtrl, isHeal))
        return false;

    const TargetCondition& condition = effect->m_targetCondition;
    const Handle<IActorController> target = m_casterCtrl->targetController();
    const TargetSearch search{.CheckRange = reachCheck(),
                              .iTargetCount = effect->targetCount(),
                              .bIncludeCamp = !isHeal,
                              .bCheckCasting = true};
    // A heal needs somebody alive, unsealed and below full HP among those found; if all stand at
    // 100 of 100 it is not cast.
    if (isHeal) {
        TargetList found;
        SkillEffectObject::GetTargets(m_casterCtrl, target, condition, search, &found);
        return found.Exists(
            [](const auto& actor) { return !actor->IsDead() && !actor->IsSealed() && IsWounded(actor); });
    }
    // Such a skill is centred on the target, so a target out of reach settles the question before
    // the search.
    if (condition.m_eRangePoint == TargetCondition::RANGE_POINT::TARGET &&
        !m_casterCtrl->IsInSqrDistance(target, castSqrRange))
        return false;
    // No list is passed, because only the yes or no is wanted here.
    return SkillEffectObject::GetTargets(m_casterCtrl, target, condition, search, nullptr);
}

Handle<IActorController> SkillObject::FindTarget(const FuncRangeCheck& funcCheckRange, bool checkDistance) const
{
    const auto effect = mainEffect();
    bool isHeal = false;
    // This also turns down a missing first row, which is why effect can be dereferenced below.
    if (!CheckCondition(effect, m_skillCondition, m_casterCtrl, isHeal))
        return nullptr;

    const TargetSearch search{
        .CheckRange = funcCheckRange, .bIncludeCamp = !isHeal, .bCheckTargetCtrl = isHeal || checkDistance};
    TargetList found;
    SkillEffectObject::GetTargets(m_casterCtrl, m_casterCtrl->targetController(), effect->m_targetCondition, search,
                                  &found);
    // A heal takes the first wounded actor in the order found, passing over healthy ones before
    // it; other skills take the first found.
    return isHeal ? found.Find(IsWounded) : found.Get(0);
}

bool SkillObject::CheckSkillRange(Handle<Node> /*transCaster*/, Handle<Node> /*transTarget*/, float fSqrDistance,
                                  float scale) const
{
    // Both sides are squared: a reach of 5 is stored as 25, so with a factor of 1 a distance of
    // exactly 5 is still within.
    return fSqrDistance <= castSqrRange * BattleContext::ReachScale(scale);
}

FuncRangeCheck SkillObject::reachCheck() const
{
    return [this](auto... arguments) { return CheckSkillRange(arguments...); };
}

TargetList& SkillObject::GetTargetListInRange(Handle<ActorController> ownerController,
                                              Handle<IActorController> targetController, TargetList& targetList) const
{
    for (int row = 0; row < SkillData::MAX_EFFECT_COUNT; ++row) {
        // The last check's outcome: checking anew would use a condition up for a mere preview.
        if (IsEffectDisplayed(row) && (!m_skillCondition || m_skillCondition->HasEffectPassed(row))) {
            targetList.AddRange(SkillEffectObject::GetTargetListInRange(*effectAt(row), ownerController,
                                                                        targetController, reachCheck()));
        }
    }
    return targetList;
}

} // namespace orvex
