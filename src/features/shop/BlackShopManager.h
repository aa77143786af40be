#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"

namespace orvex {

class BlackShopData;
class P_SHOP_BLACK_INFO_ACK;
class S_SHOP_BLACK_SLOT;

/// The black market, which the server opens now and then. The client draws its ten offers and sends them; the server
/// answers with the list that counts.
class BlackShopManager final : public SingletonComponent<BlackShopManager> {
public:
    static void Describe(Type<BlackShopManager>& type);

    static constexpr int MAX_ITEM_SLOT_COUNT = 10;
    using Offers = std::array<Ref<const BlackShopData>, MAX_ITEM_SLOT_COUNT>;
    using SoldOut = std::array<bool, MAX_ITEM_SLOT_COUNT>;

    /// A log-out drops its listeners.
    static inline Event<> OnChangedBlackShopInfo;

    /// Whether the player's level is high enough.
    static bool IsBlackShopAvailable();
    bool IsBlackShopOpened() const;
    DateTime ShopEndTime() const { return m_EndTime; }
    const Offers& arSlotItem() const { return m_arShopSlotItem; }
    const SoldOut& arSlotSoldOutInfo() const { return m_arSlotSoldOutInfo; }
    bool IsBlackShopSlotItemSoldOut(int iSlotIndex) const;
    /// Whether anything is still for sale.
    bool ShowNewIcon() const { return m_bShowNew; }

    /// Whether the lobby has yet to hint at this opening. The hint lapses when the market closes.
    bool IsReserveShopOpenNotify();
    void IsReserveShopOpenNotify(bool value) { m_bReserveShopOpenNotify = value; }

    void OpenBlackShop(int iEndTime);
    void SetEndTime(int iEndTime);
    void CreateShopItemList();
    /// Sends a draw that is waiting.
    void SendShopItemList();

    void RecvBlackShopInfo(const P_SHOP_BLACK_INFO_ACK& ack);
    /// A list with a gap makes the client draw instead.
    void SetShopItemList(const S_SHOP_BLACK_SLOT& slotInfo);
    /// A bit for each slot that was bought.
    void SetSlotState(int iAllSlotState);
    /// Slots are numbered from 1.
    void SetSlotSoldOut(int iSlotNo);

    void LogOut();

    /// Whether the server has confirmed the offers of this opening.
    bool IsShopItemListInitialized = false;

private:
    void RefreshNewIcon();

    DateTime m_EndTime;
    bool m_bReserveShopOpenNotify = false;
    SoldOut m_arSlotSoldOutInfo{};
    bool m_bShowNew = false;
    Offers m_arShopSlotItem;
    bool bIsNeedSendItemList = false;
};

} // namespace orvex
