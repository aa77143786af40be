/*
 * Fills one row of the quest window from an ordinary quest or an event quest and answers its
 * buttons. Both `InitQuest` overloads work out the progress, pass it through `ShowState` and
 * `ShowBar`, and fill the reward grid. They keep the quest's id and one of the two data records,
 * and the tap handlers choose their path by which record is set. While the row is enabled, a
 * repeating check looks at the on-time claim and at the level event. `bIsInitialized` guards the
 * event part of that check, which reads the ordinary quest's data.
 */
#include "features/quests/UIQuestReItem.h"

#include "assets/ClientConfig.h"
#include "features/quests/UIRewardItem.h"
#include "features/quests/events/OnTimeRewardManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/EventQuestInfo.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"

#include <algorithm>
#include <iterator>

namespace orvex {

REFLECT(UIQuestReItem, Component)
{
    FIELDS(m_txtName, m_txtDesc, m_txtProgress, m_sliderProgress, m_objSliderFull, m_objMove, m_objReceive);
    FIELDS(m_objComplete, m_rewardPackGrid, m_gridGoalItem);
    METHODS(OnClickMove, OnClickReward);
}

namespace {

using enum QuestData::CONDITION;
using OnTime = OnTimeRewardManager;

constexpr float CheckInterval = 1;
/// The level achievements whose crystals the event doubles.
constexpr int FirstEventLevel = 5, LastEventLevel = 30;

// The start is inclusive and the end exclusive, so at the end time itself the event is already
// over. A `USER_LEVEL` quest states its goal as experience, so it is turned into a level before it
// is compared with the range from 5 to 30, both ends included.
bool IsInLevelEvent(const QuestData& quest)
{
    const DateTime now = ServerClock::currentServerTime;
    if (!ClientConfig::UseAchievementRewardEvent || now < ClientConfig::AchievementRewardEventStartTime ||
        now >= ClientConfig::AchievementRewardEventEndTime)
        return false;
    const int level = UserExpData::ExpToLevel(quest.m_iConditionValue);
    return quest.m_eType == QUEST_TYPE::ACHIEVEMENT && quest.m_eCondition == USER_LEVEL && level >= FirstEventLevel &&
           level <= LastEventLevel;
}

void GoToMissions(DIFFICULTY difficulty)
{
    CommonUI::OpenMapSelectWindow(ToInt(difficulty), false);
}

// A last tried map id of 0 counts as none, and the map window then opens at normal difficulty
// instead.
void GoToLastMission()
{
    if (const int stage = Vorn5DataManager::lastTriedMapID(); stage != 0)
        CommonUI::OpenMapSelectWindow(stage, Vorn5DataManager::lastTriedMapDifficulty(), false);
    else
        GoToMissions(DIFFICULTY::NORMAL);
}

/// The lobby's home, with its content bar at the advert.
void GoToLobbyAdvert()
{
    HubServices::SetNoShowPopupPackage();
    HubServices::GoHome();
    HubServices::ScrollLobbyIcon(0);
}

/// Where the move button of a quest of each condition leads. The other conditions have no button.
struct Move {
    QuestData::CONDITION condition;
    void (*go)();
};

// Searched from the top by `GoToPlaceOf`, so the first entry of a condition wins. A movable quest
// needs an entry here, or its button does nothing. The lambdas must stay without captures, since
// they are kept as plain function pointers.
constexpr Move Moves[] = {
    {LINK_ACCOUNT, [] { Places::OpenAccountOptions(); }},
    {WATCH_AD, GoToLobbyAdvert},
    {CONTENT_MISSION_CLEAR, GoToLastMission},
    {CONTENT_MISSION_CLEAR_NORMAL, [] { GoToMissions(DIFFICULTY::NORMAL); }},
    {CONTENT_MISSION_CLEAR_HARD, [] { GoToMissions(DIFFICULTY::HARD); }},
    {CONTENT_MISSION_CLEAR_HELL, [] { GoToMissions(DIFFICULTY::HELL); }},
    {CONTENT_DOW_CLEAR, [] { Places::GoToDailyDungeons(); }},
    {CONTENT_DIM_WAR_TRY, [] { Places::GoToLeague(); }},
    {CONTENT_DIM_WAR_WIN, [] { Places::GoToLeague(); }},
    {CONTENT_RESEARCH, [] { Places::GoToResearch(); }},
    {CONTENT_DIM_RIFT_TRY, [] { Places::GoToRift(); }},
    {CONTENT_DIM_RIFT_TRY_ACHIEVE, [] { Places::GoToRift(); }},
    {KESTREL_UPGRADE_COUNT, [] { Places::OpenHeroes(); }},
    {KESTREL_EVOLVE_COUNT, [] { Places::OpenHeroes(); }},
    {EQUIP_UPGRADE_COUNT, [] { Places::OpenHeroes(); }},
    {ITEM_BUY_COUNT, [] { Places::OpenItemShop(SHOP_MODE::ITEM); }},
    {GACHA_BUY_COUNT, [] { Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::SUMMON); }},
};

void GoToPlaceOf(QuestData::CONDITION condition)
{
    if (const auto move = std::ranges::find(Moves, condition, &Move::condition); move != std::end(Moves))
        move->go();
}

} // namespace

