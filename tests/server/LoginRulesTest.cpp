/*
 * Checks what a player gets at login and in the requests that follow it: starting heroes, robots,
 * items, clock, nickname and account link. The fixture's client has logged in before each test
 * body, and tests that need another kind of player open further RawClients on the same server
 * under their own names. Expected heroes and rewards are read from the server's tables.
 */
#include "foundation/GameConstants.h"
#include "protocol/account/Account.h"
#include "protocol/hero/HeroList.h"
#include "protocol/item/Inventory.h"
#include "protocol/mission/Mission.h"
#include "protocol/quest/Quest.h"
#include "protocol/robot/Robot.h"
#include "server/game/StartingAccounts.h"
#include "support/ServerFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using LoginRules = ServerFixture;

TEST_F(LoginRules, AnswerTheWholeChainForANewcomerAndAVeteran)
{
    // Must be set before the next login creates its account. The fixture's client already exists
    // by then and so remains a newcomer, as the nickname checks below confirm.
    local.Switch([](Switches& switches) { switches.makesVeterans = true; });
    RawClient veteran(local);
    EXPECT_TRUE(veteran.LogIn("veteran").IsNickSet());
    EXPECT_FALSE(login.IsNickSet());

    for (RawClient* player : {&client, &veteran}) {
        for (const int id : {1, 1817, 1945, 3, 5, 1932, 1901, 7, 21, 1021, 1919, 41, 1017, 9, 1925}) {
            // The requests are built from their numbers through the packet schema, so one loop
            // covers them all. The answer to packet id is expected as id + 1, for example 1817 is
            // answered by 1818.
            player->Send(Completed(WireMessage(*FindPacketSchema(static_cast<EPacketID>(id)))));
            const Frame frame = player->AwaitFrame(static_cast<EPacketID>(id + 1));
            const std::string reply = ParsePacket(frame.id, frame.body).ToString();
            // The concrete type is not known here, so the result is looked for in the printed
            // packet. Packet 1919 is exempt and only has to be answered.
            EXPECT_TRUE(id == 1919 || reply.find("RC_SUCCESS") != std::string::npos) << id << ": " << reply;
        }
    }
    // The mailbox lists the mails and each hero invitation, and holds 50.
    const Account account = veteran.account();
    EXPECT_LE(account.mails.Count() + account.items.Get(2100), 50);
    // Keeps the limit above meaningful, since invitations have to be part of the sum.
    EXPECT_GT(account.items.Get(2100), 0);
    const auto robots = veteran.Ask<P_TITANFRAME_LIST_ACK>(P_TITANFRAME_LIST_REQ::CreateBuilder());
    EXPECT_TRUE(robots.GetTitanframeList(0).Equip());
    EXPECT_NE(robots.GetTitanframeList(0).Equip6Id(), 0);
    EXPECT_EQ(robots.PartsListCount(), 6);
}

// The rows of the chosen series are used in table order: the first three are the starting heroes,
// the first of them leads, and the fourth comes as exactly the pieces needed to summon it.
TEST_F(LoginRules, ANewcomerStartsWithHeroesOfTheChosenSeriesAndCanSummonOneMore)
{
    const int series = local.tables()["CONTENT_KESTREL_SERIES"].rows().Last().id();
    const List<Row> cast = local.tables()["CONTENT_KESTREL"].Where("m_iSeriesID", series);
    RawClient newcomer(local);
    const P_LOGIN_ACK reply = newcomer.LogIn("newcomer", series);
    EXPECT_EQ(reply.KestrelSeries(), series);
    EXPECT_EQ(reply.LeaderId(), cast[0].id());

    const auto heroes = newcomer.Ask<P_KESTREL_LIST_ACK>(P_KESTREL_LIST_REQ::CreateBuilder());
    ASSERT_EQ(heroes.KestrelListCount(), 3);
    EXPECT_EQ(heroes.GetKestrelList(2).BasicInfo().Id(), cast[2].id());
    EXPECT_EQ(heroes.GetKestrelList(2).BasicInfo().Skill6Lv(), 1);
    const auto items = newcomer.Ask<P_ITEM_LIST_ACK>(P_ITEM_LIST_REQ::CreateBuilder());
    EXPECT_TRUE(
        items.ItemListList().Contains(MakeItem(cast[3].Int("m_iKestrelPieceID"), cast[3].Int("m_iKestrelPiece"))));

    // Having the pieces is not owning the hero: the second hero may lead, the fourth may not until
    // it is summoned.
    const auto lead = [&](Row hero) {
        return newcomer.Ask<P_SET_LEADER_KESTREL_ACK>(P_SET_LEADER_KESTREL_REQ::CreateBuilder().SetLeaderId(hero.id()));
    };
    EXPECT_EQ(lead(cast[1]).Result(), RC_SUCCESS);
    EXPECT_EQ(lead(cast[3]).Result(), RC_NOT_OWN_KESTREL);

    // A series named at a later login does not replace the one chosen at the first, and the
    // changed leader is kept.
    const P_LOGIN_ACK later = newcomer.LogIn("newcomer", login.KestrelSeries());
    EXPECT_EQ(later.KestrelSeries(), series);
    EXPECT_EQ(later.LeaderId(), cast[1].id());
}

