/*
 * Drives the chest popup through staged draws of one or ten rewards and checks what it shows, when
 * the draw counts as finished, and how the background music is lowered and given back. The fixture
 * sets a known volume, Stage opens the window and hands it the rewards, and OpenChest taps the
 * chest and waits for it to open; the cases go on from there. Taps find their targets by handler
 * name and panels are looked up by field name, so a rename in the popup has to be carried into the
 * strings here.
 */
#include "battle/stage/scenario/ScenarioAction.h"
#include "foundation/SoundManager.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/common/Reward.h"
#include "screens/items/UIPopupChest.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/WindowTest.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

constexpr int GoldChestRow = 41;
constexpr int ExpGem = 1006;
// Below full volume, so that the levels can be told apart: lowered once it is 0.8 * 0.75 = 0.6,
// lowered twice it would be 0.45.
constexpr float Volume = 0.8f;

// A hero is either the reward itself, by type and id, or, for an item that stands for its pieces,
// named by ownedHero. Gems leaves both stars and ownedHero at zero.
S_GACHA_REWARD Result(ERewardType type, int id, int count, int stars = 0, int ownedHero = 0)
{
    return S_GACHA_REWARD::CreateBuilder()
        .SetRewardType(int(type))
        .SetRewardId(id)
        .SetRewardCount(count)
        .SetRewardEvolution(stars)
        .SetOriginalKestrelId(ownedHero)
        .Build();
}

S_GACHA_REWARD Gems(int count)
{
    return Result(ERewardType::RW_ITEM, ExpGem, count);
}

/// The chest popup on the offline test account, with the music playing at a known volume.
class ChestResult : public WindowTest {
protected:
    ChestResult()
    {
        SpawnTestAccount();
        SoundManager::Instance()->volumeBGM(Volume);
    }

    // A member initializer runs before the constructor's body, so the sound node is spawned by the
    // time the body sets the volume.
    Handle<Node> sound = Spawn("Resource/SoundManager");

    // Can be called again within a case, as the shapes case does for each screen size. Time is run
    // before returning, so callers look at the popup after its opening has had time to play.
    Handle<UIPopupChest> Stage(const List<S_GACHA_REWARD>& results, int gachaId = GoldChestRow)
    {
        const auto popup = Open<UIPopupChest>(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME);
        popup->InitGachaResult(results, gachaId);
        world.RunSeconds(0.6f, 0.05f);
        return popup;
    }

    /// A hero the player owns, in its pieces (the draw found it owned) or new.
    int OwnedHero() const { return UserManager::lstSortedUserKestrels()[0]->charID(); }

    // False both when no node is found for the field and when the first one found is inactive, so
    // a false result alone does not prove that the field name is right.
    static bool IsShown(const std::string& field)
    {
        const auto found = ByField("UIPopupChest", field).find();
        return !found.IsEmpty() && found[0]->activeInHierarchy();
    }

    float Music() const { return SoundManager::Instance()->volumeBGM(); }

    // Needs a staged popup whose chest has not been tapped. It waits for the chest to open, not
    // for the draw to finish, because with ten cards the draw ends only after the cards are
    // flipped.
    void OpenChest(const Handle<UIPopupChest>& popup)
    {
        player.Tap(ByMethod("UIPopupChest.OnClickChestObject"));
        player.WaitUntil("the chest to open", [&] { return popup->isChestOpened(); });
        world.RunSeconds(0.6f, 0.05f);
    }
};

TEST_F(ChestResult, ASingleItemOpensOnceByTapAndRestoresTheMusic)
{
    const auto popup = Stage({Gems(1500)});
    EXPECT_EQ(popup->gachaType(), UIPopupChest::GACHA_TYPE::GACHA1);
    EXPECT_EQ(popup->trigger(), "OpenItem");
    EXPECT_FLOAT_EQ(Music(), Volume * 0.75f) << "lowered while the chest plays";
    EXPECT_TRUE(IsShown("m_objChestRoot"));
    player.Screenshot("items/chest-waiting");

    // The back key waits for the draw; a second tap on the chest does nothing.
    player.Back();
    EXPECT_TRUE(popup->node()->activeInHierarchy());
    player.Tap(ByMethod("UIPopupChest.OnClickChestObject"));
    EXPECT_TRUE(popup->isChestClicked());
    EXPECT_FALSE(ByMethod("UIPopupChest.OnClickChestObject").find()[0]->GetComponent<Button>()->interactable());
    // A single item needs no further input: the draw finishes by itself after the tap.
    player.WaitUntil("the chest to open", [&] { return popup->isFinished(); });
    world.RunSeconds(0.6f, 0.05f);
    EXPECT_TRUE(IsShown("m_objResultItem"));
    EXPECT_FALSE(IsShown("m_objResultKestrel"));
    EXPECT_EQ(popup->itemResult().iItemID, ExpGem);
    // The count of 1500 is large enough to show the thousands separator.
    EXPECT_EQ(popup->itemResult().m_txtAmount->text(), "x1,500");
    EXPECT_FLOAT_EQ(Music(), Volume) << "restored once the draw is finished";
    player.Screenshot("items/chest-item");

    // After the draw the back key hides the popup and leaves it staged.
    player.Back();
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_TRUE(popup->isFinished());
}

