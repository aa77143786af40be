#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

namespace orvex {

/// A reward step that the guild's total of quest points unlocks.
class GuildQuestReward final : public TableData<int, GuildQuestReward> {
public:
    static constexpr auto TABLE_NAME = "Guild_Quest_Reward";
    static void Describe(Type<GuildQuestReward>& type);

    struct QuestReward {
        static void Describe(Type<QuestReward>& type);

        ERewardType m_RewardType{};
        int m_iRewardId = 0;
        int m_iRewardCount = 0;
    };

    /// Shared by the steps of one period.
    int m_iId = 0;
    int m_iStep = 0;
    int m_iCompletePoint = 0;
    List<QuestReward> m_lstQuestReward;
};

} // namespace orvex
