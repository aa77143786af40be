/*
 * Walks one player from the lobby to the team screen by taps, buys a further deck if fewer than
 * three are open, swaps a hero in and starts the stage. The deck count and gold read beforehand
 * are the baseline for the checks on the purchase, and the edit lands in whichever deck is then
 * current.
 */
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/game/Turn.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

/// A veteran goes from the map to the team screen, opens a second team, puts a hero into it, and starts the stage.
TEST_F(Journey, ATeamIsSetAndSent)
{
    EnterLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    player.Tap(ByText("Adventure"));
    player.Tap(ByMethod("UIStageInfo.OnClickStart"));
    const auto screen = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    player.WaitUntil("the team screen", [&] { return screen && screen->node()->activeInHierarchy(); });
    player.Wait(1);
    player.Screenshot("team/journey-team");

    const int decksBefore = UserManager::UserMissionDeckCount();
    const int goldBefore = server.AccountOf(userNumber).gold;
    // The count doubles as the index of the first locked deck: with 1 deck open, lock mark 1 is
    // tapped, the count becomes 2 and toggle 1 selects deck 1. With three or more the purchase is
    // skipped.
    if (decksBefore < 3) {
        player.Tap(ByField("UIKestrelDeck", "m_arrDeckLockMarks", decksBefore));
        player.Tap(ByText("Yes"));
        server.Settle();
        player.Wait(0.5f);
        EXPECT_EQ(UserManager::UserMissionDeckCount(), decksBefore + 1);
        EXPECT_LT(server.AccountOf(userNumber).gold, goldBefore);
        player.Tap(ByField("UIKestrelDeck", "m_arrDeckToggles", decksBefore));
        EXPECT_EQ(AdventureDeck::CurrentDeckNo(), decksBefore);
    }

    const auto& list = screen->kestrelDeck()->scrollKestrel();
    ASSERT_FALSE(list->m_iKestrelList().IsEmpty());
    // Noted before the taps, so the check does not depend on the list keeping its order.
    const int64_t hero = list->m_iKestrelList()[0];
    player.Tap(list->cards()[0]);
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 2));
    EXPECT_EQ(AdventureDeck::GetDeck()->charUIDs()[2], hero);
    player.Wait(0.5f);
    player.Screenshot("team/journey-edited");

    StartMission(2, "team/journey-battle");
}

} // namespace orvex
