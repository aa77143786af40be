/*
 * These functions send the player to a window by its name and set the window up for the place. The
 * plain openers go through the local `Open` helpers, which run the set-up only on a window that
 * was really opened and report whether it was. The `GoTo...` functions put an entry rule before an
 * opener and drop its result, so their true means that the player may enter, not that a window
 * appeared. Calling an opener directly skips the entry rule. No state is kept here, though
 * `OpenProfile` leaves its choice in static fields of the profile popup.
 */
#include "ui/Places.h"

#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimRiftSelect.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/quests/UIPanelQuestRe.h"
#include "features/quests/UIPopupAttendNewReturnUser.h"
#include "features/quests/UIPopupGuideQuest.h"
#include "features/quests/events/UIPopupPushReward.h"
#include "features/shop/UIPanelShop.h"
#include "features/shop/UIPopupSeriesPackage.h"
#include "features/shop/UIShopSpecial.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/account/UIOptionWindow.h"
#include "lobby/research/ResearchScene.h"
#include "net/NetworkManager.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPanelTeamSetSeries.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex::Places {

namespace {

/// Opens the window of that name and runs `setUp` on it once it opened.
template <class T, class SetUp>
bool Open(std::string_view name, SetUp setUp)
{
    // `T` must be the class that stands under `name`, because `setUp` calls that class's own
    // methods.
    const auto window = UIWindowManager::Open<T>(name);
    if (window)
        setUp(*window);
    // The set-up has finished by the time this returns, so a caller's lambda may capture its
    // arguments by reference.
    return bool(window);
}

// For windows that need no set-up. They are opened as the base `UIFocusWindow`, so their own
// classes need not be included here.
bool Open(std::string_view name)
{
    return bool(UIWindowManager::Open<UIFocusWindow>(name));
}

/// Tells the level at which a closed content opens.
bool Require(bool isOpen, int level)
{
    // `level` serves only the popup's text; the decision is `isOpen` alone. A caller must pass the
    // limit that its own check goes by, or the popup names the wrong level.
    if (!isOpen)
        GlobalTopUI::OpenContentsUserLevelLimitPopup(level);
    // Handing `isOpen` back lets a caller check, tell the player and leave in a single `if`.
    return isOpen;
}

// The battles that use this share one window name, so `setUp` alone decides which battle the
// window is for. Each opener must therefore run an init of its own.
template <class SetUp>
bool OpenTeam(SetUp setUp)
{
    return Open<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME, setUp);
}

} // namespace

// ---- Shops ----

bool OpenItemShop(SHOP_MODE mode)
{
    return Open<UIPanelShop>(WindowNames::SHOP_GAME_WINDOW_NAME, [mode](UIPanelShop& shop) { shop.InitShop(mode); });
}

bool OpenSeriesPackage()
{
    return Open<UIPopupSeriesPackage>(WindowNames::SERIES_PACKAGE_POPUP_NAME,
                                      [](UIPopupSeriesPackage& package) { package.InitSeriesPackage(); });
}

bool OpenSpecialShop(SPECIAL_SHOP_CATEGORY category)
{
    return Open<UIShopSpecial>(WindowNames::SHOP_SPECIAL_WINDOW_NAME,
                               [category](UIShopSpecial& shop) { shop.ShowCategory(category); });
}

bool GoToSpecialShop(SPECIAL_SHOP_CATEGORY category)
{
    if (!Require(VornDefines::IsSpecialShopAvailable(), VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL))
        return false;
    // The result is ignored: the rule was met, so the answer is true even if the window could not
    // be had.
    OpenSpecialShop(category);
    return true;
}

// ---- Teams ----

bool OpenTeamSet(PLAY_MODE mode, int mapId, DIFFICULTY difficulty)
{
    return OpenTeam([=](UIPanelTeamSet& team) { team.InitTeamSet(mode, mapId, difficulty); });
}

bool OpenTowerTeamSet(int mapId, int stageNo)
{
    return OpenTeam([=](UIPanelTeamSet& team) {
        team.InitTeamSet(PLAY_MODE::TOWER, mapId, DIFFICULTY::NORMAL);
        // The init call is not given the floor, so it is written to the window separately. Without
        // this line the chosen floor would never reach the team window.
        team.m_iTowerStageNo = stageNo;
    });
}

bool OpenLeagueAttackTeam(int enemyNo)
{
    return OpenTeam(
        [enemyNo](UIPanelTeamSet& team) { team.InitDimWarTeamSet(UIPanelTeamSet::DECK_KIND::ATTACK, enemyNo); });
}

