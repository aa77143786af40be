/*
 * Drives a running server through raw client connections and checks the result codes, the packets
 * pushed to the client and the stored accounts. The fixture supplies the server, local, and a
 * client that is already logged in; tests open further connections for a second device, a newcomer
 * or a broken stream. Clock, switches, bans and faults are set on the server directly, so they
 * have to be in place before the request that they are meant to affect. The last test runs two
 * servers of its own, one after the other, over the same data folder.
 */
#include "protocol/account/Account.h"
#include "protocol/account/Connection.h"
#include "protocol/hero/HeroList.h"
#include "server/game/StartingAccounts.h"
#include "support/Content.h"
#include "support/ServerFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class GameServerTest : public ServerFixture {
protected:
    // The redial gives the request a new connection, so the account number is what links it to the
    // earlier login.
    EResultCode Reconnect(int64_t player)
    {
        client.Redial();
        return client.Ask<P_RECONNECT_ACK>(P_RECONNECT_REQ::CreateBuilder().SetGuid(player)).Result();
    }

    EResultCode ListHeroes() { return client.Ask<P_KESTREL_LIST_ACK>(P_KESTREL_LIST_REQ::CreateBuilder()).Result(); }
    // The temporary connection lasts for one attempt, so no attempt can lean on what an earlier
    // one left on its connection.
    EResultCode TryLogin(const P_LOGIN_REQ& request) { return RawClient(local).Ask<P_LOGIN_ACK>(request).Result(); }

    /// Succeeds only once for an account, so it shows whether it was carried out twice.
    const P_NICK_SET_REQ nickRequest = P_NICK_SET_REQ::CreateBuilder().SetGuid(0).SetNick("Wren").Build();
};

TEST_F(GameServerTest, ChecksTheLogin)
{
    const Credentials user = local.SignIn("another device");
    const P_LOGIN_REQ good = RawClient::LoginRequest(user);
    // Each attempt changes one field of a request that is otherwise good, so the code can be put
    // down to that field. The last pairs one account's token with another account's number.
    EXPECT_EQ(TryLogin(good.ToBuilder().SetProtocolVersion(1).Build()), RC_INVALID_PROTOCOL_VERSION);
    EXPECT_EQ(TryLogin(good.ToBuilder().SetAuthToken("guess").Build()), RC_PLINTH_AUTH_FAIL);
    EXPECT_EQ(TryLogin(good.ToBuilder().SetAuthToken("").Build()), RC_PLINTH_AUTH_FAIL);
    EXPECT_EQ(TryLogin(good.ToBuilder().SetGuid(client.number()).Build()), RC_PLINTH_AUTH_FAIL);

    local.Ban(user.userNumber, TimeSpan::FromHours(1), 3);
    EXPECT_EQ(TryLogin(good), RC_RESTRICTION_USER);
    // The ban lasts one hour and the clock moves exactly one hour, so the moment of its end
    // already lies outside it.
    local.clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(TryLogin(good), RC_SUCCESS);
    // Comes last because it refuses even the request that has just succeeded.
    local.Switch([](Switches& switches) { switches.isUnderMaintenance = true; });
    EXPECT_EQ(TryLogin(good), RC_SERVER_UNDER_INSPECTION);
}

TEST_F(GameServerTest, AsksANewAccountForItsNicknameOnTheSameConnection)
{
    local.Switch([](Switches& switches) { switches.asksForNickname = true; });
    EXPECT_EQ(client.LogIn().Result(), RC_SUCCESS) << "an account that exists is not asked";

    const Credentials user = local.SignIn("another device");
    const P_LOGIN_REQ first = RawClient::LoginRequest(user);
    // A retry rests on the first request having been made on the same connection, which is why one
    // sent over another connection fails.
    const auto retry = [&](const std::string& nick) {
        return first.ToBuilder().SetAuthToken("").SetNick(nick).Build();
    };
    RawClient newcomer(local);
    EXPECT_EQ(newcomer.Ask<P_LOGIN_ACK>(first).Result(), RC_MAKE_ACCOUNT);
    EXPECT_EQ(TryLogin(retry("Wren")), RC_PLINTH_AUTH_FAIL) << "another connection";

    // The lengths lie on both sides of the limits: 3 and 41 letters are refused here, and 40 is
    // accepted below.
    const struct {
        std::string nick;
        EResultCode result;
    } refused[] = {
        {"", RC_INVALID_NICK_LENGTH},
        {"abc", RC_INVALID_NICK_LENGTH},
        {std::string(41, 'w'), RC_INVALID_NICK_LENGTH},
        {"The Admin", RC_SLANG_NICK},
        {"pebblewick", RC_ALREADY_USE_NICK},
        {client.account().nick, RC_ALREADY_USE_NICK},
    };
    for (const auto& [nick, result] : refused) {
        EXPECT_EQ(newcomer.Ask<P_LOGIN_ACK>(retry(nick)).Result(), result) << nick;
        // A refused nickname must leave no account behind, so looking it up throws.
        EXPECT_ANY_THROW(local.AccountOf(user.userNumber)) << nick;
    }

    // Still the same connection: six refusals have not used up its chance to finish the sign-up.
    const P_LOGIN_ACK made = newcomer.Ask<P_LOGIN_ACK>(retry(std::string(40, 'w')));
    EXPECT_EQ(made.Result(), RC_SUCCESS);
    EXPECT_EQ(made.Nick(), std::string(40, 'w'));
    EXPECT_TRUE(made.IsNickSet());
    EXPECT_EQ(RawClient(local).LogIn("another device").Nick(), std::string(40, 'w')) << "the next login is not asked";
}

