/*
 * Sends the player's requests about heroes, equipment, timed enchants, items and orbs. Online, a
 * method passes its arguments to the server and returns. In standalone mode most of them build the
 * acknowledgement that the server would send, from the tables and from what UserManager holds, and
 * hand it to Deliver. The code here reads the player's state but stores nothing itself, so a
 * change takes effect only through the reply. A request whose hero, item or table row is missing
 * is often dropped with no reply, and a few requests do nothing at all offline.
 */
#include "net/NetworkManager.h"
#include "protocol/common/MakeReward.h"

#include "net/facade/Facade.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/HeroList.h"
#include "protocol/hero/TimeEnchant.h"
#include "protocol/item/Inventory.h"
#include "protocol/item/ItemUse.h"
#include "protocol/item/Orb.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/ExpRefineryData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"

namespace orvex {

using namespace facade;

namespace {

// What the offline replies make up.
constexpr int SummonGold = 5000;
// The refinery reply charges this same amount of gems whatever the level.
constexpr int RefineryUpgradeCrystals = 100;
// Used both for the idle slot in the enchant list and as the old enchant when an enchant ends, so
// the two replies agree.
constexpr int SampleEnchantId = 111110;
constexpr int SamplePieceId = 510321000;
constexpr int HourSeconds = 3600;

/// A hero's unique id is its table id.
int HeroId(int64_t uid)
{
    // The cast keeps only what fits an int, so a unique id must stay within the int range to name
    // the right hero.
    return static_cast<int>(uid);
}

// The wire numbers equipment slots one above the enum and keeps 0 for no slot. A slot of value 2
// goes out as 3, while COUNT or anything outside the range goes out as 0.
EEquipType ToWireSlot(KESTREL_EQUIP slot)
{
    return EEquipType(slot >= KESTREL_EQUIP::WEAPON && slot < KESTREL_EQUIP::COUNT ? ToInt(slot) + 1 : 0);
}

// The price is looked up by the evolution and upgrade the hero has now, before the growth is
// applied. The hero must exist, so callers test the pointer first.
int GrowthGold(const Character& hero)
{
    return KestrelPieceData::GetRequireGoldAmount(hero.m_iEvolution, hero.m_iUpgrade);
}

// Answers both equipment upgrade and equipment evolution, which differ only in the reply type. The
// cost comes from the craft data of the piece named by equipId; without a table row for it no
// reply is delivered.
template <class Reply>
void DeliverEquipGrowth(int64_t heroUid, int equipId, KESTREL_EQUIP slot)
{
    const auto equipment = ItemData::GetTableData(equipId);
    if (!equipment)
        return;

    auto reply = Success<Reply>();
    reply.SetKestrelId(HeroId(heroUid)).SetEquipType(ToWireSlot(slot));
    reply.SetPrice(NetworkManager::GetServerPrice(equipment->m_craftData.m_iSwapPrice, 0));
    // Materials are listed until the first one the player lacks. If 3 of one and 5 of another are
    // needed and the player holds 3 and 4, the reply lists the first material, then turns into a
    // shortage and stops.
    for (const auto& material : equipment->m_craftData.m_lstCombines) {
        const auto stack = UserManager::GetItemID(material.m_iID);
        if (!stack || stack->amount() < material.m_iCount) {
            // This replaces the success result that the reply began with. The reply is still
            // delivered, so the caller hears of the shortage.
            reply.SetResult(EResultCode::RC_NOT_ENOUGH_ITEM);
            break;
        }
        reply.AddUseItemList(Item(material.m_iID, material.m_iCount));
    }
    Deliver(reply);
}

/// The enchant slots count local seconds from 1970.
int EnchantNow()
{
    // The fraction of a second is dropped. A signed 32-bit count from 1970 runs out in 2038, which
    // bounds the dates this can express.
    return static_cast<int>((OrvexRPGNetwork::currentLocalTime() - DateTime::UnixEpoch).totalSeconds());
}

// Start and end are in the seconds that EnchantNow gives, not in those of Stamp, which count from
// another moment. Zeros for hero, start and end describe an idle slot.
auto EnchantSlot(int slotNo, int enchantId, int heroId, int start, int end)
{
    auto slot = S_KESTREL_TIME_ENCHANT::CreateBuilder();
    return slot.SetSlotNo(slotNo)
        .SetEnchantId(enchantId)
        .SetKestrelId(heroId)
        .SetStartTime(start)
        .SetEndTime(end)
        .Build();
}

} // namespace

// Raises a hero's upgrade by one step, paid in gold and hero pieces. Offline it needs the hero,
// its table data and a stack of its pieces; if one of them is missing, nothing is delivered.
void NetworkManager::RequestKestrelUpgrade(int64_t lKestrelUID)
{
    // Zero stands for no hero, and is turned away before either path.
    if (lKestrelUID == 0)
        return;
    if (IsOnline())
        return Server()->SEND_P_KESTREL_ENCHANT_REQ(UserNo(), HeroId(lKestrelUID));

    const auto hero = UserManager::GetCharacter(lKestrelUID);
    // The piece item is found through the hero's table data, so both pointers are tested before
    // the lookup.
    const auto pieces =
        hero && hero->m_kestrelData() ? UserManager::GetItemID(hero->m_kestrelData()->pieceItemID()) : nullptr;
    if (!pieces)
        return;
    auto reply = Success<P_KESTREL_ENCHANT_ACK>();
    // The reply gives the new level but the price of the old one: a hero at upgrade 3 is reported
    // at 4 and pays the gold listed for 3.
    reply.SetKestrelId(HeroId(lKestrelUID)).SetEnchant(hero->m_iUpgrade + 1).SetUseGold(GrowthGold(*hero));
    Deliver(reply.SetUseItem(Item(pieces->data()->TID, hero->needPieceAmount())));
}

// Works like the upgrade, but the offline reply moves the evolution by one and names no pieces, so
// owning the hero is enough to get an answer.
void NetworkManager::RequestKestrelEvolution(int64_t lKestrelUID)
{
    if (lKestrelUID == 0)
        return;
    if (IsOnline())
        return Server()->SEND_P_KESTREL_EVOLUTION_REQ(UserNo(), HeroId(lKestrelUID));

    if (const auto hero = UserManager::GetCharacter(lKestrelUID)) {
        auto reply = Success<P_KESTREL_EVOLUTION_ACK>();
        Deliver(
            reply.SetKestrelId(HeroId(lKestrelUID)).SetEvolution(hero->m_iEvolution + 1).SetUseGold(GrowthGold(*hero)));
    }
}

// Offline the hero's own table row gives the piece item and how many pieces it takes, while the
// gold is the flat SummonGold. An id without a row gets no reply.
void NetworkManager::RequestKestrelGet(int iKestrelID)
{
    if (IsOnline())
        return Server()->SEND_P_KESTREL_GET_REQ(UserNo(), iKestrelID);

    if (const auto hero = KestrelData::GetTableData(iKestrelID)) {
        auto reply = Success<P_KESTREL_GET_ACK>();
        reply.SetKestrelId(iKestrelID).SetUseGold(SummonGold);
        Deliver(reply.SetUseItem(Item(hero->m_iKestrelPieceID, hero->m_iKestrelPiece)));
    }
}

// Offline the leader changes only to a hero that the player has; for another id nothing is
// delivered.
void NetworkManager::RequestChangeIcon(int64_t lKestrelUID)
{
    if (IsOnline())
        return Server()->SEND_P_SET_LEADER_KESTREL_REQ(UserNo(), HeroId(lKestrelUID));

    if (UserManager::GetCharacter(lKestrelUID))
        Deliver(Success<P_SET_LEADER_KESTREL_ACK>().SetLeaderId(HeroId(lKestrelUID)));
}

// The offline reply reports iLevel as it came, with nothing added, unlike the hero growth replies,
// which add one to the present level.
void NetworkManager::RequestExpUpgrade(int iLevel)
{
    if (IsOnline())
        return Server()->SEND_P_EXP_TOWER_UPGRADE_REQ(UserNo(), iLevel);

    Deliver(Success<P_EXP_TOWER_UPGRADE_ACK>().SetLv(iLevel).SetUseGem(RefineryUpgradeCrystals));
}

// Turns refinery gems into hero experience at the rates of the player's refinery level.
void NetworkManager::RequestExpUse(int iKestrelId, int iUseExpGem)
{
    if (IsOnline())
        return Server()->SEND_P_EXP_TOWER_USE_REQ(UserNo(), iKestrelId, iUseExpGem);

    auto reply = Success<P_EXP_TOWER_USE_ACK>();
    // Both amounts grow in step with the gems: 10 gems at 50 experience and 20 gold apiece give
    // 500 experience for 200 gold. Without a row for the level, neither amount is set, but the
    // reply still goes out.
    if (const auto refinery = ExpRefineryData::GetFromLevel(UserManager::ExpRefineryLevel()))
        reply.SetGainExp(iUseExpGem * refinery->GetRewardExp()).SetUseGold(iUseExpGem * refinery->GetUseGold());
    Deliver(reply.SetKestrelId(iKestrelId).SetUseExpGem(iUseExpGem));
}

void NetworkManager::RequestKestrelSkillLevelUp(int kestrelID, int skillID, KestrelData::SKILLSLOT skillSlot)
{
    // Converted ahead of the branch because the request and the offline reply both carry the
    // server's slot, not the client's.
    const EKestrelSkillSlot slot = KestrelData::ClientSkillToServerSkillSlot(skillSlot);
    if (IsOnline())
        return Server()->SEND_P_KESTREL_SKILL_LEVEL_UP_REQ(UserNo(), kestrelID, skillID, slot);

    Deliver(Success<P_KESTREL_SKILL_LEVEL_UP_ACK>().SetKestrelId(kestrelID).SetSkillSlot(slot));
}

// The input gate comes first, so while input is blocked nothing is sent online and nothing is
// delivered offline.
void NetworkManager::RequestEquipUpgrade(int64_t lKestrelUID, int iEquipID, KESTREL_EQUIP eEquipType)
{
    if (!PassesInputGate())
        return;
    if (IsOnline())
        return Server()->SEND_P_KESTREL_EQUIP_ITEM_ENCHANT_REQ(UserNo(), HeroId(lKestrelUID), ToWireSlot(eEquipType),
                                                               iEquipID);

    DeliverEquipGrowth<P_KESTREL_EQUIP_ITEM_ENCHANT_ACK>(lKestrelUID, iEquipID, eEquipType);
}

// Follows the same steps as RequestEquipUpgrade, down to the same cost lookup; only the message
// types differ.
void NetworkManager::RequestEquipEvolution(int64_t lKestrelUID, int iEquipID, KESTREL_EQUIP eEquipType)
{
    if (!PassesInputGate())
        return;
    if (IsOnline())
        return Server()->SEND_P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ(UserNo(), HeroId(lKestrelUID), ToWireSlot(eEquipType),
                                                                 iEquipID);

    DeliverEquipGrowth<P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK>(lKestrelUID, iEquipID, eEquipType);
}

// Lists the timed enchant slots. Offline the list is made up afresh around the present moment, so
// it does not remember what RequestEnchantStart or RequestEnchantEnd answered before.
void NetworkManager::RequestEnchantInfo(int64_t lGuid)
{
    if (IsOnline())
        return Server()->SEND_P_KESTREL_TIME_ENCHANT_INFO_REQ(lGuid);

    // One slot is idle, one is under way and one has just finished.
    const int now = EnchantNow();
    auto reply = Success<P_KESTREL_TIME_ENCHANT_INFO_ACK>();
    reply.AddKestrelTimeEnchantList(EnchantSlot(1, SampleEnchantId, 0, 0, 0));
    // Begun 1800 seconds ago and ending in 3600, so a third of its 5400 seconds has passed.
    reply.AddKestrelTimeEnchantList(EnchantSlot(2, 121200, 103220000, now - HourSeconds / 2, now + HourSeconds));
    // The end equals the present moment, so the full hour has run out by the time the reply is
    // read.
    reply.AddKestrelTimeEnchantList(EnchantSlot(3, 131204, 103230000, now - HourSeconds, now));
    Deliver(reply.SetInitTime(0).SetResetCount(0));
}

// Offline the slot and hero are taken as given, and the enchant runs for one hour from now.
void NetworkManager::RequestEnchantStart(int64_t lGuid, int iSlotNo, int iKestrelId)
{
    if (IsOnline())
        return Server()->SEND_P_KESTREL_TIME_ENCHANT_START_REQ(lGuid, iSlotNo, iKestrelId);

    auto reply = Success<P_KESTREL_TIME_ENCHANT_START_ACK>();
    Deliver(reply.SetSlotNo(iSlotNo)
                .SetKestrelId(iKestrelId)
                .SetStartTime(EnchantNow())
                .SetEndTime(EnchantNow() + HourSeconds));
}

// Offline the old and new enchant are fixed ids, whatever the hero or slot, and bIsPaid is merely
// echoed.
void NetworkManager::RequestEnchantEnd(int64_t lGuid, int iSlotNo, int iKestrelId, bool bIsPaid)
{
    if (IsOnline())
        return Server()->SEND_P_KESTREL_TIME_ENCHANT_END_REQ(lGuid, iSlotNo, iKestrelId, bIsPaid);

    auto reply = Success<P_KESTREL_TIME_ENCHANT_END_ACK>();
    reply.SetSlotNo(iSlotNo).SetKestrelId(iKestrelId).SetIsPaid(bIsPaid);
    Deliver(reply.SetEnchantId(SampleEnchantId).SetNewEnchantId(11101));
}

// There is no offline answer, so code that waits for a reply must not count on one in standalone
// mode.
void NetworkManager::RequestEnchantReset(int64_t lGuid, bool bIsPaid)
{
    if (IsOnline())
        Server()->SEND_P_KESTREL_TIME_ENCHANT_RESET_REQ(lGuid, bIsPaid);
}

// Online the server is told the item id and amount only. The unique id serves the offline path,
// which finds the stack, and through it the sell price.
void NetworkManager::RequestItemSell(int64_t lItemUID, int iItemID, int iAmount)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_SELL_REQ(UserNo(), iItemID, iAmount);

