#pragma once

#include "platform/runtime/Enum.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

class Character;
template <class>
class Type;

/// A test on the state of a battle that gates a wave, a dialog or a step of the tutorial. It is polled until it holds,
/// and keeps a little state between polls.
struct StageCondition {
    ENUM(TYPE, PARTY_HP, SCENE_INDEX, STEP_INDEX, ENEMY_HP, ENEMY_COUNT, BOSS_APPEAR, TIME_WAITING, WAIT_SKILL_COOL_01,
         WAIT_SKILL_COOL_02, ENEMY_ON_DAMAGE, MOVE_SELECTED_KESTREL, EVENT_DUNGEON_FINISH);
    /// The first two include equality. The others compare with the poll before.
    ENUM(OPERATOR, GREATER, LESS, INCREASE, DECREASE);
    ENUM(TIME_LIMIT_RESULT, WIN, LOSE);
    using CLEAR_TYPE = orvex::CLEAR_TYPE;

    static void Describe(Type<StageCondition>& type);

    /// Forgets the earlier polls.
    void InitCondition();
    /// One poll. `bIgnoreDelay` cuts short a delay that is already running.
    bool CheckCondition(bool bIgnoreDelay);

    TYPE m_eType{};
    /// A unit's id, a scene's or a step's index, or the tutorial's parameter.
    int m_iTypeValue = 0;
    OPERATOR m_eOperator{};
    float m_fOpValue = 0;
    /// Game seconds from the test holding to the condition holding.
    float m_fDelay = 0;

    // The state between polls
    bool m_bInitCondition = false;
    float m_fCompareValue = 0;
    /// 0 while no delay runs.
    float m_fDelayEndTime = 0;

private:
    bool CheckPartyHP();
    bool CheckScene();
    bool CheckStep();
    bool CheckEnemyHP();
    bool CheckEnemyCount();
    bool CheckBossAppear();
    bool CheckSkillCool(int manualSkillIndex);
    bool CheckEnemyOnDamage();
    bool CheckMoveSelectedKestrel();
    bool CheckEventDungeonFinish();
    bool CheckHP(const Ref<Character>& charData);
    bool CheckValue(float fValue);
    bool Compare(float fValue);
    /// Ends a test that holds: true, unless there is a delay to start.
    bool HoldOrDelay();
    void StartDelay();
};

} // namespace orvex
