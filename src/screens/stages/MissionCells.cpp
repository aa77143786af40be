/*
 * Fills the area toggles and stage tiles of the mission map. InitAreaItem and InitStage work out
 * lock, label and, for a stage, the reward from the tables and the player's progress, and store
 * the callback through which a click reports the area or stage number. A stage tile's state sits
 * in m_eStatus: StageStatus sets it and redraws the icons, OnClick works only on an unlocked tile
 * and OnClickLock only on a locked one. Standalone mode overrides the locks that come from
 * progress.
 */
#include "screens/stages/MissionCells.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIRewardIcon.h"
#include "ui/widgets/UIStageClearGrade.h"

namespace orvex {

REFLECT(UIPanelMissionAreaItem, Component)
{
    FIELDS(m_txtAreaNo, m_objLock, m_objInGameEventBonus);
    METHODS(OnChangedAreaToggle, OnClickLock);
}

REFLECT(UIPanelMissionStageItem, Component)
{
    FIELDS(m_compRewardItem, m_txtAreaStage, m_objLock, m_objRewardItemLock, m_objCleared, m_objSelected);
    FIELDS(m_objInGameEventBonus, m_objRoute, m_objClearedRoute, m_compClearGrade, m_objFace);
    METHODS(OnClick, OnClickLock);
}

namespace {

constexpr int NoAmount = -1;

bool IsMissionEventRunning()
{
    return InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_MISSION);
}

Ref<const OpenConditionsData> ConditionOf(const Ref<const MapAdventureData::MapDiffInfo>& diffInfo)
{
    return diffInfo ? OpenConditionsData::GetTableData(diffInfo->m_iOpenConditions) : nullptr;
}

} // namespace

// The row's fields are named one step below DIFFICULTY: NORMAL reads the Easy field, HARD the
// Normal one and HELL the Hard one, so pairing them by name would show another difficulty's pack.
// Any other value gives 0, which RefreshRewardItem takes as no pack.
int FirstClearPackOf(const MapAdventureData& stage, int difficulty)
{
    switch (DIFFICULTY(difficulty)) {
    case DIFFICULTY::NORMAL: return stage.m_iFirstClearRewardEasy;
    case DIFFICULTY::HARD: return stage.m_iFirstClearRewardNormal;
    case DIFFICULTY::HELL: return stage.m_iFirstClearRewardHard;
    default: return 0;
    }
}

void UIPanelMissionAreaItem::InitAreaItem(int iAreaNo, int iDifficulty, EventOnClickArea onClick,
                                          MapAdventureData::MISSIONTYPE eType)
{
    m_iAreaNo = iAreaNo;
    m_iDifficulty = iDifficulty;

    const auto area = AreaInfoData::GetTableData(iAreaNo);
    // Entry 1 of the area's maps stands for the whole area, so its lock is the area's lock.
    // Without that entry, or without a lock node, the lock checks are skipped and only the label
    // and callback are set.
    if (const auto first = area && m_objLock ? area->listMapData().Get(1) : nullptr) {
        if (iDifficulty == ToInt(DIFFICULTY::HELL) && !area->m_bHellOpenCondition)
            return SetActive(false);
        const bool isLocked = iDifficulty == ToInt(DIFFICULTY::HELL) ? UserManager::IsHellAreaLocked(first, iDifficulty)
                                                                     : UserManager::IsMapLocked(first, iDifficulty);
        m_objLock->SetActive(isLocked && !StandaloneServer::isStandaloneMode());
    }

    // Only the label drops the offset; m_iAreaNo keeps the full number for the callback and the
    // event check. Area TITANFRAME_MISSION_AREA + 3 shows 3 but still reports the full number.
    const bool isForRobots = eType == MapAdventureData::MISSIONTYPE::TITANFRAME;
    SetTextEx(m_txtAreaNo, ToText(isForRobots ? iAreaNo - MapAdventureData::TITANFRAME_MISSION_AREA : iAreaNo));
    if (onClick)
        onClickArea = onClick;
}

// Reads the area and difficulty that InitAreaItem stored. InitAreaItem does not call this, so it
// has to be run afterwards.
void UIPanelMissionAreaItem::RefreshInGameEventBonus()
{
    m_objInGameEventBonus->SetActive(IsMissionEventRunning() &&
                                     InGameEventManager::Instance()->IsInGameEventMapArea(m_iAreaNo, m_iDifficulty));
}

