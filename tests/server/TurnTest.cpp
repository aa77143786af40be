/*
 * Runs changes to an account through a Turn on the local server and checks what they charge, grant
 * or refuse. The tests put their own rows in the content tables first where exact prices, odds or
 * quests matter. A change goes through Edit, and the result is then read from the client's account
 * or from quest messages, so the checks also cover what reaches the client.
 */
#include "protocol/quest/Quest.h"
#include "support/ServerFixture.h"

namespace orvex::server {
namespace {

using enum ERewardType;
using enum EResultCode;

class TurnTest : public ServerFixture {
protected:
    // Turns a Refusal thrown inside the change into its result code, so a refused change can be
    // compared like a finished one. Exceptions of other types pass through and fail the test.
    EResultCode OutcomeOf(const std::function<void(Turn&)>& change)
    {
        try {
            Edit(change);
            return RC_SUCCESS;
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
    }
};

TEST_F(TurnTest, APriceListIsPaidWholeOrNotAtAll)
{
    local.tables().Replace("CONTENT_PRICELIST", R"([
        {"TID": 1, "m_eListType": "ALL_COST", "m_lstPriceData": [
            {"m_ePriceType": "GOLD", "m_iAmount": 100}, {"m_ePriceType": "HONOR", "m_iAmount": 1}]},
        {"TID": 2, "m_eListType": "INCREASE_COST", "m_lstPriceData": [
            {"m_ePriceType": "CRYSTAL", "m_iAmount": 10}, {"m_ePriceType": "CRYSTAL", "m_iAmount": 30}]}])");

    // The gold of list 1 comes first and could be paid, but the honor is lacking. The unchanged
    // gold checked below shows that the first price is not kept when a later one is refused.
    EXPECT_EQ(OutcomeOf([](Turn& turn) { turn.ChargePriceList(1); }), RC_NOT_ENOUGH_HONOR_POINT);
    EXPECT_EQ(OutcomeOf([](Turn& turn) { turn.ChargePriceList(3); }), RC_NOT_EXIST_PRICE_INFO);
    EXPECT_EQ(OutcomeOf([](Turn& turn) { turn.Charge(EPriceType::PT_GOLD, -5); }), RC_INVALID_PACKET);
    EXPECT_EQ(OutcomeOf([](Turn& turn) { turn.ChargeItem(77, 1); }), RC_NOT_ENOUGH_ITEM);
    EXPECT_EQ(client.account().gold, login.Gold());

    // The list has two steps, 10 and 30. Asking with 7, which is past its end, charges the last
    // step alone: 30, not 10 + 30.
    Edit([](Turn& turn) { EXPECT_EQ(turn.ChargePriceList(2, 7).price(), MakePrice(EPriceType::PT_GEM, 30)); });
    EXPECT_EQ(client.account().crystals, login.Gem() - 30);
}

TEST_F(TurnTest, APackGivesOneEntryOfEachGroupByItsShare)
{
    local.tables().Replace("CONTENT_REWARD", R"([{"TID": 1, "m_lstGroups": [
        {"m_lstItems": [{"m_eType": "RW_GOLD", "m_iItemID": 0, "m_iAmount": 2, "m_iAmountMax": 3, "m_fProb": 1}]},
        {"m_lstItems": [{"m_eType": "RW_ITEM", "m_iItemID": 7, "m_iAmount": 1, "m_iAmountMax": 0, "m_fProb": 0.5},
                        {"m_eType": "RW_ITEM", "m_iItemID": 8, "m_iAmount": 1, "m_iAmountMax": 0, "m_fProb": 0.25}]}]}])");
    Edit([](Turn& turn) {
        for (int draw = 0; draw < 1000; ++draw)
            turn.GrantPack(1);
    });
    const Account account = client.account();
    // The counts are random, so they have a margin of 60, nearly four standard deviations. Gold of
    // 2 or 3 averages 2.5 a draw, thus 2500 in 1000 draws. The shares 0.5 and 0.25 are not scaled
    // up to a whole: about a quarter of the draws give nothing from the second group.
    EXPECT_NEAR(account.gold - login.Gold(), 2500, 60);
    EXPECT_NEAR(account.items[7], 500, 60);
    EXPECT_NEAR(account.items[8], 250, 60);
}

TEST_F(TurnTest, GrantsFollowTheirKind)
{
    Edit([](Turn& turn) {
        // The leader is a hero the account already has, so granting it again yields its pieces
        // instead.
        const Row leader = turn.tables["CONTENT_KESTREL"].Get(turn.account.leader);
        EXPECT_EQ(turn.Grant(RW_KESTREL, leader.id(), 1).First().RewardId(), leader.Int("m_iKestrelPieceID"));

        const List<S_REWARD> orbs = turn.Grant(RW_ORB, turn.tables["ORB_LIST"].rows().First().id(), 2);
        EXPECT_NE(orbs[0].SerialNo(), orbs[1].SerialNo());

        const int stamina = turn.account.stamina.value;
        // The total experience of level 3 lifts the user to level 4. The stamina is read before
        // the grant, and levelRow() afterwards, so the reward compared is that of the new level.
        turn.Grant(RW_USEREXP, 0, turn.tables["CONTENT_USER_EXP"].Get(3).Int("m_iExpTotal"));
        EXPECT_EQ(turn.level(), 4);
        EXPECT_EQ(turn.account.stamina.value, stamina + turn.levelRow().Int("m_iRewardStamina"));
    });
}

TEST_F(TurnTest, QuestsAdvanceByChainAndRestartWithTheirPeriod)
{
    local.tables().Replace("CONTENT_QUEST_RE", R"([
        {"TID": 11, "m_eCondition": "GOLD_USE_COUNT", "m_iConditionKey": 2004036, "m_eReset": "DAILY"},
        {"TID": 12, "m_eCondition": "GOLD_USE_COUNT", "m_iConditionKey": 2004036, "m_eReset": "DAILY"},
        {"TID": 21, "m_eCondition": "GOLD_USE_COUNT", "m_iConditionKey": 3004036, "m_eReset": "WEEKLY"}])");
    const auto counts = [&] {
        const auto reply = client.Ask<P_QUEST_LIST_ACK>(P_QUEST_LIST_REQ::CreateBuilder());
        return reply.QuestListList().Map([](const S_QUEST& quest) { return quest.CurrCount(); });
    };

    Edit([](Turn& turn) { turn.Charge(EPriceType::PT_GOLD, 40); });
    // Quests 11 and 12 share a condition key and form one chain, of which one quest is current.
    // With the weekly quest that makes two changes, not three.
    EXPECT_EQ(client.Await<P_QUEST_CHANGED_LIST>().QuestListCount(), 2);
    EXPECT_EQ(counts(), (List<int>{40, 40}));
    // From Wednesday to Sunday, and on to Monday.
    local.clock().Advance(TimeSpan::FromDays(4));
    EXPECT_EQ(counts(), (List<int>{0, 40}));
    local.clock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(counts(), (List<int>{0, 0}));
}

} // namespace
} // namespace orvex::server
