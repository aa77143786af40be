// The hub's content buttons: what each opens, when it is locked, and the start modes that lead to them.

#include "lobby/hub/UILobbyScene.h"
#include "assets/AssetManager.h"
#include "assets/ClientConfig.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/guild/UIPanelGuildLobby.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/quests/UIPanelQuestRe.h"
#include "features/quests/events/UIPopupEvent.h"
#include "features/quests/pass/UIPanelPowerPass.h"
#include "features/quests/pass/UIPopupPowerBoardInfo.h"
#include "features/shop/UIPopupEventPackage.h"
#include "features/social/UIPanelFriend.h"
#include "features/social/UIPanelPost.h"
#include "features/social/UIPopupChat.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/account/UIOptionWindow.h"
#include "lobby/account/UIPopupUserInfo.h"
#include "lobby/account/UIPopupUserLevelUp.h"
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/ui/Label.h"
#include "screens/enchant/UIPanelEnchantList.h"
#include "screens/heroes/UIPanelKestrelBook.h"
#include "screens/orbs/UIPanelOrbFactory.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPanelEventDungeon.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "state/EnchantManager.h"
#include "state/GuideQuestManager.h"
#include "state/guild/GuildManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/utilities/OrvexNativePlugins.h"

namespace orvex {

namespace {

using MISSIONTYPE = MapAdventureData::MISSIONTYPE;

// The areas that OpenAdventureWindow falls back to when the wanted map cannot be opened: 1 for the
// adventure, 601 for the robots' missions.
constexpr int FirstArea = 1, FirstTitanframeArea = 601;
/// The page that the social button opens.
constexpr auto FacebookPageId = "orvexgame";

int Level()
{
    return UserManager::UserLevel();
}

void LevelTextPopup(int level)
{
    GlobalTopUI::OpenContentsUserLevelLimitPopup(level);
}

/// Opens a content's window, or says from which level the content opens. False when it did not open.
bool OpenAtLevel(bool isAvailable, int level, std::string_view window)
{
    // The level serves the message and is not compared here, so the caller must pass a flag and a
    // level that come from the same rule.
    if (!isAvailable) {
        LevelTextPopup(level);
        return false;
    }
    // True means that the level allowed it and the window was asked for. A caller that needs the
    // window itself looks it up and checks for null, as OnClickSeasonTower does.
    UIWindowManager::Open<UIFocusWindow>(window);
    return true;
}

} // namespace

// --- start modes

void UILobbyScene::ActOnStartMode()
{
    using enum START_MODE;
    // These are lambdas so that the last tried map is read only in the branches that use it.
    const auto lastMap = [] { return Vorn5DataManager::lastTriedMapID(); };
    const auto lastDifficulty = [] { return Vorn5DataManager::lastTriedMapDifficulty(); };
    const auto lastRobotMap = [] { return Vorn5DataManager::lastTriedTitanframeMapID(); };
    const auto lastRobotDifficulty = [] { return Vorn5DataManager::lastTriedTitanframeMapDifficulty(); };
    // The mode is read and not cleared here, so a second call would repeat the same action. There
    // is no default label, which lets a compiler that warns about unhandled enumerators point out
    // a newly added mode.
    switch (s_startMode) {
    case RETRY_STAGE:
        // In auto mode a retry also asks for the ready step at once, otherwise it stops at the
        // map. NEXT_STAGE leaves that flag false and asks for the following map instead.
        OpenAdventureWindow(lastMap(), lastDifficulty(), UserManager::MissionAutoMode(), false, false);
        // Asked after the map is open, because a yes closes that map again.
        AskGuideQuestComplete();
        break;
    case NEXT_STAGE:
        OpenAdventureWindow(lastMap(), lastDifficulty(), false, true, false);
        AskGuideQuestComplete();
        break;
    case KESTRELS: OnClickKestrels(); break;
    case RETRY_ARENA:
        OnClickDimWar();
        // The start is pressed for the player only if the league's lobby can be found after the
        // call above.
        if (const auto lobby = UIWindowManager::Find<UIPanelDimWarLobby>(DIM_WAR_LOBBY_WINDOW_NAME))
            lobby->OnClickStart();
        break;
    case ARENA_TEAM: OnClickDimWar(); break;
    case RETRY_DOW: OnClickDow(); break;
    case NEXT_DOW:
        // The remembered difficulty goes up before the dungeons open, for example from 2 to 3, so
        // that they can already use the new value. On a Sunday by the server clock's local time it
        // stays as it is.
        if (ServerClock::currentLocalTime().dayOfWeek() != DayOfWeek::Sunday)
            UIPanelDailyMapSelect::lastDifficulty(UIPanelDailyMapSelect::lastDifficulty() + 1);
        OnClickDow();
        break;
    case SHOP_CHEST: OnClickBuyPackage(); break;
    case SHOP_GOLD: OnClickBuyGold(); break;
    case SHOP_ITEM: OnClickShop(SHOP_MODE::ITEM); break;
    case SPECIALSHOP_FUNC: Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::SPECIAL_ITEM); break;
    case FRIEND: OpenFriend(EFriendState(0)); break;
    case TOWER:
    case RETRY_TOWER:
    case NEXT_TOWER: OnClickTower(); break;
    case GUILD_RAID: OnClickGuildRaid(); break;
    case RETRY_EVENT_DUNGEON:
        if (EventDungeonManager::IsInstantiated())
            EventDungeonManager::Instance()->GotoEventDungeon();
        break;
    case BUY_STAMINA_FROM_RETRY_STAGE:
        // The map opens first with its ready step, and the stamina purchase follows, so the stage
        // is already open behind the shop.
        OpenAdventureWindow(lastMap(), lastDifficulty(), true, false, false);
        OnClickBuyStamina();
        break;
    case NEXT_TITANFRAME_STAGE: OpenAdventureWindow(lastRobotMap(), lastRobotDifficulty(), false, true, true); break;
    case RETRY_TITANFRAME_STAGE:
        OpenAdventureWindow(lastRobotMap(), lastRobotDifficulty(), UserManager::MissionAutoMode(), false, true);
        break;
    case DIM_RIFT: OpenCurrentDimRiftLobby(); break;
    // A season id of 0 means that no season was opened before, and the list then starts in its
    // ordinary state.
    case SEASON_TOWER: OnClickSeasonTower(UIPanelSeasonTowerList::LastOpenedSeasonId != 0); break;
    case HANGAR: OnClickTitanframeLobby(); break;
    // These modes ask for nothing beyond the hub itself.
    case NONE:
    case AUTO_MODE:
    case RETRY_GUILD_WAR:
    case TITANFRAME_LOBBY: break;
    }
}

