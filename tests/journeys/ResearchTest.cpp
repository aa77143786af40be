#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "features/quests/pass/UIPanelPowerBoard.h"
#include "lobby/research/ResearchScene.h"
#include "lobby/research/UIResearchHUD.h"
#include "lobby/research/UIResearchSlotItem.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "state/ResearchManager.h"
#include "state/character/Character.h"
#include "state/pass/PowerBoardManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "tests/support/ScreenFaults.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

constexpr int Gloops = 1, Gazer = 3;
constexpr int PowerToken = 1100;
constexpr int RunningSeconds = 120;

const Target ResearchCell = ByMethod("UIResearchSlotItem.OnClickSlot");

Handle<UIResearchSlotItem> Cell(int slotNo)
{
    for (const auto& cell : SceneManager::FindComponents<UIResearchSlotItem>(false))
        if (cell->slotNo() == slotNo)
            return cell;
    return nullptr;
}

ResearchSlot::STATUS StatusOf(int slotNo)
{
    const auto slot = ResearchManager::Instance()->GetResearch(slotNo);
    return slot ? slot->status() : ResearchSlot::STATUS::EMPTY;
}

/// The gloops' research under way in `slot`, by the player's last hero.
void StartGloopsResearch(server::Turn& turn, int slot)
{
    List<int> heroes = List<int>::Filled(8, 0);
    heroes[0] = turn.account.heroes.Keys().Last();
    turn.account.research.Set(
        slot, {.subject = Gloops, .startTime = turn.now, .endTime = turn.now + RunningSeconds, .heroes = heroes});
}

/// Every figure of the lab, the subjects and their researchers, stands with its feet above the slots' cards.
void ExpectAboveTheCards(float cardsTop)
{
    List<Handle<ActorController>> figures = ActorManager::enemies();
    figures.AddRange(ActorManager::partyMembers());
    ASSERT_FALSE(figures.IsEmpty());
    for (const auto& figure : figures) {
        const float feet = Camera::main()->WorldToScreenPoint(figure->position()).y;
        EXPECT_GT(feet, cardsTop) << figure->node()->name() << " stands behind the cards";
    }
}

} // namespace

