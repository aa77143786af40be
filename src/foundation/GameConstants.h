/*
 * Collects compile-time values in one class, with no state, no methods and no order of use:
 * enumerations, limits, durations, table row ids, text keys, asset paths and colours. Many values
 * are keys into something outside the code, such as a table row, a text or an asset, so the number
 * or string must agree with that data and not merely with the constant's name. Many paths are
 * stems that become whole when a suffix from one of the arrays is added. In those arrays the
 * position carries the meaning, so reordering entries changes what an index selects;
 * `PARTY_LEFT_ORDER`, for instance, puts deck slot 0 at the middle of its five places.
 */
#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "tables/records/Vocabulary.h"

#include <array>

namespace orvex {

/// What the game treats as fixed. Reach it through `VornDefines`.
class GameConstants {
public:
    // The numbers run against the order of declaration, so sorting by value, as `GetAllItems`
    // does, gives SERIES, LEVEL, GRADE, POWER. There is no member for 0, so a value that was
    // merely zero-initialised names no condition.
    ENUM(KESTREL_SORT_CONDITION, POWER = 4, GRADE = 3, LEVEL = 2, SERIES = 1);
    // TRUE is negative, with PHYSIC at 0 and MAGIC at 1, so the value can index an array for the
    // last two and must be tested for TRUE first. `GetAllItems` compares members as unsigned
    // 64-bit numbers, where -1 becomes the largest of all, and so lists TRUE last.
    ENUM(DAMAGE, TRUE = -1, PHYSIC, MAGIC);
    // COUNTRY_COUNT is no country: standing last, it has the value 3, the number of members before
    // it. A new country belongs in front of it to keep that true, and a loop over `GetAllItems`
    // has to skip it.
    ENUM(COUNTRY_CODE, GLOBAL, KOREA, AMERAICA, COUNTRY_COUNT);
    /// The shapes of a hero's background.
    ENUM(ENewKestrelBG, KESTREL_CARD, MISSION, THUMB, FULL);
    using CHARACTER_PROPERTY = orvex::CHARACTER_PROPERTY;

    // Limits of typed texts

    static constexpr int MAX_NICK_BYTE_COUNT = 40;
    // A length in bytes is not a length in characters. In UTF-8 an ASCII letter takes one byte and
    // a Hangul syllable three, so four bytes are reached by four letters or by two syllables.
    static constexpr int MIN_NICK_BYTE_COUNT = 4;
    // If the text is UTF-8, 20 bytes hold 20 ASCII letters but just six Hangul syllables, with two
    // bytes left over. Cutting a text at the limit must step back to the start of a character, or
    // it leaves a broken one at the end.
    static constexpr int MAX_GUILDNAME_BYTES = 20;
    static constexpr int MAX_CHAT_LENGTH_BYTES = 150;

    // Scenes and bundles

    static constexpr auto SCENE_NAME_LOGIN = "LoginScene";
    // Declared with `auto` from a literal, this and the other single strings here are `const
    // char*`. Comparing two such pointers with == compares addresses, not letters, so one side has
    // to be a `std::string` or `std::string_view`.
    static constexpr auto SCENE_NAME_LOBBY = "LobbyScene";
    static constexpr auto SCENE_NAME_LOADING = "LoadingScene";
    static constexpr auto SCENE_NAME_ADVENTURE = "InGameAdventure";
    static constexpr auto SCENE_NAME_ARENA = "ArenaScene";
    static constexpr auto SCENE_NAME_CAMPWAR = "CampScene";
    static constexpr auto SCENE_NAME_RESEARCH = "ResearchScene";
    static constexpr auto SCENE_NAME_RAID = "RaidScene";
    // These two are names of bundles, not of scenes, and one is the beginning of the other: a test
    // for the prefix "scene" matches both, so telling them apart takes a comparison of the whole
    // name.
    static constexpr auto BUNDLE_NAME_SCENE = "scene";
    static constexpr auto BUNDLE_NAME_SCENE_INGAME = "scene_ingame";

    // Time: units, durations in seconds, and battle speeds