void UILobbyScene::AskGuideQuestComplete()
{
    // The question needs both tutorials finished, a manager, and a completed quest that
    // isCompleteGuideQuest does not already report. IsInstantiated stands before the call to
    // Instance, so the manager is not asked for its quest unless it exists.
    if (!TutorialManager::isTutorialComplete() || !TutorialLobby::s_bLobbyTutorialFinished ||
        !GuideQuestManager::IsInstantiated() || !GuideQuestManager::Instance()->IsCurrentGuideQuestComplete() ||
        Vorn5DataManager::isCompleteGuideQuest())
        return;
    // The answer can come much later, so the callback captures nothing and tests the manager and
    // the current hub again when it runs.
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_GUIDE_QUEST_COMPLETE", [] {
        if (GuideQuestManager::IsInstantiated())
            GuideQuestManager::Instance()->OpenGuideQuestPopup(true);
        UIWindowManager::Close(MAP_SELECT_WINDOW_NAME);
        // Mended: the map, closed behind the guide, left its title and back button in the bar over the hub, which the
        // bar follows only as the hub comes in front. The home and option buttons stay as the hub left them when it
        // lost the focus, as over any window in front of it.
        if (s_curLobbyUI && !s_curLobbyUI->isFocused()) {
            s_curLobbyUI->ShowUserLevelName(true);
            s_curLobbyUI->ShowBackButton(false);
        }
    });
}

