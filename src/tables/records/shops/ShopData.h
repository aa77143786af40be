#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A product that is sold for in-game currency.
class ShopData final : public TableData<int, ShopData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SHOP";
    static void Describe(Type<ShopData>& type);

    ENUM(SHOP_TYPE, SPECIAL = 1, SUMMON, NORMAL, READY);
    ENUM(SHOP_KIND, NONE, EVENT, PACKAGE, GOLD, STAMINA, CRYSTAL, SPECIAL_ITEM, KESTREL_PIECE_GACHA, POWER_PASS,
         EXP_GEM, SPECIAL_PACKAGE, POWER_TOKEN, KESTREL_SHOP, KESTREL_SHOP_DISCOUNT, SERIES_PACKAGE, ATTEND_PACKAGE);
    /// Which of the player's counters counts the purchases, and so picks the entry of the price list.
    ENUM(BUY_COUNT_TYPE, NONE = -1, GOLD, STAMINA, RESET_MISSION_NORMAL, RESET_MISSION_HARD, CHEST_GOLD_ONE,
         CHEST_CRYSTAL_ONE, FRIENDSHIP_STAMINA);
    ENUM(RESET_TYPE, NONE = -1, MONTHLY = 1, WEEKLY, DAILY);

    const List<int>& listRewardIDs() const { return m_lstRewardIDs; }
    DateTime startTime() const { return m_dateStartTime; }
    DateTime endTime() const { return m_dateEndTime; }

    SHOP_TYPE m_eShopType{};
    SHOP_KIND m_eShopKind{};
    std::string m_szProductName;
    std::string m_szProductDesc;
    std::string m_szProductDesc2;
    std::string m_szIcon;
    BUY_COUNT_TYPE m_eBuyCount{};
    int m_iOpenConditionID = 0;
    int m_iPriceListID = 0;
    List<int> m_lstRewardIDs;
    DateTime m_dateStartTime;
    DateTime m_dateEndTime;
    RESET_TYPE m_eResetType{};
    int m_iResetValue = 0;
    int m_iLimitCount = 0;
    int m_iShowOpenConditionID = 0;
    int m_iShowDuration = 0;
    int m_iShowRepeatPeriod = 0;
    /// The product opens a list of its contents with their chances.
    bool m_bUseProbGuide = false;
};

} // namespace orvex
