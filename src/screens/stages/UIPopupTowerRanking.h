#pragma once

#include "modes/TowerManager.h"
#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Friend;
class Label;
class Scrollbar;
class UIGridRoot;
class UIKestrelIcon;

/// The tower's top climbers from the server, or the player's friends by the last floor each has cleared.
class UIPopupTowerRanking final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTowerRanking>& type);

    /// Floor 0 asks the server for its ranking; another floor only notes it, and the caller fills the friends.
    void InitWindow(int iFloorNo);
    void InitFriendRank();

    int floorNo() const { return m_iFloorNo; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnChangeRankerList(const List<TowerManager::S_TOWER_RANKER>& lstRanker) { _InitList(lstRanker); }
    void _InitList(const List<TowerManager::S_TOWER_RANKER>& lstRanker);
    void ResetScroll();
    Routine CoResetScroll();

    Handle<UIGridRoot> m_gridRoot;
    Handle<Scrollbar> m_scrollBar;
    int m_iFloorNo = 0;
    RoutineHandle m_coScroll;
};

/// One row of the tower ranking: a top climber with the heroes, or a friend with the leader.
class UITowerRankingItem final : public Component {
public:
    static void Describe(Type<UITowerRankingItem>& type);

    void InitItem(const TowerManager::S_TOWER_RANKER& tRanker);
    void InitItem(const Friend& tRanker);
    void SetRankIcon(int iRank);

private:
    Handle<Node> m_objFriendRank;
    Handle<UIKestrelIcon> m_FriendKestrelIcon;
    Handle<Label> m_txtFriendLeaderKestrelLevel, m_txtFriendLevelName, m_txtFriendGuildName;
    Handle<Label> m_txtFriendRecordFloor, m_txtFriendRecordTime;
    Handle<Node> m_objTopRank;
    List<Handle<UIKestrelIcon>> m_arKestrelIcons;
    Handle<Label> m_txtTopRankerLevelName, m_txtTopRankerRecordFloor;
    /// Ranks 1, 2 and 3, then every other rank beside its number.
    List<Handle<Node>> m_arrObjRankIcon;
    Handle<Label> m_txtOtherRank;
};

} // namespace orvex
