#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

/// A quest. Keyed by quest id. Quests with the same condition key form a line that starts with its first row.
class QuestData final : public TableData<int, QuestData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_QUEST_RE";
    static void Describe(Type<QuestData>& type);

    using TYPE = QUEST_TYPE;
    ENUM(RESET, NONE = 1, DAILY, WEEKLY);
    /// The count with which the next quest starts: 0, this one's progress, or what exceeded this one's goal.
    ENUM(EAccurType, NONE, MAINTAIN_PREVIOUS, SUBTRACT_PREVIOUS);
    ENUM(CONDITION, NONE = -1, ATTENDANCE = 2, USER_LEVEL = 100, LINK_ACCOUNT = 1001, WATCH_AD = 1002,
         CONTENT_MISSION_CLEAR = 2011, CONTENT_MISSION_CLEAR_NORMAL = 2021, CONTENT_MISSION_CLEAR_HARD = 2031,
         CONTENT_MISSION_CLEAR_HELL = 2041, CONTENT_DOW_CLEAR = 2500, GUIDEQUEST_DOW_ENTER = 2510,
         CONTENT_DIM_WAR_TRY = 2600, CONTENT_DIM_WAR_WIN = 2601, CONTENT_RESEARCH = 2700,
         GUIDEQUEST_DIM_EXPLORATION = 2800, CONTENT_DIM_RIFT_TRY = 2900, CONTENT_DIM_RIFT_TRY_ACHIEVE = 2901,
         KESTREL_COUNT = 3000, KESTREL_1_STAR_COUNT = 3101, KESTREL_2_STAR_COUNT = 3102, KESTREL_3_STAR_COUNT = 3103,
         KESTREL_4_STAR_COUNT = 3104, KESTREL_5_STAR_COUNT = 3105, KESTREL_6_STAR_COUNT = 3106,
         GUIDEQUEST_KESTREL_2_LEVEL = 3202, KESTREL_10_LEVEL_COUNT = 3210, KESTREL_20_LEVEL_COUNT = 3220,
         KESTREL_30_LEVEL_COUNT = 3230, KESTREL_40_LEVEL_COUNT = 3240, KESTREL_50_LEVEL_COUNT = 3250,
         KESTREL_60_LEVEL_COUNT = 3260, GOLD_EARN_COUNT = 4016, CRYSTAL_EARN_COUNT = 4017, HONOR_EARN_COUNT = 4018,
         GOLD_HAVE_COUNT = 4026, CRYSTAL_HAVE_COUNT = 4027, STAMINA_USE_COUNT = 4035, GOLD_USE_COUNT = 4036,
         GUIDEQUEST_CLEAR_TICKET = 5011, DAILY_QUEST_COMPLETE = 10020, KESTREL_UPGRADE_COUNT = 20010,
         KESTREL_EVOLVE_COUNT = 20020, EQUIP_UPGRADE_COUNT = 20030, ITEM_BUY_COUNT = 20060, GACHA_BUY_COUNT = 20070,
         KESTREL_COLLECT_SERIES_COUNT = 50000, KESTREL_COLLECT_SERIES_GRADE = 51000,
         CONTENT_MISSION_REPEAT_CLEAR_NORMAL = 612000, CONTENT_MISSION_REPEAT_CLEAR_HARD = 613000,
         CONTENT_MISSION_REPEAT_CLEAR_HELL = 614000);

    /// The open quests of a type that count completed quests: the milestones of its report bar.
    static List<Ref<const QuestData>> GetAccumReportQuest(TYPE type);
    /// Builds `s_lstNewIconShowExp`. False when it stays empty.
    static bool SetOpenExpList();

    /// Each account experience at which quests open, ascending.
    static inline List<int> s_lstNewIconShowExp;

    /// Whether the quest window offers a shortcut to where the quest is done.
    bool isMovable() const;
    /// The series or the area that the condition key names; 0 for most conditions.
    int GetSubType() const;

    // For quests that are made in code.
    void SetType(TYPE type) { m_eType = type; }
    void SetTID(int id) { TID = id; }
    void SetName(const std::string& name) { m_szName = name; }
    void SetDesc(const std::string& desc) { m_szDesc = desc; }
    void SetQuestRewardID(int rewardId) { m_iQuestRewardID = m_iQuestRewardID2 = rewardId; }
    void SetCondition(CONDITION condition) { m_eCondition = condition; }
    void SetConditionKey(int key) { m_iConditionKey = key; }
    void SetConditionValue(int goal) { m_iConditionValue = goal; }
    void SetReset(RESET reset) { m_eReset = reset; }
    void SetNextQuestID(int questId) { m_iNextQuestID = questId; }
    void SetAccrue(EAccurType type) { m_eAccurType = type; }
    void SetOpenExp(int exp) { m_iOpenExp = exp; }

    TYPE m_eType{};
    std::string m_szName;
    std::string m_szDesc;
    CONDITION m_eCondition{};
    /// The sum of a prefix for the reset kind, the condition and the sub type.
    int m_iConditionKey = 0;
    int m_iConditionValue = 0;
    // The reward packs before, and from, the account's first series.
    int m_iQuestRewardID = 0;
    int m_iQuestRewardID2 = 0;
    RESET m_eReset{};
    /// Below 1 ends the line; the quest's own id restarts it.
    int m_iNextQuestID = 0;
    EAccurType m_eAccurType{};
    int m_iOpenExp = 0;
};

} // namespace orvex
