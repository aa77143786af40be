/*
 * Runs the game client and the chat client against a LocalServer and judges them from two sides:
 * the account the server holds and the state the client shows. A game test signs in, passes the
 * gateway, connects to the game server and waits until the connection is idle; only then does it
 * spoil replies, stop the server or send requests. In between it steps the World, by frames, by
 * seconds or until a condition holds, to let the client work. The chat test has a World and two
 * clients of its own.
 */
#include "foundation/Settings.h"
#include "net/ChatNetwork.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/sdk/PlatformSdk.h"
#include "protocol/chat/Chat.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "support/LocalServer.h"
#include "support/WindowTest.h"
#include "ui/UIPopup.h"

namespace orvex {
namespace {

using server::EFault;
using enum EPacketID;

// The step for the long waits: at 0.25 a frame, ten seconds take 40 frames.
constexpr float CoarseFrame = 0.25f;

class GameConnection : public WindowTest {
protected:
    // Returns the gateway's verdict. An answer that never comes fails the expectation and counts
    // as a refusal.
    bool PassGateway(const server::Credentials& user)
    {
        std::optional<bool> outcome;
        OrvexRPGNetwork::onGatewayLoginAck.Add(Forever, [&](bool hasPassed) { outcome = hasPassed; });
        network->RequestGateway(user.userId, user.token);
        EXPECT_TRUE(world.RunUntil([&] { return outcome.has_value(); }));
        // The handler writes to a local of this call and was added for good, so it must go before
        // the return; a later answer would otherwise write to a dead variable.
        OrvexRPGNetwork::onGatewayLoginAck.Clear();
        return outcome.value_or(false);
    }

    // The ASSERTs here end only this helper, not the test that called it.
    void LogIn(LocalServer& server)
    {
        const auto user = server.SignIn("device");
        guid = user.userNumber;
        ASSERT_TRUE(PassGateway(user));
        ASSERT_TRUE(network->ConnectGameServer(guid, user.userId, user.token, 1, "", 1, "", "", "", {}, 0, 0));
        AwaitIdle();
        OrvexRPGNetwork::m_bIsPreventDisconnect = true;
    }

    void AwaitIdle()
    {
        // One step comes first, so that the wait cannot end on the idle state from before the
        // caller's last action.
        world.Step();
        ASSERT_TRUE(world.RunUntil([&] { return network->isSendable() && !network->isBusy(); }));
    }