/// A veteran researches with the heroes' cut, collects a research that the server's clock finished, turns power board
/// cards over and claims tiers of both tracks of the pass; each time the game holds what the server does.
TEST_F(Journey, Research)
{
    EnterGreetedLobby([](server::Turn& turn) {
        turn.account.researchSlots = 2;
        StartGloopsResearch(turn, 2);
        turn.account.items.Set(PowerToken, 5);
        turn.account.pass = {.isPaid = false, .points = 350};
    });

    // Into the lab; the second slot is busy for two more minutes.
    player.Tap(ByText("Research"));
    WaitForScene(GameConstants::SCENE_NAME_RESEARCH);
    player.WaitFor(ResearchCell);
    player.Wait(1);
    player.Screenshot("research/lab");
    EXPECT_EQ(StatusOf(2), ResearchSlot::STATUS::RESEARCHING);
    // Each slot's card is filled by its look, locked, empty or running, in every shape, where a tall phone's cards
    // stood empty below their look for half their height; a band larger than a quarter of a card and than a line of 64
    // units reads as a part that failed to show. The running research's subject and researchers stand above the
    // cards, where on a narrow phone they stood half behind them.
    const Handle<Node> hud = SceneManager::FindComponents<UIResearchHUD>(false).First()->node();
    const Handle<Node> slotCards = ByName("Slots").Shown().First();
    player.ScreenshotShapes("research/lab", {{720, 1280}, {432, 768}, {1024, 768}, {2560, 1080}, {1280, 720}},
                            [&](int, int) {
                                const CardBand inCard = LargestEmptyBandInCards(*hud);
                                EXPECT_LE(inCard.band.height, std::max(0.25f * inCard.band.room, 64.0f))
                                    << inCard.band.where << " in " << inCard.card << " of " << inCard.band.room;
                                ExpectAboveTheCards(Canvas::ScreenRectOf(*slotCards).yMax());
                            });

    // Three heroes shorten an hour's research, and the server ends it when the client says.
    player.Tap(Cell(1));
    player.Tap(ByText("What the Gazer Sees"));
    // The free heroes come after those sent; the last is always a free one.
    for (int i = 0; i < 3; ++i)
        player.Tap(ByMethod("UIResearchKestrelItem.OnClickItem").Shown().Last());
    player.Wait(0.5f);
    player.Screenshot("research/select");
    player.Tap(ByText("Start"));
    player.WaitUntil("the research", [] { return StatusOf(1) == ResearchSlot::STATUS::RESEARCHING; });
    player.Wait(2);
    player.Screenshot("research/started");
    const server::Research started = server.AccountOf(userNumber).research.Get(1);
    EXPECT_EQ(started.subject, Gazer);
    const int cut = ResearchSubjetData::GetTableData(Gazer)->m_iPeriod - (started.endTime - started.startTime);
    EXPECT_GT(cut, 0) << "the heroes shortened it";
    const auto slot = ResearchManager::Instance()->GetResearch(1);
    EXPECT_EQ(slot->researchTime(), started.endTime - started.startTime) << "both sides count the same cut";

    // The server's clock finishes the other research; a fresh login shows it, and a tap collects it once.
    player.Tap(ByMethod("UIResearchHUD.OnClickExit"));
    WaitForLobby();
    // Meanwhile the hub's tile counts down the research that ends first, within the tile.
    player.WaitFor(ByField("UIHubCountdowns", "m_txtResearchRemainTime"));
    for (const LayoutFault& fault : FindLayoutFaults()) {
        if (Text::Contains(fault.path, "TileResearch"))
            ADD_FAILURE() << fault.path << " " << fault.what;
    }
    server.clock().Advance(TimeSpan::FromSeconds(RunningSeconds + 1));
    Launch();
    WaitForLobby();
    // The next offer greets the fresh launch, since the return from the lab came within the last one's cool time.
    AnswerGreetings();
    // This time by the 3D lobby: the lab's name stands over the daily dungeon's roof, and a tap on it opens the lab.
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    player.Tap(player.WaitFor(ByText("Research Lab"))->parent());
    WaitForScene(GameConstants::SCENE_NAME_RESEARCH);
    player.WaitUntil("the finished research", [] { return StatusOf(2) == ResearchSlot::STATUS::COMPLETE; });
    player.Wait(1);
    player.Screenshot("research/complete");
    const int gold = server.AccountOf(userNumber).gold;
    player.Tap(Cell(2));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    player.WaitUntil("the collected slot", [] { return StatusOf(2) == ResearchSlot::STATUS::EMPTY; });
    EXPECT_FALSE(server.AccountOf(userNumber).research.ContainsKey(2));
    EXPECT_GT(server.AccountOf(userNumber).gold, gold);
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    player.Tap(ByMethod("UIResearchHUD.OnClickExit"));
    WaitForLobby();

    // Two cards of the power board for two tokens; a shuffle turns them back.
    player.Tap(ByText("Power board"));
    player.Tap(ByText("Enter"));
    player.WaitFor(ByMethod("UIPowerBoardItem.OnClick"));
    // The board's first showing since the login waits for its cells.
    player.WaitFor(ByField("UIPanelPowerBoard", "m_objDisableRefresh"));
    const auto cards = ByMethod("UIPowerBoardItem.OnClick").Shown();
    player.Tap(cards[0]);
    player.Tap(cards[7]);
    player.Tap(ByText("Turn over"));
    player.WaitUntil("the reveal", [] {
        return PowerBoardManager::Instance()->DicReceivedReward().Count() == 2 && !UIPanelPowerBoard::isOpenStart();
    });
    player.Wait(1);
    player.Screenshot("powerboard/journey");
    EXPECT_EQ(server.AccountOf(userNumber).powerBoard.Count(), 2);
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(PowerToken), 3);
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    if (player.Sees(ByWindow(WindowNames::KESTREL_REWARD_POPUP_NAME)))
        player.Tap(InWindow(WindowNames::KESTREL_REWARD_POPUP_NAME, ByText("OK")));
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    player.Back();

    // The first tier of each track of the pass.
    player.Tap(ByText("Pass"));
    player.WaitFor(ByMethod("UIPanelPowerPassTierItem.OnClickNormalReward"));
    player.Wait(1);
    player.Screenshot("powerpass/journey");
    player.Tap(ByMethod("UIPanelPowerPassTierItem.OnClickNormalReward"));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    EXPECT_EQ(server.AccountOf(userNumber).pass.freeTierClaimed, 1);

    // The mega pass comes from the stand-in store; its track then gives its first tier too.
    player.Tap(ByText("Shop"));
    player.Tap(ByMethod("UIShopBMItem.OnClickBuyItem").Shown()[0]);
    player.Wait(0.5f);
    player.Screenshot("powerpass/journey-buy");
    player.Tap(ByText("OK"));
    player.WaitUntil("the mega pass", [] { return PowerPassManager::Instance()->HaveMegaPass(); });
    EXPECT_TRUE(server.AccountOf(userNumber).pass.isPaid);
    player.WaitFor(ByText("You bought Mega Pass."));
    player.Tap(ByText("OK"));
    player.Tap(ByText("Pass"));
    player.Tap(ByMethod("UIPanelPowerPassTierItem.OnClickMegaReward"));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    EXPECT_EQ(server.AccountOf(userNumber).pass.freeTierClaimed, 1);
    EXPECT_EQ(server.AccountOf(userNumber).pass.paidTierClaimed, 1);
    EXPECT_EQ(PowerPassManager::Instance()->LastReceivedNormalRewardTier(), 1);
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");

    // After a fresh login the game holds the same.
    Launch();
    WaitForLobby();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    EXPECT_EQ(PowerPassManager::Instance()->LastReceivedMegaRewardTier(), 1);
    EXPECT_EQ(StatusOf(1), ResearchSlot::STATUS::RESEARCHING);
}

