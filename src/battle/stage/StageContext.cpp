#include "battle/stage/StageContext.h"

#include "modes/pve/AdventureScene.h"

namespace orvex::StageContext {

bool IsSceneStarted()
{
    const auto scene = AdventureScene::currentAdventureScene();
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
    return false; // TODO(modes): SceneObject::currentScene is a RaidScene.
}

bool IsCameraDirected()
{
    return AdventureScene::IsTutorialUseCamera() || AdventureScene::IsUseCameraPath();
}

} // namespace orvex::StageContext
