/*
 * Logs in against the local servers and checks where the chain stops: completed with the client's
 * state equal to the server's, halted on an error with a popup, or waiting for a nickname. Account
 * edits and refusals are set before LogIn, because it returns once the chain has come to rest. An
 * empty StateChanges text means that the two states agree.
 */
#include "LoginFixture.h"
#include "net/NetworkManager.h"
#include "startup/EngineManager.h"
#include "state/GuideQuestManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {
namespace {

using enum EPacketID;
using enum EResultCode;
using LoginChain = LoginFixture;

TEST_F(LoginChain, LeavesANewPlayerAsTheServerHasThem)
{
    LogIn();
    EXPECT_EQ(completedLogins, 1);
    EXPECT_FALSE(Popup() || GlobalTopUI::isWaiting());
    const server::Account account = server.AccountOf(user.userNumber);
    EXPECT_EQ(StateChanges(ServerState(account), ClientState()), "");
    EXPECT_EQ(UserManager::UserName(), account.nick);
    EXPECT_TRUE(UserManager::IsNeedInitNick());
    EXPECT_EQ(UserManager::UserLevel().Value(), 1);
    EXPECT_EQ(GuideQuestManager::Instance()->CurrentQuestId(), account.guideQuest.id);
}

TEST_F(LoginChain, LeavesThePreparedPlayerAsTheServerHasThem)
{
    PrepareAccount();
    LogIn();
    EXPECT_EQ(completedLogins, 1);
    EXPECT_FALSE(Popup() || GlobalTopUI::isWaiting());
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(user.userNumber)), ClientState()), "");
    EXPECT_TRUE(Vorn5DataManager::isCompleteGuideQuest());
}

TEST_F(LoginChain, AFinishedGuideWaitsOnItsLastStepForItsRobotToBeTaken)
{
    server.Edit(user.userNumber, [](server::Turn& turn) { turn.account.guideQuest = {}; });
    LogIn();
    // The server holds no guide quest any more, yet the client still points at one: the last step,
    // known by its next id of 0.
    EXPECT_EQ(GuideQuestManager::Instance()->CurrentGuideQuestData()->m_iNextQuestId, 0);
}

class RefusedLoginStep : public LoginFixture, public testing::WithParamInterface<EPacketID> {};

TEST_P(RefusedLoginStep, EndsTheLoginWithAWayOut)
{
    server.Refuse(GetParam(), RC_DB_BUSY_RETRY);
    LogIn();
    EXPECT_EQ(completedLogins, 0);
    EXPECT_EQ(LoginScene::loginProgress(), LOGIN_PROGRESS::ERROR);
    EXPECT_TRUE(ShowsRefusal(RC_DB_BUSY_RETRY));
    EXPECT_FALSE(GlobalTopUI::isWaiting());

    const auto listener = MakeRef<Object>();
    bool hasLoggedOut = false;
    EngineManager::onLogOut.Add(listener, [&] { hasLoggedOut = true; });
    // Ok on a refusal met during the login logs the player out. Without this the player would be
    // left with a failed login and no way on.
    Popup()->OnClickOkEvent();
    EXPECT_TRUE(hasLoggedOut);
}

INSTANTIATE_TEST_SUITE_P(LoginChain, RefusedLoginStep,
                         testing::Values(PID_LOGIN_REQ, PID_ORB_ITEM_LIST_REQ, PID_BM_SHOP_BUY_LIST_REQ,
                                         PID_GUIDE_QUEST_INFO_REQ, PID_PIECE_SHOP_INFO_REQ),
                         [](const auto& test) { return PacketName(int16_t(test.param)); });

TEST_F(LoginChain, CompletesWithoutItsLastListsAndALaterRefusalKeepsThePlayerIn)
{
    PrepareAccount();
    server.Refuse(PID_EVENT_QUEST_LIST_REQ, RC_DB_BUSY_RETRY);
    server.Refuse(PID_SHOP_BLACK_INFO_REQ, RC_DB_BUSY_RETRY);
    LogIn();
    EXPECT_EQ(completedLogins, 1);

    // During a login, a refusal of this same request would end it, as RefusedLoginStep shows. The
    // code differs from the one refused above, so a text left from the login cannot satisfy
    // ShowsRefusal.
    server.Refuse(PID_PIECE_SHOP_INFO_REQ, RC_NOT_DEFINED);
    NetworkManager::RequestPieceShopInfo();
    player.WaitUntil("the refusal", [&] { return ShowsRefusal(RC_NOT_DEFINED); });
    Popup()->OnClickOkEvent();
    EXPECT_TRUE(network->isConnected());
}

TEST_F(LoginChain, AWantingNicknameKeepsTheConnection)
{
    // This refusal asks for a nickname and is no error: no popup opens.
    server.Refuse(PID_LOGIN_REQ, RC_MAKE_ACCOUNT);
    LogIn();
    EXPECT_EQ(LoginScene::loginProgress(), LOGIN_PROGRESS::WAIT_NICKNAME);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(network->isConnected());
}

} // namespace
} // namespace orvex
