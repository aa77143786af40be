/*
 * Lets one screen serve many battle modes by resetting it, filling the parts of the chosen mode
 * and naming that mode in m_eTeamSetMode. InitTeamSet is the way in for the play modes: it calls
 * ClearTeamSetUI, stores map and difficulty, and hands over to a set-up; the raid, DimWar and
 * DimRift set-ups reset the screen themselves. Focus, leaving and the per-frame update then go by
 * the named mode. A set-up that finds no data after the reset leaves it NONE. Callbacks for
 * friends, maps and in-game events redraw parts of the filled screen without a new reset.
 */
#include "screens/team/UIPanelTeamSet.h"

#include "assets/DeckSaveData.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/pvp/DimRiftDeck.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelDimRiftLobby.h"
#include "features/pvp/UIPanelDimWarTeam.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "screens/team/UIPopupReadyShop.h"
#include "state/AdventureDeck.h"
#include "state/MapInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/Friend.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

namespace {

using SCROLL = UIScrollKestrelList::UI_SCROLL_TYPE;

// Argument 0 is the colour and argument 1 the number, in the order in which ShowEventNumber passes
// them.
constexpr auto EventNumberFormat = "<color={0}>{1}</color>";
constexpr auto EventNumberColor = "#FFFFFFFF";
constexpr float EventOutline = 2;
// The z that ShowWorldSpaceObject gives its objects while the world canvas is in use; otherwise
// they lie at 0.
constexpr float WorldSpaceDepth = -1500.0f;

// Without an event manager the answer is no, so the numbers show in their plain look.
bool HasInGameEvent(EInGameEventType eType)
{
    const auto events = InGameEventManager::Instance();
    return events && events->HasInGameEvent(eType);
}

/// Writes a number, in the event's look while an event changes it.
void ShowEventNumber(const Handle<Label>& label, std::string_view text, bool bEvent)
{
    if (!label)
        return;
    // Set in both cases, because the label is reused: once the event is over, its outline has to
    // go back to 0.
    label->outline(bEvent ? EventOutline : 0);
    SetTextEx(label, bEvent ? Format(EventNumberFormat, EventNumberColor, text) : std::string(text));
}

} // namespace

// SetEnable goes through these same four parts. A part added here has to be added there as well if
// it is to hide with the rest.
REFLECT(UIPanelTeamSet::PlayerPlacementObject)
{
    FIELDS(m_objEmptyPlayerBG, m_objPlayerModel, m_objPlayerSettingBG, m_objArrow);
}

void UIPanelTeamSet::PlayerPlacementObject::SetEnable(bool bEnable) const
{
    for (const auto& part : {m_objEmptyPlayerBG, m_objPlayerModel, m_objPlayerSettingBG, m_objArrow})
        SetActiveEx(part, bEnable);
}

REFLECT(UIPanelTeamSet, UIFocusWindow)
{
    FIELDS(m_iTowerStageNo, m_arPlayerPlacement, m_rectMask, m_kestrelDeck, m_objTeamRoot, m_objMissionStartButton,
           m_txtUseStamina, m_txtMissionEntryCount, m_objDailyStart, m_txtDowEntryCount, m_objRecommendPower,
           m_txtRecommendPower, m_objExplorerStart, m_objExplorer, m_txtTowerUseStamina, m_txtMissionDesc,
           m_txtMissionCondition, m_objEventDungeon, m_btnStartEventDungeon, m_objDisableStartEventDungeon,
           m_txtEventDungeonEntryCount, m_txtEventDungeonLimit, m_objDimWar, m_objDimWarStart, m_compDimWarTeam,
           m_objCombo, m_btnStartGuildRaid, m_objGuildRaid, m_txtGuildRaidSurviveState, m_imgGuildRaidReviveRefresh,
           m_txtGuildRaidReviveTime, m_objDisableReviveBtn, m_objDimRiftReady, m_compFriendKestrel,
           m_sprFriendKestrelClass, m_txtFriendName, m_objFriendInfo, m_objSelectFriendButton, m_objChangeFriendButton,
           m_objFriendLock, m_arFriendObjectItems, m_arWorldSpaceObjects);
    METHODS(OnClickStartMission, OnClickStartDOW, OnClickTowerStart, OnClickEventDungeon, OnClickStartGuildRaid,
            OnClickMemberRevive, OnClickDimRiftDeckReady, OnClickSelectFriend, OnClickAuto, OnClickComboInfo);
}

