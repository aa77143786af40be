/*
 * Drives the lobby's account bar through the static values of UserManager and the DimRiftManager
 * instance, then reads back the text of its labels. The fixture fills in the player before it
 * spawns the bar, and the tests change a value, let frames or time pass and compare. Between them
 * they cover late rift state, rolling gold, digit grouping by language and hiding while the level
 * is 0.
 */
#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "lobby/account/UIUserAccountInfo.h"
#include "platform/runtime/Text.h"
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
        // Indexes the first visible match, so the field must be on screen. Labels that may be
        // hidden are looked up with find() instead.
        return ByField("UIUserAccountInfo", field).Shown()[0]->GetComponent<Label>()->text();
    }

    Handle<Node> bar;
};

} // namespace

TEST_F(AccountBar, TheRiftsEnergyShowsThoughTheRiftStateIsMadeAfterTheBar)
{
    // The fixture's constructor has already spawned the bar, so this value reaches a bar that is
    // already standing.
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
    // A third of the way into these waits the label is halfway through its roll: 1,000 plus half
    // of the 500 gained is 1,250. By 0.3 seconds it must rest on 1,500.
    player.Wait(0.1f);
    EXPECT_EQ(TextOf("m_textGold"), "1,250");
    player.Wait(0.2f);
    EXPECT_EQ(TextOf("m_textGold"), "1,500");

    UserManager::UserStamina().Value(1);
    player.Wait(0.3f);
    EXPECT_EQ(TextOf("m_textStamina"), "1/50");

    UserManager::SetUserName("Wren the Bold");
    // No frame runs between the change and this check, so the name has to be written at once.
    EXPECT_EQ(TextOf("m_textUserName"), "Wren the Bold");
}

/// A change of language writes the figures again with its grouping, where they kept the old one beside the new
/// language's figures until each changed.
TEST_F(AccountBar, ItsFiguresFollowTheGroupingOfANewLanguage)
{
    UserManager::UserMaxStamina().Value(1'500);
    UserManager::UserFriendPoint().Value(12'000);
    DimRiftManager::Instance()->UserRiftPEnergy().Value(1'250);
    player.Step();
    // English comes last, so the loop leaves the shared language on it.
    const std::tuple<LANGUAGE, const char*> cases[] = {
        {LANGUAGE::FRENCH, "\u202F"}, {LANGUAGE::INDONESIAN, "."}, {LANGUAGE::ENGLISH, ","}};
    for (const auto& [language, group] : cases) {
        StringData::currentLanguage(language);
        player.Step();
        // The apostrophe marks where a separator belongs: "1'000" becomes "1.000" in Indonesian
        // and "1,000" in English.
        const auto grouped = [&](std::string_view digits) { return Text::Replace(digits, "'", group); };
        // Some of the balances show only in their own screens; they are written all the same.
        const auto written = [](const std::string& field) {
            return ByField("UIUserAccountInfo", field).find()[0]->GetComponent<Label>()->text();
        };
        EXPECT_EQ(written("m_textStamina"), grouped("20/1'500")) << EnumName(language);
        EXPECT_EQ(written("m_textGold"), grouped("1'000")) << EnumName(language);
        EXPECT_EQ(written("m_textFriendPoint"), grouped("12'000")) << EnumName(language);
        EXPECT_EQ(written("m_textRiftPEnergy"), grouped("1'250")) << EnumName(language);
    }
}

TEST_F(AccountBar, ComesWithTheAccountAndGoesWithIt)
{
    // Searches anew at every call and only asks whether a match exists, since TextOf would index
    // into an empty list while the bar is hidden.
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
