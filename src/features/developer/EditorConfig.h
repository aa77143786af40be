#pragma once

#include "foundation/SingletonComponent.h"
#include "ui/fitting/CameraSetting.h"
#include "ui/motion/UITweener.h"

namespace orvex {

/// A developer's switches, set in a scene. The game itself reads none of them.
class EditorConfig final : public SingletonComponent<EditorConfig> {
public:
    static void Describe(Type<EditorConfig>& type);

    /// Switches off what a player must never meet. The login scene calls it.
    void ApplyNonEditorSetting();

    bool PauseFSM = false;
    bool IgnoreSkillCoolTime = false;
    bool UseTutorialTest = false;

    bool UseDealyUnfocusActor = false;
    float DealyUnfocusActorSec = 0;

    bool UseShowAutoSkillKestrel = false;
    Vector3 ShowAutoSkillKestrelStartPos{-100, 0, 0};
    Vector3 ShowAutoSkillKestrelEndPos{100, 0, 0};
    float ShowAutoSkillKestrelDuration = 1;
    UITweener::Method ShowAutoSkillKestrelMethod = UITweener::Method::easeInExpo;
    UITweener::Style ShowAutoSkillKestrelStyle = UITweener::Style::Once;

    bool UseDurationDialog = false;
    float DurationDialog = 1;

    bool UseCameraSetting = false;
    orvex::CameraSetting::Setting CameraSetting;
};

} // namespace orvex