TEST_F(ChestResult, OnlyOneOrTenResultsAreStagedAndAnIdOfZeroKeepsThePrevious)
{
    const auto popup = Stage({Gems(1)});
    // The neighbours of the two accepted counts. The valid staging above leaves a type and an id
    // behind, which each refused call must not change.
    for (const int count : {0, 2, 9, 11}) {
        List<S_GACHA_REWARD> results;
        for (int i = 0; i < count; ++i)
            results.Add(Gems(1));
        popup->InitGachaResult(results, 0);
        EXPECT_EQ(popup->gachaType(), UIPopupChest::GACHA_TYPE::GACHA1) << count << " results";
        EXPECT_TRUE(popup->cards().IsEmpty()) << count;
        EXPECT_EQ(popup->gachaId(), GoldChestRow) << count;
    }
}

TEST_F(ChestResult, AClosedDrawGivesTheMusicBackOnce)
{
    // Closed before the reveal: the volume from before the draw comes back, even after a second staging.
    auto popup = Stage({Gems(1)});
    // Staged again while the music is already lowered. Were the lowered 0.6 taken as the volume to
    // restore, the music would drop to 0.45 now and return to 0.6 on closing, not 0.8.
    popup->InitGachaResult({Gems(2)}, GoldChestRow);
    world.RunSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(Music(), Volume * 0.75f);
    player.Tap(ByMethod("UIPopupChest.OnClickClose"));
    world.RunSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(Music(), Volume);
    EXPECT_FALSE(popup->isChestClicked()) << "the close button resets the popup";
}

TEST_F(ChestResult, AnOwnedHerosPiecesShowTheHeroAndTheTip)
{
    const int hero = OwnedHero();
    // The type is an item, yet the owned hero's id in the last argument brings up the hero's
    // panel.
    const auto popup = Stage({Result(ERewardType::RW_ITEM, 510322000, 30, 4, hero)});
    EXPECT_EQ(popup->trigger(), "OpenRare");
    OpenChest(popup);
    EXPECT_TRUE(IsShown("m_objResultKestrel"));
    EXPECT_EQ(popup->kestrelResult().m_iRewardCount, 30);
    EXPECT_TRUE(popup->kestrelResult().m_KestrelActorObject) << "the hero's model stands in the panel";
    const std::string tip = popup->kestrelResult().m_txtTip->text();
    // Only the piece count is looked for, so the tip's wording can change freely.
    EXPECT_NE(tip.find("30"), std::string::npos) << tip;
    player.Screenshot("items/chest-hero");
}

