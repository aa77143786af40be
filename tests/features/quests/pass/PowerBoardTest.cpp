/*
 * Drives the power board through its window: opening it, choosing cells, paying, revealing rewards
 * and shuffling, and then its layout on several screen shapes. The fixture keeps requests queued,
 * so each test decides when a reply arrives and what it holds. OpenBoard goes through the info
 * popup and answers the information request, after which taps change a static selection and Reply
 * starts the reveal. The popup's scale and its guide links are checked at the end.
 */
#include "assets/ClientConfig.h"
#include "features/quests/pass/UIPanelPowerBoard.h"
#include "features/quests/pass/UIPopupPowerBoardInfo.h"
#include "features/quests/pass/UIPowerBoardItem.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "state/UserManager.h"
#include "state/pass/PowerBoardManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using enum EPacketID;
using Requests = std::vector<EPacketID>;
using Slots = std::vector<int>;
using SELECT = P_POWER_BOARD_SELECT_ACK::Types::S_POWER_BOARD_SELECT;

constexpr int Token = PowerBoardManager::POWER_TOKEN_ITEM_ID;
constexpr int Hero = 103220000;

S_GACHA_REWARD Gold(int amount)
{
    return S_GACHA_REWARD::CreateBuilder()
        .SetRewardType(int(ERewardType::RW_GOLD))
        .SetRewardId(0)
        .SetRewardCount(amount)
        .SetRewardEvolution(0)
        .SetOriginalKestrelId(0)
        .Build();
}

// Builds on Gold so that each field is set, then replaces all but the evolution. The hero's id in
// the last field marks the pieces as that hero's, and the opening test expects the hero's popup
// for them.
S_GACHA_REWARD HeroPieces()
{
    return Gold(0)
        .ToBuilder()
        .SetRewardType(int(ERewardType::RW_ITEM))
        .SetRewardId(510322000)
        .SetRewardCount(10)
        .SetOriginalKestrelId(Hero)
        .Build();
}

/// The board of the offline test account, whose requests wait for the test to answer them.
class PowerBoard : public WindowTest {
protected:
    PowerBoard()
    {
        SpawnTestAccount();
        // The account has to exist first. With the offline server logged out, requests stay in the
        // queue instead of being answered.
        StandaloneServer::Instance()->LogOut();
        SetTokens(10);
    }

    // The manager is shared by all tests. Logging out makes it forget the board, so the next
    // OpenBoard finds an information request to answer.
    ~PowerBoard() override { manager->OnLogout(); }

    // Sets the stack to this count and does not add to it; zero is allowed.
    static void SetTokens(int count)
    {
        auto stack = S_ITEM::CreateBuilder().SetId(Token).SetCount(count);
        UserManager::SetItem(stack.Build(), true, false);
    }

    /// Opens the board; the first time since log-in answers its information request with those open cells.
    Handle<UIPanelPowerBoard> OpenBoard(const Slots& open = {})
    {
        const auto popup = Open<UIPopupPowerBoardInfo>(WindowNames::POWER_BOARD_INFO_POPUP_NAME);
        popup->InitPopup();
        player.Tap(ByText("Enter"));
        EXPECT_FALSE(popup->node()->activeSelf());
        // This holds only when the manager has no board information yet. To open the board twice
        // in one test, call OnLogout on the manager in between.
        EXPECT_EQ(QueuedRequests::Take(), Requests{PID_POWER_BOARD_INFO_REQ});
        auto info = P_POWER_BOARD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        for (const int slot : open) {
            info.AddPowerBoardList(P_POWER_BOARD_INFO_ACK::Types::S_POWER_BOARD::CreateBuilder()
                                       .SetSlot(slot)
                                       .SetRewardType(int(ERewardType::RW_GOLD))
                                       .SetRewardId(0)
                                       .SetRewardCount(100));
        }
        // The window appears only in response to this reply, so it is looked up after the frames
        // that follow.
        OrvexRPGNetwork::Deliver(info.Build());
        world.RunFrames(2);
        return UIWindowManager::Find<UIPanelPowerBoard>(WindowNames::POWER_BOARD_WINDOW_NAME);
    }

