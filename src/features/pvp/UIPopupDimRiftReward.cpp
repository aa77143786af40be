/*
 * Fills a popup with the outcome of one rift and its reward, and closes it. Everything is written
 * in a single pass from the rift info handed in; texts that have no value are blanked, so that
 * nothing from an earlier opening remains in them. The rank picks a band, and the band picks both
 * the name shown beside the rank and the reward. A flag decides whether a close request is
 * honoured; the confirm button goes past it.
 */
#include "features/pvp/UIPopupDimRiftReward.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftRankInfoData.h"

#include <cmath>

namespace orvex {

REFLECT(UIPopupDimRiftReward, UIPopupWindowBase)
{
    FIELDS(m_txtRiftName, m_txtRank, m_txtRankPercent, m_objDEnergy, m_txtDEnergy, m_txtDEnergyQuestProgress,
           m_txtRankInfo, m_rewardPackDataGrid);
    METHODS(OnClickConfirm);
}

// The rate is a fraction of one and is rounded in hundredths of a percent: 0.123456 becomes
// 1234.56, rounds to 1235 and prints as 12.35%, while 0.05 prints as 5%.
std::string UIPopupDimRiftReward::FormatRankRate(float fRankRate)
{
    // At most two decimals of the percentage, without trailing zeros.
    const double hundredths = std::round(double(fRankRate) * 10000.0);
    return Format("{0}%", hundredths / 100.0);
}

void UIPopupDimRiftReward::InitPrevRiftRewardInfo(const Ref<DimRiftManager::RiftInfo>& riftInfo, bool bBlockBGClick)
{
    if (!riftInfo || !riftInfo->RiftData())
        return;
    const auto& rift = riftInfo->RiftData();
    const int rank = riftInfo->Rank();
    m_txtRiftName->text(StringData::GetLocalizedString(rift->m_szName));
    m_txtRank->text(rank < 0 ? "" : StringData::FormatLocalizedString("STRING_CODE_ARENA_RANK_FORMAT", rank));
    m_txtRankInfo->text("");
    const auto band = DimRiftRankInfoData::GetRankData(rank, riftInfo->UserCount());
    if (band)
        m_txtRankInfo->text(StringData::GetLocalizedString(band->m_szName));
    // A share of zero or less counts as none, so no empty brackets appear.
    m_txtRankPercent->text(riftInfo->RankRate() <= 0 ? "" : Format("({0})", FormatRankRate(riftInfo->RankRate())));
    const bool hasEnergy = riftInfo->RiftDEnergy() >= 1;
    m_txtDEnergy->text(hasEnergy ? StringData::FormatNumberWithCommaString(riftInfo->RiftDEnergy()) : "");
    // Mended: without a figure the energy's word stood alone, as if its figure were lost.
    m_objDEnergy->SetActive(hasEnergy);

    m_txtDEnergyQuestProgress->text("");
    // Mends a reward shown that is not paid: without a band the grid kept an earlier opening's reward, or its empty
    // template's "x0".
    if (!band)
        m_rewardPackDataGrid->InitRewardPackData(nullptr, false, 0, 0);
    const auto quests = DimRiftEnergyQuestData::GetDEnergyQuestList(rift->m_iEnergyQuestSubType);
    if (quests.IsEmpty())
        return;
    m_txtDEnergyQuestProgress->text(
        Format("({0})", StringData::FormatProgressCount(riftInfo->RiftDEnergyQuestIndex(), quests.Count())));
    // Band indices start at one and the reward list at zero, so band 3 reads entry 2.
    if (band && band->m_iIndex - 1 >= 0) {
        m_rewardPackDataGrid->InitRewardPackData(
            RewardPackData::GetTableData(rift->m_lstRankRewards.Get(band->m_iIndex - 1)), false, 0, 0);
    }
    isBlockBGClick = bBlockBGClick;
}

void UIPopupDimRiftReward::OnClickClose()
{
    if (!isBlockBGClick)
        UIPopupWindowBase::OnClickClose();
}

void UIPopupDimRiftReward::OnClickConfirm()
{
    // Calls the base directly, since this class's own override would refuse while the flag is set.
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
