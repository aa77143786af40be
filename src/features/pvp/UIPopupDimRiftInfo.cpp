/*
 * Shows the current rift's energy quests, the rewards of its rank bands and its remaining time.
 * InitRiftInfo has to run first: it stores the rift's data and the sorted bands, and the two tabs
 * and the clock do nothing without that data. Claiming a reward only sends a request; the popup is
 * rebuilt when the manager raises onUpdateDEnergyQuest, which it hears only while enabled. Both
 * lists are cleared before each filling, so filling them again adds no duplicates.
 */
#include "features/pvp/UIPopupDimRiftInfo.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/UserManager.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/versus/DimRiftData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftRankInfoData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupDimRiftQuestItem, Component)
{
    FIELDS(m_txtQuestTitle, m_txtQuestProgress, m_sliderQuestProgress, m_rewardPackGrid, m_objSliderFull, m_objReceive,
           m_objComplete);
    METHODS(OnClickReward);
}

REFLECT(UIPopupDimRiftRankInfoItem, Component)
{
    FIELDS(m_txtRankTitle, m_rewardPackGrid);
}

REFLECT(UIPopupDimRiftInfo, UIPopupWindowBase)
{
    FIELDS(m_arToggle, m_objDEnergyQuestInfo, m_objRankRewardInfo, m_gridDEnergyQuestItemRoot, m_scrollDEnergyQuest,
           m_gridRankRewardRoot, m_scrollRankReward, m_txtRiftEndRemainTime, m_txtRiftDEnergy,
           m_txtRiftDEnergyQuestProgress);
    METHODS(OnChangedToggleDEnergyQuest, OnChangedToggleRankInfo);
}

namespace {

// Gives null while there is no manager, so each caller tests the result before using it.
Handle<DimRiftManager> Rift()
{
    return DimRiftManager::IsInstantiated() ? DimRiftManager::Instance() : nullptr;
}

// The grid is used untested; both callers check it first.
void ShowPack(const Handle<UIRewardPackDataGrid>& grid, int packId)
{
    grid->InitRewardPackData(RewardPackData::GetTableData(packId), false, 0, 0);
}

} // namespace

// ---- A quest ----

void UIPopupDimRiftQuestItem::InitDEnergyQuestItem(const Ref<const DimRiftData>& riftData,
                                                   const Ref<const DimRiftEnergyQuestData>& questData)
{
    const auto rift = Rift();
    if (!riftData || !questData || !rift)
        return;
    m_iDEnergyQuestID = questData->TID;
    const int goal = questData->m_iConditionValue;
    const int energy = rift->CurrRiftDEnergy();
    const int due = rift->CurrRiftDEnergyQuestIndex();
    // Quests are claimed in the order of their index, and due is the index whose turn it is. With
    // 12,000 energy and due at 3, quest 2 with a goal of 5,000 is done and quest 3 with a goal of
    // 10,000 can be claimed. A quest 4 with a goal of 11,000 is reached but shows neither mark
    // until 3 has been claimed.
    const bool reached = energy >= goal;
    const bool done = reached && questData->m_iIndex < due;
    const bool claimable = reached && questData->m_iIndex == due;

    // The count stops at the goal: 12,500 energy towards 10,000 reads 10,000/10,000.
    m_txtQuestTitle->text(StringData::GetLocalizedString(questData->m_szName));
    // Mended fault: grouped as the quest's name writes its goal, where "10000" stood under "Gather 10,000".
    m_txtQuestProgress->text(Format("{0}/{1}", StringData::FormatNumberWithCommaString(std::min(energy, goal)),
                                    StringData::FormatNumberWithCommaString(goal)));
    if (m_sliderQuestProgress) {
        // The range goes in before the value, so that the value is placed on this quest's scale. A
        // goal of 0 would give a range without width, and the value is then not written.
        m_sliderQuestProgress->minValue(0);
        m_sliderQuestProgress->maxValue(float(goal));
        if (goal > 0)
            m_sliderQuestProgress->value(float(energy));
        m_sliderQuestProgress->wholeNumbers(true);
    }
    m_objComplete->SetActive(done);
    m_objReceive->SetActive(claimable);
    m_objSliderFull->SetActive(claimable);
    // Quest indexes start at 1 and the reward list at 0, so quest 3 takes entry 2. An index below
    // 1 has no entry and shows no pack.
    if (m_rewardPackGrid && questData->m_iIndex >= 1)
        ShowPack(m_rewardPackGrid, riftData->m_lstEnergyQuestRewards.Get(questData->m_iIndex - 1));
}

void UIPopupDimRiftQuestItem::OnClickReward()
{
    // The cell does not change here. Its marks follow when the manager reports the update and the
    // popup fills its cells anew.
    const auto rift = Rift();
    if (!DimRiftManager::IsDimRiftAvailable() || !rift || !rift->IsInitialized())
        return;
    OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_DENERGY_REWARD_REQ(UserManager::UserNo(), rift->CurrRiftNo(),
                                                                    m_iDEnergyQuestID);
}

// ---- A rank band ----

void UIPopupDimRiftRankInfoItem::InitRankInfo(const Ref<const DimRiftData>& riftData,
                                              const Ref<const DimRiftRankInfoData>& rankData, int iIndex)
{
    if (!riftData || !rankData)
        return;
    m_txtRankTitle->text(StringData::GetLocalizedString(rankData->m_szName));
    // Rewards are matched to bands by position alone: the first band in the sorted list takes
    // entry 0. The caller's order by TID therefore decides which reward a band shows.
    if (m_rewardPackGrid)
        ShowPack(m_rewardPackGrid, riftData->m_lstRankRewards.Get(iIndex));
}

// ---- The popup ----

