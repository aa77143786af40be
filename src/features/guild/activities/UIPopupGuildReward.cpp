/*
 * Shows the guild's total quest points against the period's maximum, and below that one row for
 * each reward step of the current quest id. The same total goes to every row, which measures it
 * against its own target.
 */
#include "features/guild/activities/UIPopupGuildReward.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/guild/GuildManager.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupGuildReward, UIPopupWindowBase)
{
    FIELDS(m_txtMissionPoint, m_sliderPointProgress, m_gridReward);
}

REFLECT(UIGuildQuestRewardItem, Component)
{
    FIELDS(m_txtRewardTitle, m_txtPointProgress, m_sliderPointProgress, m_itemList);
}

void UIPopupGuildReward::InitGuildQuestRewardInfo()
{
    const auto guild = GuildManager::Instance();
    m_QuestData = GuildQuestData::GetTableData(guild->m_iGuildQuestId);
    // Without a table row the popup returns before it touches a widget, so its earlier content
    // stays.
    if (!m_QuestData)
        return;
    List<Ref<const GuildQuestReward>> steps;
    for (const auto& step : GuildQuestReward::GetEnumerator()) {
        // The table mixes the steps of different quest ids; those that match keep their table
        // order in the grid.
        if (step->m_iId == guild->m_iGuildQuestId)
            steps.Add(step);
    }
    const int total = guild->m_iGuildQuestTotalPoint;
    m_txtMissionPoint->text(Format("{0}", total));
    m_sliderPointProgress->minValue(0);
    m_sliderPointProgress->maxValue(float(m_QuestData->MaxTotalPoint()));
    m_sliderPointProgress->value(float(total));
    m_gridReward->ClearItems();
    for (const auto& step : steps)
        m_gridReward->CreateItem<UIGuildQuestRewardItem>()->InitGuildQuestItem(total, step);
}

void UIGuildQuestRewardItem::InitGuildQuestItem(int iPoint, const Ref<const GuildQuestReward>& reward)
{
    // The step number completes the text key, so step 2 needs a string whose key ends in POINT_2.
    TextEx::SetLocalizedText(m_txtRewardTitle, Format("STRING_CODE_GUILD_QUEST_REWARD_POINT_{0}", reward->m_iStep));
    // The text stops at the target: 120 points against a target of 100 read 100/100, while the
    // slider below receives the full 120.
    m_txtPointProgress->text(Format("{0}/{1}", std::min(iPoint, reward->m_iCompletePoint), reward->m_iCompletePoint));
    m_sliderPointProgress->minValue(0);
    m_sliderPointProgress->maxValue(float(reward->m_iCompletePoint));
    m_sliderPointProgress->value(float(iPoint));
    m_itemList->ClearItems();
    for (const auto& item : reward->m_lstQuestReward) {
        // Entries with a count below 1 get no icon.
        if (item.m_iRewardCount >= 1)
            m_itemList->CreateItem<UIItemIcon>()->InitItemType(int(item.m_RewardType), item.m_iRewardCount,
                                                               item.m_iRewardId, "");
    }
}

} // namespace orvex
