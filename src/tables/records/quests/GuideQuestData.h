#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A step of the beginner's guide. Keyed by series number times 100 plus step id.
class GuideQuestData final : public TableData<int, GuideQuestData> {
public:
    static constexpr auto TABLE_NAME = "Quest_Guide";
    static void Describe(Type<GuideQuestData>& type);

    ENUM(EQuestType, CLEAR_MISSION_EASY, CLEAR_MISSION_NORMAL, CLEAR_MISSION_HARD, CLEAR_MISSION_RESERVED = 4,
         ENTER_DAILY_DUNGEON = 11, ENTER_ARENA, ENTER_TOWNER, BUY_ITEM, USE_SWEEP_ITEM, UPGRADE_KESTREL_EQUIP,
         EXP_REFINERY, UPGRADE_KESTREL, SUMMON_KESTREL, START_RESEARCH, ENCHANT_KESTREL, SUMMON_TITANFRAME,
         DAILY_QUEST);

    static constexpr int MAX_REWARD_COUNT = 3;

    struct RewardData {
        static void Describe(Type<RewardData>& type);

        ERewardType eRewardType{};
        int rewardId = 0;
        int rewardCount = 0;
    };

    using TableData::GetTableData;
    /// With `isNewGuideQuest`, the step of the account's own series.
    static Ref<const GuideQuestData> GetTableData(int iQuestId, bool isNewGuideQuest);

    int m_iSeries_Number = 0;
    int m_iID = 0;
    int m_iNextQuestId = 0;
    std::string m_szComment;
    int m_iStep = 0;
    EQuestType m_eType{};
    /// For the mission kinds, the stage to clear.
    int m_iGoalValue = 0;
    std::string m_szName;
    std::string m_szDesc;
    /// For the other kinds, the quest that tracks the step.
    int m_iQuestTableId = 0;
    Array<RewardData> rewardDatas;
};

} // namespace orvex
