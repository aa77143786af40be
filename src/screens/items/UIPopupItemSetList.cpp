/*
 * Lists what a chest, treasure item or shop product can contain, together with its price and a buy
 * or open button. Each opening records its product, then openItemSetCommon fills the texts, picks
 * the price section and starts a routine that builds the list one frame later. For reward packs,
 * BuildFromPacks merges repeated rewards into one amount range each and then creates the slots. At
 * most one of m_shopData, m_shopBMData and m_shopPowerballData is set at a time; the delayed
 * builders and the button handlers read them, and OnDisable clears them.
 */
#include "screens/items/UIPopupItemSetList.h"

#include "assets/ClientConfig.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupItemSetList, UIPopupWindowBase)
{
    FIELDS(m_txtItemName, m_txtItemDesc, m_itemList, m_scrollBar, m_rootPowerballPrice, m_sprPricePowerballIcon,
           m_txtPricePowerballCount, m_rootGameMoney, m_priceGameMoney, m_rootRealMoney, m_txtPriceRealMoney, m_objOpen,
           m_objProbGuide);
    METHODS(OnClickBuyItem, OnClickProbGuide, OnClickClose);
}

// ---- Entries ----

UIPopupItemSetList::ChestRewardData::ChestRewardData(const RewardItem& rewardItem)
    : itemData(rewardItem.m_eType == ERewardType::RW_ITEM ? ItemData::GetTableData(rewardItem.m_iItemID) : nullptr),
      iAmountMin(rewardItem.m_iAmount), iAmountMax(rewardItem.m_iAmountMax)
{}

// Together with CheckAndReplaceMax this only ever widens the range: 3 applied to 5..10 gives
// 3..10.
void UIPopupItemSetList::ChestRewardData::CheckAndReplaceMin(int val)
{
    iAmountMin = std::min(iAmountMin, val);
}

void UIPopupItemSetList::ChestRewardData::CheckAndReplaceMax(int val)
{
    iAmountMax = std::max(iAmountMax, val);
}

// Puts KESTREL_PIECE items ahead of the other types, which all compare equal to one another.
// Entries without item data come before everything, and BuildFromPacks skips them.
int UIPopupItemSetList::ChestRewardData::CompareTo(const ChestRewardData& b) const
{
    if (!itemData || !b.itemData)
        return itemData == b.itemData ? 0 : (!itemData ? -1 : 1);
    using TYPE = ItemData::TYPE;
    if (itemData->m_eItemType == b.itemData->m_eItemType)
        return 0;
    if (itemData->m_eItemType == TYPE::KESTREL_PIECE)
        return -1;
    return b.itemData->m_eItemType == TYPE::KESTREL_PIECE ? 1 : 0;
}

// ---- Openings ----

void UIPopupItemSetList::openItemSetCommon(std::string_view szName, std::string_view szDesc, EventClick onClick,
                                           bool bGameMoney, InitItemSetListFunc func)
{
    // The caller must have set or cleared m_shopPowerballData before this call, because it
    // overrides bGameMoney in the choice of price section below.
    m_onClick = std::move(onClick);
    node()->SetActive(true);
    m_txtItemName->text(StringData::GetLocalizedString(szName));
    m_txtItemDesc->text(StringData::GetLocalizedString(szDesc));
    // A product without a description left an empty line under its name.
    m_txtItemDesc->SetActive(!m_txtItemDesc->text().empty());
    m_itemList->ClearItems();
    UIItemIcon::selectedItem(0);
    // Stops a build still waiting from an earlier opening. Opening twice within one frame would
    // otherwise run both and mix two products in the list.
    m_coInitList.Stop();
    if (func)
        m_coInitList = StartRoutine(co_initItemSetList(std::move(func)));
    m_scrollBar->value(1);
    if (m_shopPowerballData) {
        m_rootGameMoney->SetActive(false);
        m_rootRealMoney->SetActive(false);
        m_rootPowerballPrice->SetActive(true);
    } else {
        m_rootGameMoney->SetActive(bGameMoney);
        m_rootRealMoney->SetActive(!bGameMoney);
        m_rootPowerballPrice->SetActive(false);
    }
}

