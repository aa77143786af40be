#pragma once

#include "foundation/LogManager.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"
#include "tables/records/Vocabulary.h"

#include <cstdint>

namespace orvex {

class Character;
class IUser;

/// The pages of the special shop, in the order of its tabs. `UIShopSpecial::CATEGORY` names the same.
ENUM(SPECIAL_SHOP_CATEGORY, SPECIAL_PACKAGE, SUMMON, PACKAGE, CRYSTAL, GOLD, STAMINA, POWER_BALL, EVENT_POWER_BALL,
     SPECIAL_ITEM, END);

/// The pages of another player's profile.
ENUM(PROFILE_PAGE, INFO, DWAR, GUILD, MAX);

/// The places that a screen sends the player to: each opens its window and sets it up as the place needs. A caller
/// names the place and knows nothing of the window's class, so screens of one feature open another's windows without
/// including them. An `Open...` returns whether its window opened; a window that cannot be had does nothing. A
/// `GoTo...` first applies the content's entry rule: when the player may not enter yet, a popup tells the level at
/// which it opens and it returns false; otherwise it opens the place and returns true.
namespace Places {

// ---- Shops ----
/// "SHOP_GAME" in one of its modes.
bool OpenItemShop(SHOP_MODE mode = SHOP_MODE::ITEM);
/// The series' package for the player's series.
bool OpenSeriesPackage();
/// "SHOP_SPECIAL" on one of its pages.
bool OpenSpecialShop(SPECIAL_SHOP_CATEGORY category);
/// The special shop's page, or the popup of the level at which the special shop opens.
bool GoToSpecialShop(SPECIAL_SHOP_CATEGORY category);

// ---- Teams: "TEAM_SETTING" set up for the battle it starts ----
/// Play mode `NONE` edits the teams without a battle.
bool OpenTeamSet(PLAY_MODE mode, int mapId, DIFFICULTY difficulty);
/// The tower's team, for the floor that the player chose.
bool OpenTowerTeamSet(int mapId, int stageNo);
bool OpenLeagueAttackTeam(int enemyNo);
bool OpenLeagueDefenceTeam();
bool OpenRiftTeamSet();
bool OpenGuildRaidTeamSet(int raidSlot);
/// "SERIES_TEAM_SETTING", the team of a robot mission.
bool OpenRobotMissionTeamSet(int mapId, DIFFICULTY difficulty);

// ---- Contents ----
/// "CHARACTER_INVEN", the list of heroes.
bool OpenHeroes();
bool OpenOrbs(const Ref<Character>& hero);
/// "TITANFRAME", the robots.
bool OpenRobots();
bool OpenQuests();
bool OpenAchievements();
bool OpenGuideQuest();
bool OpenLeagueLobby();
/// The rift's tiers; with `openCurrentRift` the player's own tier opens at once.
bool OpenRiftSelect(bool openCurrentRift = false);
/// "DOW_SELECT" at a difficulty.
bool OpenDailyDungeons(int difficulty);
bool OpenTowerSelect();
bool OpenSeasonTowers();
bool OpenGuildJoin();
/// The account page of the options, with the account's details open.
bool OpenAccountOptions();
/// The attendance of a new or a returning player, for its group.
bool OpenNewUserAttendance(int groupId);
bool OpenReturnUserAttendance(int groupId);
/// Each of the two whose day has come by the local clock, the returning player's first.
void OpenDueAttendances();
/// Another player's profile, on one of its pages: it opens once the server has told that player's tower.
void OpenProfile(const Ref<IUser>& user, int64_t userGuid, PROFILE_PAGE page);
/// The choice of a hero that the push reward offers.
bool OpenHeroChoice();
/// The choice of a hero that a ticket item gives.
bool OpenHeroTicket(int itemId);

// ---- Contents behind their entry rules ----
bool GoToLeague();
/// The honour shop, which the league's players buy from.
bool GoToLeagueShop();
/// The rift needs a level and enough heroes; without the heroes an OK popup says so. With `openCurrentRift` the
/// player's own tier opens at once.
bool GoToRift(bool openCurrentRift = false);
/// The day-of-week dungeons at the difficulty last chosen.
bool GoToDailyDungeons();
bool GoToTower();
bool GoToResearch();
/// The guilds to join or found, from the level at which a player may; below it an OK popup tells that level.
bool GoToGuildJoin();

} // namespace Places

} // namespace orvex