    static constexpr int SECOND_PER_MINUTE = 60;
    static constexpr int MINUTE_PER_HOUR = 60;
    static constexpr int HOUR_PER_DAY = 24;
    // The full day less four hours: 24 - 4 = 20. `SECOND_PER_DAY_4HOUR_SHORT` is the same span in
    // seconds.
    static constexpr int HOUR_PER_DAY_4HOUR_SHOT = 20;
    static constexpr int DAY_PER_WEEK = 7;
    // Written out rather than computed from the units above, as are the day and the week, so a
    // change to one unit does not reach the others. They agree as 60 * 60 = 3600, 24 * 3600 =
    // 86400 and 7 * 86400 = 604800.
    static constexpr int SECOND_PER_HOUR = 3600;
    static constexpr int SECOND_PER_DAY = 86400;
    static constexpr int SECOND_PER_WEEK = 604800;
    // 20 hours of 3600 seconds. The friend cooltimes further down have the same length, but as
    // separate float literals that do not follow a change here.
    static constexpr int SECOND_PER_DAY_4HOUR_SHORT = 72000;
    // Three hours, and an `int` unlike the durations that follow: dividing whole seconds by it
    // drops the remainder, where dividing by one of the floats keeps a fraction.
    static constexpr int DIM_RIFT_KESTREL_PENERGY_REFRESH_COOLTIME = 10800;
    // Five minutes. Being a float, it gives a fraction when elapsed seconds are divided by it:
    // 1000 / 300 is 3.33, so code that counts whole units has to round down and keep the remaining
    // 100 seconds for the next one.
    static constexpr float STAMINA_GEN_SECOND = 300.0f;
    static constexpr float TITANFRAME_STAMINA_GEN_SECOND = 600.0f;
    static constexpr float TITANFRAME_ENERGY_GEN_SECOND = 900.0f;
    // Three hours, against ten and fifteen minutes for the two before it.
    static constexpr float TITANFRAME_SUMMON_GEN_SECOND = 10800.0f;
    static constexpr float INFINITY_COOLTIME = 900.0f;
    static constexpr float CHARACTER_THROWN_DURATION = 0.1f;
    // Eight hours, so three such spans fill a day.
    static constexpr float ITEM_SHOP_REFRESH_TIME = 28800.0f;
    static constexpr float SHOP_GOLD_BUY_COOLTIME = 86400.0f;
    static constexpr float SHOP_STAMINA_BUY_COOLTIME = 86400.0f;
    // Six hours, a quarter of the day that the gold and stamina cooltimes last.
    static constexpr float SHOP_PIECE_BUY_COOLTIME = 21600.0f;
    // Thirty days: 30 * 86400. A float holds whole seconds exactly up to 16777216, so this value
    // is exact, but a present-day Unix time is not, as floats of that size lie 128 seconds apart.
    // Take the difference of two times in integers or doubles first, and compare that with the
    // cooltime.
    static constexpr float SHOP_NICK_CHANGE_COOLTIME = 2592000.0f;
    static constexpr float FRIEND_HELPER_COOLTIME = 72000.0f;
    static constexpr float FRIEND_POINT_SEND_COOLTIME = 72000.0f;
    // Half an hour, as an amount to take off a remaining time; the result can fall below zero when
    // less than that remains.
    static constexpr float GACHA_AD_WATCH_DECREASE_TIME = 1800.0f;
    static constexpr float MISSION_AUTO_START_COUNT_TIME = 5.0f;
    static constexpr float MISSION_AUTO_RESULT_WAIT_TIME = 5.0f;
    static constexpr float MISSION_AUTO_COMMON_WAIT_TIME = 2.0f;
    static constexpr float MISSION_SWEEP_RESULT_SHOW_TIME = 1.0f;
    static constexpr float PLAY_GAME_NORMAL_SPEED = 1.0f;
    // As a factor on the battle's clock, 1.5 plays 60 seconds of battle in 40 real seconds; the
    // 4.0 below would take 15.
    static constexpr float PLAY_GAME_FAST_SPEED = 1.5f;
    static constexpr float PLAY_GAME_ARENA_PENALTY_SPEED = 4.0f;

    // Rules

