/*
 * Answers the requests about the player's heroes, the experience refinery and the extra mission
 * decks. Each handler works on the account held by the turn, and the paid ones report in the reply
 * what was charged. UpgradeHero and EvolveHero form one cycle: the step rises to the top one, then
 * an evolution raises the evolution and sets the step back to 0. GrowthStep prices both from the
 * hero's present state, so it has to run before that state changes.
 */
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/HeroList.h"
#include "protocol/mission/Mission.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"
#include "server/rules/Training.h"

namespace orvex::server {

namespace {

constexpr int ExpGemItem = 1006;

P_KESTREL_LIST_ACK ListHeroes(Turn& turn, const P_KESTREL_LIST_REQ&)
{
    auto reply = Success<P_KESTREL_LIST_ACK>();
    for (const auto& [id, hero] : turn.account.heroes) {
        reply.AddKestrelList(P_KESTREL_LIST_ACK::Types::S_MY_KESTREL::CreateBuilder()
                                 .SetBasicInfo(ToWire(hero))
                                 .SetGuildRaidHp(hero.raidHealth)
                                 .SetLastDimRiftTime(hero.lastRiftTime)
                                 .SetDimRiftCount(hero.riftEntriesToday)
                                 .SetDimRiftInitTime(turn.now));
    }
    return reply.Build();
}

P_SET_LEADER_KESTREL_ACK SetLeader(Turn& turn, const P_SET_LEADER_KESTREL_REQ& request)
{
    // The request's id goes through OwnedHero first, so the leader is stored as the id of a hero
    // looked up in the account.
    turn.account.leader = turn.OwnedHero(request.LeaderId()).id;
    return Success<P_SET_LEADER_KESTREL_ACK>().SetLeaderId(turn.account.leader).Build();
}

P_KESTREL_GET_ACK SummonHero(Turn& turn, const P_KESTREL_GET_REQ& request)
{
    constexpr int SummonGold = 5'000;
    const int evolution = turn.AddHero(request.KestrelId()).evolution;
    const Row hero = turn.tables["CONTENT_KESTREL"].Get(request.KestrelId());
    // Both the item and its count come from the hero's own row, while the gold is the same for
    // every hero.
    const S_ITEM pieces = turn.ChargeItem(hero.Int("m_iKestrelPieceID"), hero.Int("m_iKestrelPiece"));
    turn.Charge(EPriceType::PT_GOLD, SummonGold);
    return Success<P_KESTREL_GET_ACK>()
        .SetKestrelId(hero.id())
        .SetUseGold(SummonGold)
        .SetUseItem(pieces)
        .SetEvolution(evolution)
        .Build();
}

/// The pieces and gold of a hero's step at its evolution; the sixth step is the evolution itself.
Row GrowthStep(const Turn& turn, const Hero& hero)
{
    const List<Row> steps = turn.tables["CONTENT_KESTREL_PIECE"].Get(hero.evolution).Records("m_arUpgradeData");
    // The step is the index into the list, so it is checked against the list's length before it is
    // used. A table with too few steps ends in an error code here.
    Require(hero.step >= 0 && hero.step < steps.Count(), EResultCode::RC_WRONG_TABLE_INFO);
    return steps[hero.step];
}

P_KESTREL_ENCHANT_ACK UpgradeHero(Turn& turn, const P_KESTREL_ENCHANT_REQ& request)
{
    Hero& hero = turn.OwnedHero(request.KestrelId());
    // Stops one short of StepsPerEvolution, because the last step belongs to EvolveHero. With six
    // steps, 0 to 4 can be raised here and 5 can only evolve.
    Require(hero.step < Hero::StepsPerEvolution - 1, EResultCode::RC_ALREADY_MAX_ENCHANT_LV);
    // The enchant would raise the same step again when it is collected.
    Require(!IsTrainingHeroStep(turn, hero.id), EResultCode::RC_ALREADY_TIME_ENCHANT_KESTREL);
    const Row step = GrowthStep(turn, hero);
    const int pieceItem = turn.tables["CONTENT_KESTREL"].Get(hero.id).Int("m_iKestrelPieceID");
    const S_ITEM pieces = turn.ChargeItem(pieceItem, step.Int("m_iReqPieceAmount"));
    const int gold = step.Int("m_iReqGoldAmount");
    turn.Charge(EPriceType::PT_GOLD, gold);
    // The row and its prices were read for the old step; raising it earlier would charge the next
    // step's price.
    ++hero.step;
    // Counted, where the guide's step of upgrades and the quests of upgrades waited for good.
    turn.AdvanceQuests("KESTREL_UPGRADE_COUNT");
    return Success<P_KESTREL_ENCHANT_ACK>()
        .SetKestrelId(hero.id)
        .SetEnchant(hero.step)
        .SetUseGold(gold)
        .SetUseItem(pieces)
        .Build();
}

/// Only at the top step; it costs the gold of that step and starts the new evolution at step 0.
P_KESTREL_EVOLUTION_ACK EvolveHero(Turn& turn, const P_KESTREL_EVOLUTION_REQ& request)
{
    Hero& hero = turn.OwnedHero(request.KestrelId());
    Require(hero.evolution < Hero::MaxEvolution, EResultCode::RC_ALREADY_MAX_EVOLUTION_LV);
    Require(hero.step == Hero::StepsPerEvolution - 1, EResultCode::RC_NOT_YET_MAX_ENCHANT);
    // At the top step GrowthStep gives the price of the evolution. It is read before the evolution
    // rises, since the new evolution selects another table row.
    const int gold = GrowthStep(turn, hero).Int("m_iReqGoldAmount");
    turn.Charge(EPriceType::PT_GOLD, gold);
    ++hero.evolution;
    hero.step = 0;
    turn.AdvanceQuests("KESTREL_EVOLVE_COUNT");
    return Success<P_KESTREL_EVOLUTION_ACK>()
        .SetKestrelId(hero.id)
        .SetEvolution(hero.evolution)
        .SetUseGold(gold)
        .Build();
}

/// The gems all go, but the hero stops at the start of the highest level that the account's level allows.
P_EXP_TOWER_USE_ACK RefineExp(Turn& turn, const P_EXP_TOWER_USE_REQ& request)
{
    Require(request.UseExpGem() >= 1, EResultCode::RC_INVALID_PACKET);
    Hero& hero = turn.OwnedHero(request.KestrelId());
    const Row refinery = turn.tables["Exp_Refinery"].Get(turn.account.refineryLevel);
    const int topLevel = turn.levelRow().Int("m_iMaxKestrelLevel");
    const Row belowTop = turn.tables["CONTENT_KESTREL_EXP"].Find(topLevel - 1);
    // The experience total of the level below the top one is where the top level starts. Without
    // such a row the ceiling is 0, which leaves nothing to gain.
    const int ceiling = belowTop ? belowTop.Int("m_iExpTotal") : 0;
    // With a ceiling of 1000, a hero at 900 and five gems worth 50 each, the gain is min(250, 100)
    // = 100, yet all five gems and their gold are charged below.
    const int gain = std::min(request.UseExpGem() * refinery.Int("m_iRewardExp"), ceiling - hero.exp);
    // A hero at or above the ceiling gets a gain of 0 or less and is refused before anything is
    // charged.
    Require(gain > 0, EResultCode::RC_ALREADY_MAX_LV);

    turn.ChargeItem(ExpGemItem, request.UseExpGem());
    const int gold = request.UseExpGem() * refinery.Int("m_iUseGold");
    turn.Charge(EPriceType::PT_GOLD, gold);
    hero.exp += gain;
    return Success<P_EXP_TOWER_USE_ACK>()
        .SetKestrelId(hero.id)
        .SetUseExpGem(request.UseExpGem())
        .SetGainExp(gain)
        .SetUseGold(gold)
        .Build();
}

/// One level at a time, for the crystals that the level's row asks.
P_EXP_TOWER_UPGRADE_ACK UpgradeRefinery(Turn& turn, const P_EXP_TOWER_UPGRADE_REQ& request)
{
    int& level = turn.account.refineryLevel;
    const Row next = turn.tables["Exp_Refinery"].Find(level + 1);
    Require(bool(next), EResultCode::RC_ALREADY_MAX_LV_EXP_TOWER);
    // The client names the level it expects to reach. A repeated request for level 4 is refused
    // once the refinery is at 4, because only 5 is accepted then, so one upgrade is not paid
    // twice.
    Require(request.Lv() == level + 1, EResultCode::RC_INVALID_PACKET);
    const int crystals = next.Int("m_iUpgradeCost");
    turn.Charge(EPriceType::PT_GEM, crystals);
    ++level;
    return Success<P_EXP_TOWER_UPGRADE_ACK>().SetLv(level).SetUseGem(crystals).Build();
}

P_MISSION_DECK_BUY_ACK BuyDeck(Turn& turn, const P_MISSION_DECK_BUY_REQ& request)
{
    constexpr int MostDecks = 3;
    constexpr int SecondDeckPriceList = 801000000;
    int& extraDecks = turn.account.extraDecks;
    const int nextDeck = extraDecks + 2;
    // With no extra deck, deck 2 is next: 1 counts as already bought and 3 as out of order. With
    // two extra decks the next would be 4, above the limit, so every request is refused.
    Require(request.DeckNum() >= nextDeck && nextDeck <= MostDecks, EResultCode::RC_ALREADY_EXTEND);
    Require(request.DeckNum() == nextDeck, EResultCode::RC_NOT_PREV_EXTEND);

    // The increment yields the old count for the price list, so deck 2 uses the base number and
    // deck 3 the one after it. The reply reads the raised count.
    const Payment payment = turn.ChargePriceList(SecondDeckPriceList + extraDecks++);
    return Success<P_MISSION_DECK_BUY_ACK>().SetDeckNum(1 + extraDecks).SetPrice(payment.price()).Build();
}

RULES(ListHeroes, SetLeader, SummonHero, UpgradeHero, EvolveHero, RefineExp, UpgradeRefinery, BuyDeck);

} // namespace

} // namespace orvex::server
