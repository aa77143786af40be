#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class EventQuestData;
class EventQuestInfo;
class Label;
class QuestData;
class QuestInfo;
class RewardPackData;
class Slider;
class UIGridRoot;
class UIRewardPackDataGrid;

/// A row of the quest window. A report row, which counts finished quests, also has a bar of goals.
class UIQuestReItem final : public Component {
public:
    static void Describe(Type<UIQuestReItem>& type);

    void InitQuest(const Ref<const QuestData>& questData);
    void InitQuest(const Ref<EventQuestInfo>& eventQuestInfo);
    void SetAccumReportQuest(const Ref<const QuestData>& questData, const Ref<QuestInfo>& questInfo);
    /// For the row of the free stamina, which moves on to the next window once it is claimed.
    void SetRefreshAction(Callback<> refreshOnTimeStaminaQuest);
    bool IsNeedRefreshOnTimeReward() const;

    void OnClickMove();
    void OnClickMoveQuest();
    void OnClickReward();

private:
    struct Progress {
        int current = 0, target = 0;
        bool isComplete = false, isWaiting = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// The on-time quest's claim and the level event's doubled crystals, checked once a second.
    void RefreshEachSecond();
    void UpdateOnTimeReward();
    void UpdateLevelAchieveRewardEvent();

    void ShowState(std::string_view szName, std::string_view szDesc, const Progress& progress, bool isMovable);
    void ShowBar(int current, int target);
    Ref<const RewardPackData> RewardPack() const;

    Handle<Label> m_txtName, m_txtDesc, m_txtProgress;
    Handle<Slider> m_sliderProgress;
    Handle<Node> m_objSliderFull, m_objMove, m_objReceive, m_objComplete;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    Handle<UIGridRoot> m_gridGoalItem;

    int m_iQuestID = 0;
    // Never both.
    Ref<const QuestData> m_questData;
    Ref<const EventQuestData> m_eventQuestData;
    /// It shows an ordinary quest with its rewards.
    bool bIsInitialized = false;
    Callback<> RefreshOnTimeStaminaQuest;
};

} // namespace orvex
