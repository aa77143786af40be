/*
 * Shows a tower floor as a list cell, judging cleared and locked by comparing the floor's number
 * with the user's progress in TowerManager. InitItem sets what stays the same for a floor, while
 * RefreshStageInfo redraws what follows progress and selection. A click only tells the manager;
 * the cells redraw on its selection event, to which they listen while enabled.
 */
#include "screens/stages/TowerCells.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "modes/TowerManager.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIPopupTowerRanking.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UITowerStageItem, Component)
{
    FIELDS(m_gridFriendsRoot, m_sprBackground, m_txtStageName, m_objStageLock, m_objStageClear, m_rewardIcon);
    FIELDS(m_objSelectBorder);
    METHODS(OnClickItem, OnClickFriendIcon);
}

bool UITowerStageItem::IsCleared() const
{
    return TowerManager::Instance()->LastClearedStageNo() >= _iStageNo;
}

bool UITowerStageItem::IsLocked() const
{
    // With floor 7 last cleared and 8 the current one, 1 to 7 are cleared, 8 is neither cleared
    // nor locked, and 9 is locked.
    return TowerManager::Instance()->CurUserStageNo() < _iStageNo;
}

void UITowerStageItem::OnEnable()
{
    TowerManager::OnSelectTowerStage.Add(this, &UITowerStageItem::OnSelectTowerStage);
}

void UITowerStageItem::OnDisable()
{
    TowerManager::OnSelectTowerStage.Remove(this, &UITowerStageItem::OnSelectTowerStage);
}

void UITowerStageItem::OnDestroy()
{
    m_tData = nullptr;
}

void UITowerStageItem::InitItem(const Ref<const TowerData>& tData)
{
    if (!tData) {
        Destroy(node());
        return;
    }
    m_tData = tData;
    _iStageNo = tData->iFloor;
    m_sprBackground->SetSpriteAsync(tData->m_szPreviewImage);
    m_txtStageName->text(StringData::GetLocalizedString(tData->m_szName));
    // A floor of 0 or less keeps its marks and reward icon as they were, but its friends are still
    // filled in.
    if (_iStageNo > 0)
        RefreshStageInfo();
    InitFriends();
}

void UITowerStageItem::RefreshStageInfo()
{
    if (!m_tData)
        return;
    m_objSelectBorder->SetActive(_iStageNo == TowerManager::Instance()->SelectedStageNo());
    const bool isCleared = IsCleared();
    m_objStageClear->SetActive(isCleared);
    m_objStageLock->SetActive(IsLocked());
    // The second reward in the table stands for a floor already cleared, the first for one still
    // to clear.
    if (isCleared)
        m_rewardIcon->InitItemType(m_tData->m_iRewardType02, m_tData->m_iRewardCount02, m_tData->m_iRewardId02, "");
    else
        m_rewardIcon->InitItemType(m_tData->m_iRewardType01, m_tData->m_iRewardCount01, m_tData->m_iRewardId01, "");
}

void UITowerStageItem::InitFriends()
{
    m_gridFriendsRoot->ClearItems();
    for (const auto& [number, friendRecord] : UserManager::userFriendLists()) {
        // Icons are counted, not records, so friends who stopped on other floors do not use up the
        // places.
        if (m_gridFriendsRoot->itemCount() >= MaxFriends)
            break;
        const int floor = friendRecord->lastClearTowerFloor();
        // A friend who has cleared nothing has floor 0, which no cell shows, so floor 1 takes
        // those at 0 as well as those at 1.
        if (floor != _iStageNo && !(floor == 0 && _iStageNo == 1))
            continue;
        const auto card = m_gridFriendsRoot->CreateItem<UIKestrelIcon>();
        card->propertyBGPath = GameConstants::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
        card->InitFriendKestrel(friendRecord->leaderKestrel());
    }
}

void UITowerStageItem::OnClickItem()
{
    TowerManager::Instance()->SelectTowerStage(_iStageNo);
}

void UITowerStageItem::OnClickFriendIcon()
{
    if (const auto ranking = UIWindowManager::Open<UIPopupTowerRanking>(WindowNames::TOWER_RANKING_WINDOW_NAME)) {
        ranking->InitWindow(_iStageNo);
        ranking->InitFriendRank();
    }
}

} // namespace orvex