void UIQuestReItem::InitQuest(const Ref<const QuestData>& questData)
{
    bIsInitialized = false;
    m_iQuestID = 0;
    if (!questData)
        return;
    m_questData = questData;
    m_eventQuestData = nullptr;
    m_iQuestID = questData->TID;

    // There may be no record for this quest. The row then shows 0 of the target, neither complete
    // nor waiting, so a movable quest still offers its move button.
    const auto quest = UserManager::GetQuestInfo(m_iQuestID);
    Progress progress{.target = questData->m_iConditionValue};
    // Progress beyond the target is cut to it: 7 of 5 reads as 5 of 5.
    if (quest)
        progress = {std::min(quest->m_iProgress, progress.target), progress.target, quest->isComplete(),
                    quest->isWaitReward()};
    ShowState(questData->m_szName, questData->m_szDesc, progress, questData->isMovable());

    // Here progress and target are experience points. `ShowState` has already written them as they
    // are, so this has to come after it to replace the text with levels. The bar compares levels
    // too: level 3 with a goal of level 5 fills 0.6 of it, however the experience is spread
    // between them.
    if (questData->m_eCondition == USER_LEVEL) {
        const int level = UserExpData::ExpToLevel(progress.current), goal = UserExpData::ExpToLevel(progress.target);
        SetTextEx(m_txtProgress, StringData::FormatProgressCount(level, goal));
        ShowBar(level, progress.target < 1 ? 0 : goal);
    } else if (questData->m_eCondition == DAILY_QUEST_COMPLETE) {
        SetAccumReportQuest(questData, quest);
    } else {
        ShowBar(progress.current, progress.target);
    }

    if (m_rewardPackGrid) {
        // Without a pack the row stays uninitialized, and the level event check passes it over.
        if (!RewardPack())
            return;
        const auto events = InGameEventManager::Instance();
        // The reward event applies to daily quests only, and the on-time ones are left out
        // although they may be daily.
        if (questData->m_eType == QUEST_TYPE::DAILY && !OnTime::IsOnTimeQuest(m_iQuestID) &&
            events->HasInGameEvent(EInGameEventType::EET_QUEST_REWARD))
            m_rewardPackGrid->SetIngameEventData(events->GetIngameEventData(EInGameEventType::EET_QUEST_REWARD));
        m_rewardPackGrid->InitRewardPackData(RewardPack());
    }
    // Must be set before the call below, which returns at once while it is false. That call shows
    // a running event now instead of at the next tick.
    bIsInitialized = true;
    UpdateLevelAchieveRewardEvent();
}

void UIQuestReItem::InitQuest(const Ref<EventQuestInfo>& eventQuestInfo)
{
    // Stays false for an event quest. `m_questData` is null here, and
    // `UpdateLevelAchieveRewardEvent` would dereference it if this were set.
    bIsInitialized = false;
    m_iQuestID = 0;
    if (!eventQuestInfo)
        return;
    m_questData = nullptr;
    m_eventQuestData = eventQuestInfo->m_questData;
    m_iQuestID = m_eventQuestData->TID;

    const int target = m_eventQuestData->m_iConditionValue;
    const Progress progress{std::min(eventQuestInfo->m_iProgress, target), target, eventQuestInfo->isComplete(),
                            eventQuestInfo->isWaitReward()};
    ShowState(m_eventQuestData->m_szName, m_eventQuestData->m_szDesc, progress, m_eventQuestData->isMovable());
    ShowBar(progress.current, target);
    if (m_rewardPackGrid)
        m_rewardPackGrid->InitRewardPackData(RewardPackData::GetTableData(m_eventQuestData->m_iRewardId));
}

