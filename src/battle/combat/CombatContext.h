#pragma once

#include "platform/scene/Node.h"

/// What combat asks of the scene that it runs in. Without a battle scene the answers are those of a plain fight.
namespace orvex::CombatContext {

bool isHellMode();
bool isRaid();
bool isAutoPlay();
bool isTitanframeSummoned();
/// An adventure is current, but has not started.
bool isBeforeAdventureStart();
/// No entrance, tutorial or end of the fight keeps the player from starting a skill.
bool allowsSkillCast();

/// Enlarged actors reach farther in hell mode, and only there.
float ReachScale(float scale);
/// The places of the party's basic formation around a node, the leader's first.
List<Vector3> FormationAround(Handle<Node> centre);
void ShakeCamera(float duration, float scale, int count);

} // namespace orvex::CombatContext