TEST_F(GameServerTest, ASecondLoginKicksTheFirst)
{
    RawClient second(local);
    EXPECT_EQ(second.LogIn().Guid(), client.number());
    // The kick notice has to arrive before the connection closes, or the first device could not
    // tell why it was dropped.
    EXPECT_EQ(client.Await<P_MULTI_LOGIN_USER_KICK>().Guid(), client.number());
    EXPECT_TRUE(client.AwaitClose());
}

TEST_F(GameServerTest, AnswersARepeatWithoutCarryingItOutAgainEvenAfterARestart)
{
    // The cut loses the reply but not the work: the connection closes, yet the account already has
    // the nickname.
    local.Spoil(P_NICK_SET_REQ::PacketId, EFault::CUT);
    client.Send(nickRequest);
    ASSERT_TRUE(client.AwaitClose());
    EXPECT_EQ(client.account().nick, "Wren");

    local.Restart();
    ASSERT_EQ(Reconnect(client.number()), RC_SUCCESS);
    // The first ask gets the answer that was lost, though the nickname is already set. The second
    // counts as a new request and is refused, since a nickname can be set once.
    EXPECT_EQ(client.Ask<P_NICK_SET_ACK>(nickRequest).Result(), RC_SUCCESS);
    EXPECT_EQ(client.Ask<P_NICK_SET_ACK>(nickRequest).Result(), RC_INVALID_PACKET);
}

TEST_F(GameServerTest, ReconnectsOnlyALiveLogin)
{
    EXPECT_NE(Reconnect(local.SignIn("never logged in").userNumber), RC_SUCCESS);
    EXPECT_EQ(Reconnect(client.number()), RC_SUCCESS);
    local.clock().Advance(TimeSpan::FromMinutes(31));
    EXPECT_NE(Reconnect(client.number()), RC_SUCCESS);

    // The earlier login has lapsed, so a new one is needed for the kick to end. This time no clock
    // is moved: the kick alone rules out a reconnect.
    client.LogIn();
    local.Kick(client.number(), EKickReason::KS_GM_USER_KICK);
    EXPECT_EQ(client.Await<P_KICK_FROM_SERVER>().Reason(), EKickReason::KS_GM_USER_KICK);
    EXPECT_NE(Reconnect(client.number()), RC_SUCCESS);
}

TEST_F(GameServerTest, ActsOnlyOnTheAccountOfTheConnection)
{
    // The request names the fixture's account but is sent by others. A connection without a login
    // is kicked for it; a logged-in one has the change applied to its own account, whatever number
    // the request carries.
    const auto request = P_TUTORIAL_REQ::CreateBuilder().SetGuid(client.number()).SetTutorialLv(5).Build();
    RawClient stranger(local);
    EXPECT_EQ(stranger.Ask<P_KICK_FROM_SERVER>(request).Reason(), EKickReason::KS_NOT_AUTH_USER);

    const int64_t before = client.account().tutorials;
    RawClient other(local);
    other.LogIn("another device");
    other.Ask<P_TUTORIAL_ACK>(request);
    EXPECT_EQ(other.account().tutorials, 5);
    EXPECT_EQ(client.account().tutorials, before);
}