    static constexpr int LOBBY_CONTENT_SHOW_LEVEL = 3;
    static constexpr int MAX_STAGE_CLEAR_GRADE = 3;
    static constexpr int CBT_SURVEY_LIMIT_LEVEL = 9;
    // Turns a chance counted in millionths into a share of 1: 250000 becomes 0.25. The float is
    // slightly less than one millionth, so 1000000 times it rounds to exactly 1 in float
    // arithmetic but stays just under 1 in double. Keep that in mind before comparing a certain
    // chance with 1.
    static constexpr float PROBABILITY_MULTIPLIER = 0.000001f;
    static constexpr int KESTREL_SUMMON_GOLD_PRICE = 5000;
    static constexpr int SUMMON_FRIEND_COUNT = 1;
    static constexpr int MAX_MAIL_COUNT = 50;
    static constexpr int MAX_ITEM_SELL_COUNT = 999;
    static constexpr int ARENA_ENTRY_COOLTIME_RESET_PRICE = 2;
    static constexpr int FRIEND_POINT_SEND_AMOUNT = 5;
    static constexpr int GUILD_WAR_ENTRY_LIMIT_COUNT = 3;
    static constexpr int GUILD_WAR_MAX_WIN_POINT = 45;
    // An id and not an amount, unlike the prices above. It is the number missing between 41 and 43
    // among the `PRICE_LIST_ID_` constants below, so 42 is not free for a new one there.
    static constexpr int GUILD_RAID_REVIVE_PRICE_ID = 42;
    static constexpr int MAX_TITANFRAME_PARTS_COUNT = 6;
    static constexpr int TITANFRAME_ENERGY_CHARGE = 50;
    static constexpr int DIM_RIFT_LIMIT_USER_KESTREL_COUNT = 5;
    static constexpr auto KEY_PIECE_CHEST_CHECK_TIME = "KEY_PIECE_CHEST_CHECK_TIME";
    static constexpr auto PATH_EMPTY = "";

    // Rows of the open-condition table

    static constexpr int OPEN_CON_ID_DOW_DUNGEON_CONTENT = 10;
    static constexpr int OPEN_CON_ID_DWAR_CONTENT = 20;
    static constexpr int OPEN_CON_ID_TOWER_CONTENT = 30;
    static constexpr int OPEN_CON_ID_GUILD_CREATE = 40;
    static constexpr int OPEN_CON_ID_TRAINING_ROOM_CONTENT = 50;
    static constexpr int OPEN_CON_ID_RESEARCH_CONTENT = 60;
    static constexpr int OPEN_CON_ID_FRIEND_CONTENT = 70;
    static constexpr int OPEN_CON_ID_ENVENT_DUNGEON_CONTENTS = 80;
    static constexpr int OPEN_CON_ID_BLACK_SHOP = 90;
    static constexpr int OPEN_CON_ID_SPECIAL_SHOP = 100;
    static constexpr int OPEN_CON_ID_TITANFRAME_CONTENT = 110;
    static constexpr int OPEN_CON_ID_DIM_RIFT = 120;
    static constexpr int OPEN_CON_ID_SEASON_TOWER = 130;
    static constexpr int OPEN_CON_ID_LOBBY_AD = 1000;
    static constexpr int OPEN_CON_ID_HARD_OPEN = 601080001;

    // Other rows that the code names

