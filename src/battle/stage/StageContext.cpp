#include "battle/stage/StageContext.h"

namespace orvex::StageContext {

bool IsSceneStarted()
{
    return false; // TODO(modes): the current AdventureScene's IsSceneStarted.
}

bool IsBossAppearing()
{
    return false; // TODO(modes): the current AdventureScene's isPlayingBossAppear.
}

bool IsBattleOver()
{
    return false; // TODO(modes): AdventureScene::playStatus is CLEAR or FAILED.
}

bool IsRobotSummoned()
{
    return false; // TODO(modes): AdventureScene::isTitanframeSummoned.
}

bool IsRaidScene()
{
    return false; // TODO(modes): SceneObject::currentScene is a RaidScene.
}

bool IsCameraDirected()
{
    return false; // TODO(modes): AdventureScene::IsTutorialUseCamera or IsUseCameraPath.
}

} // namespace orvex::StageContext
