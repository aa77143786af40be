/*
 * Decides whether one condition of a profile holds for an actor, and lets it choose the actor's
 * target on the way. CheckCondition hands over to Test, which picks a check by m_eParam; most
 * checks read m_szParamValue through the value helpers and compare by m_eOperator. A check that
 * finds a fitting actor can pass it to Nominate, which stores it in m_canTarget only if
 * m_bSetTarget is set. CheckCondition may then move the target, so a later condition on TARGET
 * sees the new one.
 */
#include "battle/actors/behaviour/FSMCondition.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "platform/runtime/Text.h"
#include "state/character/Character.h"

namespace orvex {

REFLECT(FSMCondition)
{
    FIELDS(m_eRange, m_eTarget, m_eParam, m_eValueType, m_szParamValue, m_eOperator, m_bSetTarget);
}

namespace {

using OPERATOR = FSMCondition::OPERATOR;
using PARAMETER = FSMCondition::PARAMETER;

// LESS accepts equal values while GREATER does not: for 50 against 50 LESS holds and GREATER
// fails.
template <class T>
bool Compare(OPERATOR comparison, T a, T b)
{
    switch (comparison) {
    case OPERATOR::EQUAL: return a == b;
    case OPERATOR::NOT_EQUAL: return a != b;
    case OPERATOR::GREATER:
    case OPERATOR::GREATEST: return a > b;
    case OPERATOR::LESS:
    case OPERATOR::LEAST: return a <= b;
    }
    return false;
}

bool IsSuperlative(OPERATOR comparison)
{
    return comparison == OPERATOR::GREATEST || comparison == OPERATOR::LEAST;
}

bool IsPresent(const Handle<IActorController>& actor)
{
    return actor && !actor->IsDead() && !actor->IsSealed();
}

bool IsDummy(const IActorController& actor)
{
    return actor.bornType() == BORN_TYPE::ENEMY_DUMMY;
}

/// Whether the player aims a skill of the actor's by hand.
bool IsAiming(const Handle<ActorController>& actor)
{
    const auto aim = SkillCastManager::Instance();
    return aim && aim->IsStartCast() && aim->OwnerController() == Handle<IActorController>(actor);
}

bool IsFightingMonster(const ActorController& actor)
{
    return actor.isMonster() && !IsDummy(actor);
}

bool AreAllEnemiesSealed(const ActorController& actor)
{
    if (IsFightingMonster(actor))
        return false;
    const ActorList& enemies = actor.GetEnemyList();
    // Needs at least one living enemy, with every living one sealed. No enemies, or only dead
    // ones, gives false.
    return enemies.Exists([](const auto& enemy) { return enemy && !enemy->IsDead(); }) && !enemies.Exists(IsPresent);
}

/// The two enumerations list their tests on characters in the same order.
CharacterCondition::TYPE CharacterTestOf(PARAMETER parameter)
{
    // Offsets from KESTREL_SERIES carry over: the third test of one list becomes the third of the
    // other. A value inserted in one enumeration alone would pair the tests after it wrongly.
    return CharacterCondition::TYPE(ToInt(parameter) - ToInt(PARAMETER::KESTREL_SERIES) +
                                    ToInt(CharacterCondition::TYPE::KESTREL_SERIES));
}

} // namespace

// Gives the first objection as text, or an empty string for a condition that passes.
std::string FSMCondition::CheckValidation(const FSMCondition& checkCondition)
{
    const OBJECT object = checkCondition.m_eTarget;
    if (object == OBJECT::SELF && checkCondition.m_eParam == PARAMETER::DISTANCE)
        return "자기 자신과의 거리는 비교할수 없습니다.";
    const bool namesOne = object == OBJECT::SELF || object == OBJECT::TARGET || object == OBJECT::PARTY_LEADER;
    if (namesOne && IsSuperlative(checkCondition.m_eOperator))
        return "SELF / TARGET / PARTY_LEADER OBJECT 에, GREATEST / LEAST OPERATOR 를 사용할 수 없습니다.";
    return {};
}

bool FSMCondition::CheckCondition(Handle<ActorController> actorCtrl)
{
    // Without an actor just STATE, which Test passes unseen, and values outside the enumeration
    // hold.
    if (!actorCtrl)
        return m_eParam == PARAMETER::STATE || !IsEnumMember(m_eParam);

    // All actors of a profile share this object, so a candidate left by another actor must be
    // cleared first.
    m_canTarget = nullptr;
    const bool holds = Test(*actorCtrl);
    // Only SKILL_DISTANCE names an actor although it fails: the one that is in range already.
    const auto candidate = m_canTarget;
    if (!candidate || candidate == actorCtrl->targetController())
        return holds;
    // Mended: a monster in reach took the place of the mark of a hero's aimed skill as the hero's target while the aim
    // held time still, so that the hero's target was no longer the ring under the finger.
    if (actorCtrl->isManualTargetting() || IsDummy(*candidate) || IsAiming(actorCtrl))
        return false;
    // Where this change is refused above, the condition fails even if its test held. Where it is
    // made, it stays even if the test failed.
    actorCtrl->targetController(candidate);
    return holds;
}

bool FSMCondition::Test(ActorController& actor)
{
    switch (m_eParam) {
    case PARAMETER::DISTANCE: return CheckDistance(actor);
    case PARAMETER::HP: return CheckHP(actor);
    case PARAMETER::IS_ENEMY: return CheckIsEnemy(actor);
    case PARAMETER::SKILL_RESERVABLE: return CheckSkill(actor);
    case PARAMETER::HEAL_DISTANCE: return CheckHealDistance(actor);
    case PARAMETER::IS_SEALED_ENEMY_EXIST: return AreAllEnemiesSealed(actor);
    case PARAMETER::SKILL_DISTANCE: return CheckSkillDistance(actor);
    case PARAMETER::ATTACK_DISTANCE: return CheckAttackDistance(actor);
    case PARAMETER::OBJECT_COUNT: return CheckObjectCount(actor);
    case PARAMETER::KESTREL_SERIES:
    case PARAMETER::KESTREL_ID:
    case PARAMETER::MONSTER_ID:
    case PARAMETER::CHARACTER_PROPERTY:
    case PARAMETER::CHARACTER_ATTACK_TYPE:
    case PARAMETER::CHARACTER_POSITION: return CheckCharacterCondition(actor, CharacterTestOf(m_eParam));
    case PARAMETER::IS_ABNORMAL_STATE: return CheckAbnormalState(actor);
    default: return true;
    }
}

float FSMCondition::floatValue() const
{
    // Parsed once and kept, so m_szParamValue must not change after the first read. Text that is
    // no number counts as 0.
    if (!m_fParamValue)
        m_fParamValue = Text::TryParse<float>(m_szParamValue).value_or(0);
    return *m_fParamValue;
}

int FSMCondition::intValue() const
{
    // Hero ids have more digits than a float keeps.
    const float value = floatValue();
    // Above 16777216 a float skips whole numbers: 16777217 would come back as 16777216. Values
    // from there up are parsed again from the text as an int, while a smaller one is just cut, 7.9
    // to 7.
    constexpr float LargestExact = 1 << 24;
    if (value < LargestExact)
        return Math::TruncateToInt(value);
    return Text::TryParse<int>(m_szParamValue).value_or(Math::TruncateToInt(value));
}

float FSMCondition::GetFloatValue(Handle<ActorController> actorCtrl) const
{
    if (m_eValueType == VALUE_TYPE::ABSOLUTE)
        return floatValue();
    if (m_eValueType != VALUE_TYPE::SKILL_DISTANCE || !actorCtrl)
        return 0;
    const auto skill = actorCtrl->GetSkillObjectFromIndex(intValue());
    return skill ? skill->skillData()->m_fDistance : 0;
}

float FSMCondition::GetFloatSqrValue(Handle<ActorController> actorCtrl) const
{
    const float value = GetFloatValue(actorCtrl);
    // The gaps are compared squared: a limit of 5 becomes 25.
    return value * value;
}

bool FSMCondition::GetValueAndCount(int& iValue, int& iCount) const
{
    const auto parts = Text::Split(m_szParamValue, ',');
    const auto value = Text::TryParse<int>(parts.Get(0));
    const auto count = Text::TryParse<int>(parts.Get(1));
    // Both numbers or neither: "3,2" gives value 3 and count 2, while "3,x" gives 0 and 0 and
    // fails.
    const bool parses = value && count;
    iValue = parses ? *value : 0;
    iCount = parses ? *count : 0;
    return parses;
}

bool FSMCondition::CheckFloatValue(float fValue1, float fValue2) const
{
    return Compare(m_eOperator, fValue1, fValue2);
}

bool FSMCondition::CheckIntValue(int iValue1, int iValue2) const
{
    return Compare(m_eOperator, iValue1, iValue2);
}

bool FSMCondition::Nominate(Handle<IActorController> candidate)
{
    if (m_bSetTarget)
        m_canTarget = candidate;
    // Always true, so that it can stand in a chain of tests without changing the result.
    return true;
}

bool FSMCondition::FilterObject(ActorController& actor, Handle<IActorController> otherCtrl) const
{
    if (!otherCtrl || otherCtrl->IsDead())
        return false;
    if (m_eTarget == OBJECT::PARTY && actor.IsEnemy(otherCtrl))
        return false;
    // An actor that is itself a dummy finds no enemies.
    if (m_eTarget == OBJECT::ENEMY && (!actor.IsEnemy(otherCtrl) || IsDummy(actor)))
        return false;
    if (otherCtrl->IsSealed() || otherCtrl->IsInvisible() || otherCtrl->IsRised())
        return false;
    return m_eRange == RANGE::MAP || actor.IsInSight(otherCtrl);
}

bool FSMCondition::FilterRange(ActorController& actor, Handle<ActorController> otherCtrl) const
{
    return IsPresent(otherCtrl) && (m_eRange == RANGE::MAP || actor.IsInSight(otherCtrl));
}

const ActorList* FSMCondition::GroupOf(ActorController& actor) const
{
    switch (m_eTarget) {
    case OBJECT::PARTY: return &actor.GetPartyList();
    case OBJECT::ENEMY: return &actor.GetEnemyList();
    case OBJECT::ALL: return &ActorManager::actors();
    // Objects that name one actor or a place are no groups, and callers take null as a failed
    // test.
    default: return nullptr;
    }
}

bool FSMCondition::CheckDistance(ActorController& actor)
{
    if (m_eOperator == OPERATOR::GREATER || m_eOperator == OPERATOR::LESS)
        return CheckThreshold(actor, m_eOperator == OPERATOR::GREATER);
    // EQUAL and NOT_EQUAL never hold for a distance.
    return IsSuperlative(m_eOperator) && PickByDistance(actor, m_eOperator == OPERATOR::GREATEST);
}

bool FSMCondition::CheckThreshold(ActorController& actor, bool wantsFar)
{
    const float limit = GetFloatSqrValue(&actor);
    // Equality counts both ways: with a limit of 5 a squared gap of 25 is both far and near
    // enough.
    const auto reaches = [&](float gap) { return wantsFar ? gap >= limit : gap <= limit; };

    switch (m_eTarget) {
    case OBJECT::TARGET: {
        const auto target = actor.targetController();
        return FilterObject(actor, target) && reaches(actor.GetActorDistance(target));
    }
    case OBJECT::PARTY_LEADER: {
        const auto leader = ActorManager::partyLeader();
        if (actor.isMonster())
            return false;
        // The leader is at no distance from itself: near holds and far fails.
        if (leader == &actor)
            return !wantsFar;
        return FilterRange(actor, leader) && reaches(actor.GetActorDistance(leader)) && Nominate(leader);
    }
    case OBJECT::MOVE_LOCATION: return reaches((actor.position() - actor.posMoveTarget).sqrMagnitude());
    default:
        // Unlike a single actor, a member of a group must pass the limit strictly.
        for (const auto& [other, gap] : actor.actorDistances()) {
            // The first fitting entry wins without being compared with the rest.
            if (gap != limit && reaches(gap) && FilterObject(actor, other))
                return Nominate(other);
        }
        return false;
    }
}

bool FSMCondition::PickByDistance(ActorController& actor, bool wantsFar)
{
    Handle<IActorController> pick;
    // -1 lets even a gap of 0 count as farther than nothing. Of equal gaps the first is kept, as
    // the comparison is strict.
    float best = wantsFar ? -1 : UnreachableGap;
    for (const auto& [other, gap] : actor.actorDistances()) {
        const bool isBetter = wantsFar ? gap > best : gap < best;
        // The search for the nearest passes over actors whose main controller is this one; the
        // search for the farthest does not.
        if (isBetter && FilterObject(actor, other) && (wantsFar || other->mainController() != &actor)) {
            best = gap;
            pick = other;
        }
    }
    return pick && Nominate(pick);
}

bool FSMCondition::CheckHP(ActorController& actor)
{
    const ActorList* group = GroupOf(actor);
    if (IsSuperlative(m_eOperator))
        return group && FindTargetHP(*group);

    switch (m_eTarget) {
    case OBJECT::SELF: return CheckTargetHP(&actor);
    case OBJECT::TARGET: return CheckTargetHP(actor.targetController());
    case OBJECT::PARTY_LEADER: return CheckTargetHP(ActorManager::partyLeader());
    default: return group && CheckTargetHP(*group);
    }
}

bool FSMCondition::CheckTargetHP(Handle<IActorController> otherCtrl)
{
    if (!IsPresent(otherCtrl))
        return false;
    const auto character = otherCtrl->character();
    const float current = character->fCurHP;
    const float maximum = character->fMaxHP;

    // 30 of 120 points measure 25 as a percentage. Without a maximum the actor counts as full, at
    // 100, which also avoids a division by zero. Other value types measure 0.
    float measure = 0;
    if (m_eValueType == VALUE_TYPE::ABSOLUTE)
        measure = current;
    else if (m_eValueType == VALUE_TYPE::PERCENT)
        measure = maximum > 0 ? current / maximum * 100 : 100;
    return CheckFloatValue(measure, floatValue()) && Nominate(otherCtrl);
}

bool FSMCondition::CheckTargetHP(const ActorList& group)
{
    // Stops at the first member that passes, which CheckTargetHP has by then put forward as the
    // candidate.
    return group.Exists([this](const auto& member) { return CheckTargetHP(member); });
}

Handle<IActorController> FSMCondition::FindTargetHP(const ActorList& group)
{
    Handle<IActorController> pick;
    for (const auto& member : group) {
        if (IsPresent(member) && (!pick || CheckFloatValue(pick->character()->fCurHP, member->character()->fCurHP)))
            pick = member;
    }
    Nominate(pick);
    return pick;
}

bool FSMCondition::CheckIsEnemy(ActorController& actor) const
{
    const auto target = actor.targetController();
    if (!target || IsDummy(*target))
        return false;
    if (m_eOperator != OPERATOR::EQUAL && m_eOperator != OPERATOR::NOT_EQUAL)
        return true;
    return actor.IsEnemy(target) == (m_eOperator == OPERATOR::EQUAL);
}

bool FSMCondition::CheckSkill(ActorController& actor) const
{
    Handle<ActorController> subject;
    if (m_eTarget == OBJECT::SELF)
        subject = &actor;
    else if (m_eTarget == OBJECT::TARGET)
        subject = Cast<ActorController>(actor.targetController());
    // The index is looked up on the subject, so for TARGET it means the target's own skill. A
    // target that is not an ActorController fails.
    return subject && subject->IsSkillReservable(subject->SkillIndexToID(intValue()), true);
}

bool FSMCondition::CheckHealDistance(ActorController& actor)
{
    // For these actors a castable heal is enough and nobody is nominated. Any other must have a
    // skill reserved and a patient to go after, who becomes the candidate.
    if (IsFightingMonster(actor) || BattleContext::IsAutoPlay() || actor.bornType() == BORN_TYPE::FRIEND)
        return static_cast<bool>(actor.GetCastableHealSkill(true));

    const auto reserved = actor.GetReservedSkillObject();
    Handle<IActorController> patient;
    return reserved && actor.IsChasingForHeal(reserved, patient) && Nominate(patient);
}

bool FSMCondition::CheckSkillDistance(ActorController& actor)
{
    const auto skill = actor.GetSkillObjectFromIndex(intValue());
    Handle<IActorController> target;
    // The nomination has to come before the range test, or a target already in range would not be
    // taken. With a range of 6, a target at 8 holds and one at 5 fails.
    return skill && actor.IsTargettingForSkill(skill, target) && Nominate(target) &&
           !actor.IsInSqrDistance(target, skill->skillSqrRange());
}

bool FSMCondition::CheckAttackDistance(ActorController& actor)
{
    const auto skill = actor.GetSkillObjectFromIndex(intValue());
    Handle<IActorController> target;
    // The counterpart of CheckSkillDistance: with a range of 6 a target at 5 holds, while one at 8
    // fails and is not nominated.
    return skill && actor.IsTargettingForSkill(skill, target) &&
           actor.IsInSqrDistance(target, skill->skillSqrRange()) && Nominate(target);
}

bool FSMCondition::CheckObjectCount(ActorController& actor) const
{
    const ActorList* group = GroupOf(actor);
    return group && CheckIntValue(intValue(), group->Count());
}

bool FSMCondition::CheckCharacterCondition(ActorController& actor, CharacterCondition::TYPE eType) const
{
    int value = intValue();
    // Captures value by reference: for a group GetValueAndCount replaces it below before CountIf
    // runs the test.
    const auto passes = [&](const Handle<IActorController>& subject) {
        const bool unequal = m_eOperator == OPERATOR::NOT_EQUAL;
        return subject && CharacterCondition::IsEnoughCondition(eType, value, unequal, subject->character());
    };

    switch (m_eTarget) {
    case OBJECT::SELF: return passes(&actor);
    case OBJECT::TARGET: return passes(actor.targetController());
    case OBJECT::PARTY_LEADER: return actor.isPlayerForce() && passes(ActorManager::partyLeader());
    default:
        const ActorList* group = GroupOf(actor);
        int count = 0;
        // For a group the text holds two numbers: "3,2" counts the members that pass with value 3
        // and compares that count with 2. With GREATER at least three such members are needed.
        return group && GetValueAndCount(value, count) && CheckIntValue(group->CountIf(passes), count);
    }
}

bool FSMCondition::CheckAbnormalState(ActorController& actor) const
{
    using State = SkillEffectData::EFFECT_VALUE_REF;
    const auto state = State(Text::TryParse<int>(m_szParamValue).value_or(0));
    // Numbers outside STATE_STUN to STATE_DAZZLE fail whatever the operator.
    if (state < State::STATE_STUN || state > State::STATE_DAZZLE)
        return false;
    // EQUAL asks for the state, any other operator for its absence.
    return actor.IsBuffEffected(state) == (m_eOperator == OPERATOR::EQUAL);
}

} // namespace orvex
