/*
 * Feeds hand-built server replies into the guild state and compares its getters and the requests
 * it sends with what each situation calls for. Time is moved on by `Pass`, or by setting the frame
 * clock, so limits can be met to the second. `TakeRequests` hands over the requests sent so far
 * and empties the list, so each check sees only what was sent since the one before. Tests that
 * need a guild call `Join` first, which leaves that list empty.
 */
#include "platform/scene/FrameClock.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildShop.h"
#include "support/SocialTest.h"
#include "tables/records/guild/GuildQuestData.h"
#include "tables/records/items/ItemData.h"

namespace orvex {
namespace {

class GuildManagerTest : public SocialTest {
protected:
    // Takes the reply in without a request before it, then throws away whatever the manager asked
    // for in return, so that a later `TakeRequests` does not count it.
    void Join(const P_GUILD_INFO_ACK& ack = GuildInfo().Build())
    {
        guild->ReceivedGuildInfo(ack);
        TakeRequests();
    }

    const Handle<GuildManager> guild = GuildManager::Instance();
};

// Two refreshes in a row give one request because the first is still unanswered. The log-out has
// to drop that waiting state, or the refresh after it would be swallowed as well.
TEST_F(GuildManagerTest, AsksForItsInformationOnceAndAgainAfterALogOut)
{
    guild->RefreshGuildInfo(true);
    guild->RefreshGuildInfo(true);
    EXPECT_EQ(TakeRequests(), Requests{PID_GUILD_INFO_REQ});

    EngineManager::onLogOut.Raise();
    guild->RefreshGuildInfo(false);
    EXPECT_EQ(TakeRequests(), Requests{PID_GUILD_INFO_REQ});
    // The result tells whether the lobby is to open. The refreshes before the log-out passed true,
    // but this answer belongs to the one that passed false, so nothing reserved earlier may
    // outlive the log-out.
    EXPECT_FALSE(guild->ReceivedGuildInfo(GuildInfo().Build()));
    // An answer has only just come, so the wait between two refreshes turns this one down.
    EXPECT_FALSE(guild->RefreshGuildInfo(true));
    EXPECT_EQ(UserManager::UserRaidStamina(), 20);

    EngineManager::onLogOut.Raise();
    EXPECT_FALSE(GuildManager::isJoinedGuild());
    EXPECT_TRUE(guild->guildMembers().IsEmpty());
    EXPECT_EQ(UserManager::UserRaidStamina(), 0);
}

TEST_F(GuildManagerTest, AnErrorReplyLetsTheNextRequestGoAndOpensNoLobby)
{
    const auto refusal = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_DB_BUSY_RETRY).Build();
    guild->RefreshGuildInfo(true);
    OrvexRPGNetwork::Deliver(refusal);
    guild->RefreshGuildInfo(true);
    // Without an answer in between, the second refresh would send nothing, as the test above
    // shows. Two requests therefore prove that the refusal ended the waiting.
    EXPECT_EQ(TakeRequests(), (Requests{PID_GUILD_INFO_REQ, PID_GUILD_INFO_REQ}));

