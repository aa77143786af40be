/*
 * Works out how far heroes shorten a research, how much cool-down is left and whether the subject
 * is open. One hero's grade and level give a percentage, the list and deck overloads add these up,
 * and `GetReduceTime` turns the sum into seconds. The cool-down end and the condition text are
 * mutable state on the const table row, so all users of a row share them.
 */
#include "tables/records/research/ResearchSubjetData.h"

#include "foundation/StringData.h"
#include "platform/runtime/Math.h"
#include "state/IDeck.h"
#include "state/character/Character.h"
#include "tables/records/RecordContext.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/stages/MapAdventureData.h"

#include <algorithm>
#include <cstdint>

namespace orvex {

REFLECT(ResearchSubjetData, TableRow)
{
    FIELDS(m_szName, m_szDescription, m_szPreviewImgPath, m_iCooltime, m_iPeriod, m_szResearchModelPath,
           m_fResearchModelScale, m_lstRewards, m_iTouchMaxShortenTime, m_iTouchMaxRewardGold, m_iTouchMaxRewardStamina,
           m_iTouchMaxRewardGem, m_iOpenCondition);
}

std::string ResearchSubjetData::GetConditionDesc(const OpenConditionsData& openData)
{
    // Ids below 1 name no stage and skip the lookup; they end in the same empty text as an unknown
    // stage.
    const auto stage =
        openData.m_iClearStageID >= 1 ? MapAdventureData::GetTableData(openData.m_iClearStageID) : nullptr;
    if (!stage)
        return {};
    return StringData::FormatStageClearRewardDesc(stage->m_iArea, stage->m_iStage, int(openData.m_eClearStageDiff));
}

float ResearchSubjetData::GetReduceRate(int enchantGrade, int level)
{
    constexpr float MaxGrade = Character::MAX_ENCHANT_GRADE;
    constexpr float MaxLevel = KestrelExpData::MAX_KESTREL_LEVEL;
    // Grade and level multiply, so both must be high for the full bonus: half of each maximum
    // gives 2.5 * 0.5 * 0.5 + 1 = 1.625, and both at maximum give 3.5.
    return float(enchantGrade) * REDUCE_RATE / MaxGrade * float(level) / MaxLevel + BASE_REDUCE_TIME;
}

float ResearchSubjetData::GetReduceRate(const Ref<Character>& character)
{
    // A missing hero adds nothing, not even the base percent, so empty deck slots can be summed
    // like filled ones.
    return character ? GetReduceRate(character->enchantGrade(), character->m_iLevel) : 0;
}

float ResearchSubjetData::GetReduceRate(const List<Ref<Character>>& characters)
{
    float rate = 0;
    for (const auto& character : characters)
        rate += GetReduceRate(character);
    return rate;
}

float ResearchSubjetData::GetReduceRate(const IDeck* deck)
{
    float rate = 0;
    // Testing the deck in the loop condition makes a null deck yield 0.
    for (int slot = 0; deck && slot < deck->charUIDs().Count(); ++slot)
        rate += GetReduceRate(deck->GetCharacter(slot));
    return rate;
}

int ResearchSubjetData::GetReduceTime(float reduceRate) const
{
    // The rate is a percentage, hence the 0.01: a period of 1000 seconds at 1.625 is shortened by
    // 16.25, floored to 16.
    return Math::FloorToInt(float(m_iPeriod) * reduceRate * 0.01f);
}

float ResearchSubjetData::remainCoolTime() const
{
    const TimeSpan left = m_dateCoolEndTime - RecordContext::ServerTime();
    // Integer division drops the part of a second, and the clamp turns an end time already past
    // into 0.
    return float(std::max<int64_t>(left.ticks() / TimeSpan::TicksPerSecond, 0));
}

bool ResearchSubjetData::CheckOpenCondition() const
{
    const auto condition = OpenConditionsData::GetTableData(m_iOpenCondition);
    if (!condition)
        return true;
    // Stored even when the condition is met, because `ConditionDesc` depends on this side effect.
    m_szConditionDesc = GetConditionDesc(*condition);
    return condition->CheckCondition(false);
}

std::string ResearchSubjetData::ConditionDesc() const
{
    // A text once built is kept. A condition that names no stage leaves it empty, so the check
    // then runs on each call.
    if (m_szConditionDesc.empty())
        CheckOpenCondition();
    return m_szConditionDesc;
}

} // namespace orvex