void UIQuestReItem::ShowState(std::string_view szName, std::string_view szDesc, const Progress& progress,
                              bool isMovable)
{
    TextEx::SetLocalizedText(m_txtName, szName);
    TextEx::SetLocalizedText(m_txtDesc, szDesc);
    SetTextEx(m_txtProgress, StringData::FormatProgressCount(progress.current, progress.target));
    SetActiveEx(m_objComplete, progress.isComplete);
    SetActiveEx(m_objReceive, progress.isWaiting);
    // Moving is offered only while there is still something to do: a finished quest or a waiting
    // reward hides the button, even for a movable quest.
    SetActiveEx(m_objMove, !progress.isComplete && !progress.isWaiting && isMovable);
    // Needs both conditions: a reward waiting at 3 of 5 does not show the full bar.
    SetActiveEx(m_objSliderFull, progress.isWaiting && progress.current >= progress.target);
}

void UIQuestReItem::ShowBar(int current, int target)
{
    // The casts keep the fraction, as 3 / 5 in integers would be 0. A target below 1 gives an
    // empty bar instead of a division by zero.
    m_sliderProgress->value(target < 1 ? 0 : float(current) / float(target));
}

// Reads `m_questData` without a check, so it may be called only while the row holds an ordinary
// quest. A series number of 1 or more selects the second reward id.
Ref<const RewardPackData> UIQuestReItem::RewardPack() const
{
    const bool hasSeries = UserManager::UserSeriesNo() >= 1;
    return RewardPackData::GetTableData(hasSeries ? m_questData->m_iQuestRewardID2 : m_questData->m_iQuestRewardID);
}

// Lays the goals of all report quests of this type along one bar. The last goal's value is taken
// as the full length, so the list has to end with its largest. With goals of 5, 10 and 20 the
// marks stand at 0.25, 0.5 and 1, and a progress of 10 fills the bar up to the second mark.
void UIQuestReItem::SetAccumReportQuest(const Ref<const QuestData>& questData, const Ref<QuestInfo>& questInfo)
{
    if (!questData || !questInfo || !m_gridGoalItem)
        return;
    m_gridGoalItem->ClearItems();
    const auto goals = QuestData::GetAccumReportQuest(questData->m_eType);
    const int maximum = goals.IsEmpty() ? 0 : goals[goals.Count() - 1]->m_iConditionValue;
    ShowBar(questInfo->m_iProgress, maximum);

    for (const auto& goal : goals) {
        const Handle<Node> cell = m_gridGoalItem->CreateItem();
        // Anchored, so that it stays on its mark when the bar gets its width.
        const Vector2 mark{maximum < 1 ? 0 : float(goal->m_iConditionValue) / float(maximum), 0.5f};
        cell->anchorMin(mark);
        cell->anchorMax(mark);
        cell->anchoredPosition({});

        const auto item = cell->GetComponent<UIRewardItem>();
        // Goals below the record's current one are forced to complete. The current and later ones
        // take their state from their own records. With goals of 5, 10 and 20 and the current one
        // at 10, only the 5 is forced.
        if (item)
            item->InitRewardItem(goal, goal->m_iConditionValue < questInfo->m_questData->m_iConditionValue);
        // A cell without the reward component has nothing to show and is hidden.
        cell->SetActive(bool(item));
    }
}

void UIQuestReItem::OnEnable()
{
    // Keeps a single timer for the row. `OnDisable` stops it, so a hidden row checks nothing, and
    // the first check comes one second after enabling.
    if (!IsInvoking(&UIQuestReItem::RefreshEachSecond))
        InvokeRepeating(&UIQuestReItem::RefreshEachSecond, CheckInterval, CheckInterval);
}

