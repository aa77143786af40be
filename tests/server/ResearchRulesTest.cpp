/*
 * Plays research requests against a local server and checks the replies and the account they leave
 * behind. Start, End and Buy build the requests; Granted expects acceptance and hands back the
 * reply, while ResultOf and ExpectRefusals look at the result code. An accepted start ties a slot,
 * a subject and its heroes together, Wait moves the clock to the end, and collecting pays out and
 * empties the slot. What one request occupies gets later ones refused, so their order within a
 * test matters.
 */
#include "protocol/research/Research.h"
#include "server/game/WireRecords.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

/// Five minutes, no rest; an hour with an hour's rest; eight hours behind a stage of the first area.
constexpr int Gloops = 1, Gazer = 3, Woods = 5;
constexpr int GloopsPeriod = 300, GazerPeriod = 3600;

class ResearchRules : public RulesFixture {
protected:
    // Heroes() can shorten the account's list but not extend it, so the account must own at least
    // eight heroes from here on for the largest case below.
    ResearchRules() { BecomeVeteran(); }

    List<int> Heroes(int count)
    {
        List<int> heroes = client.account().heroes.Keys();
        while (heroes.Count() > count)
            heroes.RemoveAt(heroes.Count() - 1);
        return heroes;
    }

    static WireMessage Start(int slot, int subject, const List<int>& heroes)
    {
        auto request = New<P_RESEARCH_START_REQ>().SetSlot(slot).SetResearchId(subject);
        SetSeries(request, "KestrelId{0}", heroes);
        return Whole(request);
    }
    static WireMessage End(int slot, int subject)
    {
        return Whole(New<P_RESEARCH_END_REQ>().SetSlot(slot).SetResearchId(subject));
    }
    static WireMessage Buy(int slot) { return Whole(New<P_RESEARCH_SLOT_BUY_REQ>().SetExtendSlot(slot)); }

    void Wait(int seconds) { local.clock().Advance(TimeSpan::FromSeconds(seconds)); }
};

TEST_F(ResearchRules, HeroesCutTheTimeAsTheClientShowsItAndTheSubjectRestsAfterwards)
{
    struct Case {
        const char* name;
        int evolution, step, level, count;
        int period;
        int cut;
    };
    // 1% a hero of grade 0; 3.5% a hero of grade 35 at level 60, so that eight cut 28% of an hour.
    const Case cases[] = {
        {"one hero of the first grade", 1, 0, 30, 1, GazerPeriod, 36},
        {"eight of the best grade at the last level", 6, 5, 60, 8, GazerPeriod, 1008},
        {"three halfway", 4, 0, 30, 3, GazerPeriod, 177},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit([&](Turn& turn) {
            // The previous case has left slot 1 occupied and Gazer with a rest to come, so both
            // records go before the same start is asked for again.
            turn.account.research.Clear();
            turn.account.researchCoolTimes.Clear();
            // A hero stores experience and not a level, so the level's row is turned into the
            // amount to store: its total less its own need.
            const int exp = turn.tables["CONTENT_KESTREL_EXP"].Get(c.level).Int("m_iExpTotal") -
                            turn.tables["CONTENT_KESTREL_EXP"].Get(c.level).Int("m_iExpNeed");
            for (auto& [id, hero] : turn.account.heroes) {
                hero.evolution = c.evolution;
                hero.step = c.step;
                hero.exp = exp;
            }
        });
        const List<int> heroes = Heroes(c.count);
        const auto started = Granted<P_RESEARCH_START_ACK>(Start(1, Gazer, heroes));
        EXPECT_EQ(started.EndTime() - started.StartTime(), c.period - c.cut);
        EXPECT_EQ(started.EndCoolTime(), started.EndTime() + 3600) << "the rest follows the research";
        EXPECT_EQ(started.KestrelId1(), heroes[0]);
        EXPECT_EQ(client.account().research[1].endTime, started.EndTime());
    }
}

