#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

class Camera;
class UIFloatingSCT;

/// What the parts of the HUD share: their questions to the tutorials and the engine, and a few small helpers.
namespace HudContext {

/// A special skill waits for its caster, or time stands still for an aim. Most buttons then ignore taps.
bool IsBusy();
void CancelAim();

bool IsFirstCombatOver();
bool IsInFirstCombat();
bool IsTutorialStage();
bool IsLobbyTutorialRunning();
bool IsDialogShown();
/// The first combat shows the move-on guide only when its script asks for it.
bool AllowsMovingGuide();
void TellTutorialOfDamage(Handle<ActorController> actor, Handle<UIFloatingSCT> text);

// The PvE battle scene. Without one a question is answered with no, and an order does nothing.
bool HasAdventureScene();
bool IsBossAppearing();
/// The camera is on its way or waits, so that a touch on the ground means nothing.
bool IsCameraBusy();
float PlayTime();
float StrategyRemainTime();
void ToggleStrategyMode();
void ToggleReserveRobot();
void AddSlowRequest();
void DelSlowRequest();
/// The number of the scene's camera presets; 0 without presets or a default camera.
int CameraPresetCount();
/// False when the preset could not be applied.
bool ApplyCameraPreset(int index);
/// The follow camera, or else the rails.
void SwitchCamera(bool follow);

/// Hides a node and, if `isShown`, shows it again, which restarts its animation.
void Replay(Handle<Node> node, bool isShown = true);
/// 0 unless `whole` is above 0.
float Share(float part, float whole);
/// Whole seconds, rounded up; empty when none are left.
std::string Countdown(float seconds);
/// White for all but heroes.
Color ColorOf(Handle<ActorController> actor);
/// The camera whose picture the player sees: the last one drawn to the screen, such as a camera rail's while it runs.
Handle<Camera> BattleCamera();
/// The first collider under a point of the screen as `camera` sees it, on the layers of `mask`, within a tap's reach;
/// none without a camera.
std::optional<RaycastHit> PickAt(const Handle<Camera>& camera, Vector2 point, uint32_t mask);
/// Where a mark on the ground lies for this point.
Vector3 OnGround(Vector3 point);

} // namespace HudContext

} // namespace orvex