void UILobbyScene::OpenAdventureWindow(int iMapID, int iDifficulty, bool bOpenReady, bool bNext,
                                       bool isTitanframeMission)
{
    const MISSIONTYPE type = isTitanframeMission ? MISSIONTYPE::TITANFRAME : MISSIONTYPE::ADVENTURE;
    Ref<const MapAdventureData> map = MapAdventureData::GetTableData(iMapID);
    // Stays false unless a map of the right type has data for the difficulty and meets its open
    // condition; the fallback further down depends on this.
    bool open = false;
    // A map of the other mission type counts as no map: a robot map id passed with
    // isTitanframeMission false ends in the else branch below.
    if (map && map->MissionType() != type)
        map = nullptr;
    if (map) {
        // Auto mode stays on the same map even when the next one is asked for. Otherwise the next
        // map is taken freely below HELL, while on HELL its area must have a hell condition that
        // the player meets; if not, the played map stays. After the last map there is no next one,
        // and the ready step is dropped so that the player is not led straight into the same
        // stage.
        if (bNext && !UserManager::MissionAutoMode()) {
            if (const auto next = map->NextMap()) {
                if (iDifficulty != ToInt(DIFFICULTY::HELL))
                    map = next;
                else if (const auto area = AreaInfoData::GetTableData(next->m_iArea);
                         area && area->m_bHellOpenCondition && UserManager::CheckHellCondition(area->TID))
                    map = next;
            } else {
                bOpenReady = false;
            }
        }
        // The condition is read from the map chosen above, so a step to the next map is checked
        // against that map. A difficulty without a condition row counts as open, and a map without
        // data for the difficulty counts as closed.
        if (const auto info = map->GetMapDiffInfo(iDifficulty)) {
            const auto condition = OpenConditionsData::GetTableData(info->m_iOpenConditions);
            open = !condition || condition->CheckCondition(false);
        }
    } else {
        // The open flag stays false on this path. Outside auto mode the block below therefore
        // replaces this stage with the first one, and it stays only if that first stage cannot be
        // found.
        map = MapAdventureData::GetTableData(isTitanframeMission
                                                 ? UserManager::GetLastTitanframeMissionStageID(iDifficulty)
                                                 : UserManager::GetLastMissionStageID(iDifficulty));
    }
    // A closed map leads back to the start of its mission type. An adventure map whose condition
    // fails becomes entry 1 of area 1 at difficulty 0, without the ready step. Auto mode skips
    // this and keeps its map and difficulty.
    if (!open && !UserManager::MissionAutoMode()) {
        if (const auto area = AreaInfoData::GetTableData(isTitanframeMission ? FirstTitanframeArea : FirstArea)) {
            if (const auto* first = area->listMapData().Find(1))
                map = *first;
        }
        iDifficulty = 0;
        bOpenReady = false;
    }
    // Set before the window opens, so that it finds the right mission type if it reads it while
    // opening.
    UIPanelMissionSelect::CurrentMissionType = type;
    const auto window = UIWindowManager::Open<UIPanelMissionSelect>(MAP_SELECT_WINDOW_NAME);
    if (!window)
        return;
    // With no map at all the window has nothing to show, and it is closed again at once.
    if (map)
        window->InitWindow(map->m_iArea, map->m_iStage, iDifficulty, bOpenReady);
    else
        window->OnClickClose();
}

void UILobbyScene::OnClickAdventure()
{
    const int map = Vorn5DataManager::lastTriedMapID();
    const int difficulty = Vorn5DataManager::lastTriedMapDifficulty();
    // The clear count decides whether to move on: with 0 clears the last tried map opens again,
    // and from 1 on the one after it is asked for.
    OpenAdventureWindow(map, difficulty, false, UserManager::GetMapClearCountAccum(map, difficulty) > 0, false);
}

void UILobbyScene::OnClickTitanframeMission()
{
    // READY is the one state that lets the player in; any other gets the message. The check comes
    // first because OpenAdventureWindow does not look at the robots' state.
    if (UserManager::CheckTitanframeState() != TitanframeInfo::STATE::READY) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_UI_AVAILABLE_TITANFRAMEMISSION_ENTER");
        return;
    }
    const int map = Vorn5DataManager::lastTriedTitanframeMapID();
    const int difficulty = Vorn5DataManager::lastTriedTitanframeMapDifficulty();
    OpenAdventureWindow(map, difficulty, false, UserManager::GetMapClearCountAccum(map, difficulty) > 0, true);
}

// --- unlock by level