TEST_F(ResearchRules, AResearchIsCollectedOnceWhenItHasEnded)
{
    const List<int> heroes = Heroes(2);
    const int gold = client.account().gold;
    const auto started = Granted<P_RESEARCH_START_ACK>(Start(1, Gloops, heroes));
    EXPECT_EQ(ResultOf(End(1, Gloops)), RC_RESEARCH_ENDTIME);
    // Moves the clock by exactly the length of the research, so the end has to be accepted at the
    // very second of EndTime.
    Wait(started.EndTime() - started.StartTime());

    const auto ended = Granted<P_RESEARCH_END_ACK>(End(1, Gloops));
    ASSERT_EQ(ended.RewardListCount(), 2);
    EXPECT_EQ(ended.GetRewardList(0).RewardType(), int(ERewardType::RW_GOLD));
    EXPECT_EQ(client.account().gold, gold + 500 + 40 * 5);
    EXPECT_FALSE(client.account().research.ContainsKey(1));
    EXPECT_EQ(ResultOf(End(1, Gloops)), RC_NOT_RESEARCH_SLOT) << "a double tap collects nothing more";

    const auto listed = client.Ask<P_RESEARCH_INFO_ACK>(New<P_RESEARCH_INFO_REQ>());
    EXPECT_EQ(listed.ResearchListCount(), 0);
    // The same heroes may go again, for at most the whole period.
    const auto again = Granted<P_RESEARCH_START_ACK>(Start(1, Gloops, heroes));
    // The heroes keep whatever growth the fixture gave them, so the bound of 300 seconds is
    // checked and not an exact cut.
    EXPECT_LE(again.EndTime() - again.StartTime(), GloopsPeriod);
}

TEST_F(ResearchRules, StartsAndPurchasesAreRefusedOutOfTurn)
{
    const List<int> heroes = Heroes(3);
    // Keeps slot 1, Gazer and the first hero busy for the rows below, while heroes[1] stays free
    // so that a row can fail for its own reason.
    Granted<P_RESEARCH_START_ACK>(Start(1, Gazer, {heroes[0]}));
    const auto twoSlots = [](Account& a) { a.researchSlots = 2; };
    const auto resting = [](Account& a) {
        a.researchSlots = 2;
        a.researchCoolTimes.Set(Gazer, 2'000'000'000);
    };
    const auto poor = [](Account& a) { a.gold = 9'999; };
    const auto noStage = [](Account& a) {
        // Slot 2 has to be open here too, or the request could be refused for its slot instead of
        // the missing stage.
        a.researchSlots = 2;
        a.stages.Clear();
    };
    // A row's edit must not outlast the row: one leaves 9,999 gold and another five slots, yet
    // slot 2 is bought for 10,000 right afterwards.
    ExpectRefusals({
        {"a slot not bought", Start(2, Gloops, {heroes[1]}), RC_NOT_EXTENTED_SLOT},
        {"a slot in use", Start(1, Gloops, {heroes[1]}), RC_ALREADY_RESEARCH_SLOT},
        {"an unknown subject", Start(2, 99, {heroes[1]}), RC_NOT_EXIST_RESEARCH, twoSlots},
        {"a resting subject", Start(2, Gazer, {heroes[1]}), RC_RESEARCH_COOLTIME, resting},
        {"a closed subject", Start(2, Woods, {heroes[1]}), RC_NOT_ENOUGH_RESEARCH_OPENCONDITION, noStage},
        {"a hero already researching", Start(2, Gloops, {heroes[0]}), RC_ALREADY_RESEARCH_KESTREL, twoSlots},
        {"no hero", Start(2, Gloops, {}), RC_INVALID_PACKET, twoSlots},
        {"one hero twice", Start(2, Gloops, {heroes[1], heroes[1]}), RC_INVALID_PACKET, twoSlots},
        {"a hero not owned", Start(2, Gloops, {12345}), RC_NOT_OWN_KESTREL, twoSlots},
        {"a slot out of order", Buy(3), RC_NOT_EXTENTED_SLOT},
        {"a sixth slot", Buy(6), RC_NOT_EXTENTED_SLOT, [](Account& a) { a.researchSlots = 5; }},
        {"a slot without its gold", Buy(2), RC_NOT_ENOUGH_GOLD, poor},
    });

    const int gold = client.account().gold;
    const auto bought = Granted<P_RESEARCH_SLOT_BUY_ACK>(Buy(2));
    EXPECT_EQ(bought.UseGold(), 10'000);
    EXPECT_EQ(client.account().gold, gold - 10'000);
    EXPECT_EQ(client.account().researchSlots, 2);
}

} // namespace
} // namespace orvex::server
