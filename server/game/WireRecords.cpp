/*
 * Copies pieces of an account's state into the wire records that replies carry. Each converter
 * reads plain state, fills a builder and returns the finished record; the account is not changed
 * and nothing is kept between calls. Numbered fields, such as levels and parts, go through
 * SetSeries, which finds them by name in the record's schema. Where the account holds only an id,
 * a content table supplies the rest, as for an orb's slot.
 */
#include "server/game/WireRecords.h"

#include "platform/runtime/Format.h"

namespace orvex::server {

S_KESTREL ToWire(const Hero& hero)
{
    auto record = S_KESTREL::CreateBuilder();
    record.SetId(hero.id).SetExp(hero.exp).SetEnchant(hero.step).SetEvolution(hero.evolution);
    // The fields count from 1 and the list from 0, so the first entry of `equipment` becomes
    // Equip1Lv.
    SetSeries(record, "Equip{0}Lv", hero.equipment);
    SetSeries(record, "Skill{0}Lv", hero.skills);
    return record.Build();
}

S_QUEST ToWire(const QuestProgress& quest)
{
    auto record = S_QUEST::CreateBuilder();
    record.SetId(quest.id).SetCurrCount(quest.count).SetState(quest.isDone);
    // With a start time of 0 the field is left unset instead of being sent as 0.
    if (quest.startTime != 0)
        record.SetEventQuestInitTime(quest.startTime);
    return record.Build();
}

S_ORB ToWire(const Tables& tables, int serial, const OwnedOrb& orb)
{
    // The slot is looked up by the orb's id in the table, while the serial, the orb's key in the
    // account, has to be passed in.
    const int slot = tables["ORB_LIST"].Get(orb.id).Int("m_iSlotNo");
    return S_ORB::CreateBuilder().SetSerialNo(serial).SetId(orb.id).SetKestrelId(orb.wearer).SetSlot(slot).Build();
}

S_TITANFRAME ToWire(const Account& owner, const Robot& robot, int now)
{
    auto record = S_TITANFRAME::CreateBuilder();
    record.SetId(robot.id).SetEquip(owner.equippedRobot == robot.id).SetChargeCount(robot.chargesToday);
    record.SetEnergy(robot.energy.value).SetEnergyTime(robot.energy.time).SetEnergyInitTime(now);
    SetSeries(record, "Equip{0}Id", robot.parts);
    return record.Build();
}

S_SHOP_BLACK_SLOT ToWire(const BlackShop& shop)
{
    auto record = S_SHOP_BLACK_SLOT::CreateBuilder();
    SetSeries(record, "Slot{0}", shop.offers);
    return record.Build();
}

S_SHOP_INFO ShopInfoOf(const Account& account)
{
    // Each shop fills the same four fields from its own state; `riftShop` goes out under the
    // DimRift names.
    return S_SHOP_INFO::CreateBuilder()
        .SetItemShopGroup(account.itemShop.group)
        .SetItemShopRefreshTime(account.itemShop.refreshTime)
        .SetItemShopBuyState(account.itemShop.sold)
        .SetItemShopRefreshCount(account.itemShop.paidRefreshes)
        .SetHonorShopGroup(account.honorShop.group)
        .SetHonorShopRefreshTime(account.honorShop.refreshTime)
        .SetHonorShopBuyState(account.honorShop.sold)
        .SetHonorShopRefreshCount(account.honorShop.paidRefreshes)
        .SetGuildShopGroup(account.guildShop.group)
        .SetGuildShopRefreshTime(account.guildShop.refreshTime)
        .SetGuildShopBuyState(account.guildShop.sold)
        .SetGuildShopRefreshCount(account.guildShop.paidRefreshes)
        .SetPiecePointShopGroup(account.piecePointShop.group)
        .SetPiecePointShopRefreshTime(account.piecePointShop.refreshTime)
        .SetPiecePointShopBuyState(account.piecePointShop.sold)
        .SetPiecePointShopRefreshCount(account.piecePointShop.paidRefreshes)
        .SetDimRiftShopGroup(account.riftShop.group)
        .SetDimRiftShopRefreshTime(account.riftShop.refreshTime)
        .SetDimRiftShopBuyState(account.riftShop.sold)
        .SetDimRiftShopRefreshCount(account.riftShop.paidRefreshes)
        .Build();
}

S_BUY_LIMIT BuyLimitOf(const Account& account)
{
    return S_BUY_LIMIT::CreateBuilder()
        .SetFreeGachaTime(account.freeGachaTime)
        .SetNickChangeTime(account.nickChangeTime)
        .SetStaminaCount(account.staminaPurchases)
        .SetStaminaRefreshTime(account.staminaPurchaseTime)
        .Build();
}

S_BUFF_ITEM BuffItemOf(const Account& account)
{
    // Mind the pairing: `heroExpBuffEndTime` goes out under the Kestrel name, `expBuffEndTime`
    // under the User name.
    return S_BUFF_ITEM::CreateBuilder()
        .SetGoldBuffEndTime(account.goldBuffEndTime)
        .SetKestrelExpBuffEndTime(account.heroExpBuffEndTime)
        .SetUserExpBuffEndTime(account.expBuffEndTime)
        .Build();
}

S_AD_VIEW_REWARD_INFO AdvertInfoOf(const Tables& tables, const Account& account)
{
    const List<Row>& rewards = tables["BM_AD"].rows();
    // A stored 0 stands for the start of the chain, so the first row's id is sent in its place,
    // which is also where RewardAdvert begins. With an empty table the 0 goes out as it is.
    const int reward = account.advertReward == 0 && !rewards.IsEmpty() ? rewards.First().id() : account.advertReward;
    return S_AD_VIEW_REWARD_INFO::CreateBuilder()
        .SetLastLobbyADTime(account.advertTime)
        .SetLobbyAdRewardId(reward)
        .SetLobbyAdViewCount(account.advertViews)
        .Build();
}

void SetSeries(WireBuilder& builder, std::string_view pattern, const List<int>& values)
{
    const auto fields = builder.BuildPartial().schema().fields;
    for (int number = 1;; ++number) {
        const auto field = std::ranges::find(fields, Format(pattern, number), &FieldSchema::name);
        // The first number without a field ends the series, so a gap in the numbering would hide
        // the fields after it. With fields Slot1 to Slot3 and the list {7, 9}, the loop sets 7, 9
        // and 0 and stops at Slot4. Values beyond the last field are dropped.
        if (field == fields.end())
            return;
        // The builder wants the field's position in the schema, which need not match the number in
        // its name.
        builder.SetNumberAt(static_cast<int>(field - fields.begin()), values.Get(number - 1));
    }
}

} // namespace orvex::server
