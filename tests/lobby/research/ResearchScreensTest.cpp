#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "lobby/research/ResearchScene.h"
#include "lobby/research/UIPopupResearchDetail.h"
#include "lobby/research/UIPopupResearchSelect.h"
#include "lobby/research/UIResearchDeck.h"
#include "lobby/research/UIResearchHUD.h"
#include "lobby/research/UIResearchItem.h"
#include "lobby/research/UIResearchSlotItem.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInputModule.h"
#include "protocol/research/Research.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"

#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIPopup.h"
#include "ui/widgets/UIResearchKestrelItem.h"
#include <gmock/gmock.h>

namespace orvex {
namespace {

using enum EPacketID;
using Requests = std::vector<EPacketID>;
using STATUS = ResearchSlot::STATUS;

/// Five minutes and no rest; an hour with an hour's rest; eight hours behind the first area's stage.
constexpr int Gloops = 1, Gazer = 3, Woods = 5;
constexpr int FullCut = 1008;

/// The offline test account in the lab's HUD, on a clock that the test drives.
class Research : public WindowTest {
protected:
    Research()
    {
        SpawnTestAccount();
        // The requests wait in the queue, and the test answers them.
        StandaloneServer::Instance()->LogOut();
        OrvexRPGNetwork::SetServerTime(Now);
        while (UserManager::userKestrels().Count() < 9)
            UserManager::AddKestrelCharacter(
                Character::CreateKestrelLevel(9000 + UserManager::userKestrels().Count(), 103210000, 1, 1, 0), false);
        laboratory->LastBuySlotNo(1);
        // The HUD routes the back key, as in the lab.
        DestroyImmediate(windows->GetComponent<BackKey>());
        world.RunFrames(2);
        QueuedRequests::Take();
    }

    ~Research() override { laboratory->Clear(); }

    Handle<UIResearchSlotItem> Cell(int slotNo) const
    {
        for (const auto& cell : hud->GetComponentsInChildren<UIResearchSlotItem>())
            if (cell->slotNo() == slotNo)
                return cell;
        return nullptr;
    }

    static std::string Looks(const Handle<UIResearchSlotItem>& cell)
    {
        for (const char* look : {"Locked", "Empty", "Running", "Reward"}) {
            if (cell->node()->FindDescendant(look)->activeSelf())
                return look;
        }
        return "none";
    }

    /// The research the server would start, for the heroes given, ending in `seconds`.
    static void Started(int slot, int subject, const List<int64_t>& heroes, int seconds)
    {
        auto reply = P_RESEARCH_START_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        reply.SetSlot(slot).SetResearchId(subject).SetStartTime(Now).SetEndTime(Now + seconds).SetEndCoolTime(Now);
        reply.SetKestrelId1(int(heroes.Get(0))).SetKestrelId2(int(heroes.Get(1)));
        OrvexRPGNetwork::Deliver(reply.Build());
    }

    static Handle<UIResearchHUD> UnderThePopups(Handle<UIResearchHUD> hud)
    {
        hud->node()->SetSiblingIndex(0);
        return hud;
    }

    static bool Shows(const Handle<Component>& root, const std::string& text)
    {
        return root->GetComponentsInChildren<Label>().Exists(
            [&](const Handle<Label>& label) { return label->text() == text; });
    }

    static List<int64_t> Heroes() { return UserManager::userKestrels().Keys(); }

