#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Vector.h"

#include <cstdint>
#include <string_view>

namespace orvex {

class ActorController;
class ActorPartController;
class AnimatorController;
class Camera;
class Character;
class FollowCamera;
class Node;
enum class TimeStopper : uint8_t;

/// What actors ask of the scene, the camera and the HUD around them. Actors also live in the lobby, the lab and tests,
/// so any of these may be missing: a question is then answered with no, and an order does nothing.
namespace BattleContext {

// The game

bool IsAutoPlay();
bool IsGamePaused();
void SetGameSpeed(float speed);
/// Takes or gives back this stopper's own hold on time.
void TimeStop(bool stop, TimeStopper stopper);
bool IsResearchScene();
/// The scene is a battle, and that is under way.
bool IsFighting();
bool IsTestMode();
/// The player is aiming a skill.
bool IsAiming();

// The adventure

bool HasAdventure();
bool IsHellMode();
/// The party is on its way to the stage's next map.
bool IsJumpingToNext();
void EndJumpToNext();
void DecreaseClearGrade();
void AnnounceBoss(Handle<ActorController> boss);
void ShowBoss(bool show);
void ShowMap(bool show);
void StopMotionBlur();

/// The robot that waits to be summoned.
Ref<Character> ReservedRobot();
/// Starts the slow motion of a robot's entrance; without an actor, stops it.
void SlowDownFor(Handle<ActorController> robot);
void HideSummonEffects();
void StartHellRobotTimer();
void ReleaseRobot();

// The camera

Handle<FollowCamera> CurrentCamera();
bool Follows(Handle<FollowCamera> camera, Handle<ActorController> actor);
bool PlayCameraAnimation(Handle<FollowCamera> camera, const Ref<AnimatorController>& controller, int stateNameHash);
void StopCameraAnimation(Handle<FollowCamera> camera);
void ShowEffectLayer(Handle<FollowCamera> camera, bool show);
/// Whether the battle is seen through the camera: it runs, and its render camera is the one that draws the battle,
/// rather than a rail's rider or another view that stands in for it.
bool IsSeenThrough(Handle<FollowCamera> camera);
/// Whether the camera's close-up stands drawn back from its hero, to keep the heroes beside it whole.
bool IsCloseUpDrawnBack(Handle<FollowCamera> camera);
/// Without the sky the camera clears to a plain colour.
void ShowSky(Handle<FollowCamera> camera, bool show);
void Unfreeze(Handle<FollowCamera> camera);
void ShakeForLanding();
/// If the current camera is the mission's: switches it on and, in hell mode, brings it to this distance.
void WakeMissionCamera(float hellDistance);

// The HUD

void ShowHud(bool show);
void ShowFloatingCanvas(bool show);
void BlockHudButtons(bool block);
void HighlightFloatingBar(Handle<ActorController> actor, int layer, bool enable);
void AllowPartyTargetMarks();
void ShowRobotName(std::string_view name);
/// Hides the chat button and changes to the layout of a hell mission.
void SwitchToHellHud();
void InitRobotDurability();

// Combat and aiming (BattleContext.Combat.cpp)

/// Enlarged actors reach farther in hell mode, and only there.
float ReachScale(float scale);
bool IsRaidScene();
bool IsRobotSummoned();
/// Won, lost or given up, also while its result is still to come.
bool IsBattleOver();
bool IsBeforeAdventureStart();
/// No entrance, tutorial or end of the fight keeps the player from starting a skill. True without a scene.
bool AllowsSkillCast();
/// The places of the party's basic formation around a node, the leader's first.
List<Vector3> FormationAround(Handle<Node> centre);
void ShakeForHit();
Handle<Camera> ViewCamera();
/// While it is on, all but the highlighted actors are dimmed.
void EnableHighlightCamera(bool enable);
bool IsHighlightCameraOn();
void Highlight(Handle<ActorController> actor);
void HighlightPart(Handle<ActorPartController> part);
void ClearHighlights(bool restoreBars);
void HighlightFloatingCanvas(bool enable);

} // namespace BattleContext

} // namespace orvex
