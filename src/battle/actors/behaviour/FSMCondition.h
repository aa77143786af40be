#pragma once

#include "battle/actors/ActorTypes.h"
#include "tables/records/skills/CharacterCondition.h"

#include <optional>

namespace orvex {

/// One test on a live actor (`FSMAction::Condition`). With `m_bSetTarget`, the actor that the test names becomes the
/// target at once, even if a later condition then fails.
///
/// Profiles rely on three oddities: `LESS` includes equality, `GREATEST` picks the lowest health and `LEAST` the
/// highest, and `OBJECT_COUNT` puts the value on the left of its operator.
class FSMCondition final : public Object {
public:
    ENUM(RANGE, SIGHT, MAP);
    ENUM(OBJECT, SELF, TARGET, PARTY, ENEMY, ALL, PARTY_LEADER, MOVE_LOCATION);
    ENUM(PARAMETER, DISTANCE, HP, STATE, IS_ENEMY, SKILL_RESERVABLE, HEAL_DISTANCE, IS_SEALED_ENEMY_EXIST,
         SKILL_DISTANCE, OBJECT_COUNT, KESTREL_SERIES = 100, KESTREL_ID, MONSTER_ID, CHARACTER_PROPERTY,
         CHARACTER_ATTACK_TYPE, CHARACTER_POSITION, IS_ABNORMAL_STATE, ATTACK_DISTANCE);
    /// `SKILL_DISTANCE` reads the value as a skill's slot, and stands for that skill's range.
    ENUM(VALUE_TYPE, ABSOLUTE, SKILL_DISTANCE, PERCENT);
    ENUM(OPERATOR, EQUAL, NOT_EQUAL, GREATER, LESS, GREATEST, LEAST);

    static void Describe(Type<FSMCondition>& type);

    /// What is wrong with a condition as it was written, or an empty text.
    static std::string CheckValidation(const FSMCondition& checkCondition);

    bool CheckCondition(Handle<ActorController> actorCtrl);

    /// 0 for a text that is no number.
    float floatValue() const;
    float GetFloatValue(Handle<ActorController> actorCtrl) const;
    float GetFloatSqrValue(Handle<ActorController> actorCtrl) const;
    /// Reads "value,count".
    bool GetValueAndCount(int& iValue, int& iCount) const;
    bool CheckFloatValue(float fValue1, float fValue2) const;
    bool CheckIntValue(int iValue1, int iValue2) const;

    RANGE m_eRange{};
    OBJECT m_eTarget{};
    PARAMETER m_eParam{};
    VALUE_TYPE m_eValueType{};
    std::string m_szParamValue;
    OPERATOR m_eOperator{};
    bool m_bSetTarget = false;

private:
    bool Test(ActorController& actor);
    bool CheckDistance(ActorController& actor);
    bool CheckThreshold(ActorController& actor, bool wantsFar);
    bool PickByDistance(ActorController& actor, bool wantsFar);
    bool CheckHP(ActorController& actor);
    bool CheckTargetHP(Handle<IActorController> otherCtrl);
    bool CheckTargetHP(const ActorList& group);
    Handle<IActorController> FindTargetHP(const ActorList& group);
    bool CheckIsEnemy(ActorController& actor) const;
    bool CheckSkill(ActorController& actor) const;
    bool CheckHealDistance(ActorController& actor);
    bool CheckSkillDistance(ActorController& actor);
    bool CheckAttackDistance(ActorController& actor);
    bool CheckObjectCount(ActorController& actor) const;
    bool CheckCharacterCondition(ActorController& actor, CharacterCondition::TYPE eType) const;
    bool CheckAbnormalState(ActorController& actor) const;

    bool FilterObject(ActorController& actor, Handle<IActorController> otherCtrl) const;
    bool FilterRange(ActorController& actor, Handle<ActorController> otherCtrl) const;
    /// Null unless the object is `PARTY`, `ENEMY` or `ALL`.
    const ActorList* GroupOf(ActorController& actor) const;
    /// Records the actor that a test has found. Always true.
    bool Nominate(Handle<IActorController> candidate);
    int intValue() const;

    Handle<IActorController> m_canTarget;
    mutable std::optional<float> m_fParamValue;
};

} // namespace orvex