    // Searches the current board, which a test must have assigned. The result is null when no cell
    // has that number.
    Handle<UIPowerBoardItem> Cell(int slot) const
    {
        for (const auto& cell : board->GetComponentsInChildren<UIPowerBoardItem>())
            if (cell->slotNo() == slot)
                return cell;
        return nullptr;
    }

    // The text includes its colour tag, and that is how the tests tell a cost the tokens cover
    // from one they do not.
    std::string Cost() const
    {
        return ByField("UIPanelPowerBoard", "m_txtCostPowerTokenCount").Shown()[0]->GetComponent<Label>()->text();
    }
    static Slots Selected()
    {
        return Slots(UIPanelPowerBoard::selectedSlots().begin(), UIPanelPowerBoard::selectedSlots().end());
    }

    // The cells are free to differ from the selection, because the board must follow the reply and
    // not what was tapped.
    static void Reply(const List<std::pair<int, S_GACHA_REWARD>>& cells)
    {
        auto reply = P_POWER_BOARD_SELECT_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        for (const auto& [slot, reward] : cells)
            reply.AddRewardList(SELECT::CreateBuilder().SetSlot(slot).SetReward(reward));
        OrvexRPGNetwork::Deliver(reply.Build());
    }

    Handle<PowerBoardManager> manager = PowerBoardManager::Instance();
    Handle<UIPanelPowerBoard> board;
};

TEST_F(PowerBoard, TouchesSelectUpToFiveCellsAndTheCostShowsWhetherTheTokensSuffice)
{
    SetTokens(2);
    board = OpenBoard({20});
    for (const int slot : {1, 2, 3})
        player.Tap(Cell(slot));
    EXPECT_EQ(Cost(), "<color=#D60000FF>3</color>") << "two tokens for three cells";
    SetTokens(3);
    // The tokens changed behind the window's back; regaining focus makes it compare the cost
    // again.
    board->OnFocused();
    EXPECT_EQ(Cost(), "<color=#1E3D6FFF>3</color>");
    // A second tap takes a cell out of the selection.
    player.Tap(Cell(2));
    EXPECT_EQ(Selected(), (Slots{1, 3}));
    EXPECT_FALSE(Cell(2)->isSelected());

    // Cells 1 and 3 are still chosen, so 4, 5 and 6 fill the five places and 7 is refused. Three
    // tokens do not cover five cells, so the cost turns red.
    for (const int slot : {4, 5, 6, 7})
        player.Tap(Cell(slot));
    EXPECT_EQ(Selected(), (Slots{1, 3, 4, 5, 6}));
    EXPECT_FALSE(Cell(7)->isSelected()) << "a sixth shows no mark";
    EXPECT_EQ(Cost(), "<color=#D60000FF>5</color>");
    player.Tap(Cell(20));
    EXPECT_EQ(Selected(), (Slots{1, 3, 4, 5, 6})) << "an open cell is no choice";
    player.Screenshot("powerboard/selected");

    player.Tap(ByText("Clear the picks"));
    EXPECT_EQ(Selected(), Slots{});
    EXPECT_EQ(Cost(), "<color=#1E3D6FFF>0</color>");
}

