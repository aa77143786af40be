#pragma once

#include "tables/records/guild/GuildQuestData.h"
#include "tables/records/guild/GuildQuestReward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class Slider;
class UIGridRoot;

/// The reward steps of the guild's quest period against the guild's points. Filled once an opening.
class UIPopupGuildReward final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildReward>& type);

    /// For the lobby, right after opening.
    void InitGuildQuestRewardInfo();

private:
    Handle<Label> m_txtMissionPoint;
    Handle<Slider> m_sliderPointProgress;
    Handle<UIGridRoot> m_gridReward;
    Ref<const GuildQuestData> m_QuestData;
};

/// One reward step: its title, the points towards it and what it gives.
class UIGuildQuestRewardItem final : public Component {
public:
    static void Describe(Type<UIGuildQuestRewardItem>& type);

    void InitGuildQuestItem(int iPoint, const Ref<const GuildQuestReward>& reward);

private:
    Handle<Label> m_txtRewardTitle, m_txtPointProgress;
    Handle<Slider> m_sliderPointProgress;
    Handle<UIGridRoot> m_itemList;
};

} // namespace orvex