void UILobbyScene::SetContentOpen(Handle<Node> objButton, Handle<Node> objLock, Handle<Label> txtLock, int iOpenLevel)
{
    // A template may leave out parts of a button. If one of the three is missing, what remains is
    // hidden, so no button appears without its lock or its text. At least one handle is null here,
    // which is why SetActiveEx is used in place of a direct call.
    if (!objButton || !objLock || !txtLock) {
        SetActiveEx(objButton, false);
        SetActiveEx(objLock, false);
        SetActiveEx(txtLock, false);
        return;
    }
    const int level = Level();
    // For the lowest levels the button is hidden whatever its opening level is. The lock and its
    // text are left untouched.
    if (level < LockShownLevels) {
        objButton->SetActive(false);
        return;
    }
    // Contents too far ahead are hidden rather than shown locked. If LockShownLevels were 5, a
    // content that opens at 20 would be hidden at level 14, which is 6 short, and shown with its
    // lock at 15, which is 5 short.
    if (level < iOpenLevel && iOpenLevel - level > LockShownLevels) {
        objButton->SetActive(false);
        objLock->SetActive(false);
        txtLock->node()->SetActive(false);
        txtLock->text("");
        return;
    }
    objButton->SetActive(true);
    // Within reach but not there yet: the button stays visible under its lock, and the text names
    // the level that opens it. Reaching iOpenLevel exactly already counts as open.
    if (level < iOpenLevel) {
        objLock->SetActive(true);
        txtLock->node()->SetActive(true);
        txtLock->text(StringData::FormatLocalizedString("STRING_CODE_UI_AVAILABLE_WHEN_USER_LEVEL", iOpenLevel));
        return;
    }
    objLock->SetActive(false);
    txtLock->node()->SetActive(false);
}

void UILobbyScene::SetContentOpenWithStep(Handle<Node> objButton, Handle<Node> objLock, Handle<Label> txtLock,
                                          const std::string& lockMessage, EShowStep eShowStep)
{
    using enum EShowStep;
    // HIDE removes the button and the lock, OPEN leaves the button alone, and the three other
    // steps show both.
    SetActiveEx(objButton, eShowStep != HIDE);
    SetActiveEx(objLock, eShowStep != HIDE && eShowStep != OPEN);
    // The label is optional here, unlike in SetContentOpen: without it the button and the lock
    // have still been set.
    if (!txtLock)
        return;
    // The label is emptied rather than switched off. The caller's lockMessage is used for LOCK
    // alone, as the last two steps bring their own texts.
    switch (eShowStep) {
    case HIDE:
    case OPEN: txtLock->text(""); break;
    case LOCK: txtLock->text(StringData::FormatLocalizedString(lockMessage)); break;
    case UNSUMMONTITANFRAME:
        txtLock->text(StringData::GetLocalizedString("STRING_CORD_LOBBY_HANGER_TITANFRAME_UNSUMMON"));
        break;
    case EPICCLOSE: txtLock->text(StringData::GetLocalizedString("STRING_CORD_LOBBY_HANGER_EPIC_CLOSE")); break;
    }
}

