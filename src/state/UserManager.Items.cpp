/*
 * Keeps the player's item stacks by uid and announces changes to them. The other SetItem overloads
 * and AddItem end in the one SetItem that takes an absolute amount, finds or makes the stack, and
 * then updates either the power token display or the item event. The same path can queue a hero
 * whose pieces have just become enough.
 */
#include "state/UserManager.h"

#include "net/legacy/Records.h"
#include "platform/scene/Time.h"
#include "protocol/item/ItemRecords.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"

namespace orvex {

void UserManager::userItemUpdatedTime(float time)
{
    if (std::exchange(s_userItemUpdatedTime, time) != time)
        onItemUpdated.Raise();
}

Ref<GameItem> UserManager::GetItem(int64_t lUID)
{
    return s_dicUserItems.Get(lUID);
}

Ref<GameItem> UserManager::GetItemID(int iItemID)
{
    for (const auto& [uid, stack] : s_dicUserItems) {
        if (stack->data()->TID == iItemID)
            return stack;
    }
    return nullptr;
}

int UserManager::GetItemCount(int iItemID)
{
    const Ref<GameItem> stack = GetItem(iItemID);
    return stack ? stack->amount() : 0;
}

int UserManager::GetKestrelSelectTicketCount()
{
    int count = 0;
    for (const auto& [uid, stack] : s_dicUserItems) {
        if (stack->data()->isKestrelSelectTicket())
            count += stack->amount();
    }
    return count;
}

// A stack is reused when both uid and item id agree; a uid that now stands for another item gets a
// new stack in place of the old one. New stacks start at 0, so callers can read the amount as the
// previous one.
Ref<GameItem> UserManager::GetOrAddStack(int64_t lUID, int iItemID)
{
    if (const Ref<GameItem> held = GetItem(lUID); held && held->data()->TID == iItemID)
        return held;
    const Ref<GameItem> made = GameItem::CreateGameItem(lUID, iItemID, 0);
    if (made)
        s_dicUserItems.Set(lUID, made);
    return made;
}

Ref<GameItem> UserManager::SetItem(int64_t lUID, int iItemID, int iAmount, bool bUpdateEvent, bool bCheckSummonable)
{
    const Ref<GameItem> stack = GetOrAddStack(lUID, iItemID);
    if (stack) {
        // Read before SetAmount overwrites it, because the summon check needs both sides of the
        // change.
        const int before = stack->amount();
        stack->SetAmount(iAmount);
        if (bCheckSummonable)
            CheckNewKestrelSummonable(stack, before);
    }

    // Power tokens are stored as an item but shown as a currency.
    if (stack && iItemID == POWER_TOKEN_ITEM_ID)
        s_iUserPowerToken.Value(iAmount);
    else if (bUpdateEvent)
        userItemUpdatedTime(Time::time());
    return stack;
}

Ref<GameItem> UserManager::SetItem(const legacy::sItem& item)
{
    return SetItem(item.nItemUID, item.iItemID, item.iItemCount, false, false);
}

Ref<GameItem> UserManager::SetItem(const S_ITEM& item, bool bUpdateEvent, bool bCheckSummonable)
{
    return SetItem(item.Id(), item.Id(), item.Count(), bUpdateEvent, bCheckSummonable);
}

Ref<GameItem> UserManager::AddItem(int64_t lUID, int iItemID, int iAmount, bool bUpdateEvent, bool bCheckSummonable)
{
    const Ref<GameItem> stack = GetOrAddStack(lUID, iItemID);
    // Turns the change into an absolute amount: 5 held and 3 added becomes a SetItem to 8.
    return stack ? SetItem(lUID, iItemID, stack->amount() + iAmount, bUpdateEvent, bCheckSummonable) : nullptr;
}

void UserManager::ClearItems()
{
    s_dicUserItems.Clear();
    s_queueNewSummonableKestrels.clear();
    s_lstUserKestrelNeedItemId.reset();
    // The missing list forces a rebuild by itself, so the flag can go down.
    s_bKestrelNeedItemListRefresh = false;
}

void UserManager::CheckNewKestrelSummonable(const Ref<GameItem>& item, int iPrevAmount)
{
    if (!AreTutorialsOver() || !item || item->data()->m_eItemType != ItemData::TYPE::KESTREL_PIECE)
        return;
    const Ref<const KestrelData> hero = ItemData::GetPieceKestrelData(item->data()->TID);
    // Both amounts are compared so that a hero is queued when the threshold is crossed: with 30
    // needed, going from 28 to 32 queues it and from 32 to 40 does not.
    if (hero && !GetCharacter(hero->TID) && iPrevAmount < hero->m_iKestrelPiece &&
        item->amount() >= hero->m_iKestrelPiece)
        s_queueNewSummonableKestrels.push_back(hero->TID);
}

} // namespace orvex