    // The sell price is a price list, whose gold each unit brings.
    const auto stack = UserManager::GetItem(lItemUID);
    const auto prices = stack ? PriceListData::GetTableData(stack->data()->m_iSellPrice) : nullptr;
    // Only a price list whose first entry is gold gets an offline answer, since the reply has just
    // a gold field to fill. Selling 3 units at 200 gold brings 600.
    if (prices && prices->GetPrice(0).m_ePriceType == PRICE_TYPE::GOLD) {
        auto reply = Success<P_ITEM_SELL_ACK>();
        Deliver(reply.SetItemId(iItemID).SetItemCount(iAmount).SetGetGold(iAmount * prices->GetPrice(0).m_iAmount));
    }
}

// Turns a stack into the item iItemID. Online the server needs only the result; offline lItemUID
// finds the source stack, whose craft data holds the recipe.
void NetworkManager::RequestItemSwap(int64_t lItemUID, int iItemID)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_COMBINE_REQ(UserNo(), iItemID);

    const auto stack = UserManager::GetItem(lItemUID);
    if (!stack)
        return;
    const auto& recipe = stack->data()->m_craftData;
    auto reply = Success<P_ITEM_COMBINE_ACK>();
    // The source item is itself an ingredient, so it heads the list: a swap count of 20 and two
    // further materials give three entries.
    reply.AddUseItemList(Item(stack->data()->TID, recipe.m_iSwapCount));
    for (const auto& material : recipe.m_lstCombines)
        reply.AddUseItemList(Item(material.m_iID, material.m_iCount));
    Deliver(reply.SetCombineItemId(iItemID).SetPrice(GetServerPrice(recipe.m_iSwapPrice, 0)));
}