    Handle<OrvexRPGNetwork> network = OrvexRPGNetwork::Instance();
    int64_t guid = 0;
};

TEST_F(GameConnection, LogsInThroughTheGateway)
{
    LocalServer server(world);
    LogIn(server);
    EXPECT_EQ(UserManager::UserNo().Value(), guid);
    EXPECT_EQ(network->listGameServers().Count(), LocalServer::GroupCount);
    EXPECT_EQ(server.AccountOf(guid).number, guid);
    EXPECT_FALSE(GlobalTopUI::isWaiting());
}

// The refusal has to show twice, as a false outcome for the caller and as a popup for the player.
// Silence does not pass, because PassGateway expects an answer.
TEST_F(GameConnection, RefusesAnUntrustedCertificate)
{
    LocalServer server(world, LocalServer::ETrust::UNTRUSTED);
    EXPECT_FALSE(PassGateway(server.SignIn("device")));
    EXPECT_TRUE(SceneManager::FindComponent<UIPopup>());
}

TEST_F(GameConnection, ATokenGoesInTheClearOnlyToThisMachine)
{
    LocalServer server(world);
    const auto user = server.SignIn("device");
    Settings& settings = Settings::current();
    const std::string secure = settings.liveGatewayUrl;
    // Not a loopback name, yet it would reach only this machine if the check failed.
    settings.liveGatewayUrl = "http://0.0.0.0:9/gateway";
    EXPECT_FALSE(PassGateway(user)) << "plain HTTP to another machine is refused before anything is sent";
    EXPECT_TRUE(SceneManager::FindComponent<UIPopup>());
    // The checks above are EXPECTs so that a failure still gets here; an ASSERT would return early
    // and leave the plain address in the settings.
    settings.liveGatewayUrl = secure;
}

TEST_F(GameConnection, TheGameLoginAndThePlatformSendTheTokenOnlyByHttpsOrToThisMachine)
{
    LocalServer server(world);
    const auto user = server.SignIn("device");
    // Not a loopback name, yet it reaches the local servers if nothing stops the client.
    server.Switch([](server::Switches& switches) { switches.advertisedHost = "0.0.0.0"; });
    // Comes after the switch, because the gateway's reply is what names the game server's host to
    // the client.
    ASSERT_TRUE(PassGateway(user));
    EXPECT_FALSE(network->ConnectGameServer(user.userNumber, user.userId, user.token, 1, "", 1, "", "", "", {}, 0, 0))
        << "the game's connection is plain TCP";
    world.Step();
    EXPECT_TRUE(SceneManager::FindComponent<UIPopup>());

    PlatformSdk::configuration().serviceUrl = "http://0.0.0.0:9";
    std::optional<SdkError> outcome;
    PlatformSdk::Login("guest", {Forever, [&](const SdkError& error) { outcome = error; }});
    // An ASSERT, since the lines below read the outcome and an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(world.RunUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->code, SdkError::Unreachable);
    EXPECT_THAT(outcome->message, testing::HasSubstr("https")) << "refused before anything is sent";
}

// The reply is lost in two ways, one fault a round. The first round leaves the account at 7, so
// finding 5 in the second again proves that the new request was carried out.
TEST_F(GameConnection, ARequestWhoseReplyIsLostIsSentAgainAndCarriedOutOnce)
{
    LocalServer server(world);
    LogIn(server);
    for (const EFault fault : {EFault::DROP, EFault::CUT}) {
        server.Spoil(PID_TUTORIAL_REQ, fault);
        network->SEND_P_TUTORIAL_REQ(guid, 5);
        server.Settle();
        EXPECT_EQ(server.AccountOf(guid).tutorials, 5);
        // Carrying the request out again would undo this.
        server.Edit(guid, [](server::Turn& turn) { turn.account.tutorials = 7; });

        // One second short of the reply timeout. After a DROP the client must still be waiting;
        // after a CUT the lost connection has already ended the wait.
        world.RunSeconds(OrvexRPGNetwork::WAIT_PACKET_RESPONSE_TIME_SEC - 1, CoarseFrame);
        EXPECT_EQ(network->isWaitingAck(), fault == EFault::DROP);
        AwaitIdle();
        EXPECT_EQ(server.AccountOf(guid).tutorials, 7);
    }
}

TEST_F(GameConnection, ARequestThatIsIgnoredTwiceStillArrives)
{
    LocalServer server(world);
    LogIn(server);
    // Two faults for two arrivals: the first sending and its first repeat are both ignored, so a
    // client that repeated only once would fail here.
    server.Spoil(PID_TUTORIAL_REQ, EFault::STALL);
    server.Spoil(PID_TUTORIAL_REQ, EFault::STALL);
    network->SEND_P_TUTORIAL_REQ(guid, 5);
    AwaitIdle();
    EXPECT_EQ(server.AccountOf(guid).tutorials, 5);
}

TEST_F(GameConnection, AsksAfterTwentySecondsAndKeepsTheRequestForTheRetry)
{
    LocalServer server(world);
    LogIn(server);
    server.Stop();
    // Lets a few frames pass with the server gone before the request is made.
    world.RunFrames(5);
    network->SEND_P_TUTORIAL_REQ(guid, 5);
    world.RunSeconds(OrvexRPGNetwork::RECONNECT_TIME - 1, CoarseFrame);
    EXPECT_TRUE(GlobalTopUI::isWaiting());
    // Reconnecting must last until a second before its limit and be over within the next two.
    EXPECT_TRUE(world.RunUntil([] { return !OrvexRPGNetwork::isReconnecting(); }, 2));
    EXPECT_FALSE(GlobalTopUI::isWaiting());

    server.Start();
    const auto popup = SceneManager::FindComponent<UIPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(network->isConnected());
    // No frame has run since the server came back, so the new connection can only come from this
    // click.
    popup->OnClickYesEvent();
    AwaitIdle();
    // The test sent the request once, while the server was down, so it can only have arrived
    // because the client kept it.
    EXPECT_EQ(server.AccountOf(guid).tutorials, 5);
}

TEST_F(GameConnection, ASilentServerEndsInTheRetryPopupAndACorruptReplyCostsOnlyItself)
{
    LocalServer server(world);
    LogIn(server);
    // The server stays up but does not answer the reconnect, unlike the test above, where it is
    // stopped.
    server.Spoil(PID_RECONNECT_REQ, EFault::STALL);
    network->ReconnectGameServer();
    world.RunFrames(2);
    // Sent in the middle of the reconnect, so it has to wait through the failed attempt and the
    // corrupt reply.
    network->SEND_P_TUTORIAL_REQ(guid, 5);
    world.RunSeconds(OrvexRPGNetwork::RECONNECT_TIME + 1, CoarseFrame);
    const auto popup = SceneManager::FindComponent<UIPopup>();
    ASSERT_TRUE(popup);

    server.Spoil(PID_RECONNECT_REQ, EFault::CORRUPT);
    popup->OnClickYesEvent();
    // Exactly one error is allowed, and the connection must still become idle inside the capture:
    // the client drops the corrupt reply and recovers without a second click.
    EXPECT_EQ(world.CaptureErrors([&] { AwaitIdle(); }).Count(), 1);
    EXPECT_EQ(server.AccountOf(guid).tutorials, 5);
}

/// Keeps what it hears, and is not the singleton, so that a test may have two.
class Chatter final : public ChatNetwork {
public:
    static Handle<Chatter> Join(const LocalServer& server)
    {
        const auto chatter = MakeRef<Chatter>();
        Node::Create("Chatter")->Attach(chatter);
        chatter->ConnectChatServer("127.0.0.1", server.chatPort(), 3);
        return chatter;
    }

