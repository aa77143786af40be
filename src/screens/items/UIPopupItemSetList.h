#pragma once

#include "platform/runtime/Dictionary.h"
#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

#include <functional>

namespace orvex {

class ItemData;
class Label;
class PowerBallShopData;
class RewardItem;
class RewardPackData;
class Scrollbar;
class ShopBMData;
class ShopData;
class UIAsyncSprite;
class UIGridRoot;
class UIPriceListData;

/// What a product or a chest holds before it is bought or opened: currencies, heroes and items with their ranges, the
/// price block that fits the product, and the button that buys or opens it.
class UIPopupItemSetList final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemSetList>& type);

    using EventClick = Callback<>;

    /// One entry of the list, merged over every group and pack that gives it.
    class ChestRewardData final : public Object {
    public:
        explicit ChestRewardData(const RewardItem& rewardItem);

        void CheckAndReplaceMin(int val);
        void CheckAndReplaceMax(int val);
        /// Hero pieces first; the rest are equal.
        int CompareTo(const ChestRewardData& b) const;

        Ref<const ItemData> itemData;
        int iAmountMin = 0;
        int iAmountMax = 0;
    };

    template <class K>
    using FuncAddSlot = std::function<void(const K& key, const Ref<ChestRewardData>& data)>;
    using InitItemSetListFunc = std::function<void()>;

    void OpenChestItemSet(int iShopID, EventClick onClick, bool bFreeChest);
    void OpenChestItemSet(int iItemId, EventClick onClick);
    void OpenShopPowerBallItemSet(const Ref<const PowerBallShopData>& shopData, EventClick onClick);
    void OpenShopBMItemSet(const Ref<const ShopBMData>& shopBMData, bool bIsFreeGacha);

    void OnClickBuyItem();
    void OnClickBuyBMItem();
    void OnClickProbGuide();

    // The builders, run a frame after the opening.
    void initChestItemSetList();
    void InitTreasureItemSetList(const Ref<const RewardPackData>& rewardPack);
    void initPowerballItemSetList();
    void initBMItemSetList();

private:
    void OnDisable() override;
    /// The store's price of the product that is bought for real money.
    void ShowStorePrice();

    void openItemSetCommon(std::string_view szName, std::string_view szDesc, EventClick onClick, bool bGameMoney,
                           InitItemSetListFunc func);
    Routine co_initItemSetList(InitItemSetListFunc func);
    void BuildFromPacks(const List<Ref<const RewardPackData>>& packs);

    template <class K>
    static void stockRewardItemToDic(const K& key, const RewardItem& rewardItem,
                                     Dictionary<K, Ref<ChestRewardData>>& dic);
    template <class K>
    static void addSlot(const Dictionary<K, Ref<ChestRewardData>>& dic, const FuncAddSlot<K>& func);
    void addMoneyTypeSlot(ERewardType eType, int iAmountMin, int iAmountMax);
    void addMoneyTypeSlot(ERewardType eType, const Ref<ChestRewardData>& data);
    void addKestrelSlot(int iKestrelID, const Ref<ChestRewardData>& data);
    bool addItemSlot(const Ref<ChestRewardData>& data);
    bool addItemSlot(const Ref<const ItemData>& itemData, int iAmount);

    Handle<Label> m_txtItemName, m_txtItemDesc;
    Handle<UIGridRoot> m_itemList;
    Handle<Scrollbar> m_scrollBar;
    Handle<Node> m_rootPowerballPrice;
    Handle<UIAsyncSprite> m_sprPricePowerballIcon;
    Handle<Label> m_txtPricePowerballCount;
    Handle<Node> m_rootGameMoney;
    Handle<UIPriceListData> m_priceGameMoney;
    Handle<Node> m_rootRealMoney;
    Handle<Label> m_txtPriceRealMoney;
    Handle<Node> m_objOpen;
    Handle<Node> m_objProbGuide;

    EventClick m_onClick;
    Ref<const ShopData> m_shopData;
    Ref<const ShopBMData> m_shopBMData;
    Ref<const PowerBallShopData> m_shopPowerballData;
    Dictionary<ERewardType, Ref<ChestRewardData>> dicChestRewardMoneyType;
    Dictionary<int, Ref<ChestRewardData>> dicChestRewardKestrel;
    Dictionary<int, Ref<ChestRewardData>> dicChestRewardItem;
    RoutineHandle m_coInitList;
};

} // namespace orvex
