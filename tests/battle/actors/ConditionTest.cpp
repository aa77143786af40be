/*
 * Checks how an FSMCondition compares a parameter of some actors with a value, and whom it makes
 * the target when it holds. The fixture sets distances and health by hand, so the results do not
 * depend on movement or frames. Check() turns a Case into a condition and evaluates it for one
 * hero, and a table of cases runs through the objects, parameters and operators. Two further tests
 * cover a target picked by the player and an enemy that has left the field.
 */
#include "battle/actors/behaviour/FSM.h"
#include "state/character/Character.h"
#include "support/Arena.h"

namespace orvex {
namespace {

using enum FSMCondition::OBJECT;
using enum FSMCondition::OPERATOR;
using PARAMETER = FSMCondition::PARAMETER;
using VALUE_TYPE = FSMCondition::VALUE_TYPE;

// One row of the table: the condition, whether it holds, and the target it leaves. A null in picks
// means that the target stays as it was.
struct Case {
    FSMCondition::OBJECT object;
    PARAMETER parameter;
    FSMCondition::OPERATOR comparison;
    const char* value;
    bool holds;
    /// The target afterwards, where it changes.
    Handle<ActorController> picks = nullptr;
    VALUE_TYPE unit = VALUE_TYPE::ABSOLUTE;
};

class ConditionTest : public testing::Test {
protected:
    ConditionTest()
    {
        ActorManager::ElectPartyLeader();
        self->SetActorDistance(self, 0);
        // Distances are stored squared: 4, 9 and 25 stand for 2, 3 and 5 metres, the units in
        // which the conditions give their values.
        self->SetActorDistance(leader, 4);
        self->SetActorDistance(near, 9);
        self->SetActorDistance(far, 25);
        self->character()->SetCurHP(self->character()->fMaxHP / 2);
        near->character()->SetCurHP(30);
        far->character()->SetCurHP(20);
    }

    bool Check(const Case& test) const
    {
        FSMCondition condition;
        condition.m_eTarget = test.object;
        condition.m_eParam = test.parameter;
        condition.m_eOperator = test.comparison;
        condition.m_szParamValue = test.value;
        condition.m_eValueType = test.unit;
        // Lets a condition that holds change the actor's target, which the tests check along with
        // the result.
        condition.m_bSetTarget = true;
        return condition.CheckCondition(self);
    }

    // Members are built in the order of their declaration, so the arena has to come before the
    // actors it adds.
    Arena arena;
    Handle<ActorController> leader = arena.AddHero(Arena::Maren, {});
    Handle<ActorController> self = arena.AddHero(Arena::Tavi, {});
    Handle<ActorController> near = arena.AddMonster(Arena::Gloop, {});
    Handle<ActorController> far = arena.AddMonster(Arena::Gloop, {});
};

TEST_F(ConditionTest, HoldsAndPicksByItsRules)
{
    using enum FSMCondition::PARAMETER;
    // Distance ranks as one expects, with far at 5 metres the GREATEST. Health ranks the other
    // way: far with 20 comes out as GREATEST before near with 30. A count is read from the side of
    // the value, so two enemies satisfy GREATER with 3 but not with 2.
    const Case cases[] = {
        // One actor is compared inclusively, a group strictly.
        {TARGET, DISTANCE, GREATER, "3", true},
        {TARGET, DISTANCE, LESS, "3", true},
        {TARGET, DISTANCE, EQUAL, "3", false},
        {TARGET, DISTANCE, LESS, "0", false, nullptr, VALUE_TYPE::SKILL_DISTANCE},
        {ENEMY, DISTANCE, LESS, "3", false},
        {ENEMY, DISTANCE, GREATER, "3", true, far},
        {ALL, DISTANCE, LEAST, "", true, leader},
        {ALL, DISTANCE, GREATEST, "", true, far},
        {PARTY_LEADER, DISTANCE, LESS, "2", true, leader},
        {PARTY_LEADER, DISTANCE, GREATER, "2.1", false},
        {MOVE_LOCATION, DISTANCE, GREATER, "1", false},
        {ENEMY, HP, GREATEST, "", true, far},
        {PARTY, HP, LEAST, "", true, leader},
        {SELF, HP, LESS, "50", true, self, VALUE_TYPE::PERCENT},
        {SELF, HP, GREATER, "50", false, nullptr, VALUE_TYPE::PERCENT},
        {ENEMY, HP, LESS, "25", true, far},
        {ENEMY, OBJECT_COUNT, GREATER, "3", true},
        {ENEMY, OBJECT_COUNT, GREATER, "2", false},
        {ENEMY, OBJECT_COUNT, LESS, "2", true},
        {SELF, OBJECT_COUNT, LESS, "0", false},
        {SELF, IS_ENEMY, EQUAL, "", true},
        {SELF, IS_ENEMY, NOT_EQUAL, "", false},
        {SELF, KESTREL_ID, EQUAL, "103210000", true},
        {PARTY_LEADER, KESTREL_ID, NOT_EQUAL, "103210000", true},
        {ENEMY, MONSTER_ID, GREATER, "12000100,1", true},
        {ENEMY, MONSTER_ID, GREATER, "12000100", false},
        {SELF, IS_ABNORMAL_STATE, NOT_EQUAL, "801", true},
        {SELF, IS_ABNORMAL_STATE, NOT_EQUAL, "805", false},
        {SELF, IS_SEALED_ENEMY_EXIST, EQUAL, "", false},
        {SELF, SKILL_RESERVABLE, EQUAL, "0", true},
        {SELF, PARAMETER(99), EQUAL, "", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // An earlier case may have moved the target, so each one starts again from near.
        self->targetController(near);
        EXPECT_EQ(Check(test), test.holds);
        EXPECT_TRUE(self->targetController() == (test.picks ? test.picks : near));
    }
}

TEST_F(ConditionTest, LeavesThePlayersPickAlone)
{
    // A target chosen by hand blocks the pick: near at 3 metres would be the closest, yet the
    // condition fails and far stays.
    self->ManualTargetting(far);
    EXPECT_FALSE(Check({ENEMY, PARAMETER::DISTANCE, LEAST, "", false}));
    EXPECT_TRUE(self->targetController() == far);
}

TEST_F(ConditionTest, OverlooksThoseWhoHaveLeftTheField)
{
    // Once near has risen it no longer counts, so the closest enemy is far, though its stored
    // distance is greater.
    near->Rise();
    EXPECT_TRUE(Check({ENEMY, PARAMETER::DISTANCE, LEAST, "", true}));
    EXPECT_TRUE(self->targetController() == far);
}

} // namespace
} // namespace orvex
