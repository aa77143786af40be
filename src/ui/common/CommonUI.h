#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "protocol/common/Reward.h"
#include "protocol/research/PowerBoard.h"
#include "tables/records/rewards/PriceData.h"

#include <functional>
#include <string_view>

namespace orvex {

class AreaInfoData;
class Character;
class Dropdown;
class GameItem;
class KestrelData;
class MapAdventureData;
class RewardItem;
class RewardPackData;
class ShopBMData;
class ShopItemWithOpenCondition;

/// The pages of the event package popup.
ENUM(EVENT_POPUP_CONTENT, POWER_TOKEN_MONTH, CRYSTAL_MONTH, GOLD_MONTH, LEVEL_GROWTH, MISSION_GROWTH, EVENT_ATTEND,
     ATTEND_PACKAGE_1, ATTEND_PACKAGE_2);

/// What screens all over the game ask, confirm and open. It has no state, and every callback may be empty.
class CommonUI {
public:
    using EventClick = Callback<>;

    // Defined in ui/filters/FilterIcons.h and ui/widgets/DelayValue.h.
    struct CharacterColorIcon;
    struct CharacterPositionIcon;
    struct CharacterPropertyIcon;
    struct SeriesIcon;
    struct DelayValue;

    CommonUI() = delete;

    // ---- Prices. Entries of one currency add up; items, orbs, tokens and real money are never short. ----

    /// Opens the popup of the first currency that is short.
    static bool CheckEnoughPrice(const List<PriceData>& lstPrices, EventClick onCallbackYes = {},
                                 EventClick onCallbackNo = {});
    /// `NONE` when the player can pay.
    static PRICE_TYPE GetNotEnoughPrice(const List<PriceData>& lstPrices);
    /// For a currency that the shop sells, Yes goes there before `onCallbackYes` runs. For others OK runs it.
    static void OpenNotEnoughPrice(PRICE_TYPE eType);
    static void OpenNotEnoughPrice(PRICE_TYPE eType, EventClick onCallbackYes, EventClick onCallbackNo);

    // Each opens its page of the special shop, or tells the level at which that opens.
    static void OnClickBuyStamina();
    static void OnClickBuyGold();
    static void OnClickBuyCrystal();
    static void OnClickBuyPowerToken();
    static void OnClickBuyStaminaCancel() {}
    static void OnClickBuyGoldCancel() {}
    static void OnClickBuyCrystalCancel() {}

    // ---- Purchases. Where a price list is short, its shortage popup opens instead and no callback runs. ----

    /// A shop's row. One that is free or sold by the store runs `onYes` at once.
    static void OpenConfirmBuy(int iShopID, EventClick onYes, EventClick onNo = {});
    /// A paid action. The text gets the amount and the currency.
    static void OpenConfirmBuy(std::string_view szMsgFormat, int iPriceListID, int iBuyCount, EventClick onYes,
                               EventClick onNo = {});
    static void OpenConfirmBuy(std::string_view szName, int iAmount, int iPriceID, int iBuyCount, EventClick onYes,
                               EventClick onNo = {});
    // These four do not test whether the player can pay.
    static void OpenConfirmBuy(std::string_view szName, int iAmount, PRICE_TYPE ePriceType, int iPriceValue,
                               EventClick onYes, EventClick onNo = {});
    static void OpenConfirmBuyResearchSlot(int iSlotNo, EventClick onYes, EventClick onNo = {});
    static void OpenConfirmBuyGachaAgain(const Ref<const ShopBMData>& shopBMData, int iBuyCount, EventClick onYes,
                                         EventClick onNo = {});
    static void OpenConfirmGetTitanframe(int iTitanframeId, EventClick onYes, EventClick onNo = {});
    /// A product of the package shop.
    static void OpenConfirmBuyBM(const Ref<const ShopBMData>& shopBMData, EventClick onYes, EventClick onNo = {});

    // ---- Daily entry limits ----

    ENUM(ENTRY_LIMIT_CONDITION, NONE, CAN_RESET, VIP_LEVEL, CANT, HAVE_TICKET, NOT_ENOUGH_TICKET);

    /// A negative `iResetLimit` is no limit.
    static ENTRY_LIMIT_CONDITION GetEntryLimitCondition(int iEntryLimitCount, int iClearCount, int iResetLimit,
                                                        int iResetCount, bool bUseTicket);
    /// With `bShowPopup` it also offers the way past the limit.
    static ENTRY_LIMIT_CONDITION CheckMissionLimitCondition(const Ref<const MapAdventureData>& mapData, int iDifficulty,
                                                            bool bShowPopup);
    static int GetUserItemAmount(int iItemID);
    /// True when there is room for the orbs. The popup's buttons are: start anyway, go to the heroes, cancel.
    static bool CheckOrbInvenForTitanframeMission(int needOrbInvenCount, bool bShowPopup, EventClick onClick1 = {},
                                                  EventClick onClick2 = {}, EventClick onClick3 = {});
    static void OpenNotEnoughOpenConditionStageClear(int iMapID, int iDiff);

