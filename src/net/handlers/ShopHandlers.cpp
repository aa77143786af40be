/*
 * Applies the replies of the shops with chests, fixed products, hero pieces and the black market.
 * A purchase usually pays the price first, then stores what was bought, and then shows or logs it.
 * Many reply fields are optional, and an absent one leaves the matching state untouched. The
 * opening of the black market is a push from the server, so unlike the rest it has no result to
 * check.
 */
#include "features/shop/BlackShopManager.h"
#include "features/shop/UIPopupNormalGacha.h"
#include "features/shop/UIPopupPieceShopSell.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/Prompts.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "platform/text/RichText.h"
#include "protocol/common/MakeReward.h"
#include "protocol/research/PowerBoard.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/Shop.h"
#include "state/BuyCounter.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;

// ---- Chests ----

void RECV_P_SHOP_GACHA_ACK(const P_SHOP_GACHA_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    Pay(ack.Price());
    // Stored as a local time, while the other dates in these handlers go through GetDateTime().
    // The two kinds should not be compared without conversion.
    if (ack.HasFreeGachaTime())
        UserManager::dateLastFreeGacha(VornDefines::GetLocalDateTime(ack.FreeGachaTime()));
    // Without rewards there is neither a grant nor a popup, but the price is paid and the purchase
    // is logged all the same.
    if (ack.RewardListCount() > 0) {
        OrvexRPGNetwork::ProcessGachaRewardList(ack.RewardListList());
        UIPopupNormalGacha::Open(ack.RewardListList());
    }
    LogManager::BuyShopLog(ack.GachaId());
}

void RECV_P_POWER_BALL_GACHA_ACK(const P_POWER_BALL_GACHA_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const bool hasRewards = ack.RewardListCount() > 0;
    // The flag is true if no rewards follow, and false if the grant below comes next.
    OrvexRPGNetwork::ProcessItem(ack.Price(), !hasRewards);
    if (hasRewards) {
        Grant(ack.RewardListList());
        UIPopupNormalGacha::Open(ack.RewardListList());
    }
}

// ---- Fixed products ----

void CountStaminaPurchase(const P_SHOP_BUY_ACK& ack)
{
    const Ref<BuyCounter> counter = UserManager::GetBuyCounter(ShopData::BUY_COUNT_TYPE::STAMINA);
    // Without a counter there is nowhere to store the count, and the rest of the purchase goes on.
    if (!counter)
        return;
    const DateTime refreshTime = VornDefines::GetDateTime(ack.StaminaRefreshTime());
    // Count and refresh time are each optional. With both, the counter is set in one call; with
    // one, the other keeps its value; with neither, nothing changes.
    if (ack.HasStaminaBuyCount() && ack.HasStaminaRefreshTime())
        counter->SetBuyCounter(ack.StaminaBuyCount(), refreshTime);
    else if (ack.HasStaminaBuyCount())
        counter->SetBuyCount(ack.StaminaBuyCount());
    else if (ack.HasStaminaRefreshTime())
        counter->SetRefreshTime(refreshTime);
}

void RECV_P_SHOP_BUY_ACK(const P_SHOP_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    CountStaminaPurchase(ack);
    // Reward and shop id are independent, so a purchase can be granted without being logged, or
    // logged without a reward.
    if (ack.HasReward())
        GrantAndShow(ack.Reward());
    if (ack.HasShopId())
        LogManager::BuyShopLog(ack.ShopId());
}

void ConfirmFunction(const ItemFuncData& product)
{
    if (product.m_eFuncType == ItemFuncData::TYPE::NICKNAME_EDIT) {
        UIWindowManager::Close(WindowNames::NICKNAME_CHANGE_WINDOW_NAME);
        // The name was stored before this call, so the text shows the new one. It is escaped
        // because a player chose it, and tags in it would otherwise be read as markup.
        ShowFormatted("STRING_CODE_BUY_NICKNAME_CHANGE", RichText::Escape(UserManager::UserName()));
    } else {
        ShowFormatted("STRING_CODE_BUY_SHOP_RESULT", StringData::GetLocalizedString(product.m_szName));
    }
}