// The function is taken by value so that the routine's own frame owns it. A reference could dangle
// by the time the routine resumes in the next frame.
Routine UIPopupItemSetList::co_initItemSetList(InitItemSetListFunc func)
{
    co_await NextFrame();
    func();
}

void UIPopupItemSetList::OpenChestItemSet(int iShopID, EventClick onClick, bool bFreeChest)
{
    m_shopBMData = nullptr;
    m_shopPowerballData = nullptr;
    m_shopData = ShopData::GetTableData(iShopID);
    if (!m_shopData)
        return;
    // The second description takes precedence, and the first stands in when it is empty.
    const std::string& desc =
        m_shopData->m_szProductDesc2.empty() ? m_shopData->m_szProductDesc : m_shopData->m_szProductDesc2;
    // A free chest counts as not being for game money, which shows the real money section; its
    // price label then carries the free text set below.
    openItemSetCommon(m_shopData->m_szProductName, desc, std::move(onClick), !bFreeChest,
                      [this] { initChestItemSetList(); });
    if (bFreeChest)
        m_txtPriceRealMoney->text(StringData::GetLocalizedString("STRING_CODE_FREE_CHEST"));
    else
        m_priceGameMoney->InitPriceList(m_shopData->m_iPriceListID, 0, 1);
    m_objOpen->SetActive(false);
    m_objProbGuide->SetActive(m_shopData->m_bUseProbGuide);
}

// The number here is an item id, not a shop id as in the overload with bFreeChest. Item and pack
// are both looked up before anything changes, so an unknown one leaves the popup as it was.
void UIPopupItemSetList::OpenChestItemSet(int iItemId, EventClick onClick)
{
    const Ref<const ItemData> item = ItemData::GetTableData(iItemId);
    if (!item)
        return;
    // The pack id is kept in the item's swap id; a negative one is not looked up and counts as
    // having no pack.
    const int packId = item->m_craftData.m_iSwapID;
    const Ref<const RewardPackData> pack = packId >= 0 ? RewardPackData::GetTableData(packId) : nullptr;
    if (!pack)
        return;
    m_shopData = nullptr;
    m_shopBMData = nullptr;
    m_shopPowerballData = nullptr;
    // The lambda carries the pack itself, since no product field is set for a treasure item that
    // the build could read later.
    openItemSetCommon(item->m_szName, item->m_szDesc, std::move(onClick), false,
                      [this, pack] { InitTreasureItemSetList(pack); });
    m_txtPriceRealMoney->text("");
    m_objOpen->SetActive(true);
    m_objProbGuide->SetActive(false);
}

void UIPopupItemSetList::OpenShopPowerBallItemSet(const Ref<const PowerBallShopData>& shopData, EventClick onClick)
{
    if (!shopData)
        return;
    m_shopData = nullptr;
    m_shopBMData = nullptr;
    m_shopPowerballData = shopData;
    // The false has no effect on the price section, because m_shopPowerballData is set and takes
    // precedence.
    openItemSetCommon(shopData->m_szName, shopData->m_szdesc, std::move(onClick), false,
                      [this] { initPowerballItemSetList(); });
    m_txtPriceRealMoney->text("");
    m_objOpen->SetActive(false);
    if (const Ref<const ItemData> priceItem = ItemData::GetTableData(shopData->m_iPriceItemID))
        m_sprPricePowerballIcon->SetSpriteAsync(priceItem->m_szIconPath);
    const int held = UserManager::GetItemCount(shopData->m_iPriceItemID);
    const int needed = shopData->m_iPriceItemCount;
    // Only the held part is coloured, red when it falls short and green otherwise: with 3 held and
    // 5 needed, a red 3 is followed by a plain /5.
    const std::string heldPart =
        Format(held < needed ? "<color=#D60000FF>{0}</color>" : "<color=#00AB3AFF>{0}</color>", held);
    m_txtPricePowerballCount->text(Format("{0}/{1}", heldPart, needed));
    m_objProbGuide->SetActive(false);
}