// These subscriptions last until OnDestroy, also while the screen is hidden, which is why
// OnMapInfo compares the map id before it draws. Keep this list and the one in OnDestroy alike.
void UIPanelTeamSet::OnCreate()
{
    UIPopupReadyFriendItem::onSelectFriend.Add(this, &UIPanelTeamSet::RefreshReadyFriend);
    StringData::s_onLanguage.Add(this, &UIPanelTeamSet::_OnChangedLanguage);
    UserManager::onMapInfo.Add(this, &UIPanelTeamSet::OnMapInfo);
    if (const auto guild = GuildManager::Instance())
        guild->onGuildRaidRevive.Add(this, &UIPanelTeamSet::_OnGuildRaidRevive);
}

void UIPanelTeamSet::OnDestroy()
{
    UIPopupReadyFriendItem::onSelectFriend.Remove(this, &UIPanelTeamSet::RefreshReadyFriend);
    StringData::s_onLanguage.Remove(this, &UIPanelTeamSet::_OnChangedLanguage);
    UserManager::onMapInfo.Remove(this, &UIPanelTeamSet::OnMapInfo);
    // Asks whether the manager exists before calling Instance, since it can be gone by the time
    // this screen is torn down.
    if (GuildManager::IsInstantiated())
        GuildManager::Instance()->onGuildRaidRevive.Remove(this, &UIPanelTeamSet::_OnGuildRaidRevive);
}

void UIPanelTeamSet::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelTeamSet::OnUpdateInGameEvent);
}

// Ends the subscription that OnEnable makes, so event changes reach the screen only while it is
// enabled, unlike the subscriptions from OnCreate.
void UIPanelTeamSet::OnDisable()
{
    UIFocusWindow::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this, &UIPanelTeamSet::OnUpdateInGameEvent);
}

void UIPanelTeamSet::OnUpdate()
{
    // The countdown is rewritten at each update. Whether its label can be seen is decided in
    // InitReviveBtn, which hides it while a revival is free.
    if (m_eTeamSetMode == ETeamSetMode::RAID)
        m_txtGuildRaidReviveTime->text(StringData::FormatTimeCount(int(VornDefines::GetRaidFreeReviveRemainTime()),
                                                                   StringData::TIME_FORMAT::HH_MM_SS));
}

// ---- Reset and entry ----

void UIPanelTeamSet::EnablePlayerPlacement(int iIndex, bool bEnable)
{
    // An index outside the array is ignored, so the loops over the placement enum hold even if
    // fewer places are laid out than it names.
    if (m_arPlayerPlacement.HasIndex(iIndex))
        m_arPlayerPlacement[iIndex].SetEnable(bEnable);
}

void UIPanelTeamSet::SetMaskWidth(float fWidth)
{
    SetWidth(m_rectMask, fWidth);
}

// Gives the locked look: no name, no hero, no buttons and the lock on. RefreshReadyFriend with 0
// gives the other empty look, unlocked and with the select button.
void UIPanelTeamSet::ClearFriendSlot()
{
    m_txtFriendName->text("");
    for (const auto& item : m_arFriendObjectItems)
        SetActiveEx(item, false);
    m_objSelectFriendButton->SetActive(false);
    m_objChangeFriendButton->SetActive(false);
    m_compFriendKestrel->InitCharacter(Ref<Character>());
    m_objFriendInfo->SetActive(false);
    m_objFriendLock->SetActive(true);
}

