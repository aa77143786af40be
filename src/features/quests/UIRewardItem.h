#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class QuestData;
class UIItemIcon;

/// A small cell with the reward of a quest, or of a stage's first clear. A tap claims it once it is earned.
class UIRewardItem final : public Component {
public:
    ENUM(QUEST_STATE, NONE, COMPLETE, WAIT_REWARD);

    static void Describe(Type<UIRewardItem>& type);

    void InitRewardItem(const Ref<const QuestData>& questData, bool bForceComplete);
    void InitRewardItem(int iMapID, int iDiff, const std::string& szStage);
    void OnClickIcon();

private:
    void ShowFirstRewardOf(int packId);
    void _SetQuestState(QUEST_STATE eState);
    void _SetTextStage(std::string_view szStage);

    Handle<Label> m_txtStage;
    Handle<Node> m_objCompleteGlow, m_objCompleteDisable;
    Handle<UIItemIcon> m_compItemIcon;

    QUEST_STATE _eState = QUEST_STATE::NONE;
    Ref<const QuestData> _questData;
    int _iMapID = 0, _iDiff = 0;
    std::string _szStage;
    bool _bIsFirstClearReward = false;
};

} // namespace orvex
