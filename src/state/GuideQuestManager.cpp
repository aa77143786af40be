/*
 * Keeps the player's current guide step and announces it once it is complete. SetGuideQuest stores
 * the step with its count, asks the player's own records whether it is already done and, if so,
 * goes on to ShowCurrentGuideQuestComplete, which reserves the popup and may put up a notice. The
 * step's table row is null before a step is set and after a log-out, and a null row counts as not
 * complete.
 */
#include "state/GuideQuestManager.h"

#include "platform/io/Preferences.h"
#include "platform/runtime/Format.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

REFLECT(GuideQuestManager, Component) {}

namespace {

using EQuestType = GuideQuestData::EQuestType;

/// Whether the player's own records show a step as done.
bool IsAlreadyDone(const GuideQuestData& step)
{
    // For a mission step the goal value is a map id, and a single clear at the step's difficulty
    // is enough.
    if (GuideQuestManager::IsQuestTypeMissionClear(step.m_eType)) {
        const int difficulty = GuideQuestManager::GetCurrentClearTypeDifficulty(step.m_eType);
        return UserManager::GetMapClearCountAccum(step.m_iGoalValue, difficulty) >= 1;
    }
    // A table id of 0 means that no quest is linked to the step, so the lookup is skipped and the
    // step counts as not done.
    const auto quest = step.m_iQuestTableId != 0 ? UserManager::GetQuestInfo(step.m_iQuestTableId) : nullptr;
    return quest && quest->m_questData->m_eType == QUEST_TYPE::GUIDE_QUEST && quest->isWaitReward();
}

} // namespace

void GuideQuestManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &GuideQuestManager::OnLogOut);
}

void GuideQuestManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &GuideQuestManager::OnLogOut);
}

void GuideQuestManager::OnLogOut()
{
    isRequestGuideQuest = false;
    // Without a row, IsCurrentGuideQuestComplete stays false until the next SetGuideQuest.
    currentGuideQuestData = nullptr;
    currentQuestId = 0;
}

bool GuideQuestManager::IsQuestTypeMissionClear(EQuestType type)
{
    return type == EQuestType::CLEAR_MISSION_EASY || type == EQuestType::CLEAR_MISSION_NORMAL ||
           type == EQuestType::CLEAR_MISSION_HARD || type == EQuestType::CLEAR_MISSION_RESERVED;
}

uint8_t GuideQuestManager::GetCurrentClearTypeDifficulty(EQuestType type)
{
    // The enum value itself is handed back as the difficulty, so EASY to HARD must stay contiguous
    // and keep their numbers.
    const bool namesDifficulty = type >= EQuestType::CLEAR_MISSION_EASY && type <= EQuestType::CLEAR_MISSION_HARD;
    return namesDifficulty ? uint8_t(type) : uint8_t(DIFFICULTY::END);
}

std::string GuideQuestManager::GetGuideQuestNameKey(int questId) const
{
    // User 42 and quest 7 give "GUIDE_QUEST_NAME_KEY_42_7", so accounts that share a device don't
    // silence each other's notices.
    return Format("{0}{1}_{2}", KEY_GUIDE_QUEST_NAME, UserManager::UserUniqueID(), questId);
}

void GuideQuestManager::SetGuideQuest(int questId, int count, bool recvReward)
{
    currentQuestId = questId;
    currentCount = count;
    isRecvReward = recvReward;
    currentGuideQuestData = GuideQuestData::GetTableData(questId, true);
    if (!currentGuideQuestData || !IsAlreadyDone(*currentGuideQuestData))
        return;
    // The count that was passed in may lag behind the records. Setting it to the goal satisfies
    // both the equality test and the at-least test in IsCurrentGuideQuestComplete.
    currentCount = currentGuideQuestData->m_iGoalValue;
    ShowCurrentGuideQuestComplete();
}

bool GuideQuestManager::IsCurrentGuideQuestComplete() const
{
    if (!currentGuideQuestData)
        return false;
    // The count of a mission step is the id of a map, not an amount.
    const int goal = currentGuideQuestData->m_iGoalValue;
    // With map 1101 as the goal, a count of 1203 is another map and not a surplus, so only
    // equality will do.
    return IsQuestTypeMissionClear(currentGuideQuestData->m_eType) ? currentCount == goal : currentCount >= goal;
}

void GuideQuestManager::ShowCurrentGuideQuestComplete()
{
    if (!IsCurrentGuideQuestComplete())
        return;
    // This comes before the check for an earlier notice, so the popup is reserved again even when
    // the notice isn't repeated.
    ReserveOpenPopup();
    // Told once for each account, though every login names the step again.
    const std::string told = GetGuideQuestNameKey(currentQuestId);
    if (Preferences::GetInt(told) != 0)
        return;
    Preferences::SetInt(told, 1);
    Preferences::Save();
    UIPopupQuestNotice::NoticeGuideQuestComplete(currentGuideQuestData->TID);
}

} // namespace orvex