    static constexpr int Now = 1'800'000'000;
    Handle<ResearchManager> laboratory = ResearchManager::Instance();
    /// Under the popups, as in the lab.
    Handle<UIResearchHUD> hud = UnderThePopups(Spawn<UIResearchHUD>("010_Bundles/UI/Research/Hud", windows));
    Handle<UIPopupResearchSelect> select = hud->GetComponentInChildren<UIPopupResearchSelect>(true);
};

TEST_F(Research, TheChatIsOfferedToTheMembersOfAGuild)
{
    const auto chat = ByMethod("UIResearchHUD.OnClickChat");
    // The chat opens over the lab and closes again.
    const auto focusElsewhere = [&] {
        UIWindowManager::Open<UIFocusWindow>("CHATTING");
        world.RunFrames(1);
        UIWindowManager::Close("CHATTING");
        world.RunFrames(2);
    };
    EXPECT_FALSE(player.Sees(chat));
    GuildManager::GuildGuid = 4;
    focusElsewhere();
    EXPECT_TRUE(player.Sees(chat));
    GuildManager::GuildGuid = 0;
    focusElsewhere();
    EXPECT_FALSE(player.Sees(chat));
}

TEST_F(Research, EachSlotShowsItsStateAndATapDoesWhatThatStateOffers)
{
    ASSERT_EQ(hud->GetComponentsInChildren<UIResearchSlotItem>().Count(), 5);
    EXPECT_EQ(Looks(Cell(1)), "Empty");
    EXPECT_EQ(Looks(Cell(2)), "Locked");

    // Slots are bought in order.
    player.Tap(Cell(4));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_RESEARCH_SLOT_BUY_ERROR")));
    player.Tap(ByText("OK"));
    UserManager::goldServer(5'000);
    player.Tap(Cell(2));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_GOLD")));
    player.Tap(ByText("Cancel"));
    UserManager::goldServer(50'000);
    player.Tap(Cell(2));
    player.Tap(ByText("OK"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_RESEARCH_SLOT_BUY_REQ});
    OrvexRPGNetwork::Deliver(P_RESEARCH_SLOT_BUY_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetExtendSlot(2)
                                 .SetUseGold(10'000)
                                 .Build());
    EXPECT_EQ(Looks(Cell(2)), "Empty") << "bought without leaving the lab";
    EXPECT_EQ(UserManager::goldServer(), 40'000);

    // A research runs, completes by the clock within half a second, and is collected with each tap.
    Started(1, Gloops, Heroes(), 60);
    world.RunFrames(2);
    EXPECT_EQ(Looks(Cell(1)), "Running");
    player.Tap(Cell(1));
    EXPECT_TRUE(player.Sees(ByMethod("UIResearchSlotItem.OnClickDetail")));
    player.Screenshot("research/hud");
    OrvexRPGNetwork::SetServerTime(Now + 60);
    player.Wait(0.6f);
    EXPECT_EQ(Looks(Cell(1)), "Reward");
    player.Tap(Cell(1));
    player.Tap(Cell(1));
    EXPECT_EQ(QueuedRequests::Take(), (Requests{PID_RESEARCH_END_REQ, PID_RESEARCH_END_REQ}));
}

TEST_F(Research, TheRunningIconCountsDownTheResearchAndEmptiesAtItsEnd)
{
    Started(1, Gazer, Heroes(), 5400);
    world.RunFrames(1);
    // A frame moves the clock on by less than a second.
    OrvexRPGNetwork::SetServerTime(Now - 1);
    world.RunFrames(1);
    const auto icon = Cell(1)->node()->FindDescendant("Running");
    const auto text = [&] { return icon->FindDescendant("Time")->GetComponent<Label>()->text(); };
    const auto fill = [&] { return icon->FindDescendant("Remain")->GetComponent<Image>()->fillAmount(); };
    EXPECT_EQ(text(), "01:30:00");
    EXPECT_FLOAT_EQ(fill(), 1);
    OrvexRPGNetwork::SetServerTime(Now + 5400 - 46);
    world.RunFrames(1);
    EXPECT_EQ(text(), "00:00:45");
    OrvexRPGNetwork::SetServerTime(Now + 5400);
    world.RunFrames(1);
    EXPECT_EQ(text(), "") << "before the slot's status changes";
    EXPECT_FLOAT_EQ(fill(), 0);
}

TEST_F(Research, TheSelectPopupStartsWithTheFirstSubjectAndCoversStartWhileItIsClosedOrResting)
{
    UIResearchItem::selectedResearchID(Gazer);
    player.Tap(Cell(1));
    ASSERT_TRUE(select->isActiveAndEnabled());
    world.RunFrames(2);
    EXPECT_EQ(select->researchId(), Gloops);
    EXPECT_EQ(UIResearchItem::selectedResearchID(), Gloops);
    player.Screenshot("research/select");

    // Without a hero the start sends nothing.
    player.Tap(ByText("Start"));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_RESEARCH_NO_SELECTED_KESTREL")));
    player.Tap(ByText("OK"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{});

    const auto cover = ByField("UIPopupResearchSelect", "m_objBlockStartButton");
    // A subject that opens with a stage not yet cleared is locked, with its condition told; once the stage is cleared,
    // or for a subject without a condition, it is not.
    constexpr int AfterAreaTwoStageFive = 602060000, AreaTwoStageFive = 602050000;
    ResearchSubjetData::GetMutableTableData(Woods)->m_iOpenCondition = AfterAreaTwoStageFive;
    ASSERT_EQ(UserManager::GetMapClearCountAccum(AreaTwoStageFive, 0), 0);
    const struct {
        bool cleared;
        int subject;
        bool locked;
        const char* told;
    } cases[] = {
        {false, Woods, true, "Your reward for clearing stage 2-5 on Normal."},
        {false, Gloops, false, ""},
        {true, Woods, false, ""},
    };
    for (const auto& c : cases) {
        if (c.cleared)
            UserManager::IncMapClearCount(AreaTwoStageFive, 0);
        select->OnClickResearch(c.subject);
        world.RunFrames(1);
        EXPECT_EQ(player.Sees(cover), c.locked) << c.cleared << " " << c.subject;
        const auto told = ByField("UIPopupResearchSelect", "m_txtLockDesc").Shown();
        EXPECT_EQ(told.IsEmpty() ? "" : told[0]->GetComponent<Label>()->text(), c.told)
            << c.cleared << " " << c.subject;
    }
    ResearchSubjetData::GetTableData(Gazer)->coolEndTime(ServerClock::currentServerTime.AddSeconds(30));
    select->OnClickResearch(Gazer);
    world.RunFrames(1);
    EXPECT_TRUE(player.Sees(cover)) << "resting";
    OrvexRPGNetwork::SetServerTime(Now + 31);
    world.RunFrames(1);
    EXPECT_FALSE(player.Sees(cover)) << "uncovered without any input";

    // Two heroes go; the reply closes the popup and the cell runs.
    const auto deck = select->GetComponentInChildren<UIResearchDeck>(true);
    deck->OnClickKestrelItem(deck->readyKestrels()[0]);
    deck->OnClickKestrelItem(deck->readyKestrels()[0]);
    player.Tap(ByText("Start"));
    const auto sent = QueuedRequests::TakeOf<P_RESEARCH_START_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ResearchId(), Gazer);
    EXPECT_EQ(int64_t(sent[0].KestrelId1()), deck->researchKestrels()[0]);
    Started(1, Gazer, deck->researchKestrels(), 3600);
    world.RunFrames(1);
    EXPECT_FALSE(select->node()->activeSelf());
    EXPECT_EQ(Looks(Cell(1)), "Running");
}

/// The second tap of a double tap on Start, 60 ms after the first, comes once the reply has closed the popup, and lands
/// on the lab where Start stood, on a narrow phone a slot not yet bought: the lab takes no tap for a moment as the
/// popup leaves it, and a tap of its own after that reaches the slot.
TEST_F(Research, ADoubleTapOnStartStartsTheResearchAndTapsNothingUnderTheClosedPopup)
{
    const auto doubleTap = [&](int, int) {
        player.Tap(Cell(1));
        const auto deck = select->GetComponentInChildren<UIResearchDeck>(true);
        deck->OnClickKestrelItem(deck->readyKestrels()[0]);
        const Handle<Node> start = player.WaitFor(ByText("Start"));
        player.Wait(1);
        const Vector2 at = Canvas::ScreenRectOf(*start).center();
        player.TapAt(at);
        ASSERT_EQ(QueuedRequests::TakeOf<P_RESEARCH_START_REQ>().size(), 1u);
        Started(1, Gloops, deck->researchKestrels(), 300);
        player.Step();
        ASSERT_FALSE(select->node()->activeSelf());
        player.TapAt(at);
        player.Step(2);
        EXPECT_FALSE(UIPopup::IsPopupOpened(GlobalTopUI::DEFAULT_OK_POPUP_NAME));
        EXPECT_EQ(QueuedRequests::Take(), Requests{});

        player.Wait(0.5f);
        ASSERT_TRUE(PointerInputModule::HitTest(at)->node()->IsChildOf(hud->node()));
        player.TapAt(at);
        EXPECT_TRUE(UIPopup::IsPopupOpened(GlobalTopUI::DEFAULT_OK_POPUP_NAME)) << "a slot not yet bought lies there";
    };
    player.ScreenshotShapes("", {{432, 768}}, doubleTap);
}

// Mended: a slot event for the detail popup's slot dropped the deck that the select popup was building for another.
TEST_F(Research, AnEventForAnotherSlotLeavesTheSelectPopupsHeroesToStartWith)
{
    laboratory->LastBuySlotNo(2);
    Started(2, Gloops, {Heroes()[0]}, 600);
    world.RunFrames(2);
    player.Tap(Cell(2));
    player.Tap(ByMethod("UIResearchSlotItem.OnClickDetail"));
    player.Back();
    player.Tap(Cell(1));
    const auto deck = select->GetComponentInChildren<UIResearchDeck>(true);
    deck->OnClickKestrelItem(deck->readyKestrels()[0]);
    // The other slot's research ends meanwhile, and its event sets the hidden detail popup up again.
    OrvexRPGNetwork::SetServerTime(Now + 600);
    player.Wait(0.6f);
    EXPECT_EQ(Looks(Cell(2)), "Reward");
    EXPECT_FALSE(UIResearchDeck::GetResearchDeck(1)) << "the class-wide store keeps only the slot set up last";
    player.Tap(ByText("Start"));
    EXPECT_EQ(QueuedRequests::TakeOf<P_RESEARCH_START_REQ>().size(), 1u);
}

TEST_F(Research, HeroesMoveBetweenTheListsInOrderAndTheirCutShowsAsAPercentage)
{
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        hero->m_iLevel.Value(60);
        hero->m_iEvolution.Value(6);
        hero->m_iUpgrade.Value(5);
    }
    player.Tap(Cell(1));
    select->OnClickResearch(Gazer);
    world.RunFrames(2);
    const auto detail = select->GetComponentInChildren<UIPopupResearchDetail>(true);
    const auto deck = detail->researchDeck();
    EXPECT_EQ(detail->reduceTime(), 0);
    EXPECT_TRUE(Shows(detail, "Time saved: 0.00%"));

    const List<int64_t> ready = deck->readyKestrels();
    for (int i = 0; i < 9; ++i)
        deck->OnClickKestrelItem(deck->readyKestrels()[0]);
    EXPECT_EQ(deck->researchKestrels().Count(), 8) << "a ninth stays waiting";

    EXPECT_TRUE(Shows(detail, "Researchers (8/8)"));
    EXPECT_EQ(detail->reduceTime(), FullCut);
    EXPECT_TRUE(Shows(detail, "Time saved: 28.00%"));
    EXPECT_TRUE(Shows(detail, "<color=#00ff00>00:43:12</color>")) << "shortened, in green";

    // Back to its sorted place among those waiting.
    const int64_t moved = deck->researchKestrels()[3];
    deck->OnClickKestrelItem(moved);
    List<int64_t> sorted = deck->readyKestrels();
    sorted.Sort(&UIResearchDeck::Compare);
    EXPECT_EQ(deck->readyKestrels(), sorted);
    EXPECT_TRUE(deck->readyKestrels().Contains(moved));
    player.Screenshot("research/deck");
}

TEST_F(Research, TheHeroOrderIsStrictWithHeroesThatThePlayerLacksLast)
{
    const List<int64_t> owned = Heroes();
    constexpr int64_t Lacked = 777, AlsoLacked = 778;
    EXPECT_EQ(UIResearchDeck::Compare(Lacked, AlsoLacked), 0);
    EXPECT_EQ(UIResearchDeck::Compare(Lacked, owned[0]), 1);
    EXPECT_EQ(UIResearchDeck::Compare(owned[0], Lacked), -1);
    UserManager::GetCharacter(owned[1])->m_iEvolution.Value(5);
    EXPECT_EQ(UIResearchDeck::Compare(owned[1], owned[0]), -1) << "the higher grade first";
    EXPECT_EQ(UIResearchDeck::Compare(owned[0], owned[1]), 1);
}

TEST_F(Research, TheBackKeyClosesThePopupFirstAndThenLeavesTheLab)
{
    player.Tap(Cell(1));
    player.Back();
    EXPECT_FALSE(select->node()->activeSelf());
    EXPECT_FALSE(ResearchScene::isEndResearch());
    player.Back();
    EXPECT_TRUE(ResearchScene::isEndResearch());
}

/// The five slots stand within the window in every shape, in two rows on a narrow phone and on a short window between
/// a phone's width and the design's, where their one row ran past both edges there, with the first slot's start out
/// of reach.
TEST_F(Research, EverySlotStandsWithinTheWindowInEveryShape)
{
    const auto within = [&](int width, int height) {
        for (int slot = 1; slot <= 5; ++slot) {
            const Rect cell = Canvas::ScreenRectOf(*Cell(slot)->node());
            EXPECT_TRUE(cell.xMin() >= -0.5f && cell.xMax() <= float(width) + 0.5f && cell.yMin() >= -0.5f &&
                        cell.yMax() <= float(height) + 0.5f)
                << "slot " << slot;
        }
        if (width == 432)
            player.Screenshot(height == 768 ? "research/hud-narrow" : Format("research/hud-{0}x{1}", width, height));
        else if (height == 540)
            player.Screenshot(Format("research/hud-{0}x540", width));
    };
    player.ScreenshotShapes("",
                            {{1280, 720},
                             {1024, 768},
                             {720, 1280},
                             {2560, 1080},
                             {432, 768},
                             {540, 540},
                             {600, 540},
                             {675, 540},
                             {432, 540},
                             {432, 640}},
                            within);
}

TEST_F(Research, TheHudAndTheSelectPopupFitOtherShapes)
{
    // The check takes the pictures itself, of the hud and of the popup over it.
    const auto hudAndPopup = [&](int width, int) {
        const std::string name = width == 1024 ? "4x3" : "tall";
        player.Screenshot("research/hud-" + name);
        player.Tap(Cell(1));
        world.RunFrames(2);
        player.Screenshot("research/select-" + name);
        player.Back();
    };
    player.ScreenshotShapes("", {{1024, 768}, {720, 1280}}, hudAndPopup);
}

/// The select popup holds its subject's details within its frame in every shape and in the longer languages, where on
/// a narrow phone in Indonesian the title on one line and the two times beside it ran past both of its edges.
TEST_F(Research, TheSelectPopupHoldsItsDetailsInEveryShapeAndLanguage)
{
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.Tap(Cell(1));
        world.RunFrames(2);
        player.ExpectFitsEveryShape(Concat("research/select-", Text::ToLower(EnumName(language))));
        player.Back();
        world.RunFrames(2);
    }
}

/// A locked subject chosen covers the details with its lock and condition in every shape and in the longer languages,
/// and the lock keeps the heroes under it from a tap.
TEST_F(Research, TheSelectPopupCoversALockedSubjectsDetailsInEveryShapeAndLanguage)
{
    constexpr int AfterAreaTwoStageFive = 602060000;
    ResearchSubjetData::GetMutableTableData(Woods)->m_iOpenCondition = AfterAreaTwoStageFive;
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.Tap(Cell(1));
        world.RunFrames(2);
        const auto hero = ByMethod("UIResearchKestrelItem.OnClickItem");
        EXPECT_TRUE(player.CanTap(hero)) << "an open subject's heroes";
        select->OnClickResearch(Woods);
        world.RunFrames(2);
        ASSERT_TRUE(player.Sees(ByField("UIPopupResearchSelect", "m_objLock")));
        EXPECT_FALSE(player.CanTap(hero)) << "a tap through the lock moved a hero hidden under it";
        player.ExpectFitsEveryShape(Concat("research/select-locked-", Text::ToLower(EnumName(language))));
        player.Back();
        world.RunFrames(2);
    }
}

/// On a short window the select popup holds its details and its start within the screen: on a short phone's window,
/// as 432x540, where its stacked subjects, details and heroes ran past the screen's foot with the start below it and
/// nothing scrolled, and between a phone's width and the design's, as 540x540, where the details beside the subjects
/// broke their figures' words a letter a line.
TEST_F(Research, TheSelectPopupHoldsItsDetailsAndStartOnAShortWindow)
{
    player.Tap(Cell(1));
    world.RunFrames(2);
    const auto start = ByMethod("UIPopupResearchSelect.OnClickStart");
    const auto whole = [&](int, int) {
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << fault.path << " " << fault.what;
        EXPECT_TRUE(player.CanTap(start)) << "the start is out of reach";
    };
    player.ScreenshotShapes("research/select-short", {{432, 540}, {432, 640}, {540, 540}, {600, 540}, {675, 540}},
                            whole);
}

/// With eight heroes sent, which stand in two rows on a tall screen, and more waiting, the select popup still holds its
/// start in the screen at every shape: the waiting list gives way to a row that scrolls, where on a narrow phone the
/// popup grew past the screen's foot with its start below it.
TEST_F(Research, TheSelectPopupHoldsItsStartWithEightHeroesSent)
{
    while (UserManager::userKestrels().Count() < 20)
        UserManager::AddKestrelCharacter(
            Character::CreateKestrelLevel(9000 + UserManager::userKestrels().Count(), 103210000, 1, 1, 0), false);
    player.Tap(Cell(1));
    world.RunFrames(2);
    const auto deck = select->GetComponentInChildren<UIPopupResearchDetail>(true)->researchDeck();
    for (int sent = 0; sent < 8; ++sent)
        deck->OnClickKestrelItem(deck->readyKestrels()[0]);
    ASSERT_EQ(deck->researchKestrels().Count(), 8);
    world.RunFrames(2);
    player.ExpectFitsEveryShape("research/select-eight-sent");
}

} // namespace
} // namespace orvex