// Combines several at once, and has an effect only online.
void NetworkManager::RequestItemCombine(int iItemId, int iAmount)
{
    if (IsOnline())
        Server()->SEND_P_ITEM_COMBINE_AT_ONCE_REQ(UserNo(), iItemId, iAmount);
}

void NetworkManager::RequestPieceChestUse(int iItemId)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_USE_PIECE_CHEST_REQ(UserNo(), iItemId);

    auto reply = Success<P_ITEM_USE_PIECE_CHEST_ACK>();
    // The same two rewards come out of any chest. Gold is not an item, so its reward has id 0 and
    // only the count matters.
    reply.AddRewardList(MakeReward(ERewardType::RW_ITEM, SamplePieceId, 1));
    reply.AddRewardList(MakeReward(ERewardType::RW_GOLD, 0, 10000));
    Deliver(reply.SetItemId(iItemId));
}

// It sent offline too, and the request stayed in the connection's queue, where offline nothing may wait. Offline it
// does nothing, as the treasure chest does: what a chest holds is the server's draw.
void NetworkManager::RequestOrbChestOpen(int iItemId)
{
    if (IsOnline())
        Server()->SEND_P_ITEM_USE_ORB_CHEST_REQ(UserNo(), iItemId);
}

// Takes three orbs by serial number. Offline it sends and delivers nothing.
void NetworkManager::RequestOrbItemUpgrade(int64_t lOrbSerialNo1, int64_t lOrbSerialNo2, int64_t lOrbSerialNo3)
{
    if (IsOnline())
        Server()->SEND_P_ORB_ITEM_UPGRADE_REQ(UserNo(), lOrbSerialNo1, lOrbSerialNo2, lOrbSerialNo3);
}