    static constexpr int GUIDE_QUEST_COMPLETE_TITANFRAME_ID = 303200000;
    // This id and the next also stand as plain numbers in `TUTORIAL_CAMERA_STAGE_ID`, which does
    // not refer to these constants. A change to either has to be made in both places.
    static constexpr int STAGE_ID_FIRST_COMBAT = 600010000;
    static constexpr int STAGE_ID_FIRST_MISSION = 601010000;
    static constexpr int STAGE_ID_FIRST_TITANFRAME_MISSION = 660010001;
    static constexpr int QUEST_ID_TUTORIAL_QUEST = 710010001;
    static constexpr int LINK_ACCOUNT_REWARD_QUEST_ID = 760010001;
    static constexpr int PRICE_LIST_ID_SHOP_REFRESH_PRICE = 5;
    static constexpr int PRICE_LIST_ID_HONOR_SHOP_REFRESH_PRICE = 40;
    static constexpr int PRICE_LIST_ID_GUILD_SHOP_REFRESH_PRICE = 41;
    static constexpr int PRICE_LIST_ID_GUILD_CREATE = 43;
    static constexpr int PIRCE_LIST_ID_PIECE_POINT_SHOP_REFRESH_PRICE = 44;
    static constexpr int PRICE_LIST_ID_RIFT_SHOP_REFRESH_PRICE = 45;
    static constexpr int PRICE_LIST_ID_RIFT_PENERGY_PRICE = 46;
    static constexpr int PRICE_LIST_ID_ARENA_ENTRY_COUNT_RECHARGE = 88888;
    static constexpr int PRICE_LIST_ID_CAMP_WAR_ENTRY_COUNT_RECHARGE = 88890;
    static constexpr int PRICE_LIST_ID_CAMP_WAR_ENEMY_REFRESH = 88891;
    // The ids of this size still fit a 32-bit `int`, which ends at 2147483647, but not a float,
    // which holds whole numbers exactly just up to 16777216: there, 801000000 and 801000001 would
    // become the same number.
    static constexpr int PRICE_LIST_ID_MISSION_2_TEAM_DECK = 801000000;
    static constexpr int PRICE_LIST_ID_MISSION_3_TEAM_DECK = 801000001;
    static constexpr int PRICE_LIST_ID_ENCHANT_RESET_PRICE = 20190305;
    static constexpr int PRICE_LIST_ID_TITANFRAME_CHARGE_PRICE = 20190603;
    static constexpr int ITEM_ID_AUTO_SKILL_TICKET = 1001;
    static constexpr int ITEM_ID_PLAY_SPEED_UP_TICKET = 1002;
    static constexpr int ITEM_ID_FRIEND_DURATION_TICKET = 1003;
    static constexpr int ITEM_ID_MISSION_SWEEP_TICKET = 1004;
    static constexpr int ITEM_ID_MISSION_ENTER_TICKET = 1005;
    static constexpr int ITEM_ID_EXP_GEM = 1006;
    static constexpr int ITEM_ID_TF_EXP_GEM = 1007;
    static constexpr int ITEM_ID_TITANFRAME_SUMMON_RECHARGE = 20000;
    static constexpr int MONSTER_ID_CAMPWAR_BASECAMP = 12800000;
    static constexpr int REWARD_ID_ARENA_WEEKLY = 20000001;
    static constexpr int REWARD_ID_CAMP_WAR_WEEKLY = 30000001;
    // The ids do not rise with the series: both of the first series are larger than the one of the
    // second, 102710000. Comparing ids therefore says nothing about which series comes first.
    static constexpr int KestrelIdFirstSeriesRed = 103210000;
    static constexpr int KestrelIdFirstSeriesBlue = 103220000;
    static constexpr int KestrelIdSecondSeriesRed = 102710000;

    // Text ids

    static constexpr auto STRING_CODE_STAT_PHYSIC_ATTACK = "STRING_CODE_STAT_PHYSIC_ATTACK";
    static constexpr auto STRING_CODE_STAT_PHYSIC_DEFENCE = "STRING_CODE_STAT_PHYSIC_DEFENCE";
    static constexpr auto STRING_CODE_STAT_MAGIC_ATTACK = "STRING_CODE_STAT_MAGIC_ATTACK";
    static constexpr auto STRING_CODE_STAT_MAGIC_DEFENCE = "STRING_CODE_STAT_MAGIC_DEFENCE";
    static constexpr auto STRING_CODE_STAT_HITPOINT = "STRING_CODE_STAT_HITPOINT";
    static constexpr auto STRING_CODE_STAT_HIT_RATE = "STRING_CODE_STAT_HIT_RATE";
    static constexpr auto STRING_CODE_STAT_CRITICAL_RATE = "STRING_CODE_STAT_CRITICAL_RATE";
    static constexpr auto STRING_CODE_STAT_CRITICAL_DAMAGE = "STRING_CODE_STAT_CRITICAL_DAMAGE";
    static constexpr auto STRING_CODE_STAT_DODGE = "STRING_CODE_STAT_DODGE";
    static constexpr auto STRING_CODE_STAT_PENETRATE = "STRING_CODE_STAT_PENETRATE";
    static constexpr auto STRING_CODE_STAT_RESIST = "STRING_CODE_STAT_RESIST";
    static constexpr auto STRING_CODE_STAT_ATTACK_SPEED = "STRING_CODE_STAT_ATTACK_SPEED";
    static constexpr auto STRING_CODE_STAT_MOVE_SPEED = "STRING_CODE_STAT_MOVE_SPEED";
    static constexpr auto STRING_CODE_STAT_DAMAGE_PER_SEC = "STRING_CODE_STAT_DAMAGE_PER_SEC";
    // From here to `STRING_CODE_STAT_MAGIC_DAMAGE` the values are Korean wording and not keys:
    // maximum health, current health, amount of damage, physical damage and magic damage. The
    // source file has to keep an encoding that the compiler reads correctly, or these come out
    // garbled.
    static constexpr auto STRING_CODE_STAT_MAX_HP = "최대 체력";
    static constexpr auto STRING_CODE_STAT_CUR_HP = "현재 체력";
    static constexpr auto STRING_CODE_STAT_DAMAGE = "피해량";
    static constexpr auto STRING_CODE_STAT_PHYSIC_DAMAGE = "물리 데미지";
    static constexpr auto STRING_CODE_STAT_MAGIC_DAMAGE = "마법 데미지";
    // Here the key differs from the constant's name, so look for the text by the value. The key of
    // the next constant is this one with "_2" added.
    static constexpr auto STRING_KEY_BM_BUY_WITHDRAWAL = "STRING_CODE_ASK_BUY_BM_WITHDRAWAL";
    static constexpr auto STRING_KEY_BM_BUY_CANT_WITHDRAWAL = "STRING_CODE_ASK_BUY_BM_WITHDRAWAL_2";