void UIPopupItemSetList::OpenShopBMItemSet(const Ref<const ShopBMData>& shopBMData, bool bIsFreeGacha)
{
    if (!shopBMData)
        return;
    // Ends the following begun by an earlier opening, so that reopening does not add a second one
    // and a product without a store price is left with none.
    StorePrice::Unfollow(this);
    m_shopData = nullptr;
    m_shopPowerballData = nullptr;
    m_shopBMData = shopBMData;
    const bool isRealMoney = shopBMData->m_ePriceType == PRICE_TYPE::REAL_MONEY;
    // A free product never shows the game money section, whatever its price type. Both free and
    // real money products use the real money label, the first for the free text and the second for
    // the store price.
    const bool bGameMoney = !bIsFreeGacha && !isRealMoney;
    const auto build = [this] { initBMItemSetList(); };
    if (bIsFreeGacha) {
        const int productId = shopBMData->m_iId;
        // The id is copied into the lambda, so the request does not depend on m_shopBMData still
        // being set when the button is pressed.
        openItemSetCommon(shopBMData->m_szName, shopBMData->m_szDesc2,
                          {this, [productId] { NetworkManager::RequestBuyShopBMItem(productId); }}, bGameMoney, build);
        m_txtPriceRealMoney->text(StringData::GetLocalizedString("STRING_CODE_FREE_CHEST"));
    } else {
        openItemSetCommon(shopBMData->m_szName, shopBMData->m_szDesc2, {this, &UIPopupItemSetList::OnClickBuyBMItem},
                          bGameMoney, build);
        if (isRealMoney) {
            ShowStorePrice();
            // Mended: a popup opened before the store's product list arrived kept its price empty until opened again.
            StorePrice::Follow({this, &UIPopupItemSetList::ShowStorePrice});
        } else {
            m_priceGameMoney->InitPriceList(shopBMData->m_iPriceValue, 0, 1);
        }
    }
    m_objOpen->SetActive(false);
    m_objProbGuide->SetActive(shopBMData->m_bUseProbGuide);
}

void UIPopupItemSetList::ShowStorePrice()
{
    // The other openings clear m_shopBMData without ending the following, so a price notice can
    // arrive when there is no such product to show.
    if (m_shopBMData)
        StorePrice::Show(*m_txtPriceRealMoney, *m_shopBMData);
}

// ---- Buttons ----

void UIPopupItemSetList::OnClickBuyItem()
{
    // The opening's own action comes first; buying the chest directly is the fallback when none
    // was given. The popup closes in either case, even if the action decided to do nothing.
    if (m_onClick)
        m_onClick();
    else if (m_shopData)
        NetworkManager::BuyChestItem(m_shopData->TID, false);
    OnClickClose();
}

void UIPopupItemSetList::OnClickBuyBMItem()
{
    if (!m_shopBMData || !UserManager::CheckShopBMBuyInfo(m_shopBMData))
        return;
    // OnClickBuyItem closes the popup as soon as this returns, and OnDisable then clears
    // m_shopBMData. The confirmation is answered later, so its callback holds a copy of the id and
    // is not bound to this popup.
    const int productId = m_shopBMData->m_iId;
    CommonUI::OpenConfirmBuyBM(m_shopBMData,
                               {Forever, [productId] { NetworkManager::RequestBuyShopBMItem(productId); }});
}

void UIPopupItemSetList::OnClickProbGuide()
{
    std::string url;
    switch (StringData::currentLanguage()) {
    case LANGUAGE::KOREAN: url = ClientConfig::ProbGuideKOR; break;
    case LANGUAGE::TAIWAN: url = ClientConfig::ProbGuideCHN; break;
    case LANGUAGE::THAI: url = ClientConfig::ProbGuideTHA; break;
    // Languages without a page of their own get the English one.
    default: url = ClientConfig::ProbGuideENG; break;
    }
    if (const auto plinth = PlinthManager::Instance())
        plinth->ShowWebView(PlinthManager::GetAppTitle(), url);
}