void UIPopupDimRiftInfo::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (const auto rift = Rift())
        rift->onUpdateDEnergyQuest.AddOnce(this, &UIPopupDimRiftInfo::OnUpdatedQuestInfo);
}

void UIPopupDimRiftInfo::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    if (const auto rift = Rift())
        rift->onUpdateDEnergyQuest.Remove(this, &UIPopupDimRiftInfo::OnUpdatedQuestInfo);
}

void UIPopupDimRiftInfo::InitRiftInfo()
{
    const auto rift = Rift();
    if (!rift || !rift->CurrRiftData())
        return;
    m_riftData = rift->CurrRiftData();
    // The band table is gathered and sorted once for the popup's lifetime; without the flag, each
    // later call would add every band again. Empty entries are left out because the sort reads TID
    // from each one.
    if (!m_bIsSorted) {
        m_bIsSorted = true;
        for (const auto& [id, band] : DimRiftRankInfoData::dataDictionary()) {
            if (band)
                _lstSortedRankData.Add(band);
        }
        _lstSortedRankData.SortBy([](const Ref<const DimRiftRankInfoData>& band) { return band->TID; });
    }
    ClearInfo();
    // Called directly, since a first tab that was already on runs no handler in ClearInfo and
    // would keep its old cells.
    InitDEnergyQuestInfo();
    m_txtRiftEndRemainTime->SetActive(!m_riftData->IsEnd());
}

void UIPopupDimRiftInfo::ClearInfo()
{
    for (int i = 0; i < m_arToggle.Count(); ++i) {
        if (m_arToggle[i] && m_arToggle[i]->node()->activeSelf())
            m_arToggle[i]->isOn(i == 0);
    }
    // A rank tab that was already off reports no change, so its page is hidden by hand.
    m_objRankRewardInfo->SetActive(false);
}

void UIPopupDimRiftInfo::OnChangedToggleDEnergyQuest(bool isOn)
{
    if (isOn)
        InitDEnergyQuestInfo();
    m_objDEnergyQuestInfo->SetActive(isOn);
}

void UIPopupDimRiftInfo::OnChangedToggleRankInfo(bool isOn)
{
    if (isOn)
        InitRankInfo();
    m_objRankRewardInfo->SetActive(isOn);
}

void UIPopupDimRiftInfo::InitDEnergyQuestInfo()
{
    const auto rift = Rift();
    if (!m_riftData || !DimRiftManager::IsDimRiftAvailable() || !m_gridDEnergyQuestItemRoot || !rift)
        return;
    m_gridDEnergyQuestItemRoot->ClearItems();
    const auto quests = DimRiftEnergyQuestData::GetDEnergyQuestList(m_riftData->m_iEnergyQuestSubType);
    if (quests.IsEmpty())
        return;
    // Claimed cells are gathered here and moved to the end after the loop, once the open ones
    // exist as well. With quests 1 to 5 listed in order and 3 due, the player sees 3, 4, 5, 1, 2.
    List<Handle<UIPopupDimRiftQuestItem>> claimed;
    for (const auto& quest : quests) {
        const auto cell = m_gridDEnergyQuestItemRoot->CreateItem<UIPopupDimRiftQuestItem>();
        if (!cell)
            continue;
        cell->InitDEnergyQuestItem(m_riftData, quest);
        if (quest->m_iIndex < rift->CurrRiftDEnergyQuestIndex())
            claimed.Add(cell);
    }
    // Those still open come first.
    for (const auto& cell : claimed)
        cell->node()->SetAsLastSibling();
    m_txtRiftDEnergy->text(StringData::FormatNumberWithCommaString(int(rift->CurrRiftDEnergy())));
    // The due index less 1 is the number already claimed: due at 3 of 5 quests counts as 2 of 5.
    m_txtRiftDEnergyQuestProgress->text(
        StringData::FormatProgressCount(rift->CurrRiftDEnergyQuestIndex() - 1, quests.Count()));
}

void UIPopupDimRiftInfo::InitRankInfo()
{
    // The sorted list is filled by InitRiftInfo, so a tab switched before that call draws nothing.
    if (!m_riftData || !DimRiftManager::IsDimRiftAvailable() || !m_bIsSorted || !m_gridRankRewardRoot || !Rift())
        return;
    m_gridRankRewardRoot->ClearItems();
    for (int i = 0; i < _lstSortedRankData.Count(); ++i) {
        if (const auto row = m_gridRankRewardRoot->CreateItem<UIPopupDimRiftRankInfoItem>())
            row->InitRankInfo(m_riftData, _lstSortedRankData[i], i);
    }
}

// Refills everything and not just the claimed quest, because a claim also moves the due index, the
// order of the cells and the totals. It also brings the popup back to its first tab.
void UIPopupDimRiftInfo::OnUpdatedQuestInfo()
{
    InitRiftInfo();
}

void UIPopupDimRiftInfo::OnFixedUpdate()
{
    UpdateRemainTime();
}

void UIPopupDimRiftInfo::UpdateRemainTime()
{
    const auto rift = Rift();
    // Once the rift is over the clock is no longer written; InitRiftInfo hides its label in that
    // case.
    if (!m_riftData || DimRiftManager::IsDimRiftWaitForInit() || !rift || !rift->IsInitialized() || m_riftData->IsEnd())
        return;
    // Part seconds are dropped and a time already past counts as 0, so 0.9 and -3 both give 0
    // while 61.7 gives 61.
    const int seconds = std::max(0, Math::TruncateToInt(VornDefines::GetRemainTime(m_riftData->m_endTime)));
    m_txtRiftEndRemainTime->text(
        StringData::FormatTimeCount(seconds < 1 ? 0 : seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
}

} // namespace orvex
