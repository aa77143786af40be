/*
 * Decides, poll by poll, whether one condition of a wave is met. CheckCondition picks the test by
 * type; tests of a number go through CheckValue, which compares first and then starts the delay,
 * if there is one. Several kinds answer false on their first poll because they use it to note a
 * starting value or begin a wait, so a condition has to be polled repeatedly and keep its state in
 * between. InitCondition clears that state.
 */
#include "battle/stage/maps/StageCondition.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"

namespace orvex {

REFLECT(StageCondition)
{
    FIELDS(m_eType, m_iTypeValue, m_eOperator, m_fOpValue, m_fDelay, m_bInitCondition, m_fCompareValue,
           m_fDelayEndTime);
}

namespace {

Ref<Character> CharacterOf(Handle<ActorController> actor)
{
    return actor ? actor->character() : nullptr;
}

} // namespace

void StageCondition::InitCondition()
{
    m_bInitCondition = false;
    m_fCompareValue = 0;
    m_fDelayEndTime = 0;
}

bool StageCondition::CheckCondition(bool bIgnoreDelay)
{
    // A running delay replaces the test, so the condition still passes if the value has changed
    // back. With a delay of 2 begun at time 10, it passes once the time is past 12. bIgnoreDelay
    // cuts the wait short, but not on the poll that begins it.
    if (m_fDelayEndTime > 0)
        return bIgnoreDelay || Time::time() > m_fDelayEndTime;

    switch (m_eType) {
    case TYPE::PARTY_HP: return CheckPartyHP();
    case TYPE::SCENE_INDEX: return CheckScene();
    case TYPE::STEP_INDEX: return CheckStep();
    case TYPE::ENEMY_HP: return CheckEnemyHP();
    case TYPE::ENEMY_COUNT: return CheckEnemyCount();
    case TYPE::BOSS_APPEAR: return CheckBossAppear();
    case TYPE::TIME_WAITING: StartDelay(); return false;
    case TYPE::WAIT_SKILL_COOL_01: return CheckSkillCool(0);
    case TYPE::WAIT_SKILL_COOL_02: return CheckSkillCool(1);
    case TYPE::ENEMY_ON_DAMAGE: return CheckEnemyOnDamage();
    case TYPE::MOVE_SELECTED_KESTREL: return CheckMoveSelectedKestrel();
    case TYPE::EVENT_DUNGEON_FINISH: return CheckEventDungeonFinish();
    }
    // A type without a case above holds nothing back.
    return true;
}

bool StageCondition::CheckPartyHP()
{
    return CheckHP(CharacterOf(ActorManager::GetPartyMember(m_iTypeValue)));
}

bool StageCondition::CheckEnemyHP()
{
    return CheckHP(CharacterOf(ActorManager::GetEnemy(m_iTypeValue)));
}

bool StageCondition::CheckHP(const Ref<Character>& charData)
{
    return charData && CheckValue(charData->fCurHP);
}

bool StageCondition::CheckScene()
{
    // HoldOrDelay stands last because it starts the timer, which must not run before the scene is
    // reached and started.
    return MapManager::Instance()->currentSceneIndex() == m_iTypeValue && StageContext::IsSceneStarted() &&
           HoldOrDelay();
}

bool StageCondition::CheckStep()
{
    const Handle<MapBase> map = MapManager::Instance()->CurrentMap();
    return map && map->currentStepIndex() == m_iTypeValue && StageContext::IsSceneStarted() && HoldOrDelay();
}

bool StageCondition::CheckEnemyCount()
{
    // Dead enemies may still be in the list, so they are left out of the count. LESS with the
    // value 0 thus passes when nobody is left alive.
    const auto isAlive = [](Handle<ActorController> enemy) { return enemy && !enemy->IsDead(); };
    return CheckValue(static_cast<float>(ActorManager::enemies().CountIf(isAlive)));
}

bool StageCondition::CheckBossAppear()
{
    // Works in two stages: first it waits to see the boss appearing, then it passes once that is
    // over.
    if (m_bInitCondition)
        return !StageContext::IsBossAppearing();
    m_bInitCondition = StageContext::IsBossAppearing();
    return false;
}

bool StageCondition::CheckSkillCool(int manualSkillIndex)
{
    const Handle<ActorController> member = ActorManager::GetPartyMember(m_iTypeValue);
    if (!member)
        return false;
    const auto skill = manualSkillIndex == 0 ? member->GetSkillObjectManual() : member->GetSkillObjectManual2();
    return skill && CheckValue(skill->RemainCoolTime());
}

bool StageCondition::CheckEnemyOnDamage()
{
    const auto manager = TutorialManager::Existing();
    // The first poll only hands m_iTypeValue to the tutorial; later polls ask for the result.
    if (std::exchange(m_bInitCondition, true))
        return manager && manager->IsOnDamage();
    if (manager)
        manager->InitOnDamageTutorial(m_iTypeValue);
    return false;
}

bool StageCondition::CheckEventDungeonFinish()
{
    const auto manager = TutorialManager::Existing();
    if (std::exchange(m_bInitCondition, true))
        return manager && manager->IsEventDungeonFinish();
    if (manager)
        manager->InitOnEventDungeonFinishTutorial(m_iTypeValue);
    return false;
}

bool StageCondition::CheckMoveSelectedKestrel()
{
    m_bInitCondition = true;
    const auto manager = TutorialManager::Existing();
    const Vector3 spot = manager ? manager->MoveSelectKestrelTargetPos : Vector3::zero;
    const Handle<ActorController> leader = ActorManager::partyLeader();
    // A zero position stands for no target, and then there is nothing to wait for.
    if (spot == Vector3::zero || !leader)
        return true;

    const bool hasArrived = Vector3::Distance(leader->node()->position(), spot) <= leader->GetStoppingDistance();
    if (m_iTypeValue != 0)
        return hasArrived;

    // The others wait, so that the leader is seen to walk alone.
    for (const auto& member : ActorManager::partyMembers()) {
        if (member != leader)
            member->Pause(ActorController::EndlessPause);
        // Runs after the pause above, so the poll that sees the leader arrive leaves nobody
        // paused.
        if (hasArrived)
            member->Resume();
    }
    return hasArrived;
}

bool StageCondition::CheckValue(float fValue)
{
    return Compare(fValue) && HoldOrDelay();
}

bool StageCondition::Compare(float fValue)
{
    // Both bounds include the value itself: GREATER 50 and LESS 50 each pass at exactly 50.
    if (m_eOperator == OPERATOR::GREATER)
        return fValue >= m_fOpValue;
    if (m_eOperator == OPERATOR::LESS)
        return fValue <= m_fOpValue;

    const bool isFirst = !std::exchange(m_bInitCondition, true);
    // The stored value follows the opposite trend, so the test is against the latest peak or low,
    // not the first value. For DECREASE, polls of 100, 120 and 110 store 100, then 120, and pass
    // at 110.
    if (isFirst || (m_eOperator == OPERATOR::DECREASE && fValue >= m_fCompareValue) ||
        (m_eOperator == OPERATOR::INCREASE && fValue <= m_fCompareValue)) {
        m_fCompareValue = fValue;
        return false;
    }
    return true;
}

bool StageCondition::HoldOrDelay()
{
    if (m_fDelay <= 0)
        return true;
    StartDelay();
    return false;
}

void StageCondition::StartDelay()
{
    m_fDelayEndTime = Time::time() + m_fDelay;
}

} // namespace orvex