/// A slot that finishes, is collected and is filled again during one visit shows its new subject, with the researchers
/// working on it.
TEST_F(Journey, ASlotFilledAgainInTheLabShowsItsNewSubject)
{
    EnterGreetedLobby([](server::Turn& turn) {
        turn.account.researchSlots = 1;
        StartGloopsResearch(turn, 1);
    });
    player.Tap(ByText("Research"));
    WaitForScene(GameConstants::SCENE_NAME_RESEARCH);
    player.WaitUntil("the subject", [] { return ActorManager::GetEnemy(1) != nullptr; });

    WallClock::Advance(TimeSpan::FromSeconds(RunningSeconds + 1));
    player.WaitUntil("the finished research", [] { return StatusOf(1) == ResearchSlot::STATUS::COMPLETE; });
    player.Wait(1);
    player.Tap(Cell(1));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    player.WaitUntil("the collected slot", [] { return StatusOf(1) == ResearchSlot::STATUS::EMPTY; });

    player.Tap(Cell(1));
    player.Tap(ByMethod("UIResearchKestrelItem.OnClickItem").Shown().Last());
    player.Tap(ByText("Start"));
    player.WaitUntil("the research", [] { return StatusOf(1) == ResearchSlot::STATUS::RESEARCHING; });
    player.Wait(2);
    const auto subject = ActorManager::GetEnemy(1);
    ASSERT_TRUE(subject);
    EXPECT_FALSE(subject->IsDead()) << "the new research has a subject of its own";
    const auto researcher =
        ActorManager::GetPartyMember(ResearchManager::Instance()->GetResearch(1)->listKestrels()[0]->UID());
    ASSERT_TRUE(researcher);
    EXPECT_EQ(researcher->targetController().get(), static_cast<IActorController*>(subject.get()));
}

} // namespace orvex

namespace orvex {

/// The back key pressed on each frame while the lab loads, as a restless player may, waits for the lab: once it tore
/// the lab down, and the lobby that it asked for was refused as a second load, which left a scene with nothing to tap.
TEST_F(Journey, TheBackKeyWhileTheLabLoadsWaitsForTheLab)
{
    constexpr int MostLoadingFrames = 600;
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    // A key press takes two frames, down and up: the second pass presses on the frames that the first left out.
    for (const int offset : {0, 1}) {
        SCOPED_TRACE(offset == 0 ? "on even frames" : "on odd frames");
        player.Tap(ByText("Research"));
        player.Step(offset);
        int presses = 0;
        for (int frame = 0; frame < MostLoadingFrames && EngineManager::isSceneLoading(); ++frame, ++presses)
            player.Back();
        EXPECT_GT(presses, 0) << "The lab loaded within the tap";
        // The key waits for the load: the lab comes, and its exit leads back to the hub.
        WaitForScene(GameConstants::SCENE_NAME_RESEARCH);
        player.Tap(player.WaitFor(ByMethod("UIResearchHUD.OnClickExit")));
        WaitForLobby();
        AnswerGreetings();
    }
}

} // namespace orvex
