#pragma once

#include "battle/stage/maps/StageCondition.h"
#include "battle/stage/scenario/Commands.h"
#include "battle/stage/scenario/ScenarioAction.h"
#include "platform/runtime/Object.h"

namespace orvex {

/// What the beats of a mission's scenario and the dialogs of the first-combat tutorial have in common: conditions to
/// wait for, a pause, and commands.
class Beat : public Object {
public:
    ENUM(PAUSE_TYPE, PAUSE_NONE, PAUSE_TIME, PAUSE_ACTOR);

    static void Describe(Type<Beat>& type);

    /// One poll, which ends at the first condition that fails.
    virtual bool CheckConditions();
    /// Ends this beat's pause, unless the next beat is due and has the same one.
    void ContinuePause(const Ref<Beat>& nextDialog) const;

    List<StageCondition> m_conditions;
    PAUSE_TYPE m_ePause = PAUSE_TYPE::PAUSE_NONE;
    List<ActorPlay> m_arActorPlays;
    List<ActorMove> m_arActorMoves;
    CameraPlay m_cameraPlay;
    /// The first action to run as the beat ends.
    ScenarioAction m_action;
    bool m_bBlockInputUntilNext = false;
    /// Which of its holder's screens it shows.
    int m_iScreenIndex = -1;

protected:
    void InitConditions();
    void StartPause() const;
    void StartActors();
    void UpdateActors();
    void ReleaseActors();
};

} // namespace orvex