// Takes back what an earlier mode left on the screen. It has to run before a set-up stores its
// values, because it wipes the map id, the play mode, the raid slot and the daily and tower rows.
// A new mode that switches something on needs it undone here, or the next mode will show it.
void UIPanelTeamSet::ClearTeamSetUI()
{
    for (int i = 0; i < int(EPlayerPlacement::MAX); ++i)
        EnablePlayerPlacement(i, true);
    // Stays NONE until a set-up has got far enough to name its mode. Start buttons that test the
    // mode do nothing until then.
    m_eTeamSetMode = ETeamSetMode::NONE;
    seasonTowerInfo = nullptr;
    m_ePlayMode = PLAY_MODE::NONE;
    m_iMapId = 0;
    dowMapData = nullptr;
    towerMapData = nullptr;
    // A floor number has to be stored after this reset, which puts it back to 1. OnClickTowerStart
    // sends it, and IsEnoughCondition looks up the floor's row by it.
    m_iTowerStageNo = 1;
    m_iRaidSlot = -1;

    m_kestrelDeck->ShowCombatPower(true);
    m_kestrelDeck->SetAllIgnore(false);
    m_kestrelDeck->SetRiftDeck(false);
    m_kestrelDeck->SetKestrelListType(int(SCROLL::GENERAL));
    // Two separate lists need clearing: the one by rule, which the tower sets, and the one by hero
    // id, which the event dungeon and the season tower set.
    if (const auto& list = m_kestrelDeck->scrollKestrel()) {
        list->SetKestrelFilter(UIScrollKestrelList::KESTREL_FILTER::PROPERTY, false);
        list->ClearIgnoreList();
        list->ClearIgnoreKestrelList();
    }
    m_kestrelDeck->SetEntryPropertyLimit(false);
    m_kestrelDeck->InitPropertySelect();
    m_kestrelDeck->SetActiveSpecialSkill(true);
    m_kestrelDeck->SetPlayMode(PLAY_MODE::NONE);

    // Hides the panels of the modes together, and the set-up then shows its own again. The panel
    // of a new mode has to join this list.
    for (const auto& panel : {m_btnStartGuildRaid, m_objGuildRaid, m_objEventDungeon, m_btnStartEventDungeon,
                              m_objDailyStart, m_objTeamRoot, m_objMissionStartButton, m_objExplorerStart,
                              m_objExplorer, m_objDimWar, m_objDimWarStart, m_objRecommendPower, m_objDimRiftReady})
        SetActiveEx(panel, false);
    m_txtMissionEntryCount->SetActive(false);
    m_objCombo->SetActive(true);
    ClearFriendSlot();
    // Set-ups that show a start button change the width to REDUCED_MASK_SIZE afterwards.
    SetMaskWidth(ORIGINAL_MASK_SIZE);
}