TEST_F(PowerBoard, ARandomPickTopsTheSelectionUpWithUnopenedCells)
{
    struct Case {
        const char* name;
        int open;
        Slots selected;
        size_t expected;
    };
    const Case cases[] = {
        {"17 open and 2 chosen: the last one", 17, {18, 19}, 3},
        {"all open: nothing", 20, {}, 0},
        {"five chosen: five others, maybe the same", 0, {1, 2, 3, 4, 5}, 5},
        {"none: five", 10, {}, 5},
    };
    // A fixed seed makes the picks the same on each run.
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the manager would keep the last round's open cells, and OpenBoard would
        // find no request.
        manager->OnLogout();
        Slots open;
        for (int slot = 1; slot <= c.open; ++slot)
            open.push_back(slot);
        board = OpenBoard(open);
        for (const int slot : c.selected)
            player.Tap(Cell(slot));
        // Despite its name it picks no more than five. With five chosen already it draws a new
        // five.
        board->OnClickSelect10();
        const Slots picked = Selected();
        EXPECT_EQ(picked.size(), c.expected);
        for (const int slot : picked) {
            // Cells 1 up to the open count are the open ones, so a greater number means a hidden
            // cell.
            EXPECT_GT(slot, c.open) << "only hidden cells";
            EXPECT_TRUE(Cell(slot)->isSelected());
        }
        board->OnClickClose();
    }
}

/// On a short window between a phone's width and the design's the board and its buttons stand whole side by side, where
/// the buttons ran past the right edge.
TEST_F(PowerBoard, OnAShortWindowTheBoardAndItsButtonsStandWhole)
{
    board = OpenBoard();
    player.ExpectWholeOnShortWindows("powerboard/board-short", "PowerBoard");
}

TEST_F(PowerBoard, OpeningPaysAndRevealsTheCellsThenShowsTheRewardsAndTheHeroAboveThem)
{
    board = OpenBoard();
    for (const int slot : {4, 9})
        player.Tap(Cell(slot));
    player.Tap(ByText("Turn over"));
    const auto sent = QueuedRequests::TakeOf<P_POWER_BOARD_SELECT_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    // Both cells travel in one request, in the order they were tapped.
    EXPECT_EQ(sent[0].SlotList(), (List<int>{4, 9}));

    Reply({{4, Gold(500)}, {9, HeroPieces()}});
    // No item update is delivered, so the client itself takes the two tokens from the ten when the
    // reply arrives.
    EXPECT_EQ(UserManager::GetItemCount(Token), 8) << "a token a cell";
    EXPECT_TRUE(UIPanelPowerBoard::isOpenStart());
    // The reveal is still running, so the back key must not close the window. A second later it is
    // over and the lock is gone.
    player.Back();
    EXPECT_TRUE(board->node()->activeSelf()) << "the back key waits for the cards";
    player.Wait(1);
    EXPECT_FALSE(UIPanelPowerBoard::isOpenStart());
    EXPECT_EQ(Cell(4)->state(), UIPowerBoardItem::STATE::Received);
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::REWARD_INFO_WINDOW_NAME)));
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::KESTREL_REWARD_POPUP_NAME)));
    EXPECT_FALSE(ByField("UIPanelPowerBoard", "m_objDisableRefresh").Shown().Count() > 0) << "a shuffle is offered";
    player.Screenshot("powerboard/opened");
}

// Mended: the sequence waited for every selected cell, and showed nothing when the selection had been cleared.
TEST_F(PowerBoard, TheRevealedCellsOpenWhateverHappenedToTheSelectionMeanwhile)
{
    board = OpenBoard();
    player.Tap(Cell(1));
    player.Tap(Cell(2));
    player.Tap(ByText("Turn over"));
    player.Tap(Cell(3));
    // The reply names only the first; the third was chosen after the request.
    Reply({{1, Gold(500)}});
    player.Wait(1);
    // Cell 2 was asked for but not answered, and cell 3 was never sent. The reveal must wait for
    // neither, and it clears both choices.
    EXPECT_FALSE(UIPanelPowerBoard::isOpenStart()) << "the window is not locked";
    EXPECT_EQ(Selected(), Slots{});
    EXPECT_FALSE(Cell(3)->isSelected());

    player.Tap(Cell(5));
    player.Tap(ByText("Turn over"));
    player.Tap(ByText("Clear the picks"));
    // The selection is empty by now and cell 6 was never chosen, yet both cells named in the reply
    // open and their rewards are shown.
    Reply({{5, Gold(700)}, {6, Gold(800)}});
    player.Wait(1);
    EXPECT_EQ(Cell(5)->state(), UIPowerBoardItem::STATE::Received);
    EXPECT_EQ(Cell(6)->state(), UIPowerBoardItem::STATE::Received);
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::REWARD_INFO_WINDOW_NAME)));
}

