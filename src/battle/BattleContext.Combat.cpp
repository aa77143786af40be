/*
 * Answers what combat and aiming need to know about the running mode from the static state of the
 * adventure, arena and raid scenes, and passes shakes and highlights on to the current camera,
 * scene or canvas. Nothing is kept here between calls: the current object is looked up anew, so an
 * answer holds for the moment of the call.
 */
#include "battle/BattleContext.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "hud/HudContext.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "startup/SceneObject.h"

namespace orvex::BattleContext {

float ReachScale(float scale)
{
    // A scale of 1.5 comes back as 1.5 in hell mode and as 1 elsewhere, so a caller can multiply
    // by it without asking for the mode.
    return IsHellMode() ? scale : 1;
}

bool IsRaidScene()
{
    return static_cast<bool>(RaidScene::currentRaidScene());
}

bool IsRobotSummoned()
{
    return AdventureScene::isTitanframeSummoned();
}

bool IsBattleOver()
{
    // A requested finish already counts as over, whatever the play status says. While an adventure
    // exists its answer is final, and the arena and raid below are not asked.
    if (AdventureScene::currentAdventureScene())
        return AdventureScene::requestedFinishType() != FINISH_TYPE::NONE;
    if (ArenaScene::currentArenaScene()) {
        using enum ArenaScene::PLAY_STATUS;
        const auto status = ArenaScene::playStatus();
        return status == WIN || status == LOSE || status == GIVEUP;
    }
    return RaidScene::currentRaidScene() && RaidScene::playStatus() == RaidScene::PLAY_STATUS::END;
}

bool IsBeforeAdventureStart()
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene && !scene->IsAdventureStarted();
}

bool AllowsSkillCast()
{
    // The scene checks can only refuse; when they pass, or there is no scene, the tutorial flag at
    // the end decides.
    if (const auto scene = AdventureScene::currentAdventureScene()) {
        if (AdventureScene::isNoMoreMonsters() || scene->isPlayingBossAppear() ||
            AdventureScene::playStatus() != PLAY_STATUS::FIGHTING)
            return false;
    }
    if (RaidScene::currentRaidScene() && RaidScene::playStatus() != RaidScene::PLAY_STATUS::FIGHTING)
        return false;
    return TutorialLobby::s_bLobbyTutorialFinished;
}

List<Vector3> FormationAround(Handle<Node> centre)
{
    const auto formations = PartyFormation::LoadFormation(nullptr);
    if (!formations)
        return {};
    List<Vector3> places;
    const auto basic = formations->InitFormation("basic", centre);
    // The first index without a transform ends the list: transforms at 0, 1 and 2 but none at 3
    // give three places. Without a basic formation the list stays empty.
    for (int i = 0; basic && basic->GetTransform(i); ++i)
        places.Add(basic->GetTransform(i)->position());
    // The formations were loaded just to read positions from, so their node goes once the loop has
    // copied them.
    Destroy(formations->node());
    return places;
}

void ShakeForHit()
{
    if (FollowCamera::currentCamera())
        FollowCamera::ShakeCamera(0.5f, 0.015f, 4);
}

Handle<Camera> ViewCamera()
{
    // Without the follow camera there is no battle view to aim in.
    if (!FollowCamera::currentCamera())
        return nullptr;
    // Mends an aim cast through the follow camera while a rail's camera draws the fight, away from the finger.
    return HudContext::BattleCamera();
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

void HighlightFloatingCanvas(bool enable)
{
    if (const auto canvas = UIFloatingCanvas::currentCanvas())
        canvas->EnableHighlight(enable);
}

} // namespace orvex::BattleContext