    // Effects, models and sounds

    static constexpr auto PATH_SPAWN_EFFECT_RES = "010_Bundles/Effect/Etc/fx_monster_spawn.prefab";
    static constexpr auto PATH_SUMMON_EFFECT_RES = "010_Bundles/Effect/Skill/Fx_Skill_Monster_Summon_Spawn.prefab";
    static constexpr auto PATH_DEAD_EFFECT_RES = "010_Bundles/Effect/Etc/fx_monster_death.prefab";
    static constexpr auto PATH_ENEMY_SCALE_UP_EFFECT_RES = "010_Bundles/Effect/Skill/Fx_Skill_Monster_Scale_Up.prefab";
    // The name speaks of a chest, but the path leads to the `Reader` prefab in the lobby's UI
    // folder; a change to that prefab shows wherever this constant is used.
    static constexpr auto PATH_CHEST_MODEL_RES = "010_Bundles/UI/Lobby/Reader.prefab";
    // The number and the space belong to the file name, so the path has to be passed on whole and
    // not split at spaces.
    static constexpr auto PATH_CLEAR_SOUND_RES = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
    static constexpr auto PATH_FAIL_SOUND_RES = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";
    static constexpr auto PATH_BOSS_SOUND_RES = "010_Bundles/Sound/BGM/13 BGM_STAGE_BOSS_00.wav";
    static constexpr auto PATH_BOSS_SOUND_LOOP_RES = "010_Bundles/Sound/BGM/13 BGM_STAGE_BOSS_LOOP.wav";
    static constexpr auto PATH_LOBBY_SOUND_RES = "010_Bundles/Sound/BGM/02 BGM_MAIN_LOBBY_00.wav";
    static constexpr auto PATH_TITANFRAME_LOBBY_SOUND_RES = "010_Bundles/Sound/BGM/titanframe_lobby_loop.wav";
    static constexpr auto PATH_KESTREL_JUMP_SOUND_RES = "010_Bundles/Sound/Effect/ef_kestrel_jump.wav";
    // The same file as the jump sound: replacing that file changes both, while giving the landing
    // its own sound takes just a new path here.
    static constexpr auto PATH_KESTREL_LANDING_SOUND_RES = "010_Bundles/Sound/Effect/ef_kestrel_jump.wav";
    static constexpr auto PATH_KESTREL_JUMP_VOICE_M_SOUND_RES = "010_Bundles/Sound/Voice/Male_Jump.wav";
    static constexpr auto PATH_KESTREL_JUMP_VOICE_F_SOUND_RES = "010_Bundles/Sound/Voice/Female_Jump.wav";
    static constexpr auto PATH_TITANFRAME_START_DOOR_SOUND_RES = "010_Bundles/Sound/UI/ef_tfb_door.wav";
    static constexpr auto PATH_TITANFRAME_SIDE_DOOR_SOUND_RES = "010_Bundles/Sound/UI/SideSound.wav";
    static constexpr auto PATH_TITANFRAME_VERTICAL_DOOR_SOUND_RES = "010_Bundles/Sound/UI/VerticalSound.wav";
    static constexpr auto PATH_TITANFRAME_HORIZEN_DOOR_SOUND_RES = "010_Bundles/Sound/UI/HorizenSound.wav";
    static constexpr auto PATH_TITANFRAME_STEAM_DOOR_SOUND_RES = "010_Bundles/Sound/UI/SteamSound2.wav";
    static constexpr auto PATH_TITANFRAME_OPEN_DOOR_SOUND_RES = "010_Bundles/Sound/UI/OpenDoor.wav";
    static constexpr auto PATH_TITANFRAME_MONORAIL_SOUND_RES = "010_Bundles/Sound/UI/Monorail2.wav";
    static constexpr auto PATH_TITANFRAME_MOVE_SOUND_RES = "010_Bundles/Sound/Effect/ef_titanframe_run.wav";

