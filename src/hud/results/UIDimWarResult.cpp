/*
 * Shows the outcome of a league battle in two phases. InitDimWarResult fills the points won or
 * lost and the ranks at once, while enabling the component starts ShowResult, which after a pause
 * spans the bar around the old points and sets two rolling values going. From then on m_bCounting
 * lets OnUpdate move the bar and the labels. When the value leaves the bar's range, the effect is
 * shown and the bar is spanned again around the final points.
 */
#include "hud/results/UIDimWarResult.h"

#include "features/pvp/DimWarManager.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/league/League.h"
#include "tables/records/versus/DWarRankData.h"
#include "ui/widgets/UIAsyncSprite.h"

#include <cmath>

namespace orvex {

REFLECT(UIDimWarResult, Component)
{
    FIELDS(m_txtCurrPoint, m_txtNextPoint, m_sprCurrRankIcon, m_sprNextRankIcon, m_txtPrevRank, m_txtIncreasedRank);
    FIELDS(m_txtIncreasedRankRate, m_txtDecreasedRank, m_txtDecreasedRankRate, m_objChangedRank, m_sliderRankPoint);
    FIELDS(m_txtSliderProgress, m_txtIncresedPoint, m_txtDecresedPoint, m_objFxRankUp, m_fDelayDuration);
}

namespace {

constexpr float ShowDelaySeconds = 1;

std::string Commas(int value)
{
    return StringData::FormatNumberWithCommaString(value);
}

} // namespace

std::optional<float> UIDimWarResult::RankShare(int iRank, int iUserCount)
{
    // An empty ranking would divide by nothing.
    if (iUserCount <= 0)
        return std::nullopt;
    // Rank 37 of 1,200 gives about 3.083, times 10 is 30.83, raised to 31, so 3.1 is shown.
    // Rounding up keeps a good place from reading as 0: 1 of 3,000 gives 0.1. The rank turns into
    // a float before it is multiplied, so a large one cannot overflow an int.
    const float share = float(iRank) * 100.0f / float(iUserCount);
    return std::ceil(share * 10.0f) / 10.0f;
}

void UIDimWarResult::InitDimWarResult(const P_DIM_WAR_END_ACK& pvpInfo)
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    const int gain = pvpInfo.GainPoint();
    // A gain of 0 hides both labels. A negative number brings its own sign, "(-12)", while the
    // plus has to be written, "(+12)".
    m_txtDecresedPoint->SetActive(gain < 0);
    m_txtIncresedPoint->SetActive(gain > 0);
    if (gain < 0)
        m_txtDecresedPoint->text(Format("({0})", gain));
    if (gain > 0)
        m_txtIncresedPoint->text(Format("(+{0})", gain));

    const int newRank = pvpInfo.Rank();
    const auto share = RankShare(newRank, league->userCount());
    const std::string shareText = share ? Format("({0}%)", *share) : std::string();
    const int oldRank = league->rank().PreValue();
    // A former rank below 1 means there is no place to compare with, so the new rank takes the
    // label of the old one and the change is hidden.
    if (oldRank < 1) {
        m_txtPrevRank->text(Commas(newRank));
        m_objChangedRank->SetActive(false);
        return;
    }
    m_txtPrevRank->text(Commas(oldRank));
    // A smaller number is a better place: 120 to 95 lights the increased labels. An equal rank
    // falls on the decreased side here, but the whole block is hidden for it below.
    const bool improved = newRank < oldRank;
    for (const auto& label : {m_txtIncreasedRank, m_txtIncreasedRankRate})
        label->SetActive(improved);
    for (const auto& label : {m_txtDecreasedRank, m_txtDecreasedRankRate})
        label->SetActive(!improved);
    (improved ? m_txtIncreasedRank : m_txtDecreasedRank)->text(Commas(newRank));
    (improved ? m_txtIncreasedRankRate : m_txtDecreasedRankRate)->text(shareText);
    m_objChangedRank->SetActive(newRank != oldRank);
}