void UIPanelMissionAreaItem::OnChangedAreaToggle(bool bOn)
{
    if (bOn)
        onClickArea(m_iAreaNo);
}

void UIPanelMissionAreaItem::OnClickLock()
{
    if (m_iDifficulty == ToInt(DIFFICULTY::HELL) && !UserManager::CheckHellCondition(m_iAreaNo))
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_HELL_ENTRY_CONDITION_GRADE", m_iAreaNo)));
}

void UIPanelMissionStageItem::InitStage(const Ref<const MapAdventureData>& mapData, int iDifficulty,
                                        EventOnClickStage onClick, bool bFocus)
{
    // Emptying the tile first means that a missing map or difficulty leaves it LOCKED and without
    // a callback, instead of still answering for the previous stage.
    ClearStage();
    const auto diffInfo = mapData ? mapData->GetMapDiffInfo(iDifficulty) : nullptr;
    if (!diffInfo)
        return;

    m_MapData = mapData;
    m_iDifficulty = iDifficulty;
    // The reward comes before the status, because SetStageIcon shows the reward's lock only if the
    // reward icon is already active. The status in turn has to be settled before the clear grade
    // and the focus click read it.
    RefreshRewardItem(diffInfo);
    RefreshStageStatus(diffInfo);
    RefreshInGameEventBonus();
    m_compClearGrade->InitClearGrade(UserManager::GetMissionClearGrade(mapData->TID, iDifficulty));
    m_compClearGrade->SetActive(m_eStatus != EStageState::LOCKED);
    m_txtAreaStage->text(StringData::GetTextMissionAreaStageName(mapData));

    if (onClick)
        onClickStage = onClick;
    if (bFocus)
        OnClick();
}

void UIPanelMissionStageItem::ClearStage()
{
    m_MapData = nullptr;
    m_iDifficulty = 0;
    StageStatus(EStageState::LOCKED);
    ShowLastStageRoute(true);
    onClickStage = nullptr;
    m_objSelected->SetActive(false);
}

void UIPanelMissionStageItem::RefreshRewardItem(const Ref<const MapDiffInfo>& diffInfo)
{
    if (!m_compRewardItem || !m_MapData)
        return;

    const int firstClearPack = FirstClearPackOf(*m_MapData, m_iDifficulty);
    const bool paysFirstClear =
        firstClearPack >= 1 && UserManager::GetMissionFirstClearRewardAvailable(m_MapData->TID, m_iDifficulty);
    // The first-clear reward goes first while it can still be earned. After that, HARD shows the
    // main reward of its regular pack with NoAmount in place of a count, and NORMAL and HELL show
    // no reward.
    Ref<RewardItem> reward;
    if (paysFirstClear)
        reward = CommonUI::FindMainReward(RewardPackData::GetTableData(firstClearPack));
    else if (m_iDifficulty == ToInt(DIFFICULTY::HARD) && diffInfo)
        reward = CommonUI::FindMainReward(RewardPackData::GetTableData(diffInfo->m_iRewardPack));

    m_compRewardItem->SetActive(bool(reward));
    if (reward)
        m_compRewardItem->InitReward(reward, paysFirstClear ? reward->m_iAmount : NoAmount);
}

// Only stage 1 on HARD looks at the map before it, which must have been cleared on HARD: 0 clears
// lock the stage at once, 1 moves on to the open condition. Everything else depends on the open
// condition alone, and no condition means not locked. m_MapData must be set, which
// RefreshStageStatus checks.
bool UIPanelMissionStageItem::IsLocked(const Ref<const MapDiffInfo>& diffInfo) const
{
    const auto previous =
        m_iDifficulty == ToInt(DIFFICULTY::HARD) && m_MapData->m_iStage == 1 ? m_MapData->PrevMap() : nullptr;
    if (previous && UserManager::GetMapClearCountAccum(previous->TID, ToInt(DIFFICULTY::HARD)) < 1)
        return true;
    const auto condition = ConditionOf(diffInfo);
    return condition && !condition->CheckCondition(false);
}

