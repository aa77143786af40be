/*
 * Lists the switches for reflection and turns one group of them off on request.
 */
#include "features/developer/EditorConfig.h"

namespace orvex {

REFLECT(EditorConfig, Component)
{
    FIELDS(PauseFSM, IgnoreSkillCoolTime, UseTutorialTest, UseDealyUnfocusActor, DealyUnfocusActorSec);
    FIELDS(UseShowAutoSkillKestrel, ShowAutoSkillKestrelStartPos, ShowAutoSkillKestrelEndPos);
    FIELDS(ShowAutoSkillKestrelDuration, UseDurationDialog, DurationDialog, UseCameraSetting);
    FIELDS(ShowAutoSkillKestrelMethod, ShowAutoSkillKestrelStyle, CameraSetting);
}

// The positions and times go to zero, not back to the header's defaults, and the pause, dialog and
// camera switches keep what the scene gave them.
void EditorConfig::ApplyNonEditorSetting()
{
    IgnoreSkillCoolTime = UseTutorialTest = UseDealyUnfocusActor = UseShowAutoSkillKestrel = false;
    DealyUnfocusActorSec = ShowAutoSkillKestrelDuration = 0;
    ShowAutoSkillKestrelStartPos = ShowAutoSkillKestrelEndPos = {};
}

} // namespace orvex