// A negative map id is refused before the reset, so the screen keeps what it showed. An id of 0 is
// let through and gives a mission team without a mission.
void UIPanelTeamSet::InitTeamSet(PLAY_MODE ePlayMode, int iMapId, DIFFICULTY eDifficulty)
{
    if (iMapId < 0)
        return;
    // Missions of this type are not set up here: the screen closes and CommonUI opens the team
    // choice for them. Returning before the reset means that nothing of the mission is stored
    // here.
    if (ePlayMode == PLAY_MODE::MISSION) {
        const auto stage = MapAdventureData::GetTableData(iMapId);
        if (stage && stage->MissionType() == MapAdventureData::MISSIONTYPE::TITANFRAME) {
            OnClickClose();
            CommonUI::OpenTeamSet(iMapId, eDifficulty);
            return;
        }
    }

    // Reset first, store afterwards: ClearTeamSetUI sets these fields and the deck's play mode to
    // neutral values. They have to be in place before the switch, since RefreshText and
    // RefreshEntryCount choose by m_ePlayMode.
    ClearTeamSetUI();
    m_ePlayMode = ePlayMode;
    m_iMapId = iMapId;
    _eDifficulty = eDifficulty;
    m_kestrelDeck->SetPlayMode(ePlayMode);
    m_kestrelDeck->SetSpecialSkillSelect(true);

    switch (ePlayMode) {
    // Edits the team without a battle. m_eTeamSetMode stays NONE, so LeaveAllowed applies its
    // default rule and wants a team that is not empty.
    case PLAY_MODE::NONE:
        m_objTeamRoot->SetActive(true);
        m_kestrelDeck->SetDisableBySavedHP(false);
        m_kestrelDeck->InitMissionDeck();
        break;
    case PLAY_MODE::DAY_OF_WEEK:
        // Without a row for the id, the set-up is skipped and the cleared screen stays.
        dowMapData = StageDailyDungeonData::GetTableData(iMapId);
        if (dowMapData)
            InitDailyTeamSet();
        break;
    case PLAY_MODE::TOWER:
        towerMapData = TowerData::GetTableData(iMapId);
        if (towerMapData)
            InitTowerTeamSet();
        break;
    case PLAY_MODE::ENVENT_DUNGEON:
        // The current map names the difficulty chosen on the dungeon's screen; the one cleared last may be none.
        if (const auto dungeon = EventDungeonManager::Instance(); dungeon && dungeon->CurrentMapData()) {
            const auto& current = dungeon->CurrentMapData();
            // The TID and the difficulty together pick the row. iMapId plays no part in finding
            // it.
            eventDungeonStageData =
                EventDungeonMapListData::GetEventDungeonMapData(current->TID, current->m_iDifficulty);
            if (eventDungeonStageData)
                InitEventDungeonTeamSet(eventDungeonStageData);
        }
        break;
    case PLAY_MODE::SEASON_TOWER:
        // Here iMapId is the key of a running season tower. If there is no manager,
        // seasonTowerInfo is still null from the reset and the set-up is skipped.
        if (const auto towers = SeasonTowerManager::Instance())
            seasonTowerInfo = towers->GetOnGoingSeasonTowerInfo(iMapId);
        if (seasonTowerInfo)
            InitSeasonTowerTeamSet();
        break;
    default:
        // Missions come here, as does a play mode without a case of its own. The tutorial hook has
        // to follow the set-up, because it locks the friend's place that the set-up may have
        // opened.
        InitMissionTeamSet();
        RunTutorialHook();
        break;
    }
}

// Starts the team tutorial if it has not been done, a hero is there to point at and the hub is
// live. If one of these fails it changes nothing, so it can be tried again at the next mission.
void UIPanelTeamSet::RunTutorialHook()
{
    if (UserManager::DidTutorialKind(TUTORIAL_KIND::TEAM_SET) || !m_kestrelDeck || !m_kestrelDeck->scrollKestrel())
        return;
    const auto& heroes = m_kestrelDeck->scrollKestrel()->m_iKestrelList();
    if (heroes.IsEmpty())
        return;
    if (!HubServices::IsLive())
        return;
    // The target is the first hero of the list. It is stored before the tutorial is set, so that
    // the tutorial already finds it when it begins.
    TutorialLobby::s_lTutorialTargetKestrelUid = heroes[0];
    HubServices::SetTutorialLobby(TUTORIAL_KIND::TEAM_SET);
    ClearFriendSlot();
}

// ---- Missions ----