    // ---- Stages. A check leads from a locked stage to the last open one of its area. ----

    using EventMapInfo = std::function<void(const Ref<const MapAdventureData>& mapData, int iDifficulty)>;

    /// A stage that does not exist stands for the one tried last.
    static void OpenMapSelectWindow(int iMapID, int iDifficulty, bool bCheckCondition);
    /// At the first stage that is not cleared, or the last that is.
    static void OpenMapSelectWindow(int iDifficulty, bool bSelectClearedMap);
    /// For a locked stage it opens the player's next one instead, and gives false.
    static bool OpenMapSelectOrReadyWindow(int iMapID, int iDifficulty, bool bOpenPopup);
    static bool OpenMapReadyWindow(int iMapID, int iDifficulty, bool bCheckCondition);
    static Ref<const MapAdventureData> GetLastClearMapAdventureData(const Ref<const AreaInfoData>& areaInfoData,
                                                                    int iDifficulty);
    static bool OpenDOWSelectWindow(int iMapID);
    static void OpenTeamSet(int mapID, DIFFICULTY eDifficulty);
    static void OpenTeamSet(const Ref<const MapAdventureData>& mapAdventureData, DIFFICULTY eDifficulty);
    static void OpenDimWarDefenceDeck();
    /// Reports up to four stages that drop the hero's pieces, the open ones first. It walks the whole stage table.
    static void GetPieceMap(const Ref<const KestrelData>& kestrelData, const EventMapInfo& onMapInfo);

    // ---- Details of items, heroes and offers ----

    static void OpenItemInfoPopup(int64_t lItemUID);
    static void OpenItemInfoPopup(const Ref<GameItem>& userItem);
    static void OpenItemInfoPopup(int iItemID);
    static void OpenMaterialInfoPopup(int iItemID, int iNeedAmount);
    static void OpenPropertyInfoPopup(CHARACTER_PROPERTY charProperty);
    /// True when the hero screen opened. A hero whose pieces are complete is offered for summoning instead.
    static bool OpenKestrelInfoPopup(int iKestrelID);
    static bool OpenKestrelInfoPopup(int64_t nKestrelUID);
    static bool OpenKestrelInfoPopup(const Ref<Character>& charKestrel);
    static bool OpenKestrelInfoPopup(const Ref<const KestrelData>& kestrelData);
    static void OpenEventPackagePopup(EVENT_POPUP_CONTENT eContent);
    static void OpenPackagePopup(const Ref<ShopItemWithOpenCondition>& packageInfo);

    // ---- Rewards. An empty list opens nothing. ----

    /// With `bText` they are one line in an OK popup.
    static void OpenRewardPopup(const List<S_REWARD>& lstRewards, bool bText = false,
                                bool bShowIngameEventBonusIcon = false, bool bIsLevelAchieveRewardEventSet = false);
    static void OpenRewardPopup(const S_REWARD& rewardInfo, bool bText = false, bool bShowIngameEventBonusIcon = false);
    /// The action runs when the popup closes, or at once in a scene that has none.
    static void OpenRewardPopupWithCallback(const List<S_REWARD>& lstRewards, EventClick action);
    static void OpenRewardPopupWithCallback(const S_REWARD& rewardInfo, EventClick action);
    static void OpenGachaRewardPopup(const List<S_GACHA_REWARD>& lstRewards);
    static void
    OpenPowerBoardRewardPopup(const List<P_POWER_BOARD_SELECT_ACK::Types::S_POWER_BOARD_SELECT>& lstRewards);
    static void OpenKestrelRewardPopup(const S_GACHA_REWARD& reward);
    /// What a stage shows as its main icon.
    static Ref<RewardItem> FindMainReward(const Ref<const RewardPackData>& rewardData);
    static Ref<RewardItem> FindFirstReward(const Ref<const RewardPackData>& rewardData);

    // ---- The network error, the store and countries ----

    static constexpr auto ERROR_POPUP_NAME = "ERROR_POPUP";

    static bool IsNetworkErrorPopupOpened();
    /// Its OK logs out.
    static void OpenNetworkError();
    /// Offers to try again.
    static void OpenNetworkError(EventClick onOk, EventClick onCancel);
    /// Logs out first.
    static void OpenMarketPage() { OpenMarketPage_Internal(false, true); }
    static void OpenAppRatePage() { OpenMarketPage_Internal(true, false); }
    static void SetCountryName(const Handle<Dropdown>& dropDown);

private:
    static void OpenMarketPage_Internal(bool isAppRatePage, bool forceLogout);
};

} // namespace orvex