bool OpenLeagueDefenceTeam()
{
    // The defence deck fights no enemy of the list.
    return OpenTeam([](UIPanelTeamSet& team) { team.InitDimWarTeamSet(UIPanelTeamSet::DECK_KIND::DEFENCE, -1); });
}

bool OpenRiftTeamSet()
{
    return OpenTeam([](UIPanelTeamSet& team) { team.InitDImRiftTeamSet(); });
}

bool OpenGuildRaidTeamSet(int raidSlot)
{
    return OpenTeam([raidSlot](UIPanelTeamSet& team) { team.InitRaidTeamSet(raidSlot); });
}

bool OpenRobotMissionTeamSet(int mapId, DIFFICULTY difficulty)
{
    return Open<UIPanelTeamSetSeries>(WindowNames::SERIES_TEAM_SETTING_WINDOW_NAME,
                                      [=](UIPanelTeamSetSeries& team) { team.InitTeamSet(mapId, difficulty); });
}

// ---- Contents ----

bool OpenHeroes()
{
    return Open(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
}

bool OpenOrbs(const Ref<Character>& hero)
{
    // The hero is captured by reference, which holds because the set-up runs before `OpenOrbs`
    // returns. A set-up that ran later would need a copy.
    return Open<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME,
                                  [&hero](UIPanelOrbManage& orbs) { orbs.InitOrbManage(hero); });
}

bool OpenRobots()
{
    return Open(WindowNames::TITANFRAME_WINDOW_NAME);
}

bool OpenQuests()
{
    return Open<UIPanelQuestRe>(WindowNames::QUEST_RE_WINDOW_NAME, [](UIPanelQuestRe& quests) { quests.InitQuests(); });
}

bool OpenAchievements()
{
    // The same window as `OpenQuests`, but entered through `ShowQuestType` with the achievement
    // type instead of `InitQuests`.
    return Open<UIPanelQuestRe>(WindowNames::QUEST_RE_WINDOW_NAME,
                                [](UIPanelQuestRe& quests) { quests.ShowQuestType(QuestData::TYPE::ACHIEVEMENT); });
}

bool OpenGuideQuest()
{
    return Open<UIPopupGuideQuest>(WindowNames::GUIDE_QUEST_WINDOW_NAME,
                                   [](UIPopupGuideQuest& guide) { guide.InitGuideQuest(); });
}

bool OpenLeagueLobby()
{
    return Open<UIPanelDimWarLobby>(WindowNames::DIM_WAR_LOBBY_WINDOW_NAME,
                                    [](UIPanelDimWarLobby& lobby) { lobby.InitDimWarLobby(); });
}

bool OpenRiftSelect(bool openCurrentRift)
{
    return Open<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME,
                                      [openCurrentRift](auto& rifts) { rifts.InitDimRiftSelect(openCurrentRift); });
}

bool OpenDailyDungeons(int difficulty)
{
    return Open<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME,
                                       [difficulty](auto& dungeons) { dungeons.ShowMapSelect(difficulty); });
}

bool OpenTowerSelect()
{
    return Open<UIPanelTowerSelect>(WindowNames::TOWER_SELECT_WINDOW_NAME, [](auto& tower) { tower.InitWindow(); });
}

bool OpenSeasonTowers()
{
    return Open<UIPanelSeasonTowerList>(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME,
                                        [](auto& towers) { towers.InitWindow(); });
}

bool OpenGuildJoin()
{
    return Open(WindowNames::GUILD_JOIN_WINDOW_NAME);
}

bool OpenAccountOptions()
{
    return Open<UIOptionWindow>(WindowNames::OPTION_WINDOW_NAME, [](UIOptionWindow& options) {
        // The account page is chosen first, then its details are opened through the handler
        // `OnClickAccountInfo`.
        options.ShowCategory(UIOptionWindow::CATEGORY::ACCOUNT);
        options.OnClickAccountInfo();
    });
}

bool OpenNewUserAttendance(int groupId)
{
    return Open<UIPopupAttendNewReturnUser>(WindowNames::ATTEND_NEW_USER_WINDOW_NAME,
                                            [groupId](auto& attendance) { attendance.InitPopup(groupId); });
}