    // A late answer after the refusal does not open the lobby that the refused request had reserved.
    OrvexRPGNetwork::Deliver(refusal);
    EXPECT_FALSE(guild->ReceivedGuildInfo(GuildInfo().Build()));
}

TEST_F(GuildManagerTest, ADayOpensTheContentsAndRollsTheAttendance)
{
    Join();
    // The limit is met to the second: one second short of a day the contents are still blocked,
    // and at exactly a day they are open.
    Pass(Day - 1);
    EXPECT_TRUE(guild->IsBlockContents());
    Pass(1);
    EXPECT_FALSE(guild->IsBlockContents());

    // The first attendance of a new day moves the count so far, 3, to yesterday and starts today
    // at 1 with the player's own.
    guild->CheckAttendanceToday(NowPlus(0));
    EXPECT_TRUE(guild->IsAttendanceToday());
    EXPECT_EQ(guild->yesterdayAttendanceCount(), 3);
    EXPECT_EQ(guild->todayAttendanceCount(), 1);
}

TEST_F(GuildManagerTest, AnImpeachmentReplacesTheMaster)
{
    Join();
    guild->ReceivedMasterImpeachVoteStart(Now() + Hour);
    EXPECT_EQ(guild->GetMasterImpeachVoteRemainScecond(), Hour);
    // The reply names the player who takes over. That alone closes the vote, although its hour has
    // not run out, and the other player is left as a plain member.
    guild->ReceivedMasterImpeachMyVote(EVote::EV_AGREE, Me);
    EXPECT_FALSE(guild->isMasterImpeachVote());
    EXPECT_EQ(guild->GetGuildMaster()->Guid(), Me);
    EXPECT_EQ(guild->GetGuildMemberGrade(Other), EGuildMemberGrade::GUILD_MEMBER);
}

TEST_F(GuildManagerTest, RaidsKeepToTheirSlotsAndTheirThrottle)
{
    // Only one of these three raids is counted below, and slot 2 is the one found open at the end,
    // so 0 and 3 fall outside the slots and must be ignored without harm to the valid one.
    for (const int slot : {0, 2, 3}) {
        guild->SetRaidMonster(S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
                                  .SetRaidNo(slot)
                                  .SetId(slot)
                                  .SetEndTime(Now() + 10)
                                  .SetCurrHp(5)
                                  .Build());
    }
    guild->RefreshRaidInfo();
    // Both limits are probed at their last second. After 10 seconds the second refresh is still
    // held back and the raid, whose end is this very second, still counts as in progress. One
    // second later the refresh goes out and the raid no longer counts, though its slot stays open.
    Pass(10);
    guild->RefreshRaidInfo();
    EXPECT_EQ(TakeRequests(), Requests{PID_GUILD_RAID_INFO_REQ});
    EXPECT_EQ(guild->GetRaidCountInProgress(), 1);

    Pass(1);
    guild->RefreshRaidInfo();
    EXPECT_EQ(TakeRequests(), Requests{PID_GUILD_RAID_INFO_REQ});
    EXPECT_EQ(guild->GetRaidCountInProgress(), 0);
    EXPECT_TRUE(guild->IsRaidMonsterOpend(2));
}

/// Each wait between two refreshes is timed by the frames: a frame whose work has taken an hour lets none through.
TEST_F(GuildManagerTest, RefreshesWaitByTheFramesClock)
{
    // Each row pairs the call that starts a wait with the refresh that this wait must hold back.
    // For the search it is the request itself that starts the wait, not a reply.
    const struct {
        const char* what;
        std::function<void()> answer;
        std::function<bool()> refresh;
    } Waits[] = {
        {"information", [&] { guild->ReceivedGuildInfo(GuildInfo().Build()); },
         [&] { return guild->RefreshGuildInfo(false); }},
        {"trades",
         [&] {
             guild->ReceivedGuildTradeList(
                 P_GUILD_EXCHANGE_LIST_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).Build());
         },
         [&] { return guild->RefreshGuildTradeList(); }},
        {"buffs",
         [&] {
             guild->ReceiveGuildBuffInfo(
                 P_GUILD_BUFF_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).Build());
         },
         [&] { return guild->RefreshGuildBuffList(); }},
        {"search", [&] { guild->RequestSearchGuild("Ember"); }, [&] { return guild->isSearchAvailableTime(); }},
    };
    for (const auto& [what, answer, refresh] : Waits) {
        SCOPED_TRACE(what);
        answer();
        // Puts the frame's start an hour before the real time. A wait measured by the real clock
        // would be long over by now and let the refresh through.
        frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1);
        EXPECT_FALSE(refresh());
        // The next row's answer must be timed by the normal clock again, not by this stretched
        // frame.
        frameClock.frameStart.reset();
        TakeRequests();
    }
}

