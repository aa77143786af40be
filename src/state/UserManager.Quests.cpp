/*
 * Holds the account's quests by id and decides which are shown, which wait for a reward and when
 * daily and weekly ones begin anew. Server records enter through SetQuestInfo, which completes
 * stored quests with the same condition key before it stores the new one. CreateBasicQuests fills
 * the gaps from the table with unstarted quests, and a reset removes the old rows before it tops
 * up again. Listing and counting share IsCheckQuestValid as their filter.
 */
#include "state/UserManager.h"

#include "assets/EncryptPrefs.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

namespace {

using CONDITION = QuestData::CONDITION;
using RESET = QuestData::RESET;

/// Hidden until the account has a series.
constexpr int SeriesQuestId = 711410001;
constexpr int LinkAccountQuestId = 760010001;

bool IsInLobbyView(QUEST_TYPE type)
{
    return type != QUEST_TYPE::STAGE_MISSION && type != QUEST_TYPE::COLLECT_KESTREL && type != QUEST_TYPE::GUIDE_QUEST;
}

bool IsToppedUpWith(RESET row, RESET asked)
{
    switch (asked) {
    case RESET::DAILY: return row == RESET::DAILY;
    // A weekly top-up takes in daily rows too, while a daily one keeps to its own. The default
    // picks the rows that have no reset.
    case RESET::WEEKLY: return row != RESET::NONE;
    default: return row == RESET::NONE;
    }
}

/// The last milestone of the daily report stays on show until the account is ready for the next one.
bool StaysShownWhenComplete(const QuestData& quest)
{
    if (quest.m_eType != QUEST_TYPE::DAILY || quest.m_eCondition != CONDITION::DAILY_QUEST_COMPLETE)
        return false;
    // With the next milestone opening at 500 experience, the finished one stays on show at 450 and
    // gives way at 500. Without a next row it is not held.
    const Ref<const QuestData> next = QuestData::GetTableData(quest.m_iNextQuestID);
    return next && UserManager::UserExp() < next->m_iOpenExp;
}

List<Ref<QuestInfo>> WaitingQuests(bool isLobbyQuest, const UserManager::QuestTypes& types)
{
    List<Ref<QuestInfo>> waiting;
    for (const auto& [id, quest] : UserManager::userQuests()) {
        if (quest->isWaitReward() && UserManager::IsCheckQuestValid(quest, isLobbyQuest, types))
            waiting.Add(quest);
    }
    return waiting;
}

void AnnounceFinished(int questId)
{
    UIPopupQuestNotice::NoticeQuestComplete(questId);
    if (questId == LinkAccountQuestId && TutorialManager::isTutorialComplete())
        GlobalTopUI::OpenOkPopUp("STRING_CODE_LINK_ACCOUNT_COMPLETE_GUIDE", {}, true);
}

void StartQuestDay()
{
    // Set before saving, because the saved string is read back from this value. The saved copy
    // lets InitUserDailyQuestInitTime find the day's start again in a later session.
    UserManager::userDailyQuestInitTime(ServerClock::currentLocalTime());
    EncryptPrefs::SetString(UserManager::KEY_INIT_USER_DAILY_QUEST_INIT_ITEM,
                            UserManager::userDailyQuestInitTime().ToString());
    EncryptPrefs::Save();
}

} // namespace

Ref<QuestInfo> UserManager::GetQuestInfo(int iQuestID)
{
    return s_dicUserQuestInfo.Get(iQuestID);
}

bool UserManager::IsQuestComplete(int iQuestID)
{
    const Ref<QuestInfo> quest = GetQuestInfo(iQuestID);
    return quest && quest->isComplete();
}

void UserManager::SetQuestInfo(const Ref<QuestInfo>& questInfo)
{
    if (questInfo)
        s_dicUserQuestInfo.Set(questInfo->m_questData->TID, questInfo);
}

void UserManager::SetQuestInfo(const S_QUEST& serverQuestInfo, bool bNoticeComplete)
{
    const Ref<QuestInfo> quest = QuestInfo::CreateQuestInfo(serverQuestInfo);
    if (!quest)
        return;
    // Comes before storing, so that the new quest becomes the one open member of its chain.
    CheckSameSubTypeQuest(quest);

    const int id = quest->m_questData->TID;
    // Has to be fetched before the new quest overwrites it. Without it, a quest already waiting
    // for its reward would be announced again on each server record.
    const Ref<QuestInfo> former = GetQuestInfo(id);
    const bool isNewlyFinished = quest->isWaitReward() && !(former && former->isWaitReward());
    SetQuestInfo(quest);
    if (bNoticeComplete && isNewlyFinished && IsCheckQuestValid(quest, true))
        AnnounceFinished(id);
}

