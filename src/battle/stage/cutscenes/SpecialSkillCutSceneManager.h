#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
class Animator;

/// The root of a special skill's cut-scene, placed below its caster. While the clip runs the HUD is hidden and the
/// caster has its base size.
class SpecialSkillCutSceneManager final : public Component {
public:
    static void Describe(Type<SpecialSkillCutSceneManager>& type);

    void OnApplicationPause(bool isPaused) override;

private:
    void OnStart() override;
    Routine CoCutScene();
    void ShowAtBaseSize(bool isBaseSize);

    Handle<Animator> m_animator;
    Handle<ActorController> m_actorCtrl;
};

} // namespace orvex
