#pragma once

#include "foundation/GameConstants.h"
#include "platform/runtime/Ref.h"

#include <string>
#include <string_view>

namespace orvex {

class GuildRaid;
class Json;
class Node;
class Sprite;
enum class ERewardType : int32_t;

/// The game's constants, the values that are copied from its tables, and small pure functions over both.
class VornDefines : public GameConstants {
    static inline float s_free_gacha_cooltime = 0;
    static inline int s_define_VS_Dwar_BattleList_RefreshPrice = 0;
    static inline int s_define_VS_Dwar_BattleList_RefreshTime = 0;
    static inline int s_hell_tf_energy_reduce = 0;
    static inline int s_hell_tf_energy_reduce_interval = 0;
    static inline int s_hell_tf_entry_least_energy = 0;

public:
    // Values from the tables. They are 0 before the first load, and outlast a log-out.

    /// Copies them from the loaded tables. A value whose open condition or dungeon is missing stays as it is.
    static void LoadTableDependDefines();

    static constexpr const float& DEFINE_FREE_GACHA_COOLTIME = s_free_gacha_cooltime;
    static constexpr const int& DEFINE_VS_DWAR_BATTLELIST_REFRESHPRICE = s_define_VS_Dwar_BattleList_RefreshPrice;
    static constexpr const int& DEFINE_VS_DWAR_BATTLELIST_REFRESHTIME = s_define_VS_Dwar_BattleList_RefreshTime;
    static constexpr const int& HELL_MISSION_TITANFRAME_ENERGY_REDUCE = s_hell_tf_energy_reduce;
    static constexpr const int& HELL_MISSION_TITANFRAME_ENERGY_REDUCE_INTERVAL = s_hell_tf_energy_reduce_interval;
    static constexpr const int& HELL_MISSION_ENTRY_LEAST_ENERGY = s_hell_tf_entry_least_energy;

    static inline int DOW_ENTRY_LIMIT_COUNT = 0;
    static inline int DOW_ENTRY_LIMIT_USER_LEVEL = 0;
    static inline int ARENA_ENTRY_LIMIT_USER_LEVEL = 0;
    static inline int TOWER_ENTRY_LIMIT_USER_LEVEL = 0;
    static inline int GUILD_CREATE_LIMIT_USER_LEVEL = 0;
    static inline int RESEARCH_ENTRY_LIMIT_USER_LEVEL = 0;
    static inline int BLACK_SHOP_LIMIT_USER_LEVEL = 0;
    static inline int SPECIAL_SHOP_LIMIT_USER_LEVEL = 0;
    static inline int FRIEND_OPEN_USER_LEVEL = 0;
    static inline int TITANFRAME_CONTENT_OPEN_LEVEL = 0;
    static inline int EVENT_DUNGEON_LIMIT_USER_LEVEL = 0;
    static inline int DIM_RIFT_LIMIT_USER_LEVEL = 0;
    static inline int LOBBY_AD_WATCH_LEVEL_LIMIT = 0;
    static inline int SEASON_TOWER_LIMIT_USER_LEVEL = 0;

    /// Today's entry limit of the day-of-week dungeon, with the bonus of a running event.
    static int GetDOWMaxEntryCount();
    static bool IsSpecialShopAvailable();

    // An enchant grade counts upgrades from the first evolution on.

    static constexpr int UpgradesPerEvolution = 6;
    static constexpr int GetEnchantGrade(int iEvolution, int iUpgrade)
    {
        return (iEvolution - 1) * UpgradesPerEvolution + iUpgrade;
    }
    static constexpr int GetCharacterEvolution(int iGrade) { return iGrade / UpgradesPerEvolution + 1; }
    static constexpr int GetCharacterUpgrade(int iGrade) { return iGrade % UpgradesPerEvolution; }
    static constexpr int GetEquipEnchantGrade(int iEvolution, int iUpgrade)
    {
        return iEvolution < 1 ? 0 : GetEnchantGrade(iEvolution, iUpgrade);
    }
    static constexpr int GetEquipEvolution(int iGrade) { return GetCharacterEvolution(iGrade); }
    static constexpr int GetEquipUpgrade(int iGrade) { return GetCharacterUpgrade(iGrade); }

    // Asset paths and icons. Where there is none, a path is empty and a sprite is missing.

    static std::string GetBGFXMaterialPathByKestrelGrade(ENewKestrelBG eNewKestrelBG, int iGrade);
    static std::string GetMaterialPathByMonsterProperty(std::string_view szModelName, int iProperty);
    static std::string GetBGPathByKestrelProperty(std::string_view szSpritePath, int iProperty);
    /// A grade above the highest takes the highest's picture.
    static std::string GetBGPathByKestrelGrade(std::string_view szSpritePath, int iGrade);
    static std::string GetBGPathByKestrelEquipGrade(std::string_view szSpritePath, int iGrade);
    static std::string GetMapBGPathByAreaId(int iAreaId);
    static std::string GetSpritePathByKestrelClass(KESTREL_POSITION ePosition);
    /// Marks come in one size, whatever the resolution.
    static std::string GetSpritePathSeriesMark(int iTitanframeId, int iResolution = 64);
    /// The button icon.
    static Ref<Sprite> GetMoneySprite(PRICE_TYPE eType);
    /// The item icon, but the button icon for the rift's currencies.
    static std::string GetMoneySpritePath(PRICE_TYPE eType);
    static Ref<Sprite> GetMoneyItemSprite(ERewardType eType);
    static std::string GetMoneyItemSpritePath(ERewardType eType);
    static Ref<Sprite> GetMonyItemSprite_AllDrop();
    static Color GetColor(KESTREL_COLOR eKestrelColor);

    // Time stamps and remaining seconds, by `ServerClock`. A remaining time that is a float is never below -1, which
    // is also what a stamp of 0 or less gives. A current time that is left out means now.

    static DateTime GetDateTime(int64_t nServerTime);
    static DateTime GetLocalDateTime(int64_t nLocalTime);
    static float GetRemainTime(int64_t nFinishTime);
    static float GetRemainTime(int64_t nFinishTime, int64_t nCurrentTime);
    static float GetRemainTime(DateTime dtFinishTime, DateTime dtCurrentTime = {});
    static float GetLocalRemainTime(DateTime dtFinishTime, DateTime dtCurrentTime = {});
    /// Until the next calendar month.
    static int64_t GetEventPackageRemainTime();
    /// 0 when there is no such raid, or it is over.
    static int64_t GetRaidSlotRemainTime(int iSlotNo);
    static int64_t GetRaidRemainTime(const GuildRaid& raidInfo);
    static int64_t GetRaidFreeReviveRemainTime();

    // Texts and other measures

    static bool IsNickNameLengthValid(std::string_view szNickname);
    /// A display length: 1 for each UTF-16 unit up to 255, and 2 for any other.
    static int GetStringByteLength(std::string_view szValue);
    /// 1 on a 16:9 screen, more on a taller one.
    static float GetScaleByAspectRatio();
    static int GetActiveChildCount(const Handle<Node>& trParent);
    /// A number that may be sent as a string. A string that is no number gives 0; anything else unfit, the default.
    static int JsonToInt(const Json* jData, int iDefaultValue = 0);
    static int64_t JsonToLong(const Json* jData, int64_t iDefaultValue = 0);
    static float GetBonusArenaPoint(int iArenaPoint, int iWinningStreak);
};

} // namespace orvex