// Puts an orb into a hero's slot. The flag tells the server whether the caller means to replace an
// orb or expects an empty slot.
void NetworkManager::RequestOrbEquip(int64_t lOrbSerialNo, int iKestrelId, int iSlotNo, bool bOverwrite)
{
    const EOrbEquipType type = bOverwrite ? EOrbEquipType::OET_OVERWRITE : EOrbEquipType::OET_EMPTY_SLOT;
    if (IsOnline())
        return Server()->SEND_P_ORB_ITEM_EQUIP_REQ(UserNo(), lOrbSerialNo, iKestrelId, iSlotNo, type);

    auto reply = Success<P_ORB_ITEM_EQUIP_ACK>();
    const auto hero = UserManager::GetCharacterID(iKestrelId);
    // The condition covers both tests: the slot is looked at only if the hero exists and
    // overwriting was asked for. The replaced orb is then named in the reply; in other cases that
    // field stays unset.
    if (const auto replaced = hero && bOverwrite ? hero->GetEquippedOrb(iSlotNo) : nullptr)
        reply.SetDelOrb(replaced->SerialNo());
    Deliver(reply.SetOrbSerialNo(lOrbSerialNo).SetKestrelId(iKestrelId).SetSlot(iSlotNo));
}

// Offline the fee comes from the orb's base data. If the orb is not found the price is left unset,
// yet the reply still goes out.
void NetworkManager::RequestOrbUnEquip(int64_t lOrbSerialNo, int iKestrelId, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_ORB_ITEM_UNEQUIP_REQ(UserNo(), lOrbSerialNo, iKestrelId, iSlotNo);

    const auto orb = UserManager::GetOrb(lOrbSerialNo);
    auto reply = Success<P_ORB_ITEM_UNEQUIP_ACK>();
    if (orb)
        reply.SetPrice(GetServerPrice(orb->BaseData()->m_iUnequipPriceId, 0));
    Deliver(reply.SetOrbSerialNo(lOrbSerialNo).SetKestrelId(iKestrelId).SetSlot(iSlotNo));
}

void NetworkManager::RequestItemUseTreasureChest(int iItemId)
{
    if (IsOnline())
        Server()->SEND_P_ITEM_USE_TREASURE_CHEST_REQ(UserNo(), iItemId);
}

} // namespace orvex
