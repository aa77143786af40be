#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"
#include "tables/records/rewards/RewardData.h"

#include <string>

namespace orvex {

class Character;
class IDeck;
class OpenConditionsData;

/// A subject that heroes can be sent to research.
class ResearchSubjetData final : public TableData<int, ResearchSubjetData> {
public:
    static constexpr auto TABLE_NAME = "Research_Subject";
    static void Describe(Type<ResearchSubjetData>& type);

    static constexpr int MAX_REWARD_COUNT = 4;
    static constexpr float REDUCE_RATE = 2.5f;
    static constexpr float BASE_REDUCE_TIME = 1.0f;

    /// The text that asks to clear the stage of an open condition; empty when it names none.
    static std::string GetConditionDesc(const OpenConditionsData& openData);

    // The percent by which heroes shorten a research.
    static float GetReduceRate(int enchantGrade, int level);
    static float GetReduceRate(const Ref<Character>& character);
    static float GetReduceRate(const List<Ref<Character>>& characters);
    static float GetReduceRate(const IDeck* deck);

    // The seconds by which heroes shorten this research.
    int GetReduceTime(float reduceRate) const;
    int GetReduceTime(const List<Ref<Character>>& characters) const { return GetReduceTime(GetReduceRate(characters)); }
    int GetReduceTime(const IDeck* deck) const { return GetReduceTime(GetReduceRate(deck)); }

    /// Set from the server.
    DateTime coolEndTime() const { return m_dateCoolEndTime; }
    void coolEndTime(DateTime value) const { m_dateCoolEndTime = value; }
    /// The whole seconds that are left of the cool-down.
    float remainCoolTime() const;

    /// Whether the subject is open to the player.
    bool CheckOpenCondition() const;
    std::string ConditionDesc() const;
    const List<Ref<RewardData>>& listRewards() const { return m_lstRewards; }

    std::string m_szName;
    std::string m_szDescription;
    std::string m_szPreviewImgPath;
    // In seconds.
    int m_iCooltime = 0;
    int m_iPeriod = 0;
    std::string m_szResearchModelPath;
    float m_fResearchModelScale = 0;
    List<Ref<RewardData>> m_lstRewards;
    int m_iTouchMaxShortenTime = 0;
    int m_iTouchMaxRewardGold = 0;
    int m_iTouchMaxRewardStamina = 0;
    int m_iTouchMaxRewardGem = 0;
    /// A key without a row is always open.
    int m_iOpenCondition = 0;

private:
    mutable DateTime m_dateCoolEndTime;
    mutable std::string m_szConditionDesc;
};

} // namespace orvex