void UIPanelTeamSet::InitMissionTeamSet()
{
    // An id of 0 skips the start button, the stamina, the entry count and the friend, but still
    // shows the deck. Another id without its map or difficulty data stops the set-up, and after a
    // reset the mode then stays NONE.
    if (m_iMapId != 0) {
        _mapData = MapAdventureData::GetTableData(m_iMapId);
        _mapDiffInfo = _mapData ? _mapData->GetMapDiffInfo(_eDifficulty) : nullptr;
        if (!_mapData || !_mapDiffInfo)
            return;
        m_objMissionStartButton->SetActive(true);
        // Kept in a field for _EnterMission, so that the cost on the button and the cost tested at
        // the tap are the same number.
        _iEntryStamina = _mapDiffInfo->GetEntryStamina(_mapData->MissionType());
        ShowEventNumber(m_txtUseStamina, std::to_string(_iEntryStamina),
                        HasInGameEvent(EInGameEventType::EET_MISSION_STAMINA));
        RefreshEntryCount(UserManager::GetMapClearCountToday(m_iMapId, int(_eDifficulty)),
                          _mapDiffInfo->m_iEntryLimitCount);
        InitFriend();
    }
    m_objTeamRoot->SetActive(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    m_kestrelDeck->SetDisableBySavedHP(false);
    m_kestrelDeck->InitMissionDeck();
    m_eTeamSetMode = ETeamSetMode::MISSION;
    // In auto mode the set-up carries on as if the auto button had been tapped. This comes last,
    // once the team and the mode are in place.
    if (UserManager::MissionAutoMode())
        OnClickAuto();
}

// AutoMissionManager is given the map and the difficulty before the shop popup opens, so the popup
// can count on them. Without a manager the popup still opens.
void UIPanelTeamSet::OnClickAuto()
{
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->InitMapInfo(m_iMapId, uint8_t(_eDifficulty));
    if (const auto popup =
            UIWindowManager::Open<UIPopupReadyShopAuto>(WindowNames::MISSION_AUTO_READY_SHOP_WINDOW_NAME))
        popup->InitReadyShopAuto(_eDifficulty);
}

// The two arguments serve missions. A daily dungeon reads its own figures through dowMapData, and
// other modes show no count here.
void UIPanelTeamSet::RefreshEntryCount(int iClearCountToday, int iEntryLimitCount)
{
    if (m_ePlayMode == PLAY_MODE::MISSION) {
        // A limit of 0 hides the count. Otherwise it shows what is left, held at 0 from below:
        // with a limit of 3, one clear leaves 2 and four clears leave 0.
        m_txtMissionEntryCount->SetActive(iEntryLimitCount > 0);
        m_txtMissionEntryCount->text(
            StringData::FormatEntryCount(std::max(iEntryLimitCount - iClearCountToday, 0), iEntryLimitCount));
    } else if (m_ePlayMode == PLAY_MODE::DAY_OF_WEEK && dowMapData) {
        const int most = dowMapData->GetMaxEntryCount();
        const int used = UserManager::GetDowEntryCount(dowMapData->m_eDailyNo);
        ShowEventNumber(m_txtDowEntryCount, StringData::FormatEntryCount(most - used, most),
                        HasInGameEvent(EInGameEventType::EET_DOW_ENTRY));
    }
}

// News of other maps is dropped by the id. The mission data is tested too, because m_iMapId is
// also set in modes that do not load it.
void UIPanelTeamSet::OnMapInfo(const Ref<MapInfo>& mapInfo)
{
    if (mapInfo && mapInfo->mapID() == m_iMapId && _mapData && _mapDiffInfo)
        RefreshEntryCount(mapInfo->GetClearCountToday(int(_eDifficulty)), _mapDiffInfo->m_iEntryLimitCount);
}

// In-game events change the stamina cost and the daily entries, so the two modes that show these
// run their set-up again. There is no reset in between, so both set-ups have to work on a screen
// that is already filled.
void UIPanelTeamSet::OnUpdateInGameEvent()
{
    if (m_eTeamSetMode == ETeamSetMode::DOW)
        InitDailyTeamSet();
    else if (m_eTeamSetMode == ETeamSetMode::MISSION)
        InitMissionTeamSet();
}

// ---- The friend's place ----

void UIPanelTeamSet::InitFriend()
{
    // Below this level the place stays locked, as ClearFriendSlot left it; at the level itself it
    // opens.
    if (UserManager::UserLevel() < VornDefines::FRIEND_OPEN_USER_LEVEL)
        return;
    // The choice is held by UIPopupReadyFriendItem and not by this screen, so it outlasts a
    // set-up. It is dropped before it is read, or a friend picked earlier would carry over.
    UIPopupReadyFriendItem::ClearSelectedFriend();
    RefreshReadyFriend(UIPopupReadyFriendItem::selectedFriend());
}

// The hero must not be null, which both callers test beforehand. The event dungeon shows its new
// hero through this too, so the select and change buttons are left to the caller.
void UIPanelTeamSet::ShowFriendHero(const Ref<Character>& hero, std::string_view szName)
{
    m_compFriendKestrel->SetActive(true);
    m_compFriendKestrel->InitCharacter(hero, true);
    if (hero->m_kestrelData())
        m_sprFriendKestrelClass->SetSpriteAsync(
            VornDefines::GetSpritePathByKestrelClass(hero->m_kestrelData()->m_ePosition));
    m_objFriendInfo->SetActive(true);
    m_objFriendLock->SetActive(false);
    m_txtFriendName->SetActive(true);
    m_txtFriendName->playerName(szName);
}

// Called by InitFriend and by the friend popup's event. A guid of 0 means nobody chosen: the place
// is then open and empty, with the select button on.
void UIPanelTeamSet::RefreshReadyFriend(int64_t lFriendGuid)
{
    if (lFriendGuid == 0) {
        m_txtFriendName->text("");
        m_objChangeFriendButton->SetActive(false);
        m_objSelectFriendButton->SetActive(true);
        for (const auto& item : m_arFriendObjectItems)
            SetActiveEx(item, true);
        m_compFriendKestrel->InitCharacter(Ref<Character>());
        m_objFriendInfo->SetActive(false);
        m_objFriendLock->SetActive(false);
        return;
    }
    const Ref<Friend> helper = UserManager::GetFriend(lFriendGuid);
    // An unknown friend, or one without a leader, leaves the place as it was, buttons included.
    if (!helper || !helper->leaderKestrel())
        return;
    ShowFriendHero(helper->leaderKestrel(), helper->name());
    m_objChangeFriendButton->SetActive(true);
    m_objSelectFriendButton->SetActive(false);
}

void UIPanelTeamSet::OnClickSelectFriend()
{
    // In the event dungeon the place is not the player's to fill, and while the deck's select
    // guide is active the tap is ignored.
    if (m_ePlayMode == PLAY_MODE::ENVENT_DUNGEON || UIKestrelDeck::s_IsSelectGuideActive())
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupReadyFriend>(WindowNames::READY_FRIEND_WINDOW_NAME))
        popup->InitReadyFriend(m_iMapId, int(_eDifficulty), PLAY_MODE::MISSION);
}

