#pragma once

#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvex {

class ActorObject;
class Label;
class Character;

/// What the robot windows share: the stand of a robot's model on the UI layer, its idle motions and its stat lines.
namespace RobotShowcase {

/// The attack that a model strikes between its waits.
constexpr int IdleAttack = 2;

/// Gives a model back to its pool; the handle is emptied.
void ReturnModel(Handle<ActorObject>& model);
/// A model of the pool at `path` under `root`, or nothing when the path gives no animated model. The caller scales it.
Handle<ActorObject> TakeModel(const std::string& path, const Handle<Node>& root, Vector3 position, Vector3 rotation);
/// After a spell of waiting the model strikes its second attack, then waits again for a while of `interval`.
void UpdateIdleMotion(const Handle<ActorObject>& model, float& fNextIdleMotion, Vector2 interval);

/// The four stat names.
void SetStatLabels(const Handle<Label>& attack, const Handle<Label>& defence, const Handle<Label>& hp,
                   const Handle<Label>& speed);
/// Attack, defence and health with thousands separators; the speed is the first skill's cool-down at level 1.
void SetStatValues(const Ref<Character>& robot, const Handle<Label>& attack, const Handle<Label>& defence,
                   const Handle<Label>& hp, const Handle<Label>& speed);

} // namespace RobotShowcase

} // namespace orvex