TEST_F(GameServerTest, AMalformedFrameClosesThatConnectionAlone)
{
    const Bytes cases[] = {{5, 0, 1, 0, 0, 0}, {0xFF, 0x7F, 1, 0}, {6, 0, 0x39, 0x30, 0, 0}, {7, 0, 1, 0, 0, 0, 0xFF}};
    for (const Bytes& bytes : cases) {
        // Each case needs a connection of its own, since the server closes it. The fixture's
        // client then sends its stream below, which shows that it was not closed with them.
        RawClient broken(local);
        broken.SendBytes(bytes);
        EXPECT_TRUE(broken.AwaitClose());
    }

    // Split at every byte, and after a ping in the same stream.
    Bytes stream = Frame::Of(P_PING::CreateBuilder().SetGuid(1).Build()).Encode(EFraming::GAME);
    std::ranges::copy(Frame::Of(nickRequest, 1).Encode(EFraming::GAME), std::back_inserter(stream));
    for (const uint8_t byte : stream)
        client.SendBytes({&byte, 1});
    EXPECT_EQ(client.Await<P_NICK_SET_ACK>().Nick(), "Wren");
}

TEST_F(GameServerTest, ARequestWithoutARuleGetsAFailureCode)
{
    // The client never sends this one.
    const auto reply = client.Ask<P_SET_LEADER_TITANFRAME_ACK>(P_SET_LEADER_TITANFRAME_REQ::CreateBuilder());
    EXPECT_EQ(reply.Result(), RC_NOT_DEFINED);

    for (const PacketType& packet : AllPacketTypes()) {
        // Packets without a failure reply are skipped. The others are written out and parsed
        // again, so a reply that does not fit its own schema is caught here.
        if (const auto failure = FailureReply(packet.id, RC_NOT_DEFINED))
            EXPECT_NO_THROW(WireMessage::Parse(failure->schema(), failure->ToByteArray())) << packet.schema->name;
    }
}

TEST_F(GameServerTest, SpoilsOneRequestForEachFault)
{
    // The four are used up in the order they were set, one for each request: refuse, stall, drop,
    // corrupt.
    local.Refuse(P_NICK_SET_REQ::PacketId, RC_SLANG_NICK);
    local.Spoil(P_NICK_SET_REQ::PacketId, EFault::STALL);
    local.Spoil(P_NICK_SET_REQ::PacketId, EFault::DROP);
    local.Spoil(P_NICK_SET_REQ::PacketId, EFault::CORRUPT);

    EXPECT_EQ(client.Ask<P_NICK_SET_ACK>(nickRequest).Result(), RC_SLANG_NICK);
    // The stalled request is not carried out; the dropped one is, and just its reply is missing.
    for (const bool isCarriedOut : {false, true}) {
        client.Send(nickRequest);
        // This answer shows that the server has got past the nickname request, so the empty Take
        // below means no reply rather than a late one.
        ASSERT_EQ(ListHeroes(), RC_SUCCESS);
        EXPECT_TRUE(client.Take<P_NICK_SET_ACK>().IsEmpty());
        EXPECT_EQ(client.account().hasChosenNick, isCarriedOut);
    }
    EXPECT_THROW(client.Ask<P_NICK_SET_ACK>(nickRequest), InvalidMessageError);
}

TEST(ServerData, OutlivesTheServerAndIsKeptApartByGroup)
{
    const World world;
    const ServerOptions options{.contentFolder = PackedContentFolder(), .dataFolder = world.folder()};
    // The shift binds tighter than the or, so bits 43 and 0 are set: 8,796,093,022,209. That is
    // too large for 32 bits, so a narrowing anywhere between packet and storage would show.
    constexpr int64_t Tutorials = int64_t{1} << 43 | 1;
    {
        // The inner scope destroys the first server before the second opens the same folder, so
        // the value can reach the second by way of the stored data alone.
        Server first(options);
        first.Switch([](Switches& switches) { switches.asksForNickname = false; });
        RawClient client(first);
        client.LogIn();
        client.Ask<P_TUTORIAL_ACK>(P_TUTORIAL_REQ::CreateBuilder().SetTutorialLv(Tutorials));
    }
    Server second(options);
    second.Switch([](Switches& switches) { switches.asksForNickname = false; });
    EXPECT_EQ(RawClient(second).LogIn().NewTutorial(), Tutorials);
    EXPECT_EQ(RawClient(second, second.gamePort(2), EFraming::GAME).LogIn().NewTutorial(), NewcomerLessons)
        << "another group's account is a newcomer's";
}

} // namespace
} // namespace orvex::server