void UILobbyScene::RefreshLevelLimitContents()
{
    SetContentOpen(m_objDimRiftButton, m_objLockDimRiftButton, m_txtDimRiftButton,
                   VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
    SetContentOpen(m_objSeasonTowerButton, m_objLockSeasonTowerButton, m_txtSeasonTowerButton,
                   VornDefines::SEASON_TOWER_LIMIT_USER_LEVEL);
    SetContentOpen(m_objSpecialShopButton, m_objLockSpecialShopButton, m_txtSpecialShopButton,
                   VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL);
    SetContentOpen(m_objFriendButton, m_objLockFriendButton, m_txtFriendButton, VornDefines::FRIEND_OPEN_USER_LEVEL);
    // Mended: the side column's Friends button stood open below the friends' level while the tile beside it showed
    // the lock, and only its tap told the level.
    SetContentOpen(m_objFriendShortcut, m_objLockFriendShortcut, m_txtFriendShortcut,
                   VornDefines::FRIEND_OPEN_USER_LEVEL);
    SetContentOpen(m_objKestrelBookButton, m_objLockKestrelBookButton, m_txtKestrelBookButton, KestrelBookOpenLevel);
    SetContentOpen(m_objDowButton, m_objLockDowButton, m_txtDowButton, VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL);

    // The league opens later while the rewards of the season that ended are handed out.
    const DateTime start = ClientConfig::EscalationDimWarEndRewardStartTime;
    const DateTime end = ClientConfig::EscalationDimWarEndRewardEndTime;
    int leagueLevel = VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL;
    // A remaining time of zero or less means that the moment has passed. There are three cases:
    // before the start the usual level holds and a routine waits for the change, between start and
    // end the later level applies, and after the end the usual level is back.
    if (VornDefines::GetRemainTime(start) <= 0) {
        if (VornDefines::GetRemainTime(end) > 0)
            leagueLevel = DimWarEndRewardOpenLevel;
    } else {
        // This refresh can run many times before the start. Stopping the earlier routine first
        // keeps a single one waiting.
        if (coDimWarEnd)
            StopRoutine(*coDimWarEnd);
        coDimWarEnd = StartRoutine(CoDimWarEscalationEndCount());
    }
    SetContentOpen(m_objDimWarButton, m_objLockDimWarButton, m_txtDimWarButton, leagueLevel);

    SetContentOpen(m_objTowerButton, m_objLockTowerButton, m_txtTowerButton, VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL);
    SetContentOpen(m_objResearchButton, m_objLockResearchButton, m_txtResearchButton,
                   VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL);
    // The level lock covers the tile with the animated icon, and only while there is an icon path.
    // In the other cases RefreshEventDungeonIcon decides whether the tile is shown.
    if (EventDungeonManager::IsInstantiated() && m_aniEventDungeonIcon &&
        !EventDungeonManager::GetLobbyIconPath().empty())
        SetContentOpen(m_objEventDungeonButton, m_objLockEventDungeonButton, m_txtEventDungeonButton,
                       VornDefines::EVENT_DUNGEON_LIMIT_USER_LEVEL);
    SetContentOpen(m_objGuildButton, m_objLockGuildButton, m_txtGuildButton,
                   VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL);
    // The raid uses the guild's own level, so both buttons unlock together.
    SetContentOpen(m_objGuildRaidButton, m_objLockGuildRaidButton, m_txtGuildRaidButton,
                   VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL);
    SetContentOpen(m_objDimRiftButton, m_objLockDimRiftButton, m_txtDimRiftButton,
                   VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
    SetContentOpen(m_objSeasonTowerButton, m_objLockSeasonTowerButton, m_txtSeasonTowerButton,
                   VornDefines::SEASON_TOWER_LIMIT_USER_LEVEL);

    using State = TitanframeInfo::STATE;
    const State robots = UserManager::CheckTitanframeState();
    // A robot in progress hides the button, a finished collection shows it locked, and any other
    // state opens it. OnClickTitanframeMission still asks for READY when it is tapped.
    SetContentOpenWithStep(m_objTitanframeMissionButton, m_objLockTitanframeMissionButton, m_txtTitanframeMissionButton,
                           "STRING_CODE_UI_AVAILABLE_WHEN_USER_TITANFRAME",
                           robots == State::PROGRESS         ? EShowStep::HIDE
                           : robots == State::FINISH_COLLECT ? EShowStep::LOCK
                                                             : EShowStep::OPEN);
    // Either tutorial is enough. OnClickOrbFactory tests the same pair, and the two must stay in
    // step, or a visible button would refuse its tap. The lock message can be empty because LOCK
    // is not among the steps passed here.
    const bool orbs = UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::ORB_MANAGE_LOBBY)) ||
                      UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::ORB_MANAGE));
    SetContentOpenWithStep(m_objOrbFactoryButton, m_objLockOrbFactoryButton, m_txtOrbFactoryButton, "",
                           orbs ? EShowStep::OPEN : EShowStep::HIDE);
    SetContentOpenWithStep(m_objTitanframeHangerButton, m_objLockTitanframeHangerButton, m_txtTitanframeHangerButton,
                           "STRING_CODE_UI_AVAILABLE_WHEN_USER_TITANFRAME_HANGER",
                           UserManager::CheckTitanframeHangerOpen());
}

// Looks once a second until the reward period starts, so the league button changes its level
// within about a second of that moment, without a refresh from elsewhere. It touches this one
// button; the return to the usual level comes with a later RefreshLevelLimitContents.
Routine UILobbyScene::CoDimWarEscalationEndCount()
{
    while (VornDefines::GetRemainTime(ClientConfig::EscalationDimWarEndRewardStartTime) > 0)
        co_await Seconds(1.0f);
    SetContentOpen(m_objDimWarButton, m_objLockDimWarButton, m_txtDimWarButton, DimWarEndRewardOpenLevel);
    // Clearing the handle at the end keeps the next refresh from stopping a routine that has
    // already finished.
    coDimWarEnd.reset();
}

