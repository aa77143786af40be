/*
 * Drives the stage panel from a chosen stage and difficulty. InitStageInfo stores both and starts
 * two routines: one shows the panel and fills in entries and rewards at the end of the frame, the
 * other adds monster icons one at a time. The click handlers, the refreshes and the countdown work
 * from the same stored stage. Later changes of the entry count or stamina update only their own
 * part of the panel.
 */
#include "screens/stages/UIStageInfo.h"

#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/MapPackData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIMonsterIcon.h"

namespace orvex {

REFLECT(UIStageInfo, Component)
{
    FIELDS(m_gridMonsterRoot, m_rewardPackGrid, m_txtSweepTicketCount, m_objDisableSweep, m_txtEntryEnergy);
    FIELDS(m_txtEntryTicketCount, m_objStart, m_txtUseStamina, m_objDisableStart, m_objEntryLimit, m_txtEntryCount);
    FIELDS(m_txtEntryRechargeRemainTime, m_Animator, m_objBtnHellModeStart, m_objBtnSweep, m_objBtnStart);
    METHODS(OnClickStart, OnClickUseSweep, OnClickBuyEntryReset, OnClickBuyEntryResetCancel);
}

namespace {

using enum EInGameEventType;

// Seconds between two icons: a stage with ten kinds of monster takes about 1.5 seconds to list.
constexpr float MonsterInterval = 0.15f;
constexpr float EventOutline = 2;
constexpr int StageBoss = 1;

bool IsAdventure(const MapAdventureData& stage)
{
    return stage.MissionType() == MapAdventureData::MISSIONTYPE::ADVENTURE;
}

// Compares by monster id alone, so the first spawn found represents its kind and later ones with
// the same id are dropped. Points without a spawn list add nothing.
void AddMonstersOf(const MapPointGroup& group, List<Ref<const SpawnInfo>>& monsters)
{
    for (const MapPointData& point : group.pointData()) {
        const auto spawnList = MonsterSpawnListData::GetTableData(point.monsterID());
        if (!spawnList)
            continue;
        for (const auto& spawn : spawnList->m_lstSpawnInfo) {
            if (!monsters.Exists([&](const auto& listed) { return listed->m_iMonID == spawn->m_iMonID; }))
                monsters.Add(spawn);
        }
    }
}

/// Each kind once, in the order in which the player meets them.
List<Ref<const SpawnInfo>> MonstersOf(const MapAdventureData& stage, int difficulty)
{
    List<Ref<const SpawnInfo>> monsters;
    for (const int packId : stage.sceneList()) {
        const auto pack = MapPackData::GetTableData(packId);
        if (!pack)
            continue;
        for (const std::string& scene : pack->listMapNames()) {
            // An empty scene name gives an empty list, so Load is not called for it.
            for (const auto& group :
                 scene.empty() ? List<Ref<MapPointGroup>>() : MapPointGroup::Load(scene, difficulty))
                AddMonstersOf(*group, monsters);
        }
    }
    return monsters;
}

} // namespace

void UIStageInfo::InitStageInfo(const Ref<const MapAdventureData>& mapData, int iDifficulty)
{
    // A null stage leaves the panel as it was.
    if (!mapData)
        return;
    // Hiding the window stops the routines, so one that never finished is run again.
    if (mapData == m_mapData && DIFFICULTY(iDifficulty) == m_eDifficulty &&
        (!coMonsterInfo || coMonsterInfo.isRunning())) {
        // The same stage again: its rewards and monsters still stand, so only the cost, counts and
        // tickets are read anew.
        Play("Show");
        return RefreshEntryInfo();
    }

    // Must come before the assignments below, since it empties the stage and puts the difficulty
    // back to normal.
    ClearInfo();
    m_eDifficulty = DIFFICULTY(iDifficulty);
    if (m_eDifficulty != DIFFICULTY::NORMAL)
        UserManager::RefreshDailyInitLocal();
    m_mapData = mapData;
    // Without a record for this difficulty the panel stays hidden, with its buttons off. Other
    // methods test m_mapDiffInfo alone and then read m_mapData, so the two must be set and cleared
    // together.
    m_mapDiffInfo = mapData->GetMapDiffInfo(iDifficulty);
    if (!m_mapDiffInfo)
        return;

    m_objBtnStart->SetActive(!isHell());
    m_objBtnSweep->SetActive(!isHell());
    m_objBtnHellModeStart->SetActive(isHell());
    // Ends the routines of the stage shown before, which would otherwise go on adding its monsters
    // to the same grid.
    StopAllRoutines();
    coInitStageInfo = StartRoutine(InitStageInfo());
    coMonsterInfo = StartRoutine(CoRefreshMonsterInfo());
}

void UIStageInfo::ClearInfo()
{
    m_mapData = nullptr;
    m_mapDiffInfo = nullptr;
    m_eDifficulty = DIFFICULTY::NORMAL;
    Play("Hide");
    for (const auto& part : {m_objBtnSweep, m_objDisableSweep, m_objBtnStart, m_objBtnHellModeStart})
        SetActiveEx(part, false);
}

void UIStageInfo::Play(std::string_view state)
{
    m_Animator->Play(state);
}

// Runs after ClearInfo has played Hide, and waits for the end of the frame before it plays Show
// and fills the texts.
Routine UIStageInfo::InitStageInfo()
{
    co_await EndOfFrame();
    Play("Show");
    RefreshEntryInfo();
    RefreshRewardInfo();
}

Routine UIStageInfo::CoRefreshMonsterInfo()
{
    if (!m_mapDiffInfo || !m_gridMonsterRoot)
        co_return;
    m_gridMonsterRoot->ClearItems();
    // The whole list is gathered before the first icon, so nothing that happens during the waits
    // changes it. Each boss moves to the front, so of two bosses the one met later stands first.
    for (const auto& monster : MonstersOf(*m_mapData, ToInt(m_eDifficulty))) {
        const auto icon = m_gridMonsterRoot->CreateItem<UIMonsterIcon>();
        if (!icon)
            continue;
        icon->InitMonster(monster, 1);
        // The grid's first child is its template.
        if (int(monster->m_iBossType) == StageBoss)
            icon->node()->SetSiblingIndex(1);
        // If the routine is stopped during this wait, the line after the loop is not reached and
        // the handle stays set.
        co_await Seconds(MonsterInterval);
    }
    // An empty handle tells InitStageInfo that the list is complete. One that is set but no longer
    // running means that the list was cut off and has to be built again.
    coMonsterInfo = nullptr;
}

void UIStageInfo::RefreshEntryInfo()
{
    if (!m_mapDiffInfo)
        return;
    RefreshStaminaCost();
    m_txtEntryEnergy->text(Format("{0}%", VornDefines::HELL_MISSION_ENTRY_LEAST_ENERGY));
    // A limit of 0 or less means that the stage may be entered without limit.
    const int limit = m_mapDiffInfo->m_iEntryLimitCount;
    m_objEntryLimit->SetActive(limit > 0);
    RefreshEntryCount(UserManager::GetMapClearCountToday(m_mapData->TID, ToInt(m_eDifficulty)), limit);
}

// The event decides only the outline and colour of the text; the number is what GetEntryStamina
// returns either way.
void UIStageInfo::RefreshStaminaCost()
{
    const int cost = m_mapDiffInfo->GetEntryStamina(m_mapData->MissionType());
    const bool isCut = InGameEventManager::Instance()->HasInGameEvent(
        IsAdventure(*m_mapData) ? EET_MISSION_STAMINA : EET_TITANFRAME_MISSION_STAMINA);
    m_txtUseStamina->outline(isCut ? EventOutline : 0);
    m_txtUseStamina->text(isCut ? Format("<color={0}>{1}</color>", "#FFFFFFFF", cost) : ToText(cost));
}

void UIStageInfo::RefreshEntryCount(int iClearCountToday, int iEntryLimitCount)
{
    const bool isLimited = iEntryLimitCount >= 1;
    // With a limit of 3, one clear leaves 2 entries. Five clears would leave -2, which is held at
    // 0 and counts as used up. An unlimited stage also gets 0 here, which is why isUsedUp tests
    // the limit too.
    const int remaining = isLimited ? std::max(iEntryLimitCount - iClearCountToday, 0) : 0;
    const bool isUsedUp = isLimited && remaining < 1;
    m_txtEntryCount->SetActive(isLimited);
    m_objStart->SetActive(!isUsedUp);
    m_txtEntryCount->text(StringData::FormatEntryCount(remaining, iEntryLimitCount));
    m_objDisableStart->SetActive(isUsedUp);
    UpdateTicket();
}

void UIStageInfo::UpdateTicket()
{
    m_txtEntryTicketCount->text(ToText(CommonUI::GetUserItemAmount(VornDefines::ITEM_ID_MISSION_ENTER_TICKET)));
    m_txtSweepTicketCount->text(ToText(CommonUI::GetUserItemAmount(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET)));
    UpdateSweepAvailable();
}

// Skipped in hell, where the sweep button is hidden and ClearInfo has already turned this mark
// off.
void UIStageInfo::UpdateSweepAvailable()
{
    if (!isHell())
        m_objDisableSweep->SetActive(UserManager::CheckSweepAvailableCount(m_mapData, ToInt(m_eDifficulty)) < 1);
}

void UIStageInfo::UpdateRefreshRemainTime()
{
    if (!m_mapDiffInfo || m_mapDiffInfo->m_iEntryLimitCount <= 0)
        return;
    const int seconds = int(ServerClock::currentLocalRemainSecondsToday());
    // Called every frame, but the text is formatted only when the whole second has changed;
    // exchange stores the new value and hands back the old one.
    if (std::exchange(m_shownRemainSeconds, seconds) != seconds)
        m_txtEntryRechargeRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
}

void UIStageInfo::RefreshRewardInfo()
{
    if (!m_mapDiffInfo || !m_rewardPackGrid)
        return;
    const auto events = InGameEventManager::Instance();
    // The grid keeps its event from one fill to the next, so without this a stage outside the
    // event would show the bonus of the stage before it.
    m_rewardPackGrid->ClearIngameEventDataInfo();
    if (IsAdventure(*m_mapData) && events->HasInGameEvent(EET_MISSION))
        m_rewardPackGrid->SetIngameEventData(events->GetIngameEventData(EET_MISSION, ToInt(m_eDifficulty)));
    m_rewardPackGrid->InitRewardPackData(RewardPackData::GetTableData(m_mapDiffInfo->m_iRewardPack), false,
                                         m_mapDiffInfo->m_iRewardUserExp, m_mapDiffInfo->m_iRewardGold);
}

// Takes the count from the record it is given and not from UserManager. Records of other stages
// are ignored.
void UIStageInfo::OnMapInfo(const Ref<MapInfo>& mapInfo)
{
    if (mapInfo && m_mapDiffInfo && mapInfo->mapID() == m_mapData->TID)
        RefreshEntryCount(mapInfo->GetClearCountToday(ToInt(m_eDifficulty)), m_mapDiffInfo->m_iEntryLimitCount);
}

void UIStageInfo::OnClickStart()
{
    if (CommonUI::CheckMissionLimitCondition(m_mapData, ToInt(m_eDifficulty), true) !=
        CommonUI::ENTRY_LIMIT_CONDITION::NONE)
        return;
    // The order decides what the player is told: with neither a titanframe nor enough energy, only
    // the message about the titanframe appears.
    if (isHell() && UserManager::GetEquippedTitanframeId() <= 0)
        return GlobalTopUI::OpenOkPopUp("UI_POPUP_TITANFRAME_NOTI1");
    if (isHell() && !UserManager::CheckHellMissionEntryAvailable(0))
        return GlobalTopUI::OpenOkPopUp("STRING_CODE_NOT_EXIST_ENOUGH_ENERGY_TITANFRAME");
    CommonUI::OpenTeamSet(m_mapData, m_eDifficulty);
}

void UIStageInfo::OnClickUseSweep()
{
    if (const auto popup = UIWindowManager::Open<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME))
        popup->InitSweepPopup(Ref<const IMapData>(m_mapData), ToInt(m_eDifficulty));
}

// Only sends the request; the entry count on the panel is not changed here.
void UIStageInfo::OnClickBuyEntryReset()
{
    if (m_mapData)
        NetworkManager::RequestRechargeStageEntryCount(m_mapData->TID, ToInt(m_eDifficulty));
}

} // namespace orvex