    // The id and the name are fixed, so bob's lines go out as Ann's too. Only the text tells the
    // speakers apart.
    void Say(std::string_view text) { SEND_P_CHAT_GUILD(1, "Ann", text, EGuildChatLogType::NORMAL_CHAT); }

    // Texts in order of arrival with nothing between them, so a line delivered twice shows as a
    // doubled letter.
    std::string heard;

private:
    // Overridden with an empty body so that the base class's own set-up does not run for a
    // chatter.
    void OnCreate() override {}

    void ProcessPacket(const IPacket& packet) override
    {
        if (packet.Is(PID_CHAT_GUILD))
            heard += P_CHAT_GUILD::ParseFrom(packet.body()).Message();
        ChatNetwork::ProcessPacket(packet);
    }
};

TEST(ChatConnection, MembersHearEachOtherOnceAcrossAReconnectAndUntilTheyLeave)
{
    World world;
    LocalServer server(world);
    const auto ann = Chatter::Join(server);
    const auto bob = Chatter::Join(server);
    world.RunFrames(10);
    ann->Say("a");
    world.RunFrames(10);

    server.Restart();
    // Nothing here asks the chatters to reconnect; they have these frames to do it by themselves.
    world.RunFrames(10);
    bob->Say("b");
    // No frame runs between speaking and leaving, yet both chatters must hear "b".
    bob->DisconnectChatServer();
    world.RunFrames(10);
    ann->Say("c");
    world.RunFrames(10);

    // A chatter hears its own lines as well. Bob lacks only "c", which was said after he left.
    EXPECT_EQ(ann->heard, "abc");
    EXPECT_EQ(bob->heard, "ab");
    EXPECT_FALSE(bob->isConnected());
}

} // namespace
} // namespace orvex