bool OpenReturnUserAttendance(int groupId)
{
    // The same class and set-up as the new player's attendance; only the window name differs, so a
    // change to `InitPopup` touches both.
    return Open<UIPopupAttendNewReturnUser>(WindowNames::ATTEND_RETURN_USER_WINDOW_NAME,
                                            [groupId](auto& attendance) { attendance.InitPopup(groupId); });
}

void OpenDueAttendances()
{
    // Takes an attendance group and the time last recorded for it. A group of 0 or less means no
    // attendance, and the clock is then not asked: group 0 is never due, while group 3 is due once
    // the daily refresh has come since `lastTime`.
    const auto isDue = [](int groupId, int lastTime) {
        return groupId > 0 && ServerClock::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(lastTime));
    };
    if (isDue(UserManager::ReturnUserAttendId(), UserManager::ReturnUserAttendTime()))
        OpenReturnUserAttendance(UserManager::ReturnUserAttendId());
    // Checked independently of the one above, so one call can open both windows.
    if (isDue(UserManager::NewUserAttendId(), UserManager::NewUserAttendTime()))
        OpenNewUserAttendance(UserManager::NewUserAttendId());
}

void OpenProfile(const Ref<IUser>& user, int64_t userGuid, PROFILE_PAGE page)
{
    // Opens nothing itself. The user and the page wait in static fields and must be set before the
    // request goes out. There is one slot for each, so a second call before the first reply
    // replaces both values.
    UIPopupOtherUserInfo::LastRequestUserInfo = user;
    UIPopupOtherUserInfo::ReservedToggleType = page;
    NetworkManager::RequestUserVisitTowerInfo(userGuid);
}

bool OpenHeroChoice()
{
    return Open<UIPopupPushReward>(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME,
                                   [](UIPopupPushReward& choice) { choice.InitPushRewardPopup(); });
}

bool OpenHeroTicket(int itemId)
{
    // Shares its window with `OpenHeroChoice`; the init method decides whether the choice comes
    // from the push reward or from the ticket `itemId`.
    return Open<UIPopupPushReward>(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME,
                                   [itemId](UIPopupPushReward& choice) { choice.InitKestrelSelectTicket(itemId); });
}

// ---- Contents behind their entry rules ----

bool GoToLeague()
{
    if (!Require(DimWarManager::IsDimWarAvailable(), VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL))
        return false;
    OpenLeagueLobby();
    return true;
}

bool GoToLeagueShop()
{
    // The shop follows the league's own rule and level, so it opens to a player exactly when
    // `GoToLeague` would let that player in.
    if (!Require(DimWarManager::IsDimWarAvailable(), VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL))
        return false;
    OpenItemShop(SHOP_MODE::HONOR);
    return true;
}

bool GoToRift(bool openCurrentRift)
{
    if (!Require(DimRiftManager::IsDimRiftLevelAvailable(), VornDefines::DIM_RIFT_LIMIT_USER_LEVEL))
        return false;
    // Asked only after the level has passed, so a player who fails both rules sees just the level
    // popup, never two at once.
    if (!DimRiftManager::IsDimRiftAvailable()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RIFT_NOT_ENOUGH_USER_KESTREL");
        return false;
    }
    OpenRiftSelect(openCurrentRift);
    return true;
}

bool GoToDailyDungeons()
{
    const int level = VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL;
    // The limit itself is enough: with a limit of 10, a player at level 10 enters and one at level
    // 9 gets the popup.
    if (!Require(UserManager::UserLevel() >= level, level))
        return false;
    OpenDailyDungeons(UIPanelDailyMapSelect::lastDifficulty());
    return true;
}

bool GoToTower()
{
    if (!Require(UserManager::isTowerAvailable(), VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL))
        return false;
    OpenTowerSelect();
    return true;
}

bool GoToResearch()
{
    if (!Require(ResearchManager::IsResearchAvailable(), VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL))
        return false;
    // Research is entered through its scene class and not through the window helpers, so there is
    // no window result to pass on.
    ResearchScene::EnterResearch();
    return true;
}

bool GoToGuildJoin()
{
    const int level = VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL;
    if (UserManager::UserLevel() < level) {
        // `Require` is not used because the guild has a message of its own. The level must be put
        // into it, so the text is localised and formatted here and passed as finished, where the
        // rift's popup passes a bare string code.
        GlobalTopUI::OpenOkPopUp(
            PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_GUILD_CREATE_USER_LEVEL_LIMIT", level)));
        return false;
    }
    OpenGuildJoin();
    return true;
}

} // namespace orvex::Places