/// The welcome board ends with the hero that it shows to a player who has chosen a series, and no series starts with
/// that hero, so that the gift is a new hero for everyone.
TEST_F(LoginRules, NoNewcomerStartsWithTheHeroThatTheWelcomeBoardGives)
{
    // The last row of the group is the final day of the board.
    const Row lastDay = local.tables()["Attendance_Return"].Where("m_iGroupId", 1).Last();
    // The reward's id can be read as a hero's only if the reward is of the hero type, so the test
    // stops here otherwise.
    ASSERT_EQ(FromJson<ERewardType>(lastDay["m_eRewardType01"]), ERewardType::RW_KESTREL);
    const int gift = lastDay.Int("m_iRewardId01");
    EXPECT_EQ(gift, GameConstants::KestrelIdSecondSeriesRed) << "the board shows another hero than it gives";
    for (const Row series : local.tables()["CONTENT_KESTREL_SERIES"].rows()) {
        SCOPED_TRACE(series.id());
        RawClient newcomer(local);
        // The series is part of the login name, so each round gets a fresh account instead of
        // returning to the previous one.
        newcomer.LogIn("newcomer" + std::to_string(series.id()), series.id());
        const auto heroes = newcomer.Ask<P_KESTREL_LIST_ACK>(P_KESTREL_LIST_REQ::CreateBuilder());
        EXPECT_EQ(heroes.KestrelListCount(), 3);
        for (int index = 0; index < heroes.KestrelListCount(); ++index)
            EXPECT_NE(heroes.GetKestrelList(index).BasicInfo().Id(), gift);
    }
}

/// Every series plays the same first missions. What they pay leaves a newcomer with heroes of the chosen series only,
/// and with none of another series to summon, for the summoning lesson takes the first hero that can be summoned.
TEST_F(LoginRules, ANewcomersFirstMissionsBringNoHeroOfAnotherSeries)
{
    const List<int> firstMissions = {601010000, 601020000};
    for (const Row series : local.tables()["CONTENT_KESTREL_SERIES"].rows()) {
        SCOPED_TRACE(series.id());
        RawClient newcomer(local);
        // Hides the fixture's login on purpose, for the missions must be started with the leader
        // of this newcomer.
        const P_LOGIN_ACK login = newcomer.LogIn("first-missions" + std::to_string(series.id()), series.id());
        for (const int stage : firstMissions) {
            const auto start = newcomer.Ask<P_MISSION_START_ACK>(
                P_MISSION_START_REQ::CreateBuilder().SetMapId(stage).SetKestrelId1(login.LeaderId()));
            ASSERT_EQ(start.Result(), EResultCode::RC_SUCCESS) << stage;
            const auto end = newcomer.Ask<P_MISSION_END_ACK>(
                P_MISSION_END_REQ::CreateBuilder().SetMapId(stage).SetIsWin(true).SetClearGrade(3));
            ASSERT_EQ(end.Result(), EResultCode::RC_SUCCESS) << stage;
            // Guards against an empty success: the checks below only say something if the missions
            // really paid their first-clear rewards.
            EXPECT_GT(end.FirstClearRewardCount(), 0) << stage;
        }

        const server::Account account = newcomer.account();
        for (const Row hero : local.tables()["CONTENT_KESTREL"].rows()) {
            if (hero.Int("m_iSeriesID") == series.id())
                continue;
            EXPECT_FALSE(account.heroes.ContainsKey(hero.id())) << hero.id();
            // Holding some pieces of another series' hero is allowed, as long as they are fewer
            // than a summoning takes.
            EXPECT_LT(account.items.Get(hero.Int("m_iKestrelPieceID")), hero.Int("m_iKestrelPiece"))
                << "pieces enough to summon " << hero.id();
        }
    }
}