TEST_F(PowerBoard, WithoutTokensItOffersTheShopAndAShuffleTurnsEveryCellFaceDown)
{
    SetTokens(0);
    board = OpenBoard({3, 8});
    player.Tap(Cell(1));
    player.Tap(ByText("Turn over"));
    // The question takes the place of the request: with no tokens nothing is sent, and cancelling
    // leaves the board as it was.
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_POWER_TOKEN")));
    player.Tap(ByText("Cancel"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{});
    // The braces make a list holding slot 1; parentheses would make a list of one zero.
    EXPECT_EQ(Selected(), Slots{1}) << "the choice stays";

    player.Tap(ByText("Shuffle"));
    player.Tap(ByText("OK"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_POWER_BOARD_INIT_REQ});
    // The shuffle takes effect with this reply. It turns cells 3 and 8 face down again and drops
    // the choice of cell 1.
    OrvexRPGNetwork::Deliver(P_POWER_BOARD_INIT_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).Build());
    world.RunFrames(1);
    for (const auto& cell : board->GetComponentsInChildren<UIPowerBoardItem>())
        EXPECT_EQ(cell->state(), UIPowerBoardItem::STATE::Unknown) << cell->slotNo();
    EXPECT_EQ(Selected(), Slots{});
    EXPECT_TRUE(player.Sees(ByField("UIPanelPowerBoard", "m_objDisableRefresh"))) << "nothing to shuffle";
    // The lock covers the shuffle's button, which takes the column's width as the hint above it does: the lock stood
    // as wide as the column, its mark far beside a button of its own width.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        player.Screenshot(Format("powerboard/locked-{0}x{1}", width, height));
        const Rect lock = Canvas::ScreenRectOf(*ByField("UIPanelPowerBoard", "m_objDisableRefresh").Shown().First());
        const Rect shuffle = Canvas::ScreenRectOf(*ByMethod("UIPanelPowerBoard.OnClickRefresh").Shown().First());
        const Rect hint =
            Canvas::ScreenRectOf(*ByText(StringData::GetLocalizedString("STRING_POWERBOARD_HINT")).Shown().First());
        // One pixel of tolerance allows for rounding when canvas units are scaled to the screen.
        EXPECT_NEAR(lock.xMin(), shuffle.xMin(), 1);
        EXPECT_NEAR(lock.xMax(), shuffle.xMax(), 1);
        EXPECT_NEAR(shuffle.width, hint.width, 1);
    }
    // The screen size is shared too, so the test puts it back to 1280x720.
    Screen::Resize(1280, 720);
    player.Step(2);
}