void UILobbyScene::OnChangedUserLevel(int level)
{
    // The new level is stored before the checks, so the next call compares against it even if this
    // one returns early. Going from 12 to 13 continues, while 13 to 13 or 13 to 12 stops here.
    const int previous = std::exchange(s_iLastUserLevel, level);
    if (level == 0 || previous >= level)
        return;
    if (level == VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL && Vorn5DataManager::isIdleSuggestionOn())
        Vorn5DataManager::isIdleSuggestionOn(false);
    if (const auto popup = UIWindowManager::Open<UIPopupUserLevelUp>(USER_LEVEL_UP_WINDOW_NAME))
        popup->InitUserLevelUp();
    // The locks are refreshed whether or not the popup opened, since the new level may have
    // unlocked something.
    RefreshLevelLimitContents();
}

void UILobbyScene::RefreshEventDungeonIcon()
{
    // Before the start the icon is set up regardless of focus. Later it is refreshed only while
    // the hub is in front.
    if (m_bStarted && !isFocused())
        return;
    const int level = Level();
    // Hidden up to level 2, and while the opening level is 4 or more away. With a limit of 10, for
    // example, level 6 would hide the tile and level 7 would go on to the checks below.
    if (level <= 2 || VornDefines::EVENT_DUNGEON_LIMIT_USER_LEVEL - level >= 4) {
        m_objEventDungeonButton->SetActive(false);
        return;
    }
    if (!EventDungeonManager::IsInstantiated())
        return;
    // A tile that shows a picture in place of the animated icon opens while a dungeon is announced or running.
    if (!m_aniEventDungeonIcon) {
        m_objEventDungeonButton->SetActive(EventDungeonManager::IsExistVisibleEventDungeon());
        return;
    }
    const std::string path = EventDungeonManager::GetLobbyIconPath();
    if (path.empty()) {
        m_objEventDungeonButton->SetActive(false);
        return;
    }
    // An unchanged path means that its asset has been dealt with, and this avoids loading it again
    // on each refresh.
    if (path == lastEventDungeonLobbyIcon)
        return;
    const auto skeleton = AssetManager::LoadAsset<Template>(path);
    if (skeleton)
        m_aniEventDungeonIcon->data(skeleton);
    // The tile shows only if the asset was loaded. The path is remembered even after a failed
    // load, so the same one is not tried again until another path has been handled.
    m_objEventDungeonButton->SetActive(bool(skeleton));
    lastEventDungeonLobbyIcon = path;
}

// --- content buttons

void UILobbyScene::OnClickDow()
{
    Places::GoToDailyDungeons();
}

void UILobbyScene::OnClickTower()
{
    Places::GoToTower();
}

void UILobbyScene::OnClickDimWar()
{
    Places::GoToLeague();
}

void UILobbyScene::OnClickResearch()
{
    Places::GoToResearch();
}

void UILobbyScene::OnClickTitanframe()
{
    UIWindowManager::Open<UIFocusWindow>(TITANFRAME_WINDOW_NAME);
}

void UILobbyScene::OnClickKestrels()
{
    UIWindowManager::Open<UIFocusWindow>(CHARACTER_INVEN_WINDOW_NAME);
}

void UILobbyScene::OpenFriend(EFriendState eState)
{
    // The check stands here and not only on the buttons, because the FRIEND start mode also comes
    // this way.
    if (Level() < VornDefines::FRIEND_OPEN_USER_LEVEL) {
        GlobalTopUI::OpenContentsUserLevelLimitPopup(VornDefines::FRIEND_OPEN_USER_LEVEL);
        return;
    }
    if (const auto window = UIWindowManager::Open<UIPanelFriend>(FRIEND_WINDOW_NAME))
        window->InitFriend(eState);
}

void UILobbyScene::OnClickGuild()
{
    // Asked only of a manager that existed, a player outside any guild never read his application or his
    // invitations after a restart.
    if (GuildManager::Instance()->RefreshGuildInfo(true))
        return;
    // Reached only when the refresh returned false; a true ends the tap before any window opens.
    if (GuildManager::isJoinedGuild()) {
        if (const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(GUILD_LOBBY_WINDOW_NAME))
            lobby->InitGuildLobby();
    } else {
        Places::GoToGuildJoin();
    }
}

