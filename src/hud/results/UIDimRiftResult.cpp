/*
 * Fills the rift block of a battle's result from the acknowledgement and from DimRiftManager,
 * whose counters hold both a present value and the one before it (PreValue). Texts, rows and
 * reward are set at once, but the D-energy figure rolls: a routine waits until its block is
 * visible, then hands the old and new amounts to a DelayValue, and OnUpdate carries the rolling
 * value to the bar and the label. The quest record found while filling stays in currQuestData,
 * because the label needs its target for as long as the value rolls.
 */
#include "hud/results/UIDimRiftResult.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "hud/results/UIDimRiftWinProgress.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "protocol/rift/Rift.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIDimRiftResult, Component)
{
    FIELDS(m_txtStageName, m_compNormalWinProgress, m_compPromotionWinProgress, m_arObjPromotionFail);
    FIELDS(m_objEnergyQuestInfo, m_txtDEnergyQuestName, m_txtEarnedDEnergy, m_sliderDEnergy, m_txtDEnergyProgress);
    FIELDS(m_txtNextDEnergyQuestName, m_compRewardPackGrid, m_compRewardRiftPoint, m_fDelayDuration);
}

namespace {

std::string Commas(int value)
{
    return StringData::FormatNumberWithCommaString(value);
}

} // namespace

std::string UIDimRiftResult::SignedAmount(int iAmount)
{
    // The digits carry no sign of their own, so that a loss reads "-56" and not "--56".
    return (iAmount >= 0 ? "+" : "-") + Commas(iAmount >= 0 ? iAmount : -int64_t{iAmount});
}

// The manager must already have taken in this battle's outcome, since the stage and quest parts
// compare its present counters with their PreValue. Without a manager nothing is touched.
void UIDimRiftResult::InitDimRiftResult(const P_DIM_RIFT_END_ACK& ack)
{
    if (!DimRiftManager::IsInstantiated())
        return;
    const bool isWin = ack.IsWin();
    // Both rows are hidden first, because ShowStageProgress switches on at most one of them and
    // may leave early with neither.
    m_compNormalWinProgress->SetActive(false);
    m_compPromotionWinProgress->SetActive(false);
    ShowStageProgress(isWin);
    m_txtEarnedDEnergy->text(SignedAmount(ack.GainDEnergy()));
    ShowEnergyQuest(isWin);
    // Started after ShowEnergyQuest, which sets the currQuestData that EnergyProgress reads.
    StartRoutine(ShowDelayValue(isWin));
    if (ack.HasGainDimRiftPoint() && m_compRewardRiftPoint)
        m_compRewardRiftPoint->InitReward(MakeReward(ERewardType::RW_DIM_RIFT_POINT, 0, ack.GainDimRiftPoint()));
}

// Picks a row from the counts before and after the battle. For a win the order of the tests
// matters: a pending tier-up comes first, because the finished series then belongs to the previous
// stage; next a stage without a successor, then a promotion series under way, and last the normal
// wins. A win that meets none of them leaves both rows hidden.
void UIDimRiftResult::ShowStageProgress(bool isWin)
{
    const auto rift = DimRiftManager::Instance();
    const auto stage = DimRiftStageData::GetTableData(rift->RiftStageNo());
    if (!stage)
        return;
    m_txtStageName->text(StringData::GetLocalizedString(stage->m_szName));
    const int normal = rift->NormalWinCount();
    const int normalBefore = rift->NormalWinCount().PreValue();
    const int promotion = rift->PromotionWinCount();
    const int promotionBefore = rift->PromotionWinCount().PreValue();
    const auto showNormal = [&] {
        m_compNormalWinProgress->SetActive(true);
        return m_compNormalWinProgress;
    };
    const auto showPromotion = [&] {
        m_compPromotionWinProgress->SetActive(true);
        return m_compPromotionWinProgress;
    };

    if (isWin) {
        if (rift->IsReserveOpenTierUpPopup()) {
            // The series that was just completed, on the stage that it was won on.
            const auto before = DimRiftStageData::GetTableData(rift->RiftStageNo().PreValue());
            // Both old counts must equal what the old stage asks for. If it asks for 3 promotion
            // wins, the row reads 3/3 and the stage name goes back to the old one.
            if (before && normalBefore == before->m_iNormalWinCount &&
                promotionBefore == before->m_iPromotionWinCount) {
                showPromotion()->InitProgress(promotionBefore, before->m_iPromotionWinCount);
                m_txtStageName->text(StringData::GetLocalizedString(before->m_szName));
            }
        } else if (stage->m_iNextStageID < 1) {
            showNormal()->InitProgress(normal, stage->m_iNormalWinCount);
        } else if (promotion > 0 && promotion < stage->m_iPromotionWinCount) {
            // With 3 promotion wins needed, counts of 1 and 2 land here, while 0 goes on to the
            // test of the normal wins.
            showPromotion()->InitProgress(promotion, stage->m_iPromotionWinCount);
        } else if (normalBefore < stage->m_iNormalWinCount) {
            // The count before the battle is tested, so that the win that fills the row is still
            // shown: 4 to 5 of 5 reads 5/5.
            showNormal()->InitProgress(normal, stage->m_iNormalWinCount);
        }
        return;
    }
    // Normal wins that were full and are now 0 tell a lost series from an ordinary loss: with 5
    // needed, 5 to 0 passes and 3 to 2 does not.
    if (normal == 0 && normalBefore == stage->m_iNormalWinCount && promotion == 0) {
        // A lost series: its progress as it stood, and the mark of the match that failed it.
        showPromotion();
        // The wins before the loss double as the index of the lost match: after 1 win the second
        // match failed, so the mark at index 1 lights and the others go out.
        for (int i = 0; i < m_arObjPromotionFail.Count(); ++i)
            m_arObjPromotionFail[i]->SetActive(i == promotionBefore);
        return;
    }
    const auto progress = showNormal();
    if (normal == 0 && normalBefore == 0)
        progress->InitZero_to_ZeroProgress(0, stage->m_iNormalWinCount);
    else if (stage->m_iNextStageID == 0 && normalBefore == stage->m_iNormalWinCount)
        progress->InitNoPromotionProgress(normal, stage->m_iNormalWinCount);
    else
        progress->InitProgress(normal, stage->m_iNormalWinCount);
}

