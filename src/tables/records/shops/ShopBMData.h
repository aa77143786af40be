#pragma once

#include "platform/runtime/DateTime.h"
#include "protocol/store/Purchase.h"
#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/shops/ShopData.h"

#include <string>

namespace orvex {

/// A product of the paid shop. The server may change its sale conditions until the tables are loaded again.
class ShopBMData final : public TableData<int, ShopBMData> {
public:
    static constexpr auto TABLE_NAME = "Shop_BM";
    static void Describe(Type<ShopBMData>& type);

    using SHOP_KIND = ShopData::SHOP_KIND;
    ENUM(EVENT_PACKAGE_KIND, NONE = -1, MONTH, LEVEL, MISSION, GOLD_MONTH, POWER_TOKEN_MONTH);
    ENUM(WITHDRAWAL_TYPE, NONE, POSSIBLE, IMPOSSIBLE);

    static constexpr int MAX_PACKAGE_ITEM_COUNT = 25;
    static constexpr int MONTH_PACK_DAY_COUNT = 20;
    static constexpr int POWER_TOKEN_MONTH_PACK_DAY_COUNT = 14;
    /// A monthly pack can be bought again once fewer days than this remain.
    static constexpr int MONTH_PACK_ALARM_DAY = 3;

    struct Item {
        static void Describe(Type<Item>& type);

        int m_iId = 0;
        int m_iCount = 0;
    };

    /// The store's id of a product; empty for an unknown one.
    static std::string GetProductId(int iItemID);
    /// The product with that store id, or -1.
    static int GetItemId(const std::string& szProductId);
    static List<Ref<const ShopBMData>> GetShopKestrelBMDataList(bool bIsDiscount);

    /// Applies the server's sale conditions to their product and returns it; nothing for an unknown one.
    static Ref<const ShopBMData>
    SetBMData(const P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST& serverBMData);
    /// Finds the heroes that are on discount now and the period of that sale.
    static void CheckKestrelShopOnSale();
    /// Gives that period to the hero shop's regular products.
    static void SetKestrelShopPeriod();

    // The hero shop's running discount, in server seconds; 0 without one.
    static inline int KestrelShopStartTime = 0;
    static inline int KestrelShopEndTime = 0;
    static inline List<int> s_CurrentKestrelShopDiscountList;

    bool m_bIsAttendPack() const { return m_eShopKind == SHOP_KIND::ATTEND_PACKAGE; }
    bool m_bIsMonth() const;
    bool m_bIsLevel() const { return m_bIsLevelGrowthPack() || m_ePackageKind == EVENT_PACKAGE_KIND::MISSION; }
    bool m_bIsLevelGrowthPack() const { return m_ePackageKind == EVENT_PACKAGE_KIND::LEVEL; }
    bool m_bIsGacha() const { return m_iRewardId > 0; }
    bool m_bIsKestrelShopItem() const;
    // The hero that a hero-shop product sells and the pieces that it is worth; 0 for other products.
    int m_iKestrelShopKestrelID() const { return m_bIsKestrelShopItem() ? m_lstItems.Get(0).m_iId : 0; }
    int m_iKestrelShopPieceAmount() const;
    bool IsKestrelShopOnSale() const;

    int m_iId = 0;
    std::string m_szIOS_ProductId;
    std::string m_szAOS_ProductId;
    std::string m_szName;
    std::string m_szDesc;
    std::string m_szDesc2;
    std::string m_szIcon;
    SHOP_KIND m_eShopKind{};
    PRICE_TYPE m_ePriceType{};
    /// For `REAL_MONEY` the base price, otherwise a price list.
    int m_iPriceValue = 0;
    int m_iConStartLv = 0;
    int m_iConEndLv = 0;
    DateTime m_ConStartTime;
    DateTime m_ConEndTime;
    /// 0 for no limit.
    int m_iConBuyCount = 0;
    EVENT_PACKAGE_KIND m_ePackageKind{};
    bool m_bUseProbGuide = false;
    bool m_bShowInfo = false;
    // Given each day by a monthly pack.
    int m_iMonthGemAmount = 0;
    int m_iMonthGoldAmount = 0;
    int m_iMonthPowerTokenAmount = 0;
    // Given on purchase.
    int m_iGemAmount = 0;
    int m_iGoldAmount = 0;
    int m_iStaminaAmount = 0;
    int m_iRewardId = 0;
    /// Above 0, the product is an offer that shows for `m_iShowDuration` hours once this condition is met.
    int m_iShowOpenConditionID = 0;
    int m_iShowDuration = 0;
    int m_iShowRepeatPeriod = 0;
    int m_iTierAddValue = 0;
    bool m_bFreeGachaAvailable = false;
    WITHDRAWAL_TYPE m_eWithdrawalType{};
    bool m_bIsActive = true;
    /// The attendance package, or the series number, that the product belongs to.
    int m_iShopKindValue = 0;
    List<Item> m_lstItems;
};

} // namespace orvex