void UserManager::CheckSameSubTypeQuest(const Ref<QuestInfo>& questInfo)
{
    if (!questInfo)
        return;
    const QuestData& current = *questInfo->m_questData;
    for (const auto& [id, other] : s_dicUserQuestInfo) {
        // A shared condition key marks quests as one chain. When 103 arrives, stored quests 101
        // and 102 with its key become complete with full progress; quest 103 itself is left out by
        // its id.
        if (id != current.TID && other->m_questData->m_iConditionKey == current.m_iConditionKey) {
            other->SetQuestInfoState(QuestInfo::STATE::COMPLETE);
            other->SetQuestInfoProgress(other->m_questData->m_iConditionValue);
        }
    }
}

void UserManager::CreateBasicQuests(RESET eResetType)
{
    // Add returns false for a key already present, so a chain that has a stored quest gets no
    // second one, and a chain without any gets the first fitting row of the table.
    HashSet<int> listedChains;
    for (const auto& [id, quest] : s_dicUserQuestInfo)
        listedChains.Add(quest->m_questData->m_iConditionKey);

    for (const auto& [id, row] : QuestData::dataDictionary()) {
        if (IsToppedUpWith(row->m_eReset, eResetType) && listedChains.Add(row->m_iConditionKey))
            SetQuestInfo(QuestInfo::CreateQuestInfo(row, QuestInfo::STATE::PROGRESS, 0));
    }
}

void UserManager::NoticeQuestRefresh()
{
    onQuestUpdated.Raise();
}

void UserManager::ClearQuestInfo()
{
    s_dicUserQuestInfo.Clear();
    // Clears the times in memory; the daily start saved in EncryptPrefs stays.
    s_userDailyQuestInitTime = s_userWeeklyQuestInitTime = {};
    RewardWaitQuestType = QUEST_TYPE::DAILY;
}

// Resets

void UserManager::InitUserDailyQuestInitTime()
{
    // A missing or unreadable entry leaves the time as it is, and a new day starts just if that is
    // still the minimum value.
    if (const auto saved = DateTime::TryParse(EncryptPrefs::GetString(KEY_INIT_USER_DAILY_QUEST_INIT_ITEM)))
        s_userDailyQuestInitTime = *saved;
    if (s_userDailyQuestInitTime == DateTime::MinValue)
        StartQuestDay();
}

void UserManager::RestartQuests(RESET eResetType)
{
    // Walks the table and not the stored quests, so removing entries cannot disturb the loop.
    // Removal has to come before the top-up: a leftover quest would keep its chain listed, and no
    // new one would be made.
    for (const auto& [id, row] : QuestData::dataDictionary()) {
        if (row->m_eReset == eResetType)
            s_dicUserQuestInfo.Remove(id);
    }
    CreateBasicQuests(eResetType);
}

bool UserManager::ClearDailyQuestInfo()
{
    if (!ServerClock::IsDailyRefreshLocal(s_userDailyQuestInitTime))
        return false;
    RestartQuests(RESET::DAILY);
    StartQuestDay();
    return true;
}

bool UserManager::ClearWeekQuestInfo()
{
    if (!ServerClock::IsWeeklyRefreshLocal(s_userWeeklyQuestInitTime))
        return false;
    RestartQuests(RESET::WEEKLY);
    // Set in memory here, without the write to EncryptPrefs that the daily start gets.
    s_userWeeklyQuestInitTime = ServerClock::currentLocalTime();
    return true;
}

void UserManager::RefreshQuestInfo()
{
    // Both resets are tried whatever the other returns, and the event is raised even when neither
    // was due.
    ClearDailyQuestInfo();
    ClearWeekQuestInfo();
    NoticeQuestRefresh();
}

// What is shown, and what waits for its reward