void UIQuestReItem::OnDisable()
{
    CancelInvoke(&UIQuestReItem::RefreshEachSecond);
}

void UIQuestReItem::RefreshEachSecond()
{
    UpdateOnTimeReward();
    UpdateLevelAchieveRewardEvent();
}

void UIQuestReItem::UpdateLevelAchieveRewardEvent()
{
    if (!bIsInitialized || !activeInHierarchy())
        return;
    // `bIsInitialized`, tested above, guarantees that `m_questData` is set.
    const bool isOn = IsInLevelEvent(*m_questData);
    // Compares with what the grid shows now, so the pack is laid out again only when the event
    // starts or ends, not every second. It also corrects a row that was reused for a quest with
    // another answer.
    if (!m_rewardPackGrid || m_rewardPackGrid->IsLevelAchieveRewardEventSet() == isOn)
        return;
    m_rewardPackGrid->SetLevelAchieveRewardEvent(isOn);
    // The row's own pack, by the player's series: another would double crystals that the row does not pay.
    m_rewardPackGrid->InitRewardPackData(RewardPack());
}

void UIQuestReItem::SetRefreshAction(Callback<> refreshOnTimeStaminaQuest)
{
    // An empty callback is ignored and leaves the earlier one in place.
    if (refreshOnTimeStaminaQuest)
        RefreshOnTimeStaminaQuest = refreshOnTimeStaminaQuest;
}

void UIQuestReItem::UpdateOnTimeReward()
{
    // Runs on every tick for as long as the claim lies in the window, so the callback has to bring
    // the row to another quest, or it is called again a second later.
    if (OnTime::IsOnTimeQuest(m_iQuestID) && IsNeedRefreshOnTimeReward())
        RefreshOnTimeStaminaQuest();
}

// True once the last claim falls into the present window of this quest, widened by a minute at
// both ends. For a window from 12:00 to 14:00, claims from 11:59 to 14:01 count. An on-time quest
// other than the launch one is taken as the evening one.
bool UIQuestReItem::IsNeedRefreshOnTimeReward() const
{
    if (!OnTime::IsOnTimeQuest(m_iQuestID))
        return false;
    constexpr int MarginSeconds = 60;
    const auto type = m_iQuestID == OnTime::ID_ON_TIME_REWARD_LAUNCH ? OnTime::EType::LAUNCH : OnTime::EType::EVENING;
    const auto [start, end] = OnTime::GetOnTimeRewardDateTime(ServerClock::currentLocalTime(), type);
    const DateTime claimed = OnTime::GetLastRewardTime();
    return claimed >= start.AddSeconds(-MarginSeconds) && claimed <= end.AddSeconds(MarginSeconds);
}

void UIQuestReItem::OnClickMove()
{
    if (m_questData)
        OnClickMoveQuest();
    else if (m_eventQuestData && m_eventQuestData->isMovable())
        m_eventQuestData->Move();
}

void UIQuestReItem::OnClickMoveQuest()
{
    if (m_questData && m_questData->isMovable())
        GoToPlaceOf(m_questData->m_eCondition);
}

void UIQuestReItem::OnClickReward()
{
    // Ends here in every case, so that an event quest's id is never looked up among the ordinary
    // quests.
    if (m_eventQuestData) {
        if (const auto quest = UserManager::GetEventQuestInfo(m_iQuestID); quest && quest->isWaitReward())
            NetworkManager::RequestEventQuestComplete(m_iQuestID, m_eventQuestData->m_iConditionType);
        return;
    }
    // Read anew at the tap, since the state may have changed after the row was drawn. Only a
    // waiting reward sends a request.
    if (const auto quest = UserManager::GetQuestInfo(m_iQuestID); !quest || !quest->isWaitReward())
        return;
    // The on-time quest has its own request, which takes 1 for the launch window or 2 for the
    // other, and the row's refresh callback.
    if (OnTime::IsOnTimeQuest(m_iQuestID))
        OnTime::Instance()->RequestOnTimeStamina(m_iQuestID == OnTime::ID_ON_TIME_REWARD_LAUNCH ? 1 : 2,
                                                 RefreshOnTimeStaminaQuest);
    else
        NetworkManager::RequestQuestComplete(m_iQuestID);
}

} // namespace orvex
