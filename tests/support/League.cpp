/*
 * Plays a user's taps through the team screens, the reward popup and the arena fights of a
 * journey. Each helper waits until its screen or play status has come, then taps, so a helper must
 * start on the screen that the one before it led to. The fights follow the statuses of ArenaScene,
 * POSITIONING before FIGHTING, and both kinds meet in WaitForArenaResult. FightLeague then leaves
 * the result panel, while FightRift returns with it still open.
 */
#include "tests/support/League.h"

#include "modes/pvp/ArenaScene.h"
#include "platform/runtime/Error.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "state/IDeck.h"
#include "tests/support/Journey.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using PLAY_STATUS = ArenaScene::PLAY_STATUS;

/// Longer than any arena fight lasts before its time runs out.
constexpr float ArenaFightSeconds = 400;

// Editors in hidden parts of the scene are found too and passed over. Null means that none is
// shown yet, which FillTeam's wait takes as a reason to go on waiting.
Handle<UIKestrelDeck> ShownTeamEditor()
{
    for (const auto& editor : SceneManager::FindComponents<UIKestrelDeck>())
        if (editor->node()->activeInHierarchy())
            return editor;
    return nullptr;
}

} // namespace

void FillTeam(Driver& player, int places)
{
    // The deck is awaited along with the editor, since the loop below reads its places at once.
    player.WaitUntil("the team editor", [] { return ShownTeamEditor() && ShownTeamEditor()->currentDeck(); });
    const auto editor = ShownTeamEditor();
    player.Wait(1);
    for (int place = 0; place < places; ++place) {
        // With `places` 3 and a hero already on place 1, only places 0 and 2 are tapped. The
        // list's first card is looked up afresh for each of them.
        if (editor->currentDeck()->GetCharacter(place))
            continue;
        player.Tap(editor->scrollKestrel()->cards()[0]);
        player.Tap(editor->deckSlots()[place]);
    }
    player.Wait(0.5f);
}

void PickFirstHeroes(Driver& player, int count)
{
    player.Wait(1);
    const auto list = SceneManager::FindComponent<UIScrollKestrelList>();
    // The fatal assertion returns from this function alone; a caller goes on unless it checks for
    // the failure itself.
    ASSERT_TRUE(list && list->cards().Count() >= count);
    for (int card = 0; card < count; ++card)
        player.Tap(list->cards()[card]);
}

void ChooseRewardHero(Driver& player, const std::function<void()>& beforeConfirm)
{
    // Looked up anew at each poll, because the popup may not exist when the wait begins.
    const auto find = [] { return ShownWindow<UIPopupKestrelSelect>(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME); };
    player.WaitUntil("the reward heroes", [&] { return bool(find()); });
    const auto picker = find();
    player.Wait(1);
    // Cards that are hidden or out of a tap's reach are left out, both from the choice and from
    // the overlap check below.
    const auto cards = picker->GetComponentsInChildren<UIKestrelIcon>().FindAll(
        [&](const Handle<UIKestrelIcon>& card) { return card->node()->activeInHierarchy() && player.CanTap(card); });
    if (cards.IsEmpty())
        Fail("No reward hero can be tapped");
    // Each name stands below its own card and over none of the next line's, where the first line's names stood on the
    // second line's cards.
    for (const auto& card : cards) {
        const Handle<Node> name = card->node()->FindDescendant("Name");
        if (!name || !name->activeInHierarchy())
            continue;
        const Rect named = Canvas::ScreenRectOf(*name);
        // Each visible name is held against the face of every other card, not its own. An overlap
        // is recorded without ending the run, so the hero is still chosen.
        for (const auto& other : cards) {
            if (other != card)
                EXPECT_FALSE(named.Overlaps(Canvas::ScreenRectOf(*other->node()->FindDescendant("Face"))))
                    << name->GetComponent<Label>()->text() << " lies on another reward hero's card";
        }
    }
    player.Tap(cards[0]);
    // The hero is picked but not yet confirmed here, the one moment at which a caller can look at
    // the selection.
    if (beforeConfirm)
        beforeConfirm();
    player.Tap(InWindow(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME, ByMethod("OnClickConfirm")));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

void AnswerYesIfAsked(Driver& player)
{
    // Without such a popup nothing is tapped, so callers need not know whether one came up.
    if (player.Sees(ByText("Yes")))
        player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

void WaitForArenaResult(Driver& player, const std::string& continueMethod)
{
    // The fight and the panel have separate limits, so a failure tells which of the two did not
    // come.
    player.WaitUntil(
        "the end of the fight", [] { return ArenaScene::isFinishRequested(); }, ArenaFightSeconds);
    player.WaitFor(ByMethod(continueMethod), 30);
}

void FightLeague(Driver& player, bool giveUp, const std::function<void()>& atResult)
{
    player.WaitUntil(
        "the arena", [] { return ArenaScene::playStatus() == PLAY_STATUS::POSITIONING; }, 30);
    player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"));
    player.Wait(1);
    player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
    player.WaitUntil(
        "the fight", [] { return ArenaScene::playStatus() == PLAY_STATUS::FIGHTING; }, 10);
    player.Wait(2);
    // Quitting is no shortcut past the result: a fight given up is waited for and continued like
    // one fought to its end.
    if (giveUp) {
        player.Tap(ByMethod("OnClickOption"));
        player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
        AnswerYesIfAsked(player);
    }
    WaitForArenaResult(player, "UIPanelArenaResult.OnClickContinue");
    player.Wait(3);
    // Called before the tap on continue, which leaves the panel.
    if (atResult)
        atResult();
    player.Tap(ByMethod("UIPanelArenaResult.OnClickContinue"));
}

void FightRift(Driver& player, const std::function<void()>& atStart)
{
    // Up to two popups may follow the start, one with Yes and one with OK, and the same handler
    // answers both.
    player.Tap(ByMethod("OnClickNextEnemy"));
    player.Tap(ByMethod("OnClickStartBattle"));
    AnswerYesIfAsked(player);
    // Once the energy has run out, the entries are paid in crystals.
    if (player.Sees(ByText("OK")))
        player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    player.WaitUntil(
        "the rift fight", [] { return ArenaScene::playStatus() == PLAY_STATUS::FIGHTING; }, 30);
    if (atStart)
        atStart();
    WaitForArenaResult(player, "UIPanelDimRiftResult.OnClickContinue");
}

} // namespace orvex