void UIPanelMissionStageItem::RefreshStageStatus(const Ref<const MapDiffInfo>& diffInfo)
{
    if (!m_MapData)
        return;
    // The lock is tested before the clear count, so a stage that was cleared but is locked now
    // shows as LOCKED.
    if (IsLocked(diffInfo) && !StandaloneServer::isStandaloneMode())
        StageStatus(EStageState::LOCKED);
    else if (UserManager::GetMapClearCountAccum(m_MapData->TID, m_iDifficulty) > 0)
        StageStatus(EStageState::CLEARED);
    else
        StageStatus(EStageState::TRYING);
}

void UIPanelMissionStageItem::RefreshInGameEventBonus()
{
    m_objInGameEventBonus->SetActive(m_MapData && IsMissionEventRunning() &&
                                     InGameEventManager::Instance()->IsInGameEventMapAreaStage(
                                         m_MapData->m_iArea, m_MapData->m_iStage, m_iDifficulty));
}

void UIPanelMissionStageItem::StageStatus(EStageState eStatus)
{
    m_eStatus = eStatus;
    SetStageIcon();
}

void UIPanelMissionStageItem::SetStageIcon()
{
    const bool isLocked = m_eStatus == EStageState::LOCKED;
    SetActiveEx(m_objLock, isLocked);
    m_objCleared->SetActive(m_eStatus == EStageState::CLEARED);
    if (isLocked)
        SetActiveEx(m_objRewardItemLock, m_compRewardItem && m_compRewardItem->activeSelf());
}

// Only the stage number is compared, so the tiles told of a choice should belong to one area;
// stage 3 of another area would light up as well.
void UIPanelMissionStageItem::OnSelectStage(int iSelectedStageNo)
{
    m_objSelected->SetActive(m_MapData && m_MapData->m_iStage == iSelectedStageNo);
}

void UIPanelMissionStageItem::ShowLastStageRoute(bool bShow)
{
    m_objRoute->SetActive(bShow);
    SetActiveEx(m_objClearedRoute, bShow);
}

// eWay picks the entry in Placings, so their order has to follow the values of ERouteWay from 0.
// The anchor is a point on the tile and the pivot the point of the route laid on it: anchor {1,
// 0.5} with pivot {0, 0.5} sets the route's left edge against the tile's right edge.
void UIPanelMissionStageItem::TurnRouteTowards(ERouteWay eWay)
{
    struct Placing {
        Vector2 anchor, pivot;
        float turn;
    };
    // The way down stands at the tile's right, clear of the tag on the top edge's middle of the tile below, where
    // it lay on that tag.
    static constexpr Placing Placings[] = {
        {{1, 0.5f}, {0, 0.5f}, 0}, {{1, 0}, {1, 1}, -90}, {{0, 0.5f}, {1, 0.5f}, 180}};
    const Placing& placing = Placings[int(eWay)];
    for (const auto& route : {m_objRoute, m_objClearedRoute}) {
        if (!route)
            continue;
        route->SetAnchors(placing.anchor, placing.anchor);
        route->pivot(placing.pivot);
        // A zero offset puts the pivot exactly on the anchor; one left from an earlier placing
        // would push the route away from the tile's edge.
        route->anchoredPosition({});
        // The arrow turns in its own place, so that the route keeps to its side of the tile.
        for (const auto& arrow : route->children())
            arrow->localEulerAngles({0, 0, placing.turn});
    }
}

void UIPanelMissionStageItem::StandFaceAcross(bool bAcross)
{
    if (const Handle<ColumnLayout> layout = m_objFace->GetComponent<ColumnLayout>())
        layout->standsBeside(bAcross);
}

void UIPanelMissionStageItem::OnClick()
{
    if (m_MapData && m_eStatus != EStageState::LOCKED)
        onClickStage(m_MapData->m_iStage);
}

void UIPanelMissionStageItem::OnClickLock()
{
    if (!m_MapData || m_eStatus != EStageState::LOCKED)
        return;
    // The condition is asked again at the click rather than taken from m_eStatus. If there is
    // none, or it is met by now, the map does not scroll.
    const auto condition = ConditionOf(m_MapData->GetMapDiffInfo(m_iDifficulty));
    if (!condition || condition->CheckCondition(true))
        return;
    if (const auto map = UIWindowManager::Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME))
        map->ScrollMapSelect(0);
}

} // namespace orvex
