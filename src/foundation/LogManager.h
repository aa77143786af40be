#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Format.h"

#include <string>
#include <string_view>

namespace orvex {

class Character;
class IDeck;
class IMapData;
class ItemData;
class ItemFuncData;
class ShopBMData;
class ShopData;

/// The tabs of the game shop (`UIPanelShop::MODE`).
ENUM(SHOP_MODE, ITEM, CHEST, SKIRMISH, HONOR, GUILD, PIECE, BLACK, DIM_RIFT);

/// The play log: game events as lines of comma-separated text. The client opens no writer, so unless a tool or test
/// sets one, every event returns at once. An event that lacks its stage, deck, hero or row writes nothing.
class LogManager {
public:
    ENUM(ATTENDANCE_TYPE, MONTHLY, NEW, RETURN);
    using Map = Ref<const IMapData>;
    using Deck = Ref<const IDeck>;
    using Hero = Ref<const Character>;

    static constexpr auto PATH_PLAY_LOG = "LOG_PLAY_{0}.csv";
    /// Opens a line that continues an event.
    static constexpr auto STRING_EMPTY_PREFIX = ", , , , , , , , , , , --> ,";

    /// Takes each line, without its line end.
    static inline Callback<void(const std::string& line)> s_writerPlayLog;

    /// Has no effect in this client.
    static void OpenPlayLog() {}
    static void ClosePlayLog() { s_writerPlayLog = nullptr; }

    /// The time, the label and the player's counters.
    static std::string GetLogPrefix(std::string_view szLogType);
    static std::string GetLogKestrel(const Hero& charInfo);

    // Battles

    static void MissionStartLog(const Map& mapData, int iDifficulty, const Deck& deckData);
    static void DowStartLog(const Map& mapData, const Deck& deckData);
    static void TowerStartLog(const Map& mapData, const Deck& deckData);
    static void EventDungeonStartLog(const Map& mapData, const Deck& deckData);
    static void MissionFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount);
    static void TitanframeMissionFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount);
    static void DowFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount);
    static void TowerFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount);
    static void EventDungeonFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount);
    static void MissionSweepStartLog(const Map& mapData, int iDifficulty);
    static void MissionSweepEndLog(const Map& mapData, int iDifficulty);
    static void ArenaStartLog();
    static void ArenaFinishLog(bool bWin);
    static void RiftStartLog();
    static void RiftFinishLog(bool bWin);

    // Rewards and growth

    static void QuestRewardLog(int iQuestId);
    static void GuideQuestRewardLog(int iQuestId);
    static void AttendanceRewardLog(ATTENDANCE_TYPE eType, int iAttendCount);
    static void UpgradeKestrelLog(int64_t nKestrelUID);
    static void UpgradeKestrelLog(const Hero& charInfo);
    static void LevelUpKestrelLog(const Hero& charInfo, int iUseExpGem, int iUseGold, int iGainExp, int iPrevLevel);
    static void AddItemLog(const Ref<const ItemData>& itemData, int iAmount);

    // Shops

    static void BuyShopLog(int iShopID);
    static void BuyShopLog(const Ref<const ShopData>& productData);
    static void BuyBMShopLog(int iShopID);
    static void BuyBMShopLog(const Ref<const ShopBMData>& productData);
    static void BuyFuncShopLog(int iShopID);
    static void BuyFuncShopLog(const Ref<const ItemFuncData>& productData);
    static void BuyBMShopRewardLog(int iShopID);
    static void BuyBMShopRewardLog(const Ref<const ShopBMData>& productData);
    static void BuyItemShop(SHOP_MODE eMode);

    /// One line: the prefix, then each argument after a comma.
    static void LogCustom(std::string_view szLogType, const auto&... szArgs)
    {
        if (s_writerPlayLog)
            s_writerPlayLog(Concat(GetLogPrefix(szLogType), Concat(", ", szArgs)...));
    }
};

} // namespace orvex
