/*
 * Holds the helpers that the request methods share: the test for standalone mode, delivery of
 * made-up replies, timestamps, reward draws and conversions to wire messages. DrawPack is the one
 * place where reward packs are rolled, and GenRewards and GenGachaResults only reshape its result.
 * Missing table rows mostly turn into empty lists or default prices, so callers can use the
 * results without testing them.
 */
#include "net/NetworkManager.h"
#include "protocol/common/MakeReward.h"

#include "foundation/ServerClock.h"
#include "net/StandaloneServer.h"
#include "net/facade/Facade.h"
#include "net/legacy/Records.h"
#include "platform/runtime/Random.h"
#include "protocol/hero/HeroRecords.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/league/LeagueRecords.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/rewards/RewardData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/EventSystemManager.h"

namespace orvex {

using namespace facade;

namespace {

// One won entry, together with the amount settled for it.
struct Draw {
    Ref<RewardItem> item;
    int count;
};

/// The chosen entry of each of the pack's groups. A group whose chances add up to less than 1 may give none.
List<Draw> DrawPack(int packId)
{
    const auto pack = RewardPackData::GetTableData(packId);
    if (!pack)
        return {};

    List<Draw> draws;
    for (const auto& group : pack->groups()) {
        if (!group)
            continue;
        // One roll decides the whole group, and the chances are added up along the way. With
        // chances 0.2 and 0.3, a roll of 0.4 passes the first bound and falls below 0.5, so the
        // second entry wins; a roll of 0.7 gives none. Entries must be visited in order, and an
        // entry with chance 0 is never chosen.
        const float roll = Random::Range(0.0f, 1.0f);
        float bound = 0;
        const auto item =
            group->items().Find([&](const auto& entry) { return entry && roll < (bound += entry->m_fProb); });
        if (!item)
            continue;
        // A maximum that is not above the amount means no range: an amount of 5 with a maximum of
        // 0 always gives 5.
        const bool isFixed = item->m_iAmount >= item->m_iAmountMax;
        draws.Add({item, isFixed ? item->m_iAmount : Random::Range(item->m_iAmount, item->m_iAmountMax)});
    }
    return draws;
}

/// The hero that a reward is, or is the piece of if the player has that hero already; otherwise 0.
int OriginalHeroOf(const RewardItem& reward)
{
    if (reward.m_eType == ERewardType::RW_KESTREL)
        return reward.m_iItemID;
    const auto item = ItemData::GetTableData(reward.m_iItemID);
    // The swap id in the craft data is read as the hero that the pieces make. It counts only if
    // the player has that hero.
    return item && UserManager::GetCharacterID(item->m_craftData.m_iSwapID) ? item->m_craftData.m_iSwapID : 0;
}

} // namespace

bool facade::IsOnline()
{
    return !StandaloneServer::isStandaloneMode();
}

bool facade::PassesInputGate()
{
    return EventSystemManager::Instance()->IsAllowInput();
}

Handle<OrvexRPGNetwork> facade::Server()
{
    return OrvexRPGNetwork::Instance();
}

// Hands the reply over as if it had arrived, then clears the connection, since offline nothing may
// wait in its queue.
void facade::DeliverOffline(const WireMessage& reply)
{
    OrvexRPGNetwork::Deliver(reply);
    Server()->Clear();
}

int64_t facade::UserNo()
{
    return UserManager::UserNo();
}

// Also false for a null deck, so callers may dereference the deck after it. It counts the entries
// and does not look at what they hold.
bool facade::HasFiveSlots(const NetworkManager::Deck& deck)
{
    return deck && deck->charUIDs().Count() >= AdventureDeck::SIZE;
}

S_ITEM facade::Item(int id, int count)
{
    return S_ITEM::CreateBuilder().SetId(id).SetCount(count).Build();
}

// Narrows to int, the form that the replies' time fields take.
int facade::Stamp(DateTime time)
{
    return static_cast<int>(NetworkManager::GetServerTime(time));
}

// Follows the server's clock; DeviceNow follows the device's, and the two can differ.
int facade::ServerNow()
{
    return Stamp(ServerClock::currentServerTime);
}

int facade::DeviceNow()
{
    return Stamp(DateTime::Now());
}

// Groups are numbered from 1. With none or one there is nothing to draw, and the answer is 1.
int facade::DrawShopGroup(int groupCount)
{
    return groupCount < 2 ? 1 : Random::Range(1, groupCount);
}

// Counts whole seconds from SERVER_START_TIME, not from 1970, so 2.9 seconds after it gives 2. A
// time before it gives a negative number.
int64_t NetworkManager::GetServerTime(DateTime time)
{
    return (time - ServerClock::SERVER_START_TIME).ticks() / TimeSpan::TicksPerSecond;
}

// An unknown pack gives an empty list.
List<S_REWARD> NetworkManager::GenRewards(int iRewardPackID)
{
    return DrawPack(iRewardPackID).Map([](const Draw& draw) {
        return MakeReward(draw.item->m_eType, draw.item->m_iItemID, draw.count);
    });
}

List<S_GACHA_REWARD> NetworkManager::GenGachaResults(int iRewardPackID)
{
    return DrawPack(iRewardPackID).Map([](const Draw& draw) {
        return S_GACHA_REWARD::CreateBuilder()
            .SetRewardType(ToInt(draw.item->m_eType))
            .SetRewardId(draw.item->m_iItemID)
            .SetRewardCount(draw.count)
            .SetRewardEvolution(draw.item->m_iAmount)
            .SetOriginalKestrelId(OriginalHeroOf(*draw.item))
            .Build();
    });
}

S_PRICE NetworkManager::GetServerPrice(int iPriceListID, int iBuyCount)
{
    return GetServerPrice(PriceListData::GetTableData(iPriceListID), iBuyCount);
}

// Without a price list the default PriceData is sent, so the message is always complete. iBuyCount
// picks the price for that many earlier purchases.
S_PRICE NetworkManager::GetServerPrice(const Ref<const PriceListData>& priceListData, int iBuyCount)
{
    const PriceData price = priceListData ? priceListData->GetPrice(iBuyCount) : PriceData();
    return S_PRICE::CreateBuilder().SetPriceType(ToInt(price.m_ePriceType)).SetPriceCount(price.m_iAmount).Build();
}

// A missing row becomes a reward of the default type with id and count 0.
S_REWARD NetworkManager::GetReward(const Ref<const RewardData>& rewardData)
{
    return rewardData ? MakeReward(rewardData->m_eType, rewardData->m_iItemID, rewardData->m_iAmount)
                      : MakeReward({}, 0, 0);
}

// Turns an old card record into the hero message. The equipment order is fixed: weapon, helmet,
// suit, boots, glove, accessory as 1 to 6. The grade points travel as the enchant level.
S_KESTREL NetworkManager::GetKestrel(const legacy::sCard& cardInfo)
{
    auto hero = S_KESTREL::CreateBuilder();
    hero.SetId(cardInfo.iCard_PID).SetExp(cardInfo.iExp).SetEnchant(cardInfo.iGradePoint);
    hero.SetEvolution(cardInfo.iEvolution);
    hero.SetEquip1Lv(cardInfo.byWeapon).SetEquip2Lv(cardInfo.byHelMet).SetEquip3Lv(cardInfo.bySuit);
    hero.SetEquip4Lv(cardInfo.byBoots).SetEquip5Lv(cardInfo.byGlove).SetEquip6Lv(cardInfo.byAccessory);
    hero.SetSkill1Lv(cardInfo.Skill1Lv).SetSkill2Lv(cardInfo.Skill2Lv).SetSkill3Lv(cardInfo.Skill3Lv);
    hero.SetSkill4Lv(cardInfo.Skill4Lv).SetSkill5Lv(cardInfo.Skill5Lv).SetSkill6Lv(cardInfo.Skill6Lv);
    return hero.Build();
}

// Fills a team place without a hero. Skills start at level 1, while the other fields keep the
// card's defaults.
S_KESTREL NetworkManager::GetEmptyKestrel()
{
    return GetKestrel({.Skill1Lv = 1, .Skill2Lv = 1, .Skill3Lv = 1, .Skill4Lv = 1, .Skill5Lv = 1, .Skill6Lv = 1});
}

// Builds an opponent from up to five cards; more are ignored, and none gives no value. The enemy
// number doubles as guid and nickname.
std::optional<S_DIM_WAR_ENEMY> NetworkManager::GetDimWarEnemy(int iEnemyNo, const List<legacy::sCard>& cards)
{
    constexpr int Points = 1000;
    if (cards.IsEmpty())
        return std::nullopt;

    // The first card is the leader, so the order of the cards matters. Safe to read only after the
    // empty test above.
    const legacy::sCard& leader = cards.First();
    auto user = S_USER_BASIC_INFO::CreateBuilder();
    user.SetGuid(iEnemyNo).SetNick(std::to_string(iEnemyNo)).SetLastLoginTime(ServerNow()).SetExp(0);
    user.SetLeaderID(leader.iCard_PID).SetLeaderExp(leader.iExp);
    user.SetLeaderEnchant(leader.iGradePoint).SetLeaderEvolution(leader.iEvolution);

    // Fills missing places with empty heroes, so the message always carries five.
    const auto hero = [&](int slot) { return cards.HasIndex(slot) ? GetKestrel(cards[slot]) : GetEmptyKestrel(); };
    auto enemy = S_DIM_WAR_ENEMY::CreateBuilder();
    enemy.SetBasicInfo(user.Build()).SetPoint(Points).SetState(EDimWarEnemyState::DES_BATTLE_WAIT);
    enemy.SetKestrel1Info(hero(0)).SetKestrel2Info(hero(1)).SetKestrel3Info(hero(2));
    enemy.SetKestrel4Info(hero(3)).SetKestrel5Info(hero(4));
    enemy.SetKestrel1Position(0).SetKestrel2Position(0).SetKestrel3Position(0);
    enemy.SetKestrel4Position(0).SetKestrel5Position(0);
    return enemy.Build();
}

} // namespace orvex
