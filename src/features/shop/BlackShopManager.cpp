/*
 * Runs one opening of the black market, from its end time to its offers and their sold-out flags.
 * OpenBlackShop draws a list and marks it for sending, and SendShopItemList sends it once.
 * RecvBlackShopInfo then takes the server's list, which stays fixed until the next opening. Most
 * steps do nothing unless the market is open, which depends on the player's level and the end
 * time.
 */
#include "features/shop/BlackShopManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Reflect.h"
#include "protocol/shop/BlackShop.h"
#include "state/UserManager.h"
#include "tables/records/shops/BlackShopData.h"

namespace orvex {

REFLECT(BlackShopManager, Component) {}

bool BlackShopManager::IsBlackShopAvailable()
{
    return UserManager::UserLevel() >= VornDefines::BLACK_SHOP_LIMIT_USER_LEVEL;
}

bool BlackShopManager::IsBlackShopOpened() const
{
    // Nothing has to close the market: it counts as closed as soon as the server time reaches the
    // end time.
    return IsBlackShopAvailable() && m_EndTime > ServerClock::currentServerTime;
}

bool BlackShopManager::IsBlackShopSlotItemSoldOut(int iSlotIndex) const
{
    return iSlotIndex >= 0 && iSlotIndex < MAX_ITEM_SLOT_COUNT && IsBlackShopOpened() &&
           m_arSlotSoldOutInfo[iSlotIndex];
}

bool BlackShopManager::IsReserveShopOpenNotify()
{
    // Reading also clears the flag once the market is closed, so an old hint cannot return at a
    // later opening.
    m_bReserveShopOpenNotify = m_bReserveShopOpenNotify && IsBlackShopOpened();
    return m_bReserveShopOpenNotify;
}

void BlackShopManager::OpenBlackShop(int iEndTime)
{
    // A repeated opening message is ignored while the market is open, so the offers are not drawn
    // again.
    if (!IsBlackShopAvailable() || IsBlackShopOpened())
        return;

    // This must be reset before the draw, because CreateShopItemList returns early for a confirmed
    // list.
    IsShopItemListInitialized = false;
    m_bReserveShopOpenNotify = true;
    SetEndTime(iEndTime);
    CreateShopItemList();
}

void BlackShopManager::SetEndTime(int iEndTime)
{
    m_EndTime = VornDefines::GetDateTime(iEndTime);
}

void BlackShopManager::CreateShopItemList()
{
    auto pool = BlackShopData::GetSlotItemPool(0);
    // Fewer offers than slots draw none, rather than draw from an empty pool.
    if (IsShopItemListInitialized || pool.Count() < MAX_ITEM_SLOT_COUNT)
        return;

    m_arSlotSoldOutInfo = {};
    // Each drawn entry leaves the pool, so no entry fills two slots.
    for (auto& offer : m_arShopSlotItem)
        offer = pool.RemoveAt(Random::Range(0, pool.Count()));
    std::ranges::sort(m_arShopSlotItem, {}, [](const Ref<const BlackShopData>& offer) { return offer->TID; });
    bIsNeedSendItemList = true;
}

void BlackShopManager::SendShopItemList()
{
    if (!IsBlackShopOpened() || !bIsNeedSendItemList || IsShopItemListInitialized)
        return;
    bIsNeedSendItemList = false;
    OrvexRPGNetwork::Instance()->SEND_P_SHOP_BLACK_SLOT_ITEM_REQ(
        UserManager::UserNo(), List<Ref<const BlackShopData>>::From(m_arShopSlotItem));
}

void BlackShopManager::RecvBlackShopInfo(const P_SHOP_BLACK_INFO_ACK& ack)
{
    if (!IsBlackShopAvailable())
        return;
    // The end time must come first, since the next two calls do nothing while the market counts as
    // closed. The event raised at the end also covers the sold-out flags, which are set after
    // SetShopItemList has raised its own.
    SetEndTime(ack.EndTime());
    SetShopItemList(ack.Slot());
    SetSlotState(ack.BuyState());
    OnChangedBlackShopInfo.Raise();
}

void BlackShopManager::SetShopItemList(const S_SHOP_BLACK_SLOT& slotInfo)
{
    if (!IsBlackShopOpened() || IsShopItemListInitialized)
        return;

    const List<int> ids{slotInfo.Slot1(), slotInfo.Slot2(), slotInfo.Slot3(), slotInfo.Slot4(), slotInfo.Slot5(),
                        slotInfo.Slot6(), slotInfo.Slot7(), slotInfo.Slot8(), slotInfo.Slot9(), slotInfo.Slot10()};
    // A single 0 among the ten ids rejects the whole list. The new draw stays unconfirmed, so a
    // later complete list can still replace it.
    if (ids.Contains(0)) {
        CreateShopItemList();
        return;
    }
    for (int slot = 0; slot < MAX_ITEM_SLOT_COUNT; ++slot)
        m_arShopSlotItem[slot] = BlackShopData::GetTableData(ids[slot]);
    IsShopItemListInitialized = true;
    OnChangedBlackShopInfo.Raise();
}

void BlackShopManager::SetSlotState(int iAllSlotState)
{
    if (!IsBlackShopOpened())
        return;
    // Bit 0 stands for the first slot: a value of 5 (binary 101) marks slots 1 and 3 as sold and
    // clears the other eight.
    for (int slot = 0; slot < MAX_ITEM_SLOT_COUNT; ++slot)
        m_arSlotSoldOutInfo[slot] = (iAllSlotState >> slot & 1) != 0;
    RefreshNewIcon();
}

void BlackShopManager::SetSlotSoldOut(int iSlotNo)
{
    if (!IsBlackShopOpened() || iSlotNo < 1 || iSlotNo > MAX_ITEM_SLOT_COUNT)
        return;
    m_arSlotSoldOutInfo[iSlotNo - 1] = true;
    RefreshNewIcon();
    OnChangedBlackShopInfo.Raise();
}

void BlackShopManager::RefreshNewIcon()
{
    // The icon goes away only when all ten slots are sold.
    m_bShowNew = std::ranges::count(m_arSlotSoldOutInfo, false) > 0;
}

void BlackShopManager::LogOut()
{
    m_arShopSlotItem = {};
    m_arSlotSoldOutInfo = {};
    m_EndTime = DateTime::MinValue;
    m_bShowNew = m_bReserveShopOpenNotify = bIsNeedSendItemList = IsShopItemListInitialized = false;
    OnChangedBlackShopInfo.Clear();
}

} // namespace orvex