    // Icons and backgrounds. A path without an ending is completed by one of the path builders.

    static constexpr auto PATH_KESTREL_BG_FX = "010_Bundles/UI/UILayerFX/face_FX/material/";
    // A folder, with its closing slash, so that a name from `_arrNewKestrel_BG_FX_Name` can follow
    // directly: its first entry gives a path that ends in "material/kestrelcard_bg_FX".
    static constexpr auto PATH_KESTREL_EQUIP_GRADE_BG_PATH = "010_Bundles/Icon/FaceKestrelBG/bg_equip";
    // The stem stops before the underscore because the suffixes bring their own: with "_01" it
    // becomes "bg_equip_01". An underscore added here would be doubled.
    static constexpr auto PATH_KESTREL_INVEN_GRADE_BG_PATH = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";
    static constexpr auto PATH_KESTREL_FRIEND_GRADE_BG_PATH = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";
    static constexpr auto PATH_KESTREL_INFO_GRADE_BG_PATH = "010_Bundles/Icon/FullKestrelBG/bg_bk_kestrel_full";
    static constexpr auto PATH_KESTREL_MISSION_READY_GRADE_BG_PATH =
        "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";
    static constexpr auto PATH_DAILY_DUNGEON_ENTRY_LIMIT_PROPERTY_ICON_PATH = "010_Bundles/Icon/ColorIcon/icon_color";
    // The same stem as for the daily dungeon, kept as a constant of its own, so moving the icons
    // means changing both.
    static constexpr auto PATH_EVENT_DUNGEON_ENTRY_LIMIT_PROPERTY_ICON_PATH = "010_Bundles/Icon/ColorIcon/icon_color";
    // The final 0 is part of the stem and pads a single digit: adding 7 gives "largemap_07",
    // whereas adding 10 gives "largemap_010".
    static constexpr auto PATH_MISSION_READY_MAP_BG_PATH = "010_Bundles/Icon/MapBGs/largemap_0";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_ACC = "010_Bundles/Icon/DevIcon/ICON_DEV_ACC.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_ARMOR = "010_Bundles/Icon/DevIcon/ICON_DEV_ARMOR.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_BOOTS = "010_Bundles/Icon/DevIcon/ICON_DEV_BOOTS.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_GLOVES = "010_Bundles/Icon/DevIcon/ICON_DEV_GLOVES.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_HELMET = "010_Bundles/Icon/DevIcon/ICON_DEV_HELMET.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_WEAPON = "010_Bundles/Icon/DevIcon/ICON_DEV_WEAPON.png";
    static constexpr auto PATH_ENCHANT_TYPE_ICON_KESTREL = "010_Bundles/Icon/DevIcon/ICON_DEV_KESTREL.png";
    // Ends without an underscore, which each of the three suffixes below supplies together with
    // the file ending: the first makes "img_type_tanker.png".
    static constexpr auto KESTREL_POSITION_ICON_PREFIX = "010_Bundles/Icon/ClassIcon/img_type";
    static constexpr auto KESTREL_POSITION_POSTFIX_TANKER = "_tanker.png";
    static constexpr auto KESTREL_POSITION_POSTFIX_DEALER = "_dealer.png";
    static constexpr auto KESTREL_POSITION_POSTFIX_SUPPORTER = "_supporter.png";
    // The prefix ends with an underscore and the suffix starts with one, so whatever is put
    // between them needs neither.
    static constexpr auto SERIES_MARK_ICON_PREFIX = "010_Bundles/Icon/SeriesMark/mark_";
    static constexpr auto SERIES_MARK_ICON64_SUFFIX = "_64.png";
    static constexpr auto PATH_SCORE_DIM_WAR_IMAGE = "010_Bundles/Icon/Post/post_icon_battlepoint.png";
    static constexpr auto CONTENT_IMAGE_PATH_SPECIAL_SHOP = "010_Bundles/Icon/LevelUp/bk_lobby_main_specialshop.png";
    static constexpr auto CONTENT_IMAGE_PATH_FRIEND = "010_Bundles/Icon/LevelUp/bk_lobby_main_friend.png";
    static constexpr auto CONTENT_IMAGE_PATH_DAILY = "010_Bundles/Icon/LevelUp/bk_lobby_main_daily.png";
    static constexpr auto CONTENT_IMAGE_PATH_EXPLORE = "010_Bundles/Icon/LevelUp/bk_lobby_main_explore.png";
    static constexpr auto CONTENT_IMAGE_PATH_RESEARCH = "010_Bundles/Icon/LevelUp/bk_lobby_main_research.png";
    static constexpr auto CONTENT_IMAGE_PATH_GUILD = "010_Bundles/Icon/LevelUp/bk_lobby_main_guild.png";
    static constexpr auto CONTENT_IMAGE_PATH_RIFT = "010_Bundles/Icon/LevelUp/bk_lobby_main_d_rift2.png";
    static constexpr auto CONTENT_IMAGE_PATH_SEASON_TOWER = "010_Bundles/Icon/LevelUp/bk_lobby_main_seasontower.png";
    static constexpr auto CONTENT_IMAGE_PATH_ARENA = "010_Bundles/Icon/LevelUp/bk_lobby_main_vs.png";

