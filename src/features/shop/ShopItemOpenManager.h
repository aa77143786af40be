#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "protocol/store/Purchase.h"

namespace orvex {

/// A product that is listed only while its offer is open. Durations are in hours, times on the server's clock.
class ShopItemWithOpenCondition final : public Object {
public:
    ENUM(EShopItemType, BM, NORMAL);

    int id = 0;
    EShopItemType eShopItemType = EShopItemType::BM;
    int showOpenConditionID = 0;
    int showDuration = 0;
    /// From the end of an opening to the start of the next.
    int showRepeatPeriod = 0;
    DateTime startTime;
    DateTime endTime;
};

/// Decides which conditional offers are open and which one the lobby advertises. When the configuration times the
/// openings, they are kept on the device for each server and user.
class ShopItemOpenManager final : public SingletonComponent<ShopItemOpenManager> {
public:
    static void Describe(Type<ShopItemOpenManager>& type);

    using ShopItemWithOpenCondition = orvex::ShopItemWithOpenCondition;
    using EShopItemType = ShopItemWithOpenCondition::EShopItemType;
    using Offers = List<Ref<ShopItemWithOpenCondition>>;
    using S_BM_SHOP_CHANGED_LIST = P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST;

    /// An offer with this window is armed: it opens when it is next listed.
    static constexpr DateTime MIN_DATETIME = DateTime::UnixEpoch;
    static const DateTime MAX_DATETIME;

    static DateTime GetDateTime();
    static TimeSpan GetDuration(int time) { return TimeSpan::FromHours(time); }

    /// At the end of each login.
    void Init();
    /// May start openings.
    Offers GetCurrentOpenShopItem();
    void UpdateCurrentOpenShopItem(const List<S_BM_SHOP_CHANGED_LIST>& lstChangedBM);
    /// An open offer that has not been advertised in this opening; it then counts as advertised.
    Ref<ShopItemWithOpenCondition> GetCurrentShowOpenShopPackage();
    void LogOut();

private:
    void OnAwake() override;
    void OnQuit() override;

    void MakeOpenShopItemList();
    void SaveAndRefreshOpenShopItemList();
    Offers RefreshAndSaveShowOpenShopPackage();

    int MAX_OPEN_SHOP_ITEM = 100;
    Offers savedShopItemList;
    bool m_isListMade = false;
};

} // namespace orvex
