/*
 * Applies the server's replies on purchases, package claims, the pass and adverts to the local
 * state, then shows the result. A purchase takes two replies: the check either starts a platform
 * payment or sends the buy request, and the buy reply records the purchase, delivers by product
 * kind and takes the price. Later claims rewrite parts of that purchase record in UserManager, so
 * its fields carry different meanings for different packages. Acknowledgements are tested for
 * refusal before they change anything. Windows are optional: state is updated whether or not one
 * is open.
 */
#include "assets/ClientConfig.h"
#include "features/quests/pass/UIPanelPowerPass.h"
#include "features/shop/UIPopupNormalGacha.h"
#include "foundation/Debug.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/common/MakeReward.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Promotion.h"
#include "screens/heroes/UIPopupKestrelReward.h"
#include "screens/heroes/UIPopupPieceGacha.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/quests/AdRewardData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using enum ERewardType;
using Kind = ShopData::SHOP_KIND;

// ---- Buying ----

void RECV_P_BM_SHOP_BUY_CHECK_ACK(const P_BM_SHOP_BUY_CHECK_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto product = ShopBMData::GetTableData(ack.Id());
    if (!product)
        return;
    // A real-money product goes through the platform's billing first. Any other price type needs
    // no payment step, so the buy request is sent at once with its remaining arguments empty.
    if (product->m_ePriceType == PRICE_TYPE::REAL_MONEY)
        PlinthManager::Instance()->RequestBillingPayment(ack.Id());
    else
        Connection()->SEND_P_BM_SHOP_BUY_REQ(UserManager::UserNo(), ack.Id(), "", "", 0, "", "", "");
}

// A pass product is one of two things, told apart by the tiers it adds: below 1 it unlocks the
// mega pass, otherwise it raises the tier points.
void DeliverPass(const ShopBMData& product, const P_BM_SHOP_BUY_ACK& ack)
{
    const auto pass = PowerPassManager::Instance();
    if (product.m_iTierAddValue < 1) {
        pass->SetMegaPass(true);
    } else if (ack.HasGainTierPoint()) {
        // Here the field is the new total. Tiers that were bought are not announced.
        pass->SetTierPoint(ack.GainTierPoint());
        // This must follow SetTierPoint, because Tier() has to give the tier after the purchase.
        // Recorded earlier, the bought tiers would still count as not yet notified.
        pass->LastSavedNotifiedTier(pass->Tier());
    }
    // The pass state is already up to date here, so an open window redraws with the new values. A
    // closed one needs nothing.
    if (const auto window = UIWindowManager::Find<UIPanelPowerPass>(WindowNames::POWER_PASS_WINDOW_NAME))
        window->InitPowerPass(UIPanelPowerPass::eToggleType::PURCHASE);
    // The purchase page shows neither the tier nor the track, so without a word a purchase seemed to do nothing.
    const std::string name = StringData::GetLocalizedString(product.m_szName);
    if (product.m_iTierAddValue < 1)
        ShowFormatted("STRING_CODE_BUY_SHOP_RESULT", name);
    else
        ShowFormatted("STRING_CODE_POWERPASS_TIER_BOUGHT", name, static_cast<int>(pass->Tier()));
}

void DeliverGoods(const ShopBMData& product, const P_BM_SHOP_BUY_ACK& ack)
{
    // This is a copy, because the currencies are added to it below so that items and currencies
    // are granted and shown together.
    List<S_REWARD> goods = ack.BuyItemListList();
    for (const auto& [kind, count] : {std::pair(RW_GEM, ack.BuyGem()), std::pair(RW_GOLD, ack.BuyGold()),
                                      std::pair(RW_STAMINA, ack.BuyStamina())}) {
        // A currency that the product does not hold arrives as 0 and gets no entry. With one item,
        // 50 gems, 0 gold and 0 stamina, the list ends with two rewards.
        if (count > 0)
            goods.Add(MakeReward(kind, 0, count));
    }
    // With nothing to list, the player still gets a message that names the product.
    if (goods.IsEmpty())
        ShowFormatted("STRING_CODE_BUY_SHOP_RESULT", StringData::GetLocalizedString(product.m_szName));
    else
        GrantAndShow(goods);
}