    // Currencies: a small icon for buttons, and a larger one for items

    static constexpr auto PATH_MONEY_CRYSTAL_IMAGE = "010_Bundles/Icon/Images/icon_btn_crystal.png";
    static constexpr auto PATH_MONEY_ITEM_CRYSTAL_IMAGE = "010_Bundles/Icon/Post/post_icon_cristal.png";
    static constexpr auto PATH_MONEY_GOLD_IMAGE = "010_Bundles/Icon/Images/icon_btn_gold.png";
    static constexpr auto PATH_MONEY_ITEM_GOLD_IMAGE = "010_Bundles/Icon/Post/post_icon_gold.png";
    static constexpr auto PATH_MONEY_FRIENDSHIP_IMAGE = "010_Bundles/Icon/Images/icon_btn_friendship.png";
    static constexpr auto PATH_MONEY_ITEM_FRIENDSHIP_IMAGE = "010_Bundles/Icon/Post/post_icon_friendship.png";
    static constexpr auto PATH_MONEY_HONOR_IMAGE = "010_Bundles/Icon/Images/icon_btn_honor.png";
    static constexpr auto PATH_MONEY_ITEM_HONOR_IMAGE = "010_Bundles/Icon/Post/post_icon_honor.png";
    // The file with the 2 in its name is the ordinary stamina, and "icon_btn_stamina.png" is the
    // titanframe's. Go by the constants, as the file names suggest the reverse.
    static constexpr auto PATH_MONEY_STAMINA_IMAGE = "010_Bundles/Icon/Images/icon_btn_stamina2.png";
    static constexpr auto PATH_MONEY_ITEM_STAMINA_IMAGE = "010_Bundles/Icon/Post/post_icon_stamina.png";
    static constexpr auto PATH_MONEY_TITANFRAME_STAMINA_IMAGE = "010_Bundles/Icon/Images/icon_btn_stamina.png";
    static constexpr auto PATH_MONEY_ITEM_TITANFRAME_STAMINA_IMAGE = "010_Bundles/Icon/Post/post_icon_stamina_blue.png";
    static constexpr auto PATH_MONEY_R_COIN_IMAGE = "010_Bundles/Icon/Images/icon_btn_rush.png";
    // Taken from the Images folder, whereas the other larger icons are in Post, so the folder
    // cannot be used to tell the two sizes apart.
    static constexpr auto PATH_MONEY_ITEM_R_COIN_IMAGE = "010_Bundles/Icon/Images/icon_r_coin.png";
    static constexpr auto PATH_MONEY_GUILD_EMBLEM_IMAGE = "010_Bundles/Icon/Images/icon_btn_guildmoney.png";
    static constexpr auto PATH_MONEY_ITEM_GUILD_EMBLEM_IMAGE = "010_Bundles/Icon/Post/post_icon_guild.png";
    // Experience has one picture for both sizes, and so do pieces below: a button that shows
    // either gets the item icon.
    static constexpr auto PATH_MONEY_USER_EXP_IMAGE = "010_Bundles/Icon/Post/post_icon_user_exp.png";
    static constexpr auto PATH_MONEY_ITEM_USER_EXP_IMAGE = "010_Bundles/Icon/Post/post_icon_user_exp.png";
    static constexpr auto PATH_MONEY_PIECE_IMAGE = "010_Bundles/Icon/Post/post_icon_piecepoint.png";
    static constexpr auto PATH_MONEY_ITEM_PIECE_IMAGE = "010_Bundles/Icon/Post/post_icon_piecepoint.png";
    static constexpr auto PATH_MONEY_RIFT_POINT_IMAGE = "010_Bundles/Icon/Images/icon_btn_rift.png";
    static constexpr auto PATH_MONEY_ITEM_RIFT_POINT_IMAGE = "010_Bundles/Icon/Post/post_icon_rift.png";
    static constexpr auto PATH_MONEY_RIFT_PENERGY_IMAGE = "010_Bundles/Icon/Images/icon_protective_energy_s.png";
    static constexpr auto PATH_MONEY_ITEM_RIFT_PENERGY_IMAGE = "010_Bundles/Icon/Post/post_icon_protective_energy.png";
    static constexpr auto PATH_MONEY_ITEM_ALL_DROP_IMAGE = "010_Bundles/Icon/Post/post_icon_alldrop.png";

