#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class QuestData;
class S_QUEST;

/// A quest on the player's list.
class QuestInfo final : public Object {
public:
    /// `COMPLETE`: the reward was taken, or a later quest of the chain is listed.
    ENUM(STATE, PROGRESS, COMPLETE);

    QuestInfo(Ref<const QuestData> questData, STATE eState, int iProgress)
        : m_questData(std::move(questData)), m_eState(eState), m_iProgress(iProgress)
    {}

    // Both give nothing without a quest row.
    static Ref<QuestInfo> CreateQuestInfo(const S_QUEST& quest);
    static Ref<QuestInfo> CreateQuestInfo(const Ref<const QuestData>& questData, STATE eState, int iProgress);

    bool isComplete() const { return m_eState == STATE::COMPLETE; }
    bool isWaitReward() const;
    /// Not clamped. A level quest compares levels, not experience.
    float m_fProgressRate() const;

    void SetQuestInfoState(STATE eState) { m_eState = eState; }
    void SetQuestInfoProgress(int iProgress) { m_iProgress = iProgress; }

    Ref<const QuestData> m_questData;
    STATE m_eState;
    int m_iProgress;
};

} // namespace orvex