void DeliverProduct(const ShopBMData& product, const P_BM_SHOP_BUY_ACK& ack)
{
    // The order of these tests matters: the two special kinds are settled before the Kestrel flag
    // is looked at, so that flag has no effect on them.
    if (product.m_eShopKind == Kind::KESTREL_PIECE_GACHA) {
        // The list is only an offer: the player picks one, and the reply to that grants it.
        const auto popup = ack.BuyItemListCount() > 0
                               ? UIWindowManager::Open<UIPopupPieceGacha>(WindowNames::PIECE_GACHA_POPUP_NAME)
                               : nullptr;
        // The popup is null when the offer is empty as well as when the window could not be
        // opened.
        if (popup)
            popup->InitGacha(ack);
    } else if (product.m_eShopKind == Kind::POWER_PASS) {
        DeliverPass(product, ack);
    } else if (!product.m_bIsKestrelShopItem()) {
        DeliverGoods(product, ack);
    } else if (ack.BuyItemListCount() > 0) {
        // Granting comes before the popup and does not depend on it, so the goods arrive even if
        // the window fails to open.
        Grant(ack.BuyItemListList());
        if (const auto popup = UIWindowManager::Open<UIPopupKestrelReward>(WindowNames::KESTREL_REWARD_POPUP_NAME))
            popup->InitKestrelShopReward(ack.BuyItemListList());
    }
}

void RECV_P_BM_SHOP_BUY_ACK(const P_BM_SHOP_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto product = ShopBMData::GetTableData(ack.Id());
    if (!product) {
        // Nothing is known of what such a product holds or costs: it grants nothing and takes no price.
        return Debug::LogWarningFormat("A purchase of product {0}, which the tables lack, was not applied", ack.Id());
    }
    // The fifth value is the claim progress, which starts at 0 here; growth and attendance claims
    // later store their own progress in it. The last flag is true for crystal products alone.
    UserManager::SetShopBMBuyInfo(ack.Id(), ack.BuyCount(), ack.BuyTime(), ack.MonthProductEndTime(), 0,
                                  product->m_eShopKind == Kind::CRYSTAL);
    DeliverProduct(*product, ack);
    // The price is taken after delivery for every known product, including a piece gacha whose
    // reward is still to be picked.
    Pay(ack.Price());
    // Purchases paid in game currency are left out of this log.
    if (product->m_ePriceType == PRICE_TYPE::REAL_MONEY)
        LogManager::BuyBMShopLog(ack.Id());
}

void RECV_P_BM_SHOP_GACHA_SELECT_ACK(const P_BM_SHOP_GACHA_SELECT_ACK& ack)
{
    if (IsRefused(ack.Result(), {}, true))
        return;
    // All four fields must be present for a pick to count. The popup is told only if it is still
    // open, while the reward is granted either way.
    if (ack.HasProductId() && ack.HasCount() && ack.HasOrder() && ack.HasRewardId()) {
        if (const auto popup = UIWindowManager::Find<UIPopupPieceGacha>(WindowNames::PIECE_GACHA_POPUP_NAME))
            popup->GetGachaReward(ack);
        OrvexRPGNetwork::ProcessReward(MakeReward(RW_ITEM, ack.RewardId(), ack.Count()));
    }
    // This stands outside the test above, so the price in the reply is applied even when no reward
    // came with it.
    Pay(ack.Price());
}

// ---- What packages pay out later ----

struct MonthlyPackage {
    // The key by which a claim finds its row.
    ShopBMData::EVENT_PACKAGE_KIND kind;
    // Plain function pointers suffice for these three, as the functions they point to need no
    // object.
    void (*setClaimTime)(int time);
    bool (*isRunning)();
    bool (*canRenew)();
};

