#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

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

/// Hides a node and, if `isShown`, shows it again, which restarts its animation.
void Replay(Handle<Node> node, bool isShown = true);
/// 0 unless `whole` is above 0.
float Share(float part, float whole);
/// Whole seconds, rounded up; empty when none are left.
std::string Countdown(float seconds);
/// White for all but heroes.
Color ColorOf(Handle<ActorController> actor);
/// Where a mark on the ground lies for this point.
Vector3 OnGround(Vector3 point);

} // namespace HudContext

} // namespace orvex
