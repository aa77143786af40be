#include "battle/stage/StageContext.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/MapPointGroup.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "platform/scene/SceneManager.h"
#include "state/AdventureDeck.h"
#include "support/Journey.h"

namespace orvex {
namespace {

using TYPE = StageCondition::TYPE;

constexpr int FirstStage = 601010000;

StageCondition When(TYPE type, int parameter)
{
    StageCondition condition;
    condition.m_eType = type;
    condition.m_iTypeValue = parameter;
    return condition;
}

/// A wave of its own, waiting for one condition, beside the stage's real ones.
void Await(const StageCondition& condition)
{
    MapManager::SceneData scene;
    scene.listPointGroups.Add(MakeRef<MapPointGroup>())->m_lstConditions = {condition};
    scene.listSpawnLists.Add({});
    SceneMonsters::CreateMapMonsters({scene});
}

bool IsReleased()
{
    return static_cast<bool>(SceneMonsters::NextGroup(0, false));
}

/// The conditions that only a running battle can meet: its map scene, its step and a boss's entrance.
TEST_F(Journey, WavesWaitForTheBattlesSceneStepAndBoss)
{
    EnterLobby();
    NetworkManager::RequestGameStart(FirstStage, uint8_t(AdventureDeck::CurrentDeckNo()), 0, 0);
    WaitForBattle();

    // The stage's own waves bring the boss; a wave that waits for it is set up as it enters.
    player.WaitUntil("the boss's entrance", &StageContext::IsBossAppearing, 400);
    Await(When(TYPE::BOSS_APPEAR, 0));
    EXPECT_FALSE(IsReleased()) << "it waits for the entrance to end";
    player.WaitUntil(
        "the entrance's end", [] { return !StageContext::IsBossAppearing(); }, 30);
    EXPECT_TRUE(IsReleased());

    Await(When(TYPE::SCENE_INDEX, 1));
    EXPECT_FALSE(IsReleased()) << "the stage is in its first scene";
    Await(When(TYPE::SCENE_INDEX, 0));
    EXPECT_TRUE(IsReleased());
    Await(When(TYPE::STEP_INDEX, MapManager::Instance()->CurrentMap()->currentStepIndex() + 1));
    EXPECT_FALSE(IsReleased());
    Await(When(TYPE::STEP_INDEX, MapManager::Instance()->CurrentMap()->currentStepIndex()));
    EXPECT_TRUE(IsReleased());
}

} // namespace
} // namespace orvex
