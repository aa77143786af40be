/*
 * Shows one reward in a small cell and lets a tap claim it or explain how to earn it. Each
 * `InitRewardItem` overload notes its source in `_bIsFirstClearReward`, then sets the icon, the
 * state and the caption. `OnClickIcon` later combines that flag with `_eState` to choose between a
 * claim request and the briefing window, so both must match the ids stored with them.
 */
#include "features/quests/UIRewardItem.h"

#include "foundation/ExtensionMethods.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/UIPopupMissionBriefing.h"
#include "state/UserManager.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIRewardItem, Component)
{
    FIELDS(m_txtStage, m_objCompleteGlow, m_objCompleteDisable, m_compItemIcon);
    METHODS(OnClickIcon);
}

namespace {

using QUEST_STATE = UIRewardItem::QUEST_STATE;

// Received wins over earned, so a reward already taken is never offered again.
QUEST_STATE StateOf(bool isReceived, bool isEarned)
{
    if (isReceived)
        return QUEST_STATE::COMPLETE;
    return isEarned ? QUEST_STATE::WAIT_REWARD : QUEST_STATE::NONE;
}

bool HasBriefing(const QuestData& quest)
{
    using enum QuestData::CONDITION;
    constexpr QuestData::CONDITION Briefed[] = {KESTREL_COLLECT_SERIES_COUNT, KESTREL_COLLECT_SERIES_GRADE,
                                                CONTENT_MISSION_REPEAT_CLEAR_NORMAL, CONTENT_MISSION_REPEAT_CLEAR_HARD,
                                                CONTENT_MISSION_REPEAT_CLEAR_HELL};
    return std::ranges::count(Briefed, quest.m_eCondition) > 0;
}

} // namespace

void UIRewardItem::InitRewardItem(const Ref<const QuestData>& questData, bool bForceComplete)
{
    if (!questData)
        return;
    _questData = questData;
    _bIsFirstClearReward = false;
    ShowFirstRewardOf(questData->m_iQuestRewardID);
    if (const auto quest = UserManager::GetQuestInfo(questData->TID))
        _SetQuestState(StateOf(quest->isComplete(), quest->isWaitReward()));
    // Comes after the record's state on purpose: the caller's word replaces it, as for the goals
    // that a report row has already passed.
    if (bForceComplete)
        _SetQuestState(QUEST_STATE::COMPLETE);
    _SetTextStage(ToText(questData->m_iConditionValue));
}

void UIRewardItem::InitRewardItem(int iMapID, int iDiff, const std::string& szStage)
{
    if (iMapID <= 0)
        return;
    // `OnClickIcon` needs all three later, for the claim and for the briefing.
    _iMapID = iMapID;
    _iDiff = iDiff;
    _szStage = szStage;
    _bIsFirstClearReward = true;
    const auto stage = MapAdventureData::GetTableData(iMapID);
    if (!stage)
        return;
    ShowFirstRewardOf(FirstClearPackOf(*stage, iDiff));
    if (const auto map = UserManager::GetMapInfo(iMapID)) {
        using enum EMissionFirstClearRewardState;
        // A reward not yet received is not enough, as that also holds for a stage never cleared.
        // At least one clear at this difficulty is needed before the cell glows.
        const auto state = map->GetRewardState(iDiff);
        _SetQuestState(
            StateOf(state == MCRS_RECV_REWARD, state == MCRS_NOT_RECV_REWARD && map->GetClearCountAccum(iDiff) >= 1));
    }
    _SetTextStage(szStage);
}

void UIRewardItem::ShowFirstRewardOf(int packId)
{
    // Without an icon the pack is not looked up at all, and a pack without a reward leaves the
    // icon untouched.
    if (const auto reward =
            m_compItemIcon ? CommonUI::FindFirstReward(RewardPackData::GetTableData(packId)) : nullptr) {
        m_compItemIcon->InitReward(reward);
        m_compItemIcon->ShowNewMark(UserManager::IsItemNeedKestrelExist(reward->m_iItemID));
    }
}

void UIRewardItem::_SetQuestState(QUEST_STATE eState)
{
    _eState = eState;
    m_objCompleteGlow->SetActive(eState == QUEST_STATE::WAIT_REWARD);
    m_objCompleteDisable->SetActive(eState == QUEST_STATE::COMPLETE);
}

void UIRewardItem::_SetTextStage(std::string_view szStage)
{
    m_txtStage->text(std::string(szStage));
    // A cell without a caption hides its label.
    m_txtStage->SetActive(!szStage.empty());
}

void UIRewardItem::OnClickIcon()
{
    // A waiting reward is claimed. In the other two states a first-clear cell opens its stage's
    // briefing, while a quest cell does so only for the conditions in `HasBriefing`.
    if (_eState == QUEST_STATE::WAIT_REWARD) {
        if (_bIsFirstClearReward)
            NetworkManager::RequestRewardItem(UserManager::UserNo(), _iMapID, _iDiff);
        else
            NetworkManager::RequestQuestComplete(_questData->TID);
    } else if (_bIsFirstClearReward) {
        if (const auto popup = UIWindowManager::Open<UIPopupMissionBriefing>(WindowNames::MISSION_BRIEFING_WINDOW_NAME))
            popup->InitMissionBriefing(_iMapID, _iDiff, _szStage);
    } else if (_questData && HasBriefing(*_questData)) {
        if (const auto popup = UIWindowManager::Open<UIPopupMissionBriefing>(WindowNames::MISSION_BRIEFING_WINDOW_NAME))
            popup->InitMissionBriefing(_questData);
    }
}

} // namespace orvex
