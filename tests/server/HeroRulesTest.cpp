#include "protocol/hero/HeroGrowth.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class HeroRules : public RulesFixture {
protected:
    Hero& LeaderOf(Account& account) const { return account.heroes[leader()]; }

    /// The leader at a step and evolution, with its pieces and gold to spare.
    void Prepare(int evolution, int step)
    {
        const int id = leader();
        Edit([&](Turn& turn) {
            Hero& hero = turn.account.heroes[id];
            hero.evolution = evolution;
            hero.step = step;
            turn.account.items.Set(turn.tables["CONTENT_KESTREL"].Get(id).Int("m_iKestrelPieceID"), 100);
            turn.account.gold = 1'000'000;
        });
    }

    static WireMessage Upgrade(int hero) { return Whole(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(hero)); }
    static WireMessage Evolve(int hero) { return Whole(New<P_KESTREL_EVOLUTION_REQ>().SetKestrelId(hero)); }
};

TEST_F(HeroRules, GrowthIsRefusedWithoutItsStepOrItsPrice)
{
    Prepare(2, 0);
    const auto noPieces = [](Account& a) { a.items.Clear(); };
    ExpectRefusals({
        {"a hero not owned", Upgrade(103250000), RC_NOT_OWN_KESTREL},
        {"an upgrade without pieces", Upgrade(leader()), RC_NOT_ENOUGH_ITEM, noPieces},
        {"an upgrade without gold", Upgrade(leader()), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
        {"an upgrade past the top step", Upgrade(leader()), RC_ALREADY_MAX_ENCHANT_LV,
         [this](Account& a) { LeaderOf(a).step = 5; }},
        {"an evolution below the top step", Evolve(leader()), RC_NOT_YET_MAX_ENCHANT},
        {"an evolution past the last", Evolve(leader()), RC_ALREADY_MAX_EVOLUTION_LV,
         [this](Account& a) { LeaderOf(a).evolution = 6, LeaderOf(a).step = 5; }},
        {"an evolution without gold", Evolve(leader()), RC_NOT_ENOUGH_GOLD,
         [this](Account& a) { LeaderOf(a).step = 5, a.gold = 0; }},
    });
}

TEST_F(HeroRules, AnUpgradeTakesItsStepsPiecesAndGoldAndAnEvolutionStartsAtStepZero)
{
    Prepare(2, 4);
    const int gold = client.account().gold;
    const auto upgraded = Granted<P_KESTREL_ENCHANT_ACK>(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(leader()));
    // The table's fifth step of the second evolution: 4 pieces and 500 x 2 x (2 + 4) gold.
    EXPECT_EQ(upgraded.Enchant(), 5);
    EXPECT_EQ(upgraded.UseItem().Count(), 4);
    EXPECT_EQ(upgraded.UseGold(), 6'000);

    const auto evolved = Granted<P_KESTREL_EVOLUTION_ACK>(New<P_KESTREL_EVOLUTION_REQ>().SetKestrelId(leader()));
    EXPECT_EQ(evolved.Evolution(), 3);
    EXPECT_EQ(evolved.UseGold(), 20'000);
    const Hero& hero = client.account().heroes[leader()];
    EXPECT_EQ(hero.evolution, 3);
    EXPECT_EQ(hero.step, 0);
    EXPECT_EQ(client.account().gold, gold - 6'000 - 20'000);
}

} // namespace
} // namespace orvex::server