TEST_F(GuildManagerTest, TheQuestTermsAreCountedBackFromThePeriodsEnd)
{
    using enum GuildManager::PlayingStatus;
    // The id is set on the manager in the same step, since the term is worked out from the row of
    // the current quest.
    const auto period = AddRow<GuildQuestData>(guild->m_iGuildQuestId = 1);
    period->m_iPlayingData = period->m_iConfirmData = period->m_iBreakData = 100;
    // With three terms of 100 seconds the period starts 300 seconds before its end. A term still
    // holds at the second where the next would begin: 200 left is still playing and 100 left is
    // still confirming, while 99 left is the break. At 300 the playing has not begun.
    for (const auto& [left, term] :
         {std::pair{300, NONE}, {299, PLAYINGTERM}, {200, PLAYINGTERM}, {100, CONFIRMTERM}, {99, BREAKTERM}}) {
        guild->SetRemainGuildQuestTime(Now() + left);
        guild->SetGuildQuestTerm();
        EXPECT_EQ(guild->m_ePlayingStatus, term) << left;
    }
}

TEST_F(GuildManagerTest, ABuffAnnouncedInTheChatHoldsUntilTheServersNextList)
{
    AddRow<GuildBuffData>(1);
    Join(GuildInfo()
             .AddGuildBuffLogList(GuildManager::S_GUILD_BUFF_LOG::CreateBuilder().SetGuid(Other).SetId(1).SetEndTime(1))
             .Build());
    // The checks below read through this one handle, so announcements and lists have to change the
    // entry in place and not put a new one in its stead.
    const auto buff = guild->dicGuildBuffInfoEnumerator()[1];
    EXPECT_EQ(buff->logList().Count(), 1);

    auto command = P_CHAT_GUILD_COMMAND::CreateBuilder().SetCommandType(EGuildChatCommandType::GUILD_BUFF_BUY);
    command.SetNick("User8").SetBuffId(1);
    const auto list =
        P_GUILD_BUFF_INFO_ACK::CreateBuilder()
            .SetResult(EResultCode::RC_SUCCESS)
            .AddBuffList(
                P_GUILD_BUFF_INFO_ACK::Types::S_GUILD_BUFF::CreateBuilder().SetBuffId(1).SetBuffEndTime(Now() + Hour))
            .Build();

    // Each announcement adds a log entry to the one from joining, 1 + 2 = 3, but the two together
    // ask for the server's list only once.
    guild->ReceivedGuildBuffAdd(command.SetEndTime(Now() + Day).Build());
    guild->ReceivedGuildBuffAdd(command.Build());
    EXPECT_EQ(buff->GetRemainSeconds(), Day);
    EXPECT_EQ(buff->logList().Count(), 3);
    EXPECT_EQ(TakeRequests(), Requests{PID_GUILD_BUFF_INFO_REQ});
    // The list has the last word: the end falls from a day to the listed hour, and the two
    // announced entries go, which leaves the one from joining.
    guild->ReceiveGuildBuffInfo(list);
    EXPECT_EQ(buff->GetRemainSeconds(), Hour);
    EXPECT_EQ(buff->logList().Count(), 1);

    // This time announcement and list agree on an end in an hour, and the announced entry stays: 1
    // + 1 = 2.
    guild->ReceivedGuildBuffAdd(command.SetEndTime(Now() + Hour).Build());
    guild->ReceiveGuildBuffInfo(list);
    EXPECT_EQ(buff->logList().Count(), 2);
}

TEST_F(GuildManagerTest, CollectedItemsArriveWithoutAnOwnRequest)
{
    AddRow<ItemData>(5);
    // No request came before this reply, so the item and its count must be taken from the reply
    // itself.
    guild->ReceivedGuildTradeRecvGetOK(P_GUILD_EXCHANGE_RECEIVE_ACK::CreateBuilder()
                                           .SetResult(EResultCode::RC_SUCCESS)
                                           .SetReceiveItemId(5)
                                           .SetReceiveCount(3)
                                           .Build());
    EXPECT_EQ(UserManager::GetItemCount(5), 3);
}

} // namespace
} // namespace orvex