void UILobbyScene::OnClickGuildRaid()
{
    // Without a manager nothing counts as blocked. A member then gets the guild lobby, a blocked
    // member the message about the waiting time, and a player without a guild is sent to join one.
    const bool blocked = GuildManager::IsInstantiated() && GuildManager::Instance()->IsBlockContents();
    if (GuildManager::isJoinedGuild() && !blocked) {
        const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(GUILD_LOBBY_WINDOW_NAME);
        if (lobby) {
            lobby->InitGuildLobby();
            // The raid is opened from the lobby only after the guild tutorial and the hub's own
            // are finished. Until then the player stays in the guild lobby.
            if (UserManager::DidTutorialKind(TUTORIAL_KIND::GUILD_JOIN) && TutorialLobby::s_bLobbyTutorialFinished)
                lobby->OnClickRaid();
        }
    } else if (GuildManager::isJoinedGuild()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_24_HOUR_AFTER_GUILD_JOIN");
    } else {
        Places::GoToGuildJoin();
    }
}

void UILobbyScene::OnClickBuyPackage()
{
    Places::GoToSpecialShop(UserManager::CheckShowSpecialPackageTab() ? SPECIAL_SHOP_CATEGORY::SPECIAL_PACKAGE
                                                                      : SPECIAL_SHOP_CATEGORY::SUMMON);
}

void UILobbyScene::OnClickShop(SHOP_MODE eMode)
{
    Places::OpenItemShop(eMode);
}

void UILobbyScene::OnClickBlackShop()
{
    OnClickShop(SHOP_MODE::BLACK);
}

void UILobbyScene::OnClickKestrelShop()
{
    if (!OpenAtLevel(VornDefines::IsSpecialShopAvailable(), VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL,
                     KESTREL_SHOP_WINDOW_NAME))
        return;
}

void UILobbyScene::OpenCurrentDimRiftLobby()
{
    // The DIM_RIFT start mode comes through here, without the reset message that OnClickDimRift
    // may show first.
    Places::GoToRift(true);
}

void UILobbyScene::OnClickDimRift()
{
    // A player who may enter is told so while the rift resets, in place of its tiers.
    const bool mayEnter = DimRiftManager::IsDimRiftLevelAvailable() && DimRiftManager::IsDimRiftAvailable();
    // A player who may not enter skips this message and goes on to GoToRift, so the reset is not
    // given as the reason.
    if (mayEnter && DimRiftManager::IsDimRiftWaitForInit()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_DIM_RIFT_INIT_TIME");
        return;
    }
    Places::GoToRift();
}

void UILobbyScene::OnClickSeasonTower(bool bOpenLastSeason)
{
    if (!OpenAtLevel(SeasonTowerManager::IsSeasonTowerLevelAvailable(), VornDefines::SEASON_TOWER_LIMIT_USER_LEVEL,
                     SEASON_TOWER_LIST_WINDOW_NAME))
        return;
    // OpenAtLevel opens the window as a plain UIFocusWindow, so the list is looked up again under
    // its own type before it can be set up.
    const auto list = UIWindowManager::Find<UIPanelSeasonTowerList>(SEASON_TOWER_LIST_WINDOW_NAME);
    if (!list)
        return;
    if (bOpenLastSeason)
        list->OpenLastOpenSeason();
    else
        list->InitWindow();
}

void UILobbyScene::OnClickEventDungeon()
{
    if (!UserManager::IsEventDungeonAvailable()) {
        LevelTextPopup(VornDefines::EVENT_DUNGEON_LIMIT_USER_LEVEL);
        return;
    }
    if (EventDungeonManager::IsInstantiated())
        EventDungeonManager::Instance()->GotoEventDungeon();
}

void UILobbyScene::OnClickOrbFactory()
{
    if (!UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::ORB_MANAGE_LOBBY)) &&
        !UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::ORB_MANAGE))) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ORB_FACTORY_USER_LIMIT");
        return;
    }
    // Open may return no window, so the setup runs only on one that is there. The other handlers
    // that fill their window follow the same pattern.
    if (const auto factory = UIWindowManager::Open<UIPanelOrbFactory>(ORB_FACTORY_WINDOW_NAME))
        factory->InitOrbFactory();
}