// ---- Presentation, focus and leaving ----

void UIPanelTeamSet::SetKestrelModelActive(bool bActive)
{
    m_kestrelDeck->SetKestrelVisible(bActive);
    // The friend's model is switched in these two modes alone, as they are the ones that fill the
    // place; elsewhere it is left as it is.
    if ((m_ePlayMode == PLAY_MODE::MISSION || m_ePlayMode == PLAY_MODE::ENVENT_DUNGEON) && m_compFriendKestrel)
        m_compFriendKestrel->ShowModel(bActive);
}

// The objects move even while the screen is inactive, but the canvas switch is a routine and needs
// an active, enabled screen. A set-up done while hidden therefore relies on OnFocused, which calls
// this again.
void UIPanelTeamSet::ShowWorldSpaceObject(bool bActive)
{
    for (const auto& item : m_arWorldSpaceObjects) {
        if (item)
            item->localPosition(item->localPosition().WithZ(bActive ? WorldSpaceDepth : 0.0f));
    }
    if (isActiveAndEnabled())
        StartRoutine(CoSwitchCanvas(bActive));
}

Routine UIPanelTeamSet::CoSwitchCanvas(bool bActive)
{
    // On the way to the world canvas the switch waits for the end of the frame; on the way back it
    // is made without that wait.
    if (bActive)
        co_await EndOfFrame();
    HubServices::SwitchCanvasMode(bActive ? CanvasMode::World : CanvasMode::Camera);
    co_await EndOfFrame();
}

