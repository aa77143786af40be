#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "protocol/common/PacketId.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using enum EPacketID;
using Requests = std::vector<EPacketID>;

constexpr int FirstStage = 601010000;

/// The offline test account in front of the team screen.
class Team : public WindowTest {
protected:
    Team()
    {
        Spawn("Resource/TestAccount");
        const auto server = StandaloneServer::Instance();
        server->ApplyTestAccount(server->userAccountInfo);
    }

    /// From now on requests wait in the queue.
    static void GoOnline()
    {
        StandaloneServer::Instance()->LogOut();
        QueuedRequests::Take();
    }

    Handle<UIPanelTeamSet> OpenMission(int stage = FirstStage)
    {
        CommonUI::OpenTeamSet(stage, DIFFICULTY::NORMAL);
        world.RunSeconds(1, 0.05f);
        return UIWindowManager::Find<UIPanelTeamSet>("TEAM_SETTING");
    }

    static Handle<Node> ListedCard(const Handle<UIPanelTeamSet>& screen, int index)
    {
        return screen->kestrelDeck()->scrollKestrel()->cards()[index];
    }

    static Ref<IDeck> ShownDeck(const Handle<UIPanelTeamSet>& screen) { return screen->kestrelDeck()->currentDeck(); }
};

TEST_F(Team, AHeroGoesFromTheListIntoAPlaceAndOut)
{
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const Ref<IDeck> deck = ShownDeck(screen);
    ASSERT_TRUE(deck);
    EXPECT_EQ(screen->teamSetMode(), UIPanelTeamSet::ETeamSetMode::MISSION);
    player.Screenshot("team/mission");

    const int64_t newcomer = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList()[0];
    const int64_t replaced = deck->charUIDs()[3];
    player.Tap(ListedCard(screen, 0));
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), newcomer);
    EXPECT_TRUE(UIKestrelDeck::s_IsSelectGuideActive());
    player.Screenshot("team/selected");

    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], newcomer);
    EXPECT_FALSE(UIKestrelDeck::s_IsSelectGuideActive());
    const auto& listed = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList();
    EXPECT_FALSE(listed.Contains(newcomer));
    EXPECT_TRUE(listed.Contains(replaced));

    // A tap with nothing selected takes the hero out; a second tap on the empty place does nothing.
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], 0);
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], 0);
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/edited");
}

TEST_F(Team, TheMissionStartSendsTheSelectedDeck)
{
    ASSERT_TRUE(OpenMission());
    GoOnline();
    player.Tap(ByMethod("OnClickStartMission"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_START_REQ});
}

} // namespace
} // namespace orvex