// One row for each package kind that keeps a monthly claim time. A kind without a row can still
// pay a reward, but has no claim time stored and no renewal offered.
constexpr std::array MonthlyPackages{
    MonthlyPackage{ShopBMData::EVENT_PACKAGE_KIND::MONTH, UserManager::SetMonthPackRecvTime,
                   UserManager::IsAvailableMonthPack, UserManager::IsMonthPackRePurchasable},
    MonthlyPackage{ShopBMData::EVENT_PACKAGE_KIND::GOLD_MONTH, UserManager::SetGoldMonthPackRecvTime,
                   UserManager::IsAvailableGoldMonthPack, UserManager::IsGoldMonthPackRePurchasable},
    MonthlyPackage{ShopBMData::EVENT_PACKAGE_KIND::POWER_TOKEN_MONTH, UserManager::SetPowerTokenMonthPackRecvTime,
                   UserManager::IsAvailablePowerTokenMonthPack, UserManager::IsPowerTokenMonthPackRePurchasable},
};

void ClaimMonthlyReward(const ShopBMData& product, const P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK& ack)
{
    // A reward needs its type, id and count together; if one is missing nothing is granted, but
    // the claim time below is still handled.
    if (ack.HasRewardId() && ack.HasRewardCount() && ack.HasRewardType())
        GrantAndShow(MakeReward(ERewardType(ack.RewardType()), ack.RewardId(), ack.RewardCount()));

    const auto package = std::ranges::find(MonthlyPackages, product.m_ePackageKind, &MonthlyPackage::kind);
    if (package == MonthlyPackages.end())
        return;
    // The new claim time is stored before the two questions below are asked, so they are answered
    // from the state after this claim.
    if (ack.HasLastRecvTime())
        package->setClaimTime(ack.LastRecvTime());
    if (package->isRunning() && package->canRenew()) {
        // The id is captured by value because the player answers later, when the reply may no
        // longer exist.
        GlobalTopUI::OpenYesNoPopUp("STRING_CODE_SHOP_MONTHLY_ASK_BUY",
                                    {Forever, [id = ack.Id()] { NetworkManager::RequestBuyShopBMItem(id); }});
    }
}

void RECV_P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK(const P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasId())
        return;
    if (const auto product = ShopBMData::GetTableData(ack.Id()))
        ClaimMonthlyReward(*product, ack);
    // The claim is logged even when the tables lack the product.
    LogManager::BuyBMShopRewardLog(ack.Id());
}

void RECV_P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK(const P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasId())
        return;
    if (ShopBMData::GetTableData(ack.Id())) {
        if (ack.HasGainGem())
            GrantAndShow(MakeReward(RW_GEM, 0, ack.GainGem()));
        if (ack.HasRecvParam()) {
            // Without a stored purchase, the count and time come from a default record, so the
            // progress is saved all the same. The attendance claim differs: it saves nothing
            // without a purchase.
            const auto purchase = UserManager::GetShopBMBuyInfo(ack.Id()).value_or(UserManager::S_BUY_INFO());
            // The whole record is written anew, so the count and time have to be carried over. The
            // end time is 0, and the claim progress takes the value from the reply.
            UserManager::SetShopBMBuyInfo(ack.Id(), purchase.BuyCount(), purchase.BuyTime(), 0, ack.RecvParam(), false);
        }
    }
    LogManager::BuyBMShopRewardLog(ack.Id());
}

void RECV_P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK(const P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result(), {}, true))
        return;
    // The rewards come before the test for an id, so a reply without one still pays out, though it
    // updates no record and writes no log.
    GrantAndShow(ack.RewardListList());
    if (!ack.HasId())
        return;
    const auto purchase = UserManager::GetShopBMBuyInfo(ack.Id());
    // The purchase must already be known, since its count and time are copied into the new record.
    if (purchase && ack.HasAttendanceDay() && ShopBMData::GetTableData(ack.Id())) {
        // This kind of package has no end, and keeps the time of its last claim in that place.
        UserManager::SetShopBMBuyInfo(ack.Id(), purchase->BuyCount(), purchase->BuyTime(), ack.LastRecvTime(),
                                      ack.AttendanceDay(), false);
    }
    LogManager::BuyBMShopRewardLog(ack.Id());
}

// ---- The season pass ----

