#include "features/pvp/DimRiftManager.h"
#include "lobby/account/UIUserAccountInfo.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

class AccountBar : public WindowTest {
protected:
    AccountBar()
    {
        UserManager::UserMaxStamina().Value(50);
        UserManager::UserStamina().Value(20);
        UserManager::UserGold().Value(1'000);
        UserManager::UserCrystal().Value(300);
        UserManager::UserLevel().Value(12);
        UserManager::SetUserName("Wren");
        bar = Spawn("010_Bundles/UI/Lobby/AccountBarSample");
    }

    std::string TextOf(const std::string& field) const
    {
        return ByField("UIUserAccountInfo", field).Shown()[0]->GetComponent<Label>()->text();
    }

    Handle<Node> bar;
};

} // namespace

TEST_F(AccountBar, TheRiftsEnergyShowsThoughTheRiftStateIsMadeAfterTheBar)
{
    DimRiftManager::Instance()->UserRiftPEnergy().Value(1'250);
    player.Step();
    const auto label = ByField("UIUserAccountInfo", "m_textRiftPEnergy").find()[0]->GetComponent<Label>();
    EXPECT_EQ(label->text(), "1,250");
}

TEST_F(AccountBar, FiguresFollowThePlayerAndGoldRollsToItsNewValue)
{
    player.Step();
    EXPECT_EQ(TextOf("m_textStamina"), "20/50");
    EXPECT_EQ(TextOf("m_textGold"), "1,000");
    EXPECT_EQ(TextOf("m_textUserLevel"), "12");
    player.Screenshot("lobby/account-bar");

    UserManager::UserGold().Value(1'500);
    player.Wait(0.1f);
    EXPECT_EQ(TextOf("m_textGold"), "1,250");
    player.Wait(0.2f);
    EXPECT_EQ(TextOf("m_textGold"), "1,500");

    UserManager::UserStamina().Value(1);
    player.Wait(0.3f);
    EXPECT_EQ(TextOf("m_textStamina"), "1/50");

    UserManager::SetUserName("Wren the Bold");
    EXPECT_EQ(TextOf("m_textUserName"), "Wren the Bold");
}

TEST_F(AccountBar, ComesWithTheAccountAndGoesWithIt)
{
    const auto shown = [] { return !ByField("UIUserAccountInfo", "m_textGold").Shown().IsEmpty(); };
    player.Step();
    EXPECT_TRUE(shown());

    // Before the first login there is no level, and no account to show.
    UserManager::UserLevel().Value(0);
    player.Step();
    EXPECT_FALSE(shown()) << "No zeros nor shop buttons before there is an account";

    UserManager::UserLevel().Value(1);
    player.Step();
    EXPECT_TRUE(shown());
    EXPECT_EQ(TextOf("m_textUserLevel"), "1");
}

} // namespace orvex
