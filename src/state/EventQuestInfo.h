#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class EventQuestData;
class S_QUEST;

/// A quest of a chain that runs only while the in-game event of its sub type does.
class EventQuestInfo final : public Object {
public:
    /// `COMPLETE`: the reward was taken.
    ENUM(STATE, PROGRESS, COMPLETE);

    EventQuestInfo(Ref<const EventQuestData> questData, STATE eState, int iProgress, int iLastInitTime)
        : m_questData(std::move(questData)), m_eState(eState), m_iProgress(iProgress), m_ilastInitTime(iLastInitTime)
    {}

    /// Nothing for an id that the table lacks.
    static Ref<EventQuestInfo> CreateQuestInfo(const S_QUEST& serverQuestInfo);

    bool isComplete() const { return m_eState == STATE::COMPLETE; }
    bool isWaitReward() const;
    /// Not clamped.
    float m_fProgressRate() const;
    /// Whether its event is running.
    bool isAvailable() const;

    void SetInitTime(int initTime) { m_ilastInitTime = initTime; }
    /// Completing it also sets the progress to its goal.
    void SetQuestInfoState(STATE eState);
    void SetEventQuestInfoProgress(int iProgress) { m_iProgress = iProgress; }

    Ref<const EventQuestData> m_questData;
    STATE m_eState;
    int m_iProgress;
    /// When the chain was started for the present event, in server seconds.
    int m_ilastInitTime;
};

} // namespace orvex