bool UserManager::IsCheckQuestValid(const Ref<const QuestData>& questData, bool isLobbyQuest,
                                    const QuestTypes& arrTypes)
{
    if (!questData || (isLobbyQuest && !IsInLobbyView(questData->m_eType)))
        return false;
    if (!arrTypes.IsEmpty() && !arrTypes.Contains(questData->m_eType))
        return false;
    if (questData->TID == SeriesQuestId && s_iSeriesNo <= 0)
        return false;
    // A finished quest with a successor is hidden so the next can take its place. One whose next
    // id is below 1 ends its chain and stays visible when complete.
    return questData->m_iNextQuestID < 1 || !IsQuestComplete(questData->TID) || StaysShownWhenComplete(*questData);
}

bool UserManager::IsCheckQuestValid(const Ref<QuestInfo>& questInfo, bool isLobbyQuest, const QuestTypes& arrTypes)
{
    return questInfo && IsCheckQuestValid(questInfo->m_questData, isLobbyQuest, arrTypes);
}

bool UserManager::IsQuestWaitReward(int iQuestID, bool isLobbyQuest)
{
    const Ref<QuestInfo> quest = GetQuestInfo(iQuestID);
    // The validity check rejects null, so it must stand before the call on the quest.
    return IsCheckQuestValid(quest, isLobbyQuest) && quest->isWaitReward();
}

bool UserManager::IsQuestWaitReward(bool isLobbyQuest, const QuestTypes& arrTypes)
{
    return !WaitingQuests(isLobbyQuest, arrTypes).IsEmpty();
}

int UserManager::GetQuestWaitRewardCount(bool isLobbyQuest, const QuestTypes& arrTypes)
{
    const List<Ref<QuestInfo>> waiting = WaitingQuests(isLobbyQuest, arrTypes);
    // Set before the early returns, so a call that stops there does not leave the type of an
    // earlier count behind.
    RewardWaitQuestType = QUEST_TYPE::DAILY;
    if (!isLobbyQuest)
        return waiting.Count();
    // The alert for new quests counts as one more entry, so two waiting rewards give 3, and the
    // type stays daily.
    if (Vorn5DataManager::CheckShowNewQuestAddedAlert())
        return waiting.Count() + 1;

    // The lowest type value among the waiting quests wins. The test for empty is needed because
    // the minimum of an empty range is undefined.
    if (!waiting.IsEmpty())
        RewardWaitQuestType =
            std::ranges::min(waiting.Map([](const auto& quest) { return quest->m_questData->m_eType; }).span());
    return waiting.Count();
}

bool UserManager::IsKestrelCollectQuestWaitReward(int iSeriesTID)
{
    for (const auto& [id, quest] : s_dicUserQuestInfo) {
        const QuestData& row = *quest->m_questData;
        const bool isAboutSeries = row.m_eCondition == CONDITION::KESTREL_COLLECT_SERIES_COUNT ||
                                   row.m_eCondition == CONDITION::KESTREL_COLLECT_SERIES_GRADE;
        if (row.m_eType == QUEST_TYPE::COLLECT_KESTREL && isAboutSeries && row.GetSubType() == iSeriesTID &&
            quest->isWaitReward())
            return true;
    }
    return false;
}

int UserManager::GetAreaRepeatRewardCount(int iAreaID, int iDifficulty)
{
    constexpr std::array conditions = {CONDITION::CONTENT_MISSION_REPEAT_CLEAR_NORMAL,
                                       CONDITION::CONTENT_MISSION_REPEAT_CLEAR_HARD,
                                       CONDITION::CONTENT_MISSION_REPEAT_CLEAR_HELL};
    // The difficulty is used as an index into the array above, so it must be checked first; 1
    // picks the hard condition.
    if (iAreaID < 0 || !MapInfo::IsDifficulty(iDifficulty))
        return 0;
    return WaitingQuests(false, {QUEST_TYPE::AREA_REPEAT}).CountIf([&](const Ref<QuestInfo>& quest) {
        return quest->m_questData->m_eCondition == conditions[iDifficulty] &&
               quest->m_questData->GetSubType() == iAreaID;
    });
}

bool UserManager::IsLinkAccountRewardReceived()
{
    const Ref<QuestInfo> quest = GetQuestInfo(LinkAccountQuestId);
    // A reward that still waits counts as well, so this turns true once the link quest is
    // finished, before the claim.
    return quest && (quest->isWaitReward() || quest->isComplete());
}

} // namespace orvex