void RECV_P_BM_SHOP_PASS_CHANGED_TIER_POINT(const P_BM_SHOP_PASS_CHANGED_TIER_POINT& push)
{
    const auto pass = PowerPassManager::Instance();
    // Here the field is an amount to add, unlike in a purchase reply. With 120 points held, a
    // value of 30 gives 150.
    if (push.HasGainTierPoint())
        pass->SetTierPoint(pass->TierPoint() + push.GainTierPoint());
}

void RECV_P_BM_SHOP_RECV_PASS_REWARD_ACK(const P_BM_SHOP_RECV_PASS_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto pass = PowerPassManager::Instance();
    // The claimed tier is worked out locally, not read from the reply. It has to be read before
    // the next line moves the last claimed tier on that track.
    const int tier = ack.IsPaid() ? pass->CurrReceivableMegaRewardTier() : pass->CurrReceivableNormalRewardTier();
    pass->SetLastRewardReceivedTier(tier, ack.IsPaid());
    // The tier level in the reply serves only to tell the listeners.
    if (ack.HasPassRecvTierLv())
        PowerPassManager::s_onUpdateTierReward.Raise(ack.PassRecvTierLv());
    GrantAndShow(ack.RewardListList());
    // The redraw comes last, so that the window shows the claimed tier and the granted rewards.
    if (const auto window = UIWindowManager::Find<UIPanelPowerPass>(WindowNames::POWER_PASS_WINDOW_NAME))
        window->InitPowerPass(UIPanelPowerPass::eToggleType::PASS);
}

// ---- Adverts ----

void RewardLobbyAdvert(const List<S_REWARD>& rewards)
{
    // A reference, so that the assignment below changes the stored id itself.
    ObInt& rewardId = UserManager::LastLobbyADRewardDataID();
    rewardId.Value(AdRewardData::GetNextRewardDataId(rewardId));
    ++UserManager::LobbyAdWatchCount();
    // An advert without rewards still advances the reward id and the watch count; it only skips
    // the grant and the popup.
    if (!rewards.IsEmpty()) {
        Grant(rewards);
        UIPopupNormalGacha::Open(rewards);
    }
    // The lobby's advert reward is set up again after the id and the count have moved on.
    HubServices::InitLobbyAdReward();
}

void ShortenFreeChestWait()
{
    const int seconds = ClientConfig::GachaAdWatchRewardCooltime;
    // The wait is shortened by moving the last free draw into the past. With a cooltime of 600
    // seconds, a draw at 12:00 counts as one at 11:50.
    UserManager::dateLastFreeGacha(UserManager::dateLastFreeGacha().AddSeconds(-seconds));
    // The count is raised first and the new value is then copied, so both places hold the same
    // number.
    Vorn5DataManager::DailyGachaAdWatchCount((++UserManager::GachaADWatchCount()).Value());

    if (UserManager::FreeGachaAvailable())
        return ShowText("STRING_CODE_AD_BM_COMPLETE");
    // Whole minutes only: 90 seconds are shown as 1 minute.
    const int minutes = seconds / 60;
    ShowFormatted("STRING_CODE_AD_TIMESAVE", Concat(minutes, StringData::GetLocalizedString("STRING_CODE_MINUTE")));
}

void RECV_P_AD_VIEW_REWARD_ACK(const P_AD_VIEW_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // A reply for another advert type changes nothing.
    if (ack.AdType() == EAdViewRewardType::AVRT_MAIN_LOBBY)
        RewardLobbyAdvert(ack.RewardListList());
    else if (ack.AdType() == EAdViewRewardType::AVRT_GACHA)
        ShortenFreeChestWait();
}

// The handlers are local to this unit, so this list is their only way out. A new handler must be
// added here too.
const ReplyHandlers handlers{
    RECV_P_BM_SHOP_BUY_CHECK_ACK,
    RECV_P_BM_SHOP_BUY_ACK,
    RECV_P_BM_SHOP_GACHA_SELECT_ACK,
    RECV_P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_ACK,
    RECV_P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_ACK,
    RECV_P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_ACK,
    RECV_P_BM_SHOP_PASS_CHANGED_TIER_POINT,
    RECV_P_BM_SHOP_RECV_PASS_REWARD_ACK,
    RECV_P_AD_VIEW_REWARD_ACK,
};

} // namespace

} // namespace orvex
