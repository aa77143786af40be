/*
 * Answers each question by asking the adventure, raid or arena mode at the moment of the call and
 * keeps no state of its own, so callers depend on this namespace and not on the scene classes.
 */
#include "battle/stage/StageContext.h"

#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"

namespace orvex::StageContext {

bool IsSceneStarted()
{
    const auto scene = AdventureScene::currentAdventureScene();
    // A missing adventure scene ends the test before the call through its handle.
    return scene && scene->IsSceneStarted();
}

bool IsBossAppearing()
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene && scene->isPlayingBossAppear();
}

bool IsBattleOver()
{
    const auto status = AdventureScene::playStatus();
    return status == PLAY_STATUS::CLEAR || status == PLAY_STATUS::FAILED;
}

bool IsRobotSummoned()
{
    return AdventureScene::isTitanframeSummoned();
}

bool IsRaidScene()
{
    return static_cast<bool>(RaidScene::currentRaidScene());
}

bool IsArenaScene()
{
    return static_cast<bool>(ArenaScene::currentArenaScene());
}

bool IsCameraDirected()
{
    return AdventureScene::IsTutorialUseCamera() || AdventureScene::IsUseCameraPath();
}

} // namespace orvex::StageContext