    // Suffixes of asset paths

    // By `CHARACTER_PROPERTY`.
    static constexpr std::array _arrMonster_Property_Postfix = {"_w", "_r", "_y", "_g", "_b", "_p", "_k"};
    // Runs parallel to the monsters' suffixes: index 1 is "_r" there and "_red" here, so a new
    // property needs an entry at the same index in both. The grade array below has the same seven
    // words in another order, with "_green" at index 1, so mixing up the two gives a valid path
    // with the wrong colour.
    static constexpr std::array _arrKestrel_Property_Postfix = {"_white", "_red",  "_yellow", "_green",
                                                                "_blue",  "_pink", "_black"};
    // By grade, from 1.
    static constexpr std::array _arrKestrel_Grade_Postfix = {"_white",  "_green", "_blue", "_pink",
                                                             "_yellow", "_red",   "_black"};
    // Grade 1 is at index 0, so subtract one: grade 3 gives "_03". The six entries cover grades 1
    // to 6, one fewer than the colours above, and `operator[]` of `std::array` does not check the
    // index.
    static constexpr std::array _arrKestrelEquip_GradeBG_Postfix = {"_01", "_02", "_03", "_04", "_05", "_06"};
    // By `ENewKestrelBG`.
    static constexpr std::array _arrNewKestrel_BG_FX_Name = {"kestrelcard_bg_FX", "mission_kestrelcard_bg_FX",
                                                             "thumb_kestrel_FX", "bg_bk_kestrel_full_FX"};

    // Colours of heroes

    static constexpr Color KESTREL_COLOR_BLUE{0.0f, 0.35f, 1.0f};
    // Each part is a share of full strength from 0 to 1, not a byte: in bytes this gold is about
    // 212 for green and 110 for blue, with red at 255.
    static constexpr Color KESTREL_COLOR_GOLD{1.0f, 0.83f, 0.43f};
    static constexpr Color KESTREL_COLOR_GREEN{0.05f, 0.86f, 0.05f};
    static constexpr Color KESTREL_COLOR_ORANGE{1.0f, 0.51f, 0.0f};
    static constexpr Color KESTREL_COLOR_PINK{1.0f, 0.41f, 0.8f};
    static constexpr Color KESTREL_COLOR_SILVER{0.9f, 0.9f, 0.9f};
    static constexpr Color KESTREL_COLOR_VIOLET{0.61f, 0.0f, 1.0f};

    /// The deck slot that the battle HUD shows at each place from the left.
    static constexpr std::array PARTY_LEFT_ORDER = {3, 1, 0, 2, 4};
    /// The stages that are entered with the tutorial camera.
    static constexpr std::array TUTORIAL_CAMERA_STAGE_ID = {600010000, 601010000, 601020000, 601040000};
    /// The countries in which the start-up shows the regional licensor's logo.
    static constexpr std::array<std::string_view, 32> COUNTRY_CODE_REGIONAL_LICENSOR = {
        "KR", "HK", "TW", "MO", "SG", "PH", "MY", "MM", "TH", "LA", "KH", "VN", "JP", "CN", "AF", "BD",
        "BT", "BN", "CU", "IR", "IL", "MV", "MN", "MR", "NR", "NP", "PG", "PW", "SO", "SD", "SY", "KP"};
    // Lifts an effect slightly along y, the axis that `Vector3Ex` also uses for height. A flat
    // effect at exactly the ground's height would compete with it for the same depth and flicker.
    static constexpr Vector3 GROUND_EFFECT_OFFSET{0, 0.02f, 0};
    /// The end time of a product that is on sale for good: 1 July 2036.
    static constexpr DateTime UNLIMITED_BUY_TIME_VALUE{743'450 * TimeSpan::TicksPerDay};
};

} // namespace orvex
