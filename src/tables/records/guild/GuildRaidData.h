#pragma once

#include "tables/TableData.h"
#include "tables/records/rewards/RewardData.h"
#include "tables/records/stages/IMapData.h"

#include <cstdint>
#include <string>

namespace orvex {

/// A reward for the damage dealt to a raid boss.
class RewardRaidHp final : public RewardData {
public:
    static void Describe(Type<RewardRaidHp>& type);

    int m_iRewardHp = 0;
};

/// A guild raid. Keyed by the id of its boss.
class GuildRaidData final : public TableData<int, GuildRaidData, IMapData> {
public:
    static constexpr auto TABLE_NAME = "Guild_Raid";
    static void Describe(Type<GuildRaidData>& type);

    static constexpr int REWARD_COUNT_RESULT = 3;
    static constexpr int REWARD_COUNT_CLEAR = 2;

    /// Paid again and again as damage accumulates.
    Ref<const RewardRaidHp> m_rewardRepeat() const { return _rewardRepeat; }
    /// The grades B, A and S, by the damage of one attempt.
    const List<Ref<RewardRaidHp>>& m_lstRewardResult() const { return _lstRewardResult; }
    /// For defeating the boss.
    const List<Ref<RewardData>>& m_lstRewardClear() const { return _lstRewardClear; }

    int m_iUseStamina = 0;
    // The seconds for which the raid stays open, and until it can be opened again.
    int m_iTimeLimit = 0;
    int m_iCoolTime = 0;
    int64_t m_lHP = 0;
    int m_iScore = 0;
    Ref<RewardRaidHp> _rewardRepeat;
    List<Ref<RewardRaidHp>> _lstRewardResult;
    List<Ref<RewardData>> _lstRewardClear;
    std::string m_szSceneName;
};

} // namespace orvex
