#include "battle/BattleContext.h"
#include "platform/scene/Node.h"
#include "startup/SceneObject.h"

namespace orvex::BattleContext {

float ReachScale(float scale)
{
    return IsHellMode() ? scale : 1;
}

bool IsRaidScene()
{
    return false; // TODO(modes): SceneObject::currentScene is a RaidScene.
}

bool IsRobotSummoned()
{
    return false; // TODO(modes): AdventureScene::isTitanframeSummoned.
}

bool IsBeforeAdventureStart()
{
    return false; // TODO(modes): an AdventureScene is current and has not started.
}

bool AllowsSkillCast()
{
    // TODO(modes): false when the adventure has no monsters left, plays a boss entrance or is not FIGHTING.
    // TODO(modes): false when a RaidScene is current and is not FIGHTING.
    // TODO(battle/stage): false unless TutorialLobby::s_bLobbyTutorialFinished.
    return true;
}

List<Vector3> FormationAround(Handle<Node> /*centre*/)
{
    // TODO(battle/stage): PartyFormation::LoadFormation, InitFormation "basic" at centre, give its places, destroy it.
    return {};
}

void ShakeForHit()
{
    // TODO(battle/stage): FollowCamera::ShakeCamera(0.5f, 0.015f, 4).
}

Handle<Camera> ViewCamera()
{
    return nullptr; // TODO(battle/stage): the Camera of FollowCamera::currentCamera, if there is one.
}

void EnableHighlightCamera(bool enable)
{
    if (const auto scene = SceneObject::currentScene())
        scene->EnableHighlightCamera(enable);
}

bool IsHighlightCameraOn()
{
    const auto scene = SceneObject::currentScene();
    return scene && scene->IsEnableHighlightCamera();
}

void Highlight(Handle<ActorController> actor)
{
    if (const auto scene = SceneObject::currentScene())
        scene->SetEnableHightlightActor(actor, true, false);
}

void HighlightPart(Handle<ActorPartController> part)
{
    if (const auto scene = SceneObject::currentScene())
        scene->SetEnableHightlightActor(part, true, false);
}

void ClearHighlights(bool restoreBars)
{
    if (const auto scene = SceneObject::currentScene())
        scene->ClearHighlightActor(restoreBars);
}

void HighlightFloatingCanvas(bool /*enable*/)
{
    // TODO(hud): the current UIFloatingCanvas's EnableHighlight(enable).
}

} // namespace orvex::BattleContext
