/*
 * Fills a scrolling list with one row per climber, from one of two sources. InitWindow(0) asks the
 * server, whose ranking comes back through TowerManager::OnRankerList and is laid out by
 * _InitList; InitFriendRank builds its rows at once from the friends held by UserManager. Both
 * clear the grid first and end in ResetScroll, so either can run again on an open popup. A row has
 * a friend half and a top-climber half, and each InitItem overload shows one and hides the other.
 */
#include "screens/stages/UIPopupTowerRanking.h"

#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupTowerRanking, UIPopupWindowBase)
{
    FIELDS(m_gridRoot, m_scrollBar);
}

REFLECT(UITowerRankingItem, Component)
{
    FIELDS(m_objFriendRank, m_FriendKestrelIcon, m_txtFriendLeaderKestrelLevel, m_txtFriendLevelName);
    FIELDS(m_txtFriendGuildName, m_txtFriendRecordFloor, m_txtFriendRecordTime, m_objTopRank, m_arKestrelIcons);
    FIELDS(m_txtTopRankerLevelName, m_txtTopRankerRecordFloor, m_arrObjRankIcon, m_txtOtherRank);
}

namespace {

constexpr int RankMarks = 4;
// Serves both as the index of the mark that carries a number and as the last rank with a mark of
// its own, since ranks 1 to 3 use indices 0 to 2.
constexpr int OtherRankMark = 3;
constexpr int LevelTextSize = 16;
/// No clear time is known for friends.
constexpr auto FriendRecordTime = "00:00:00";

std::string FloorName(int iFloor)
{
    // An empty stage name gives an empty label without a string lookup.
    const std::string name = TowerData::GetRankerStageName(iFloor);
    return name.empty() ? std::string() : StringData::GetLocalizedString(name);
}

} // namespace

// ---- The popup. ----

void UIPopupTowerRanking::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    TowerManager::OnRankerList.Add(this, &UIPopupTowerRanking::_OnChangeRankerList);
}

void UIPopupTowerRanking::OnDestroy()
{
    // Undoes the Add in OnCreate: the event does not belong to the popup, and a later ranking
    // would otherwise call into a destroyed one.
    TowerManager::OnRankerList.Remove(this, &UIPopupTowerRanking::_OnChangeRankerList);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupTowerRanking::InitWindow(int iFloorNo)
{
    // Cleared first, so that a window reopened for the server's ranking does not keep the floor of
    // an earlier call.
    m_iFloorNo = 0;
    if (iFloorNo == 0)
        NetworkManager::RequestTowerTopRank();
    else
        m_iFloorNo = iFloorNo;
}

void UIPopupTowerRanking::_InitList(const List<TowerManager::S_TOWER_RANKER>& lstRanker)
{
    if (!m_gridRoot)
        return;
    m_gridRoot->ClearItems();
    for (const auto& ranker : lstRanker)
        m_gridRoot->CreateItem<UITowerRankingItem>()->InitItem(ranker);
    ResetScroll();
}

void UIPopupTowerRanking::InitFriendRank()
{
    if (!m_gridRoot)
        return;
    m_gridRoot->ClearItems();
    List<Ref<Friend>> friends = UserManager::userFriendLists().Values();
    friends.Sort([](const auto& a, const auto& b) { return a->lastClearTowerFloor() > b->lastClearTowerFloor(); });
    // Floors below 0 are skipped, so -1 differs from any floor shown and the first row gets rank
    // 1. Floors 30, 30 and 25 come out as ranks 1, 1 and 2.
    int previousFloor = -1;
    int rank = 0;
    for (const auto& each : friends) {
        const int floor = each->lastClearTowerFloor();
        if (floor < 0)
            continue;
        const auto row = m_gridRoot->CreateItem<UITowerRankingItem>();
        row->InitItem(*each);
        // Equal floors share a rank, and the next floor takes the next number.
        if (floor != previousFloor)
            ++rank;
        // InitItem for a friend sets no rank mark, so the row gets it here.
        row->SetRankIcon(rank);
        previousFloor = floor;
    }
    ResetScroll();
}

void UIPopupTowerRanking::ResetScroll()
{
    // Stops a reset still waiting from an earlier fill, so that only the latest one moves the
    // list.
    m_coScroll.Stop();
    m_coScroll = StartRoutine(CoResetScroll());
}

Routine UIPopupTowerRanking::CoResetScroll()
{
    // The position is set two frame ends after the rows were made, not in the call that makes
    // them. Without a bound scroll bar, the ScrollView above the grid takes the same value.
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (m_scrollBar)
        m_scrollBar->value(1);
    else if (const auto view = m_gridRoot ? m_gridRoot->GetComponentInParent<ScrollView>() : nullptr)
        view->verticalPosition(1);
}

// ---- A row. ----

void UITowerRankingItem::InitItem(const TowerManager::S_TOWER_RANKER& tRanker)
{
    m_objFriendRank->SetActive(false);
    m_objTopRank->SetActive(true);
    if (tRanker.KestrelListCount() == 0)
        return;
    // Stops at the shorter count: five heroes on a row with three icons fill three.
    for (int index = 0; index < m_arKestrelIcons.Count() && index < tRanker.KestrelListCount(); ++index) {
        const auto& icon = m_arKestrelIcons[index];
        icon->propertyBGPath = GameConstants::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
        icon->InitKestrel(Character::CreateKestrel(tRanker.GetKestrelList(index)));
    }
    SetRankIcon(tRanker.Rank());
    m_txtTopRankerLevelName->playerName(tRanker.Nick());
    m_txtTopRankerRecordFloor->text(FloorName(tRanker.Floor()));
}

void UITowerRankingItem::InitItem(const Friend& tRanker)
{
    m_objFriendRank->SetActive(true);
    m_objTopRank->SetActive(false);
    const auto& leader = tRanker.leaderKestrel();
    if (leader) {
        if (const auto hero = KestrelData::GetTableData(leader->charID())) {
            m_FriendKestrelIcon->propertyBGPath = GameConstants::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
            m_FriendKestrelIcon->InitKestrelData(hero, leader->m_iEvolution.Value(), leader->m_iUpgrade.Value());
        }
    }
    // Without a leader, or with experience that finds no level record, the label shows level 0.
    const auto level = leader ? KestrelExpData::GetFromExp(leader->m_iExp.Value()) : nullptr;
    m_txtFriendLeaderKestrelLevel->text(StringData::FormatLevelSizedString(level ? level->m_iLevel : 0, LevelTextSize));
    // The level's markup is ours; the name is the player's, which the format escapes: escaped here as well, it showed
    // the escape's markup.
    m_txtFriendLevelName->nameText(StringData::FormatUserLevelName(tRanker.userLevel(), tRanker.name()));
    m_txtFriendGuildName->playerName(tRanker.guildName());
    m_txtFriendRecordFloor->text(FloorName(tRanker.lastClearTowerFloor()));
    m_txtFriendRecordTime->text(FriendRecordTime);
}

void UITowerRankingItem::SetRankIcon(int iRank)
{
    if (m_arrObjRankIcon.Count() < RankMarks)
        return;
    for (const auto& mark : m_arrObjRankIcon)
        mark->SetActive(false);
    // Rank 2 lights index 1. Rank 4, and also 0 or less, takes the last mark with the number
    // written out.
    if (iRank >= 1 && iRank <= OtherRankMark) {
        m_arrObjRankIcon[iRank - 1]->SetActive(true);
    } else {
        m_arrObjRankIcon[OtherRankMark]->SetActive(true);
        m_txtOtherRank->text(std::to_string(iRank));
    }
}

} // namespace orvex