// Stamina returns at one point per 300 seconds. After 607 seconds, 3 points have become 3 + 2 = 5,
// and the 7 seconds left over count towards the next one, so the reported stamina time lies 7
// seconds before the server's time.
TEST_F(LoginRules, ReportTheMovedClockAndTheStaminaThatItBrought)
{
    Edit([](Turn& turn) { turn.account.stamina.value = 3; });
    local.clock().Advance(TimeSpan::FromSeconds(2 * 300 + 7));
    const P_LOGIN_ACK later = client.LogIn();
    EXPECT_EQ(later.Stamina(), 5);
    EXPECT_EQ(later.StaminaTime(), later.ServerTimeStamp() - 7);
    EXPECT_EQ(DateTime(later.ServerYear(), later.ServerMonth(), later.ServerDay(), later.ServerHour(),
                       later.ServerMinute(), later.ServerSecond()),
              World::StartTime().AddSeconds(607));
}

// Covers length, banned words, control characters, invisible or direction-changing characters,
// names of blanks only, broken UTF-8 and names in use. The length passed with "Wr\0en" keeps the
// text from ending at the zero byte. Two literals are split because a hex escape takes every hex
// digit that follows, so the "e" after \x7f or \xff would become part of the number. Only the last
// case is accepted, which shows that inner spaces and accented letters are allowed.
TEST_F(LoginRules, CheckANickname)
{
    const std::pair<std::string, EResultCode> cases[] = {
        {"abc", RC_INVALID_NICK_LENGTH},
        {std::string(41, 'a'), RC_INVALID_NICK_LENGTH},
        {"TheAdmin", RC_SLANG_NICK},
        {"Wr\nen", RC_SLANG_NICK},
        {"Wr\ten", RC_SLANG_NICK},
        {std::string("Wr\0en", 5), RC_SLANG_NICK},
        {"Wr\x7f"
         "en",
         RC_SLANG_NICK},
        {"Wr\u0085en", RC_SLANG_NICK},
        {"\u202Enerw", RC_SLANG_NICK},
        {"Wr\u2066en", RC_SLANG_NICK},
        {"    ", RC_SLANG_NICK},
        {"\u3000\u200B\u00A0", RC_SLANG_NICK},
        {"Wr\xff"
         "en",
         RC_SLANG_NICK},
        {"STARLING", RC_ALREADY_USE_NICK},
        {"Zoë Wren", RC_SUCCESS},
    };
    for (const auto& [nick, expected] : cases)
        EXPECT_EQ(client.Ask<P_NICK_SET_ACK>(P_NICK_SET_REQ::CreateBuilder().SetNick(nick)).Result(), expected) << nick;
}

// The same request is refused at first and granted once the platform knows a provider for the
// account.
TEST_F(LoginRules, LinkingNeedsAProviderAndCompletesItsQuest)
{
    EXPECT_NE(client.Ask<P_ACCOUNT_LINK_ACK>(P_ACCOUNT_LINK_REQ::CreateBuilder()).Result(), RC_SUCCESS);
    Edit([](Turn& turn) { turn.platform.Link(turn.account.number, "google", "device"); });
    EXPECT_EQ(client.Ask<P_ACCOUNT_LINK_ACK>(P_ACCOUNT_LINK_REQ::CreateBuilder()).Result(), RC_SUCCESS);

    // The quest change is awaited without a request of its own: the server sends it as a result of
    // the link.
    const S_QUEST quest = client.Await<P_QUEST_CHANGED_LIST>().GetQuestList(0);
    EXPECT_EQ(quest.Id(), 760010001);
    EXPECT_EQ(quest.CurrCount(), 1);
}

TEST_F(LoginRules, MadeUpPlayersCanFieldATeam)
{
    // The checks run inside the Edit call because the turn gives access to the accounts. Five
    // heroes are the least that each player must own.
    Edit([](Turn& turn) {
        EXPECT_EQ(turn.OtherPlayers().Count(), MadeUpPlayerCount);
        for (const Account& player : turn.OtherPlayers())
            EXPECT_GE(player.heroes.Count(), 5) << player.nick;
    });
}

} // namespace
} // namespace orvex::server