void UIPopupItemSetList::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    StorePrice::Unfollow(this);
    // A build still waiting for its frame must not fill the list of a popup that has been closed.
    m_coInitList.Stop();
    m_shopData = nullptr;
    m_shopBMData = nullptr;
    m_shopPowerballData = nullptr;
}

// ---- Building the list ----

void UIPopupItemSetList::initChestItemSetList()
{
    List<Ref<const RewardPackData>> packs;
    if (m_shopData) {
        for (const int id : m_shopData->listRewardIDs()) {
            // Ids without a pack in the table are left out, and the rest of the chest is still
            // listed.
            if (const Ref<const RewardPackData> pack = RewardPackData::GetTableData(id))
                packs.Add(pack);
        }
    }
    BuildFromPacks(packs);
}

// An absent pack gives an empty list of packs, which builds no slots.
void UIPopupItemSetList::InitTreasureItemSetList(const Ref<const RewardPackData>& rewardPack)
{
    List<Ref<const RewardPackData>> packs;
    if (rewardPack)
        packs.Add(rewardPack);
    BuildFromPacks(packs);
}

void UIPopupItemSetList::initPowerballItemSetList()
{
    if (!m_shopPowerballData)
        return;
    List<Ref<const RewardPackData>> packs;
    if (const Ref<const RewardPackData> pack = RewardPackData::GetTableData(m_shopPowerballData->m_iRewardId))
        packs.Add(pack);
    BuildFromPacks(packs);
}

void UIPopupItemSetList::initBMItemSetList()
{
    if (!m_shopBMData)
        return;
    // A gacha product shows what its reward pack may give. Any other product has fixed contents,
    // listed directly from its own record without merging: first the currencies, then the items.
    if (m_shopBMData->m_bIsGacha()) {
        List<Ref<const RewardPackData>> packs;
        if (const Ref<const RewardPackData> pack = RewardPackData::GetTableData(m_shopBMData->m_iRewardId))
            packs.Add(pack);
        return BuildFromPacks(packs);
    }
    const std::pair<ERewardType, int> currencies[] = {{ERewardType::RW_GEM, m_shopBMData->m_iGemAmount},
                                                      {ERewardType::RW_GOLD, m_shopBMData->m_iGoldAmount},
                                                      {ERewardType::RW_STAMINA, m_shopBMData->m_iStaminaAmount}};
    for (const auto& [type, amount] : currencies) {
        if (amount >= 1)
            addMoneyTypeSlot(type, amount, 0);
    }
    for (const auto& ware : m_shopBMData->m_lstItems) {
        const Ref<const ItemData> item = ItemData::GetTableData(ware.m_iId);
        // An unknown item id is passed over, while a grid that gives no icon ends the listing.
        if (item && !addItemSlot(item, ware.m_iCount))
            return;
    }
}

// Gathers the rewards of all packs and groups before creating a slot, so an item found in two
// groups appears once with a joined range. Slots follow in a fixed order: currencies, kestrels,
// items. The grid is not emptied here, as openItemSetCommon has done that.
void UIPopupItemSetList::BuildFromPacks(const List<Ref<const RewardPackData>>& packs)
{
    // The dictionaries are members, so what the previous product left in them has to go first.
    dicChestRewardMoneyType = {};
    dicChestRewardKestrel = {};
    dicChestRewardItem = {};
    for (const auto& pack : packs) {
        for (const auto& group : pack->groups()) {
            for (const auto& entry : group->items()) {
                // Items and kestrels are kept apart because both use m_iItemID as key, and equal
                // numbers would otherwise merge. Everything else is keyed by its reward type, as
                // one kind of currency needs one slot.
                if (entry->m_eType == ERewardType::RW_ITEM)
                    stockRewardItemToDic(entry->m_iItemID, *entry, dicChestRewardItem);
                else if (entry->m_eType == ERewardType::RW_KESTREL)
                    stockRewardItemToDic(entry->m_iItemID, *entry, dicChestRewardKestrel);
                else
                    stockRewardItemToDic(entry->m_eType, *entry, dicChestRewardMoneyType);
            }
        }
    }
    addSlot<ERewardType>(dicChestRewardMoneyType, [this](const ERewardType& type, const Ref<ChestRewardData>& data) {
        addMoneyTypeSlot(type, data);
    });
    addSlot<int>(dicChestRewardKestrel,
                 [this](const int& id, const Ref<ChestRewardData>& data) { addKestrelSlot(id, data); });
    // The values are copied into a list because the dictionary itself is not sorted.
    List<Ref<ChestRewardData>> items = dicChestRewardItem.Values();
    items.Sort([](const Ref<ChestRewardData>& a, const Ref<ChestRewardData>& b) { return a->CompareTo(*b) < 0; });
    for (const auto& entry : items) {
        if (entry->itemData)
            addItemSlot(entry);
    }
}