TEST_F(ChestResult, TenCardsFlipAllAndWaitAtAHero)
{
    List<S_GACHA_REWARD> results;
    // The hero is the fourth card, so three gem cards come before it and six after.
    for (int i = 0; i < 10; ++i)
        results.Add(i == 3 ? Result(ERewardType::RW_KESTREL, OwnedHero(), 1, 5) : Gems(10 + i));
    const auto popup = Stage(results);
    EXPECT_EQ(popup->gachaType(), UIPopupChest::GACHA_TYPE::GACHA10);
    EXPECT_EQ(popup->trigger(), "OpenRare") << "one rare hero among items opens the rare way";
    OpenChest(popup);
    ASSERT_EQ(popup->cards().Count(), 10);
    player.Screenshot("items/chest-cards");

    // One card by hand, then the rest at once; the routine stops at the hero until its panel is closed.
    player.Tap(popup->cards()[0]->node());
    player.WaitUntil("the first card", [&] { return popup->flipCount() == 1; });
    player.Tap(ByMethod("UIPopupChest.OnClickFlipAllCards"));
    player.WaitUntil("the hero's panel", [&] { return IsShown("m_objResultKestrel"); });
    // Cards 0 to 2 are counted; the hero at index 3 is on show but counts only once its panel is
    // closed, which makes it 4.
    EXPECT_EQ(popup->flipCount(), 3);
    EXPECT_EQ(popup->trigger(), "ShowRare");
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(popup->flipCount(), 3) << "the hero holds the routine";
    EXPECT_FALSE(IsShown("m_objOpenAllButton"));
    player.Back();
    EXPECT_TRUE(popup->node()->activeInHierarchy()) << "the back key waits for the draw";
    player.Screenshot("items/chest-card-hero");
    player.Tap(ByMethod("UIPopupChest.OnClickCloseKestrelResult"));
    EXPECT_EQ(popup->flipCount(), 4);
    EXPECT_FALSE(IsShown("m_objOpenAllButton")) << "the routine still runs";
    // The remaining six cards flip without another tap, because closing the panel lets the routine
    // go on.
    player.WaitUntil("every card", [&] { return popup->isFinished(); });
    EXPECT_EQ(popup->flipCount(), 10);
    EXPECT_FALSE(popup->isFlippingAll());
    EXPECT_TRUE(IsShown("m_objAfterAllOpen"));
    world.RunSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(Music(), Volume);
    player.Screenshot("items/chest-all-open");
}

TEST_F(ChestResult, ClosingAHeroByHandGivesTheCardsBackUntilTheLast)
{
    List<S_GACHA_REWARD> results;
    // Three stars here give the trigger ShowKestrel, where the five-star hero of the case above
    // gives ShowRare.
    for (int i = 0; i < 10; ++i)
        results.Add(i == 9 ? Result(ERewardType::RW_KESTREL, OwnedHero(), 1, 3) : Gems(1));
    const auto popup = Stage(results);
    OpenChest(popup);
    player.Tap(popup->cards()[9]->node());
    player.WaitUntil("the hero's panel", [&] { return IsShown("m_objResultKestrel"); });
    EXPECT_EQ(popup->trigger(), "ShowKestrel");
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(popup->cards()[i]->node()->GetComponentInChildren<Button>()->interactable()) << i;
    player.Tap(ByMethod("UIPopupChest.OnClickCloseKestrelResult"));
    // No flip-all routine is running, so the button returns as soon as the panel closes, unlike in
    // the case above.
    EXPECT_TRUE(IsShown("m_objOpenAllButton"));
    EXPECT_TRUE(popup->cards()[0]->node()->GetComponentInChildren<Button>()->interactable());
}

TEST_F(ChestResult, TheTutorialOpensTheWindowAndTapsTheChest)
{
    const auto popup = Stage({Gems(3)});
    // Closed after staging, so the action has to bring the window back itself, with the rewards it
    // already holds.
    UIWindowManager::Close(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME);
    ScenarioAction action;
    action.m_eType = ScenarioAction::TYPE::LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON;
    action.DoAction();
    // Checked with no time run in between: the action must open the window and tap the chest
    // before it returns.
    EXPECT_TRUE(popup->node()->activeInHierarchy());
    EXPECT_TRUE(popup->isChestClicked());
    player.WaitUntil("the chest to open", [&] { return popup->isFinished(); });
}

TEST_F(ChestResult, TheDrawFitsEveryShape)
{
    List<S_GACHA_REWARD> results;
    for (int i = 0; i < 10; ++i)
        results.Add(Gems(5));
    // The check takes its pictures itself, of one card and of ten.
    const auto drawn = [&](int width, int) {
        // The width alone picks the name; 720, the remaining width, falls through to "tall".
        const std::string shape = width == 1280 ? "16x9" : width == 1024 ? "4x3" : "tall";
        const auto popup = Stage({Gems(250)});
        OpenChest(popup);
        player.Screenshot("items/chest-single-" + shape);
        // The same popup goes from a finished single draw to ten cards, so staging must make the
        // chest tappable again.
        popup->InitGachaResult(results, GoldChestRow);
        OpenChest(popup);
        player.Tap(ByMethod("UIPopupChest.OnClickFlipAllCards"));
        player.WaitUntil("every card", [&] { return popup->isFinished(); });
        world.RunSeconds(0.5f, 0.05f);
        player.Screenshot("items/chest-ten-" + shape);
        // Closes the window so that the next shape starts from a fresh opening.
        player.Tap(ByMethod("UIPopupChest.OnClickClose"));
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}}, drawn, 0);
}

} // namespace
} // namespace orvex