void UIDimWarResult::OnEnable()
{
    // A count left over from an earlier showing must not move the bar before ShowResult has
    // spanned it anew.
    m_bCounting = false;
    StartRoutine(ShowResult());
}

Routine UIDimWarResult::ShowResult()
{
    co_await Seconds(ShowDelaySeconds);
    if (!DimWarManager::IsInstantiated())
        co_return;
    const auto league = DimWarManager::Instance();
    // A former total of 0 is taken as none: the roll then starts and ends at the present total, so
    // nothing moves.
    const int start = league->point().PreValue() != 0 ? league->point().PreValue() : league->point().Value();
    if (!SpanRank(start))
        co_return;
    m_compDelayValuePoint.SetValue(start, m_txtCurrPoint);
    m_compDelayValuePoint.SetDelayValue(start, league->point(), m_fDelayDuration);
    m_sliderRankPoint->value(float(start));
    m_compDelayValueSlider.m_iCurValue = start;
    m_compDelayValueSlider.SetDelayValue(start, league->point(), m_fDelayDuration);
    // Raised last, once the bar and both rolling values have their start and goal; every early
    // return above leaves OnUpdate idle.
    m_bCounting = true;
}

bool UIDimWarResult::SpanRank(int iPoint)
{
    // Cleared first, so that a failed lookup leaves no records of the former span behind.
    prevRankData = nextRankData = nullptr;
    const auto current = DWarRankData::GetRankData(iPoint);
    if (!current)
        return false;
    // Ranks follow one another by TID, so the neighbours are one up and one down.
    nextRankData = DWarRankData::GetTableData(current->TID + 1);
    if (!nextRankData) {
        // The top rank has no next one: the bar spans from the rank below.
        nextRankData = current;
        prevRankData = DWarRankData::GetTableData(current->TID - 1);
    }
    m_txtNextPoint->text(Commas(nextRankData->m_iRankPoint));
    m_sprCurrRankIcon->SetSpriteAsync(current->m_szIconPath);
    m_sprNextRankIcon->SetSpriteAsync(nextRankData->m_szIconPath);
    m_sliderRankPoint->wholeNumbers(true);
    m_sliderRankPoint->minValue(float((prevRankData ? prevRankData : current)->m_iRankPoint));
    m_sliderRankPoint->maxValue(float(nextRankData->m_iRankPoint));
    return true;
}

void UIDimWarResult::OnUpdate()
{
    if (!m_bCounting)
        return;
    const int before = m_compDelayValueSlider.curValue();
    m_compDelayValueSlider.UpdateValue(nullptr);
    const int value = m_compDelayValueSlider.curValue();
    if (value != before && nextRankData)
        m_txtSliderProgress->text(Format("{0} / {1}", Commas(value), Commas(nextRankData->m_iRankPoint)));
    m_sliderRankPoint->value(float(value));
    // Reaching the upper end exactly counts as a rise, but standing on the lower end is no fall:
    // on a bar from 1,000 to 1,200, the value 1,200 triggers the effect and 1,000 does not.
    const bool reachedTop = float(value) >= m_sliderRankPoint->maxValue();
    const bool fellBelow = float(value) < m_sliderRankPoint->minValue();
    // The effect stays once shown, so that the change of rank is shown once.
    if ((reachedTop || fellBelow) && !m_objFxRankUp->activeSelf()) {
        if (reachedTop)
            ShowRankUp();
        else
            ShowRankDown();
    }
    m_compDelayValuePoint.UpdateValue(m_txtCurrPoint);
    m_compDelayValuePoint.UpdateColor(m_txtCurrPoint);
}

void UIDimWarResult::ShowRankChange()
{
    m_objFxRankUp->SetActive(true);
    const auto league = DimWarManager::Instance();
    // The span is taken around the final points and not the rolling value, so a change across
    // several ranks goes straight to the last one.
    SpanRank(league ? league->point().Value() : 0);
}

} // namespace orvex