// The first entry for a key sets the range and later ones widen it. With 5..10 stored, an entry of
// 3 to 20 gives 3..20.
template <class K>
void UIPopupItemSetList::stockRewardItemToDic(const K& key, const RewardItem& rewardItem,
                                              Dictionary<K, Ref<ChestRewardData>>& dic)
{
    if (!dic.ContainsKey(key)) {
        dic.Add(key, MakeRef<ChestRewardData>(rewardItem));
        return;
    }
    const Ref<ChestRewardData>& held = dic[key];
    held->CheckAndReplaceMin(rewardItem.m_iAmount);
    held->CheckAndReplaceMax(rewardItem.m_iAmount);
    // The entry's upper amount takes part only when it is above the lower one; otherwise a 0 there
    // would pull the minimum down to 0.
    if (rewardItem.m_iAmountMax > rewardItem.m_iAmount) {
        held->CheckAndReplaceMin(rewardItem.m_iAmountMax);
        held->CheckAndReplaceMax(rewardItem.m_iAmountMax);
    }
}

template <class K>
void UIPopupItemSetList::addSlot(const Dictionary<K, Ref<ChestRewardData>>& dic, const FuncAddSlot<K>& func)
{
    for (const auto& [key, entry] : dic)
        func(key, entry);
}

void UIPopupItemSetList::addMoneyTypeSlot(ERewardType eType, int iAmountMin, int iAmountMax)
{
    if (const auto icon = m_itemList->CreateItem<UIItemIcon>())
        icon->InitMoneyItem(eType, iAmountMin, iAmountMax);
}

void UIPopupItemSetList::addMoneyTypeSlot(ERewardType eType, const Ref<ChestRewardData>& data)
{
    // A currency whose smallest amount is below 1 gets no slot.
    if (data->iAmountMin >= 1)
        addMoneyTypeSlot(eType, data->iAmountMin, data->iAmountMax);
}

void UIPopupItemSetList::addKestrelSlot(int iKestrelID, const Ref<ChestRewardData>& data)
{
    const Ref<const KestrelData> hero = KestrelData::GetTableData(iKestrelID);
    if (!hero)
        return;
    // The amounts are star counts here, so each value gets its own icon, highest first: a range of
    // 3..5 creates icons for 5, 4 and 3 stars.
    for (int stars = data->iAmountMax; stars >= data->iAmountMin; --stars) {
        if (const auto icon = m_itemList->CreateItem<UIItemIcon>())
            icon->InitKestrelData(hero, stars);
    }
}

// Returns false when the grid gives no icon. BuildFromPacks ignores the result and goes on to the
// next entry.
bool UIPopupItemSetList::addItemSlot(const Ref<ChestRewardData>& data)
{
    const auto icon = m_itemList->CreateItem<UIItemIcon>();
    if (!icon)
        return false;
    icon->InitItemDataRange(data->itemData, data->iAmountMin, data->iAmountMax);
    icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(data->itemData));
    return true;
}

// The form for a fixed amount, used for products that are not gacha. initBMItemSetList stops at
// the first false.
bool UIPopupItemSetList::addItemSlot(const Ref<const ItemData>& itemData, int iAmount)
{
    const auto icon = m_itemList->CreateItem<UIItemIcon>();
    if (!icon)
        return false;
    icon->InitItemData(itemData, iAmount);
    icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(itemData));
    return true;
}

} // namespace orvex