/// On a wide screen the board and its controls stand together in the middle, where the board stood in the middle of the
/// left part and its controls at the far right. On a tall one the board spans most of the width above the controls,
/// where at 720x1280 it kept a narrow phone's size, half the width, between wide empty bands.
TEST_F(PowerBoard, TheBoardFitsOtherShapes)
{
    // The gap is in canvas units and the share is of the screen's width: at 720x1280 the board
    // must be at least 576 pixels wide.
    constexpr float MostGapUnits = 100, LeastTallShare = 0.8f;
    board = OpenBoard({2, 11});
    const auto together = [](int width, int height) {
        const Rect cells = Canvas::ScreenRectOf(*ByName("Board").Shown().First());
        const Rect open = Canvas::ScreenRectOf(*ByMethod("UIPanelPowerBoard.OnClickOpen").Shown().First());
        // Tall shapes have the controls below, so only the width and the overlap are checked and
        // the side-by-side rules are skipped.
        if (height > width) {
            EXPECT_GE(cells.width, LeastTallShare * float(width)) << "the board is " << cells.width << " wide";
            EXPECT_FALSE(cells.Overlaps(
                Canvas::ScreenRectOf(*ByText("Pick up to five cards, or let chance pick them.").Shown().First())))
                << "the board runs into the controls";
            return;
        }
        // Pixels for each canvas unit, from the root's height. With a root 720 units high, a 1080
        // pixel screen gives 1.5, so a gap of 100 units may take 150 pixels.
        const float perUnit = float(height) / Canvas::RootOf(*ByName("Board").Shown().First())->node()->sizeDelta().y;
        EXPECT_LE(open.xMin() - cells.xMax(), MostGapUnits * perUnit) << "the controls stand far from the board";
        // The middle of board and controls together may be off by 5 percent of the width, which is
        // 128 pixels at 2560.
        EXPECT_NEAR((cells.xMin() + open.xMax()) / 2, width / 2.0f, 0.05f * float(width)) << "off the middle";
    };
    player.ScreenshotShapes("powerboard/board",
                            {{1024, 768, "4x3"}, {720, 1280, "tall"}, {2560, 1080, "wide"}, {1280, 720}}, together);
}

/// On a tall screen the opening popup is drawn at the design's size in pixels, as far as the screen holds it, where its
/// words read at 9 pixels in a small box in the middle of a tall screen; a narrow phone, which it fills already, and a
/// wide screen keep it at the canvas's scale.
TEST_F(PowerBoard, TheOpeningPopupReadsAtTheDesignsSizeOnATallScreen)
{
    const auto popup = Open<UIPopupPowerBoardInfo>(WindowNames::POWER_BOARD_INFO_POPUP_NAME);
    popup->InitPopup();
    const struct {
        int width, height;
        float pixelsPerUnit;
    } cases[] = {
        {720, 1280, 1}, {1080, 2340, 1}, {432, 768, 0.75f}, {390, 844, 0.75f}, {1280, 720, 1}, {720, 1280, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.width, "x", each.height));
        Screen::Resize(each.width, each.height);
        world.RunFrames(2);
        const Handle<Node> enter = ByMethod("UIPopupPowerBoardInfo.OnClickEnter").Shown()[0];
        // The button's width on the screen divided by its own width in units gives the scale at
        // which the popup is drawn.
        EXPECT_NEAR(Canvas::ScreenRectOf(*enter).width / enter->size().x, each.pixelsPerUnit, 0.01f);
        const Rect window = Canvas::ScreenRectOf(*popup->node()->FindDescendant("Window"));
        EXPECT_TRUE(window.xMin() >= 0 && window.yMin() >= 0 && window.xMax() <= float(each.width) &&
                    window.yMax() <= float(each.height))
            << "the window runs past the screen";
    }
}

TEST(PowerBoardOdds, EachLanguageHasItsGuide)
{
    ClientConfig::ProbGuideKOR = "kor";
    ClientConfig::ProbGuideENG = "eng";
    ClientConfig::ProbGuideCHN = "chn";
    ClientConfig::ProbGuideTHA = "tha";
    // Taiwan takes the Chinese guide, while simplified Chinese gets the English one, as does
    // French, which has no link of its own.
    const std::pair<LANGUAGE, std::string> cases[] = {{LANGUAGE::KOREAN, "kor"},
                                                      {LANGUAGE::TAIWAN, "chn"},
                                                      {LANGUAGE::THAI, "tha"},
                                                      {LANGUAGE::CHINESE_SIMPLIFIED, "eng"},
                                                      {LANGUAGE::FRENCH, "eng"}};
    for (const auto& [language, link] : cases)
        EXPECT_EQ(UIPopupPowerBoardInfo::ProbGuideLink(language), link) << int(language);
    // The links are static, so the test's values are removed before other tests run.
    ClientConfig::ProbGuideKOR = ClientConfig::ProbGuideENG = ClientConfig::ProbGuideCHN = ClientConfig::ProbGuideTHA =
        "";
}

} // namespace
} // namespace orvex
