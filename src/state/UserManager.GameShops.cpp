/*
 * Tracks what the in-game shops have sold, how often something was bought and how many adverts
 * were watched. Server replies fill the counters, and purchases then adjust them locally. The
 * advert queries also carry out the daily reset, so they change state, and the counts are current
 * only after such a call.
 */
#include "state/UserManager.h"

#include "assets/ClientConfig.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/ShopRecords.h"
#include "state/BuyCounter.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

/// The slot's bit in a sold-out mask; none for an index that the mask cannot hold.
int SlotBit(int slotIndex)
{
    // Slot 3 gives 8. The shift is unsigned so that slot 31 can use the top bit.
    return slotIndex >= 0 && slotIndex < 32 ? static_cast<int>(1u << slotIndex) : 0;
}

} // namespace

bool UserManager::ShopGroupState::IsSoldOut(int slotIndex) const
{
    // An index outside the mask has no bit, so it reads as not sold out.
    return (slotState & SlotBit(slotIndex)) != 0;
}

void UserManager::ShopGroupState::SetSoldOut(int slotIndex)
{
    slotState.Value(slotState | SlotBit(slotIndex));
}

void UserManager::ShopGroupState::SetUpdatedTime(DateTime time)
{
    // The new time is stored either way, but the remaining time is worked out again only if it
    // differs from the old one.
    if (std::exchange(updatedTime, time) != time)
        UpdateRemainTime();
}

Ref<BuyCounter> UserManager::GetBuyCounter(ShopData::BUY_COUNT_TYPE type)
{
    return s_dicBuyCounters.Get(type);
}

void UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE type, int count, DateTime refreshTime)
{
    if (const auto counter = GetBuyCounter(type))
        counter->SetBuyCounter(count, refreshTime);
    else
        s_dicBuyCounters.Set(type, MakeRef<BuyCounter>(type, count, refreshTime));
}

int UserManager::GetBuyCount(ShopData::BUY_COUNT_TYPE type)
{
    const auto counter = GetBuyCounter(type);
    return counter ? counter->buyCount() : 0;
}

void UserManager::SetPieceChestInfo(const P_PIECE_SHOP_INFO_ACK& ack)
{
// The reply has separate accessors for each slot number; this pairs them so that one loop can
// handle all slots.
#define SLOT(n)                                                                                                        \
    {                                                                                                                  \
        ack.HasSlot##n##Count(), ack.Slot##n##Count()                                                                  \
    }
    const std::pair<bool, int> slots[] = {SLOT(1), SLOT(2), SLOT(3), SLOT(4),  SLOT(5),  SLOT(6),
                                          SLOT(7), SLOT(8), SLOT(9), SLOT(10), SLOT(11), SLOT(12)};
#undef SLOT

    // Slots missing from the reply disappear, whereas the group and start time keep their old
    // values if absent.
    s_dicPieceChestSlotInfo.Clear();
    if (ack.HasGroup())
        s_iPieceChestGroupId = ack.Group();
    for (int slotNo = 1; const auto& [isListed, count] : slots) {
        if (isListed)
            s_dicPieceChestSlotInfo.Add(slotNo, ObInt(count));
        // Counts unlisted slots too, so keys stay true slot numbers: with only slots 1 and 3
        // listed, the keys are 1 and 3.
        ++slotNo;
    }
    if (ack.HasInitTime())
        s_iPieceChestInitTime = ack.InitTime();
    OnCompletePieceChestInfo.Raise();
}

void UserManager::SetPieceChestBuy(const P_PIECE_SHOP_BUY_ACK& ack)
{
    // Points at the stored counter itself, so the addition below changes the dictionary entry.
    ObInt* bought = ack.HasBuySlot() && ack.HasItemCount() ? s_dicPieceChestSlotInfo.Find(ack.BuySlot()) : nullptr;
    // A slot that the list does not hold still delivers its piece and takes its price: the purchase has happened.
    if (bought)
        bought->Value(*bought + ack.ItemCount());
    if (ack.HasItemId())
        AddItem(ack.ItemId(), ack.ItemId(), 1, true, true);
    // The reply carries the price, not the new balance, so applying the same reply twice would
    // charge twice.
    if (ack.HasUseGem())
        crystalServer(crystalServer() - ack.UseGem());
}

void UserManager::dateLastFreeGacha(DateTime date)
{
    s_dateLastFreeGacha = date;
    // The remaining wait depends on this date, so it is brought up to date at once.
    UpdateFreeGachaRemainTime();
}

void UserManager::dateLastGachaADInitTime(DateTime date)
{
    s_dateLastGachaADInitTime = date;
    // With the gap, so that it reads back as the same local moment rather than one shifted by it.
    const double seconds = (date + ServerClock::localTimeGap - ServerClock::SERVER_START_TIME).totalSeconds();
    // Saved as whole seconds since the server start time. Clamping stores an earlier date as 0 and
    // keeps a far later one from overflowing the int.
    Vorn5DataManager::LastGachaADInitTime(static_cast<int>(std::clamp<double>(seconds, 0, INT_MAX)));
}

bool UserManager::IsGachaADWatchAvailable()
{
    // The reset comes before the comparison, or yesterday's count would still block today's
    // adverts. Moving the time to now keeps the count from being cleared again on the next call.
    if (ServerClock::IsDailyRefreshLocal(s_dateLastGachaADInitTime)) {
        s_iGachaADWatchCount.Value(0);
        Vorn5DataManager::DailyGachaAdWatchCount(0);
        dateLastGachaADInitTime(ServerClock::currentLocalTime());
    }
    // The advert shortens the free chest's wait, so it is offered only while there is one.
    return s_iGachaADWatchCount < ClientConfig::DailyGachaAdWatchLimitCount && s_fFreeGachaRemainTime > 0;
}

bool UserManager::IsLobbyADWatchAvailable()
{
    // Works like the chest advert's reset, but nothing is saved through Vorn5DataManager here.
    if (ServerClock::IsDailyRefreshLocal(s_dateLastLobbyADInitTime)) {
        s_iLobbyADWatchCount.Value(0);
        s_dateLastLobbyADInitTime = ServerClock::currentLocalTime();
    }
    return s_iLobbyADWatchCount < ClientConfig::DailyLobbyAdWatchLimitCount;
}

void UserManager::SetADInfo(const S_AD_VIEW_REWARD_INFO& adInfo)
{
    if (adInfo.HasLastLobbyADTime())
        s_dateLastLobbyADInitTime = VornDefines::GetLocalDateTime(adInfo.LastLobbyADTime());
    if (adInfo.HasLobbyAdRewardId())
        s_iLastLobbyADRewardDataID.Value(adInfo.LobbyAdRewardId());
    if (adInfo.HasLobbyAdViewCount())
        s_iLobbyADWatchCount.Value(adInfo.LobbyAdViewCount());
}

} // namespace orvex
