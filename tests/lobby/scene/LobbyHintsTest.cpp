/*
 * Drives the lobby's idle manager and the level-up banner and compares what they choose, say and
 * show with fixed expectations. The fixture writes the player's level, stamina and guide progress
 * into static state, and the idle manager's condition check turns that state into one case. That
 * case is the key to a hint text and to an index in the content bar. Because the state is static,
 * a value set early in a test still holds for the checks below it.
 */
#include "lobby/account/UINoticeLevelUp.h"
#include "lobby/scene/LobbyIdleManager.h"
#include "net/OrvexRPGNetwork.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

using enum IDLE_CASE;

/// A player below every content's level, past the guide quests, so that only the stamina speaks.
class LobbyHints : public WindowTest {
protected:
    // The idle member is initialised before this body runs, so the manager component already
    // exists when these values are set.
    LobbyHints()
    {
        OrvexRPGNetwork::Instance(); // The guide's progress is kept by server.
        UserManager::UserLevel().Value(1);
        UserManager::UserMaxStamina().Value(100);
        Vorn5DataManager::isCompleteGuideQuest(true);
        Vorn5DataManager::isIdleSuggestionOn(true);
    }

    // Changes the stamina alone. Whatever the test set before, such as an open guide quest, still
    // takes part in the answer.
    IDLE_CASE WithStamina(int stamina)
    {
        UserManager::UserStamina().Value(stamina);
        return idle->CheckCondition();
    }

    Handle<LobbyIdleManager> idle = Node::Create(LobbyIdleManager::ObjectName)->AddComponent<LobbyIdleManager>();
};

} // namespace

TEST_F(LobbyHints, TheStaminaDecidesWhenNothingElseApplies)
{
    struct Case {
        int stamina;
        IDLE_CASE expected;
    };
    // The lower bounds are exclusive: 20 matches nothing and 21 is the first STAMINA_20, while 60
    // still belongs to it and 61 starts STAMINA_60. Full means equal to the maximum of 100 that
    // the fixture set.
    for (const auto [stamina, expected] : {Case{20, NO_MATCH_CASE}, Case{21, STAMINA_20}, Case{60, STAMINA_20},
                                           Case{61, STAMINA_60}, Case{100, STAMINA_FULL}})
        EXPECT_EQ(WithStamina(stamina), expected) << stamina;

    Vorn5DataManager::isCompleteGuideQuest(false);
    // With a guide quest open, full stamina may give either case, so both pass. At 50, where
    // STAMINA_20 would apply by itself, the guide quest has to win.
    const IDLE_CASE full = WithStamina(100);
    EXPECT_TRUE(full == STAMINA_FULL || full == GUIDE_QUEST) << EnumName(full);
    EXPECT_EQ(WithStamina(50), GUIDE_QUEST);

    Vorn5DataManager::isIdleSuggestionOn(false);
    EXPECT_EQ(WithStamina(50), NONE);
}

TEST_F(LobbyHints, EachCaseHasItsTextAndItsPlaceInTheContentBar)
{
    UserManager::UserTowerEntryCount().Value(2);
    // The text tells what is left, not the stored count: an entry count of 2 reads as 3 climbs.
    EXPECT_EQ(idle->GetIdleCaseString(TOWER_ENTER), "The Endless Tower awaits. 3 climbs left today.");
    EXPECT_EQ(idle->GetIdleCaseString(STAMINA_FULL), "Your stamina is full. Head out on a mission!");
    EXPECT_EQ(idle->GetIdleCaseString(NONE), std::nullopt);

    struct Case {
        IDLE_CASE idleCase;
        int index;
    };
    // NONE has no place in the bar and gives -1, but NO_MATCH_CASE does have one, so the two must
    // not be treated alike.
    for (const auto [idleCase, index] :
         {Case{NONE, -1}, Case{GUIDE_QUEST_NEW_USER, -1}, Case{STAMINA_FULL, 4}, Case{DOW_ENTER, 6},
          Case{TOWER_ENTER, 8}, Case{RESEARCH, 7}, Case{GUILD_RAID, 9}, Case{NO_MATCH_CASE, 3}, Case{BLACK_SHOP, 2}})
        EXPECT_EQ(LobbyIdleManager::GetLobbyContentIndexByCase(idleCase), index) << EnumName(idleCase);

    const List<IDLE_CASE> empty;
    EXPECT_EQ(LobbyIdleManager::PickRandomIdleCase(nullptr), NONE);
    EXPECT_EQ(LobbyIdleManager::PickRandomIdleCase(&empty), NONE);
}

TEST_F(LobbyHints, TheLevelUpBannerStaysThreeSecondsAfterItsLastMessage)
{
    const Target banner = ByField("UINoticeLevelUp", "m_txtMsg");
    UINoticeLevelUp::ShowLevelUp("Level 12!");
    player.Wait(1);
    UINoticeLevelUp::ShowLevelUp("Level 13!");
    EXPECT_TRUE(player.Sees(ByText("Level 13!")));
    player.Screenshot("lobby/level-up-notice");
    // Counted from the second message, which came one second after the first. At 2.9 seconds the
    // first message is 3.9 seconds old, so the banner is still there only if the second one
    // restarted the time. The next 0.2 seconds pass the limit.
    player.Wait(2.9f);
    EXPECT_TRUE(player.Sees(banner));
    player.Wait(0.2f);
    EXPECT_FALSE(player.Sees(banner));
    EXPECT_EQ(UIWindowManager::Find<UINoticeLevelUp>("LEVEL_UP_NOTICE")->hideTime(), UINoticeLevelUp::NoHidePending);
}

} // namespace orvex