void UILobbyScene::OnClickEnchant()
{
    if (!EnchantManager::IsEnchantAvailable()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ENCHANT_ENTER_IMPOSSIBLE");
        return;
    }
    if (const auto screen = UIWindowManager::Open<UIPanelEnchantList>(ENCHANT_WINDOW_NAME))
        screen->initWindow();
}

void UILobbyScene::OnClickQuest()
{
    if (const auto window = UIWindowManager::Open<UIPanelQuestRe>(QUEST_RE_WINDOW_NAME))
        window->ShowQuestType(UserManager::RewardWaitQuestType);
}

void UILobbyScene::OnClickPostBox()
{
    if (const auto window = UIWindowManager::Open<UIPanelPost>(POST_BOX_WINDOW_NAME))
        window->InitPost();
}

void UILobbyScene::OnClickOption()
{
    if (const auto window = UIWindowManager::Open<UIOptionWindow>(OPTION_WINDOW_NAME))
        window->ShowCategory(UIOptionWindow::CATEGORY::GAMEOPTION);
}

void UILobbyScene::OnClickUserInfo()
{
    if (const auto popup = UIWindowManager::Open<UIPopupUserInfo>(USER_INFO_WINDOW_NAME))
        popup->InitUserInfo();
}

void UILobbyScene::OnClickKestrelBook()
{
    // RefreshLevelLimitContents locks the button by the same constant, so the lock and this
    // message name the same level.
    if (Level() < KestrelBookOpenLevel) {
        GlobalTopUI::OpenContentsUserLevelLimitPopup(KestrelBookOpenLevel);
        return;
    }
    if (const auto book = UIWindowManager::Open<UIPanelKestrelBook>(KESTREL_BOOK_WINDOW_NAME))
        book->InitKestrelBook(1);
}

void UILobbyScene::OnClickEventPackage()
{
    if (const auto popup = UIWindowManager::Open<UIPopupEventPackage>(EVENT_PACKAGE_WINDOW_NAME))
        popup->InitWindow(EVENT_POPUP_CONTENT::POWER_TOKEN_MONTH);
}

void UILobbyScene::OnClickPowerPass()
{
    // A missing manager is treated like a closed pass, and its test must come first because the
    // second one calls the instance.
    if (!PowerPassManager::IsInstantiated() || !PowerPassManager::Instance()->IsPassOpened()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_NO_POWERPASS_AVAILABLE");
        return;
    }
    if (const auto window = UIWindowManager::Open<UIPanelPowerPass>(POWER_PASS_WINDOW_NAME))
        window->InitPowerPass(UIPanelPowerPass::eToggleType::PASS);
}

// Without a guide quest manager the tap does nothing, not even a message.
void UILobbyScene::OnClickGuideQuest()
{
    // A refused open only reserves the popup for later, which a tap on the button must not leave unexplained.
    if (GuideQuestManager::IsInstantiated() && !GuideQuestManager::Instance()->OpenGuideQuestPopup(false))
        GlobalTopUI::OpenOkPopUp("STRING_HUB_GUIDE_AFTER_LESSON");
}

void UILobbyScene::OnClickInGameEvent()
{
    if (const auto popup = UIWindowManager::Open<UIPopupEvent>(INGAME_EVENT_NAME))
        popup->InitPopupEvent();
}

void UILobbyScene::OnClickChat()
{
    if (const auto chat = UIWindowManager::Open<UIPopupChat>(CHATTING_WINDOW_NAME))
        chat->InitChat();
}

void UILobbyScene::OnClickPowerBoard()
{
    if (const auto popup = UIWindowManager::Open<UIPopupPowerBoardInfo>(POWER_BOARD_INFO_POPUP_NAME))
        popup->InitPopup();
}

void UILobbyScene::OnClickFacebook()
{
    OrvexNativePlugins::OpenFacebook(FacebookPageId);
}

void UILobbyScene::OnChangedEventDungeon()
{
    // Opens the screen directly, where OnClickEventDungeon checks the level and leaves the way
    // there to the manager.
    if (const auto screen = UIWindowManager::Open<UIPanelEventDungeon>(EVENT_DUNGEON))
        screen->InitEventDungeon(0, 0, true);
}

} // namespace orvex