void UIPanelTeamSet::OnFocused()
{
    UIFocusWindow::OnFocused();
    SetKestrelModelActive(true);
    m_kestrelDeck->SetActiveSpecialSkill(true);
    HubServices::SetPanelTitle("팀 설정");
    // The canvas mode is the hub's and not this screen's, so it is set anew at each focus: world
    // for the rift, camera for the rest.
    if (m_eTeamSetMode == ETeamSetMode::DIM_RIFT) {
        ShowWorldSpaceObject(true);
        if (const auto rift = DimRiftManager::Instance(); rift && rift->IsInitialized())
            rift->CheckDailyPEnergyReceive();
    } else {
        ShowWorldSpaceObject(false);
    }
}

void UIPanelTeamSet::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    SetKestrelModelActive(false);
    m_kestrelDeck->SetActiveSpecialSkill(false);
    // The raid's team screen gives the hub's title back to the guild lobby when it loses the
    // focus.
    if (m_eTeamSetMode == ETeamSetMode::RAID)
        HubServices::SetPanelTitle("길드 로비");
}

// Decides whether the screen may be left and tells the player why not. It is not a pure test: it
// opens popups, and for the rift it refreshes the lobby, so ask it only when the screen is really
// about to close.
bool UIPanelTeamSet::LeaveAllowed()
{
    const bool empty = !m_kestrelDeck || m_kestrelDeck->isEmptyDeck();
    switch (m_eTeamSetMode) {
    case ETeamSetMode::EVENT_DUNGEON:
    case ETeamSetMode::SEASON_TOWER: return true;
    case ETeamSetMode::DIM_RIFT:
        if (m_kestrelDeck->GetDeckKestrelCount() != DimRiftDeck::NEED_KESTREL_COUNT) {
            GlobalTopUI::OpenOkPopUp("STRING_CODE_RIFT_NOT_ENOUGH_DECK_KESTREL_COUNT");
            return false;
        }
        if (const auto lobby = UIWindowManager::Find<UIPanelDimRiftLobby>(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME))
            lobby->ForceRefreshDeck();
        return true;
    case ETeamSetMode::RAID: {
        // An empty raid team holds the player back only while a living hero could fill it. Once
        // the whole roster has fallen nobody can be fielded, and refusing would leave no way out
        // of the screen.
        bool anyAlive = false;
        for (const auto& [uid, hero] : UserManager::DicUserCharacters())
            anyAlive = anyAlive || hero->savedGuildRaidHpRate() > 0;
        if (empty && anyAlive) {
            GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_EMPTY_DECK");
            return false;
        }
        return true;
    }
    // Missions, daily dungeons, the tower, DimWar and plain team editing with the mode NONE end up
    // here; their team must not be left empty.
    default:
        if (empty) {
            GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_EMPTY_DECK");
            return false;
        }
        return true;
    }
}

// Escape goes through the same gate as the close button, so neither gets round the rule.
// OnClickClose is also what the rift's buttons and the redirect in InitTeamSet call.
void UIPanelTeamSet::OnEventEscape()
{
    if (LeaveAllowed())
        UIFocusWindow::OnEventEscape();
}

void UIPanelTeamSet::OnClickClose()
{
    if (LeaveAllowed())
        UIFocusWindow::OnClickClose();
}

} // namespace orvex