void RECV_P_FUNC_SHOP_BUY_ACK(const P_FUNC_SHOP_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    // These fields depend on the product, so each is applied on its own. The name must be stored
    // before ConfirmFunction() reads it.
    if (ack.HasNickChangeTime())
        UserManager::userNickChangeTime(VornDefines::GetDateTime(ack.NickChangeTime()));
    if (ack.HasNick())
        UserManager::SetUserName(ack.Nick());
    if (ack.HasBuffItem())
        SetBuffItems(ack.BuffItem());
    // The changes above stay even without a shop id; just the confirmation and the log need it.
    if (!ack.HasShopId())
        return;
    // A product missing from the table gets no confirmation, but its id is still logged.
    if (const auto product = ItemFuncData::GetTableData(ack.ShopId()))
        ConfirmFunction(*product);
    LogManager::BuyFuncShopLog(ack.ShopId());
}

// ---- Hero pieces ----

void RECV_P_PIECE_SHOP_BUY_ACK(const P_PIECE_SHOP_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The manager receives the entire reply. Nothing is paid or granted in this handler itself.
    UserManager::SetPieceChestBuy(ack);
    // The text is its own key: a language without a row for it shows it as it stands.
    ShowText("구매하였습니다.\n\n구매한 상품은 인벤토리에서 확인 할 수 있습니다.");
}

void RECV_P_PIECE_SWITCH_TO_POINT_ACK(const P_PIECE_SWITCH_TO_POINT_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Increase(UserManager::UserPiecePoint(), ack.PiecePoint());
    // The points are already added by now. Without an item id there is no stack to empty and
    // nothing to name in the message.
    if (!ack.HasItemId())
        return;
    // The stack is emptied, not reduced by an amount: 40 pieces become 0.
    if (const Ref<GameItem> pieces = UserManager::GetItemID(ack.ItemId()))
        pieces->SetAmount(0);
    // Opened after the points and the stack have changed, so that it starts from the new values.
    UIPopupPieceShopSell::OpenPieceShopSell();
    if (const auto item = ItemData::GetTableData(ack.ItemId())) {
        ShowFormatted("STRING_CODE_PIECE_POINT_SELL_COMPLETE", StringData::GetLocalizedString(item->m_szName),
                      ack.PiecePoint());
    }
}

// ---- The black market ----

void RECV_P_SHOP_BLACK_OPEN_ACK(const P_SHOP_BLACK_OPEN& push)
{
    if (push.HasEndTime())
        BlackShopManager::Instance()->OpenBlackShop(push.EndTime());
}

void RECV_P_SHOP_BLACK_SHOP_ITEM_ACK(const P_SHOP_BLACK_SLOT_ITEM_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        BlackShopManager::Instance()->SetShopItemList(ack.Slot());
}

void RECV_P_SHOP_BLACK_BUY_ACK(const P_SHOP_BLACK_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    // The reply holds an id and a count but no reward record, so one is built for the common
    // grant.
    if (ack.HasItemId())
        GrantAndShow(MakeReward(ERewardType::RW_ITEM, ack.ItemId(), ack.BuyCount()));
    // The slot number is passed on as the server sent it, with no shift to a zero-based index.
    if (ack.HasBuySlot())
        BlackShopManager::Instance()->SetSlotSoldOut(ack.BuySlot());
}

const ReplyHandlers handlers{
    RECV_P_SHOP_GACHA_ACK,      RECV_P_POWER_BALL_GACHA_ACK,     RECV_P_SHOP_BUY_ACK,
    RECV_P_FUNC_SHOP_BUY_ACK,   RECV_P_PIECE_SHOP_BUY_ACK,       RECV_P_PIECE_SWITCH_TO_POINT_ACK,
    RECV_P_SHOP_BLACK_OPEN_ACK, RECV_P_SHOP_BLACK_SHOP_ITEM_ACK, RECV_P_SHOP_BLACK_BUY_ACK,
};

} // namespace

} // namespace orvex