void UIDimRiftResult::ShowEnergyQuest(bool isWin)
{
    const auto rift = DimRiftManager::Instance();
    currQuestData = DimRiftEnergyQuestData::GetTableData(rift->CurrRiftDEnergyQuestId());
    if (!currQuestData)
        return;
    m_sliderDEnergy->wholeNumbers(true);
    m_sliderDEnergy->minValue(0);
    m_sliderDEnergy->maxValue(float(currQuestData->m_iConditionValue));
    // After a win the bar starts at the amount before the battle and OnUpdate rolls it on; after a
    // loss it stands at the present amount at once.
    m_sliderDEnergy->value(float(isWin ? rift->CurrRiftDEnergy().PreValue() : rift->CurrRiftDEnergy().Value()));
    const std::string name = StringData::GetLocalizedString(currQuestData->m_szName);
    m_txtDEnergyQuestName->text(name);
    m_txtNextDEnergyQuestName->text(
        StringData::FormatLocalizedString("STRING_CODE_UI_D_RIFT_NEXT_QUSET_REWARD_INFO", name));
    // A quest whose place the rift's reward list lacks shows no reward.
    const auto& riftData = rift->CurrRiftData();
    // The quest's index counts from 1 and the reward list from 0, so quest 1 takes slot 0.
    const int slot = currQuestData->m_iIndex - 1;
    if (m_compRewardPackGrid && riftData && riftData->m_lstEnergyQuestRewards.HasIndex(slot))
        m_compRewardPackGrid->InitRewardPackData(RewardPackData::GetTableData(riftData->m_lstEnergyQuestRewards[slot]));
}

// Gives "1,200/5,000", for example; without a quest record the target reads 0.
std::string UIDimRiftResult::EnergyProgress(int iEnergy) const
{
    return Format("{0}/{1}", Commas(iEnergy), Commas(currQuestData ? currQuestData->m_iConditionValue : 0));
}

Routine UIDimRiftResult::ShowDelayValue(bool isWin)
{
    if (!m_objEnergyQuestInfo)
        co_return;
    // The roll waits for the block to be visible, or it could run out unseen. The manager is
    // looked up only afterwards, as frames may have passed since the caller used it.
    while (!m_objEnergyQuestInfo->activeInHierarchy())
        co_await NextFrame();
    const auto rift = DimRiftManager::Instance();
    if (!rift)
        co_return;
    const int energy = rift->CurrRiftDEnergy();
    if (isWin) {
        // The roll starts from the same old amount that ShowEnergyQuest gave the bar. The label is
        // left to OnUpdate, which writes it once the value moves.
        m_compDelayValueSlider.m_iCurValue = rift->CurrRiftDEnergy().PreValue();
        m_compDelayValueSlider.SetDelayValue(rift->CurrRiftDEnergy().PreValue(), energy, m_fDelayDuration);
    } else {
        m_compDelayValueSlider.SetValue(energy, nullptr);
        // The value is set outright here, so OnUpdate has no change to react to and the label must
        // be written by hand.
        m_txtDEnergyProgress->text(EnergyProgress(energy));
    }
}

void UIDimRiftResult::OnUpdate()
{
    if (!m_txtDEnergyProgress || !m_objEnergyQuestInfo || !m_objEnergyQuestInfo->activeInHierarchy())
        return;
    const int before = m_compDelayValueSlider.curValue();
    m_compDelayValueSlider.UpdateValue(nullptr);
    const int value = m_compDelayValueSlider.curValue();
    if (value != before)
        m_txtDEnergyProgress->text(EnergyProgress(value));
    m_sliderDEnergy->value(float(value));
}

} // namespace orvex
