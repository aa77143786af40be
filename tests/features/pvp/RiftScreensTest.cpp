#include "battle/actors/ActorObject.h"
#include "features/pvp/DimRiftDeck.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelDimRiftLobby.h"
#include "features/pvp/UIPanelDimRiftSelect.h"
#include "features/pvp/UIPopupDimRiftInfo.h"
#include "features/pvp/UIPopupDimRiftReward.h"
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "protocol/rift/Rift.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "support/IdleMotions.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "tables/records/versus/DimRiftData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIRewardIcon.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr int Noon = 1'767'571'200 + 2 * 86'400 + 12 * 3600;
constexpr int Day = 86'400;

/// The offline test account in a rift that ends in three days, after one that it took part in.
class RiftScreens : public WindowTest {
protected:
    RiftScreens()
    {
        Screen::Resize(1280, 720);
        SpawnTestAccount();
        OrvexRPGNetwork::SetServerTime(Noon);
        UserManager::UserLevel().Value(40);
    }

    ~RiftScreens() override
    {
        EngineManager::onLogOut.Raise();
        DimRiftManager::ClearDimRiftWaitForInit();
        QueuedRequests::Take();
    }

    static Handle<DimRiftManager> Rift() { return DimRiftManager::Instance(); }

    static P_DIM_RIFT_INFO_ACK::Builder Info(int endsIn = 3 * Day)
    {
        auto info = P_DIM_RIFT_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetDEnergy(35'000);
        info.SetPrevDimRiftReward(ERewardRecvState::RRS_RECV).SetWinCount(1).SetWinning(0).SetStage(2);
        info.SetPEnergy(35).SetDimRiftNo(8).SetDimRiftId(2).SetPrevDimRiftNo(7).SetPrevDimRiftId(1);
        info.SetDEnergyQuestId(1).SetDimRiftEndTime(Noon + endsIn).SetLastPEnergyTime(Noon);
        return info.SetReserveDimRiftId1(3).SetReserveDimRiftStartTime1(Noon + endsIn);
    }

    /// The rift's info has come, and its team is the player's first heroes.
    static void EnterWithATeam()
    {
        Deliver(Info().Build());
        const Ref<DimRiftDeck> team = DimRiftDeck::GetDeck();
        const auto heroes = UserManager::DicUserCharacters().Keys();
        for (int slot = 0; slot < DimRiftDeck::NEED_KESTREL_COUNT; ++slot)
            team->SetCharacter(slot, heroes[slot]);
    }

    static void Deliver(const WireMessage& reply)
    {
        OrvexRPGNetwork::Deliver(reply);
        QueuedRequests::Take();
    }

    template <class T>
    static List<Handle<T>> ShownBelow(const Handle<Node>& root)
    {
        return root->GetComponentsInChildren<T>(true).FindAll(
            [](const Handle<T>& each) { return each->node()->activeInHierarchy(); });
    }

    static std::string Shown(const Handle<Node>& root, const std::string& name)
    {
        const auto node = root->FindDescendant(name);
        return node && node->activeInHierarchy() ? "shown" : "hidden";
    }
};

TEST_F(RiftScreens, TheCardsStandInTheOrderPreviousCurrentAnnounced)
{
    const auto select = Open<UIPanelDimRiftSelect>("DIM_RIFT_SELECT");
    select->InitDimRiftSelect(false);
    player.Step();
    EXPECT_TRUE(player.Sees(ByText("No rift is open.")));

    // One day, one hour, one minute and a second are left.
    Deliver(Info(Day + 3661).Build());
    player.Step();
    const auto cards = ShownBelow<UIPanelDimRiftSelectItem>(select->node());
    ASSERT_EQ(cards.Count(), 3);
    EXPECT_EQ(cards[0]->riftData()->TID, 1);
    EXPECT_EQ(cards[1]->riftData()->TID, 2);
    EXPECT_EQ(cards[2]->riftData()->TID, 3);
    EXPECT_FALSE(player.Sees(ByText("No rift is open.")));

    // The previous card offers its result, the current one its entrance, the announced one a lock.
    EXPECT_EQ(Shown(cards[0]->node(), "Over"), "shown");
    // The ended card's caption reads with its ended text as with a countdown.
    const auto caption = cards[0]->node()->FindDescendant("Ends");
    ASSERT_TRUE(caption && caption->activeInHierarchy());
    EXPECT_EQ(caption->GetComponent<Label>()->text(), "Time left:");
    EXPECT_EQ(Shown(cards[1]->node(), "Lock"), "hidden");
    EXPECT_EQ(Shown(cards[2]->node(), "Lock"), "shown");
    EXPECT_EQ(Shown(cards[2]->node(), "Starts"), "shown");
    // The announced card's entrance lies under its lock, and a tap there enters nothing.
    const auto entrances = ByMethod("OnClickEnter").Shown();
    ASSERT_EQ(entrances.Count(), 2);
    player.TapAt(Canvas::ScreenRectOf(*entrances[1]).center());
    player.Step();
    EXPECT_FALSE(player.Sees(ByWindow("DIM_RIFT_LOBBY")));
    world.RunSeconds(0.1f, 0.05f);
    const int left = UIPanelDimRiftSelectItem::RemainSeconds(*cards[1]->riftData());
    EXPECT_GE(left, Day + 3660);
    EXPECT_TRUE(player.Sees(
        InWindow("DIM_RIFT_SELECT", ByText(StringData::FormatTimeCount(left, StringData::TIME_FORMAT::DD_HH_MM_SS)))));
    player.Screenshot("rift/select");

    // A tall screen holds the three cards side by side in the view, the last one too. Each draws its name, time and
    // button at one scale, at least the design's size in pixels, where they stood at the canvas's scale, the time at 8
    // pixels, and the announced card's lock in the middle of its picture.
    Screen::Resize(720, 1280);
    player.Step(2);
    const Rect view = Canvas::ScreenRectOf(*ByField("UIPanelDimRiftSelect", "m_gridRiftItemRoot").Shown().First());
    const auto pixelsPerUnit = [](const Node& node) { return Canvas::ScreenRectOf(node).width / node.size().x; };
    for (const auto& card : cards) {
        SCOPED_TRACE(card->riftData()->TID);
        const Rect rect = Canvas::ScreenRectOf(*card->node());
        EXPECT_LE(rect.xMax(), view.xMax() + 0.5f);
        EXPECT_GE(rect.xMin(), view.xMin() - 0.5f);
        const float name = pixelsPerUnit(*card->node()->FindDescendant("Face")->GetChild(0));
        EXPECT_GE(name, 1 - 0.01f);
        EXPECT_NEAR(pixelsPerUnit(*card->node()->FindDescendant("Go")->GetChild(0)), name, 0.01f) << "the time";
        EXPECT_NEAR(pixelsPerUnit(*card->node()->FindDescendant("Go")->GetChild(1)), name, 0.01f) << "the button";
    }
    const Handle<Node> lock = cards[2]->node()->FindDescendant("Lock");
    const Rect picture = Canvas::ScreenRectOf(*cards[2]->node()->FindDescendant("Face")->GetChild(1));
    const Vector2 off =
        Canvas::ScreenRectOf(*lock->FindDescendant("Face")->GetChild(1)->GetChild(0)).center() - picture.center();
    EXPECT_LT(off.magnitude(), 1) << "the lock stands off its picture's middle";
    player.Screenshot("rift/select-tall");
}

TEST_F(RiftScreens, ARiftThatEndsWhileShownAsksForARefreshOnce)
{
    Deliver(Info().Build());
    const auto select = Open<UIPanelDimRiftSelect>("DIM_RIFT_SELECT");
    select->InitDimRiftSelect(false);
    player.Step();
    EXPECT_GE(UIPanelDimRiftSelectItem::RemainSeconds(*Rift()->CurrRiftData()), 3 * Day - 1);

    // With 0.6 seconds left the rift already counts as over.
    Rift()->CurrRiftData()->SetEndTime(ServerClock::currentServerTime.AddSeconds(0.6));
    EXPECT_EQ(UIPanelDimRiftSelectItem::RemainSeconds(*Rift()->CurrRiftData()), -1);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(player.Sees(ByText("The rifts have changed. They will be shown anew.")));
    player.Tap(ByText("OK"));
    player.Step();
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_DIM_RIFT_INFO_REQ});
}

TEST_F(RiftScreens, DuringTheDailyResetTheScreensRefuseAndClose)
{
    DimRiftManager::SetDimRiftWaitForInit();
    OrvexRPGNetwork::SetServerTime(Noon - 12 * 3600 + 60);
    DimRiftManager::SetDimRiftWaitForInit();
    const auto select = Open<UIPanelDimRiftSelect>("DIM_RIFT_SELECT");
    select->InitDimRiftSelect(true);
    player.Step();
    EXPECT_TRUE(player.Sees(ByText("The rift is resetting. Please come back shortly.")));
    player.Tap(ByText("OK"));
    player.Step();
    EXPECT_FALSE(select->node()->activeSelf());
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

TEST_F(RiftScreens, TheLobbyShowsTheStageTheOpponentAndWhatTheBattleCosts)
{
    EnterWithATeam();
    Rift()->ClearEnemies();
    // Stage 2's weight after one win is 1.3, and opponent 0 is worth 10,000 combat power.
    const auto lobby = Open<UIPanelDimRiftLobby>("DIM_RIFT_LOBBY");
    lobby->InitDimRiftLobby();
    const auto requests = QueuedRequests::TakeOf<P_DIM_RIFT_REFRESH_ENEMY_REQ>();
    player.Step();
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("x1.30"))));
    // Grouped as the quest's name writes its goal.
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("35,000/40,000"))));
    EXPECT_FALSE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Rift energy")))) << "a word before its figure";
    ASSERT_EQ(requests.size(), 1u);
    // The team's power reads as every other screen reads it, and as the rift asks for opponents of it: rounded down.
    const float power = DimRiftDeck::GetDeck()->GetCombatPower();
    ASSERT_GE(power - std::floor(power), 0.5f) << "a power that rounding would raise";
    EXPECT_EQ(requests[0].MyCombatPower(), int(std::floor(power)));
    EXPECT_EQ(ShownTexts("UIPanelDimRiftLobby", "m_txtUserCombatPower"),
              std::vector{StringData::FormatNumberWithCommaString(requests[0].MyCombatPower())});

    const auto snapshot = [](const char* nick, int power) {
        const auto deck = DimRiftDeck::GetDeck();
        auto record = DimRiftDeckInfo::RiftMyDeckInfoToServer(deck)->ToBuilder();
        return record.SetNick(nick).SetCombatPower(power).Build();
    };
    const int myPower = requests[0].MyCombatPower();
    auto found = P_DIM_RIFT_REFRESH_ENEMY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    found.SetMyCombatPower(myPower).SetMatchCombatSectionId(Rift()->GetMatchTableId(myPower));
    found.AddEnemyDeckInfoList(snapshot("_Kell", 10'000)).AddEnemyDeckInfoList(snapshot("Ash", 20'000));
    Deliver(found.AddEnemyDeckInfoList(snapshot("Bly", 30'000)).Build());
    player.Step();
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Rift Warden_Kell"))));
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("+650"))));
    // The lobby names the energy as its quests do.
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Rift energy"))));

    // Previous from the first wraps to the third, and next from there back to the first.
    player.Tap(ByMethod("OnClickPrevEnemy"));
    EXPECT_EQ(Rift()->SelectedEnemyNo(), 2);
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Bly"))));
    player.Tap(ByMethod("OnClickNextEnemy"));
    EXPECT_EQ(Rift()->SelectedEnemyNo(), 0);
    player.Screenshot("rift/lobby");

    // Two taps within a second start one battle.
    player.Tap(InWindow("DIM_RIFT_LOBBY", ByMethod("OnClickStartBattle")));
    player.Tap(InWindow("DIM_RIFT_LOBBY", ByMethod("OnClickStartBattle")));
    const auto starts = QueuedRequests::TakeOf<P_DIM_RIFT_START_REQ>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].DimRiftNo(), 8);
    EXPECT_EQ(starts[0].EnemyDeckInfo().Nick(), "_Kell");
}

/// A rect of a node's own space as it lies on the screen.
Rect OnScreenOf(const Node& node, Rect local)
{
    const Vector2 low = Canvas::LocalToScreen(node, local.min());
    const Vector2 high = Canvas::LocalToScreen(node, local.max());
    return Rect::MinMax(Vector2::Min(low, high), Vector2::Max(low, high));
}

/// The team's power that a fight's end sends, read with its heroes as the fight left them, is the power that a reset of
/// their stats gives, the rift's amplifiers and a buff on them and their health short of full.
TEST_F(RiftScreens, TheTeamsPowerReadMidFightIsThePowerThatAResetGives)
{
    EnterWithATeam();
    const Ref<DimRiftDeck> team = DimRiftDeck::GetDeck();
    List<Ref<Character>> heroes;
    for (int slot = 0; slot < DimRiftDeck::NEED_KESTREL_COUNT; ++slot)
        heroes.Add(team->GetCharacter(slot));
    for (const auto& hero : heroes) {
        ASSERT_TRUE(hero);
        hero->RestartGame(0.5f, 1, true);
        hero->ApplyBuffStats({.m_fAttackPhysic = 40, .m_fHP = 300}, {});
        hero->SetCurHP(hero->fMaxHP / 3);
    }
    List<std::pair<float, float>> health;
    for (const auto& hero : heroes)
        health.Add({float(hero->fMaxHP), float(hero->fCurHP)});

    const float resting = team->RestingCombatPower();
    for (int slot = 0; slot < heroes.Count(); ++slot) {
        EXPECT_EQ(float(heroes[slot]->fMaxHP), health[slot].first) << "hero " << slot;
        EXPECT_EQ(float(heroes[slot]->fCurHP), health[slot].second) << "hero " << slot;
    }
    EXPECT_GT(resting, 0);
    EXPECT_EQ(resting, team->GetCombatPower());
}

/// After a fight the team's heroes carry the price of their next entry and its countdown; in every shape the tags
/// leave the figures' heads in sight, where they lay over the hair, the goggles and the halo of figures grown to fill
/// their places.
TEST_F(RiftScreens, TheTeamsPriceTagsLeaveTheHeadsInSight)
{
    EnterWithATeam();
    const Ref<DimRiftDeck> team = DimRiftDeck::GetDeck();
    for (int slot = 0; slot < DimRiftDeck::NEED_KESTREL_COUNT; ++slot) {
        // Past the day's reset, which would make the entry free again.
        const Ref<Character> hero = team->GetCharacter(slot);
        hero->CheckDailyRiftInit();
        hero->SetLastFreeRiftEnterTime(ServerClock::currentServerTime);
    }
    const auto lobby = Open<UIPanelDimRiftLobby>("DIM_RIFT_LOBBY");
    lobby->InitDimRiftLobby();
    QueuedRequests::Take();
    // The team's places are the ones that carry a price tag.
    const auto deck = lobby->node()->GetComponentsInChildren<UICharacterModel>(true).FindAll(
        [](const Handle<UICharacterModel>& model) { return model->node()->FindDescendant("Rift") != nullptr; });
    ASSERT_EQ(deck.Count(), DimRiftDeck::NEED_KESTREL_COUNT);
    ASSERT_TRUE(world.RunUntil([&] {
        return std::ranges::all_of(
            deck, [](const Handle<UICharacterModel>& model) { return model->actorObject() != nullptr; });
    }));
    int tagged = 0;
    const auto clear = [&](int, int) {
        for (const Handle<UICharacterModel>& model : deck) {
            const Handle<Node> tag = model->node()->FindDescendant("Rift");
            if (!tag || !tag->activeInHierarchy())
                continue;
            ++tagged;
            const auto box = ModelFit::Measure(model->actorObject()->node(), model->node(), Vector3::zero, 1);
            ASSERT_TRUE(box);
            // The head: the top fifth of the figure, as far as its place shows it.
            const Rect place = model->node()->rect();
            const float top = Math::Min(box->max().y, place.yMax());
            const float head = top - box->size().y / 5;
            const Rect drawnHead = OnScreenOf(*model->node(), Rect::MinMax({box->min().x, head}, {box->max().x, top}));
            const Rect price = Canvas::ScreenRectOf(*tag);
            EXPECT_FALSE(price.Overlaps(drawnHead))
                << model->node()->name() << ": the tag's foot at " << price.yMin() << " over the head from "
                << drawnHead.yMin() << " to " << drawnHead.yMax();
        }
    };
    player.ScreenshotShapes("rift/lobby-priced", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clear, 10);
    EXPECT_EQ(tagged, 5 * DimRiftDeck::NEED_KESTREL_COUNT);
}

/// Both teams' heroes, who wait in the lobby without a move between their waits, stand whole across their places in
/// every shape, where at 720x1280 Maren's shield was cut straight where Pip's place began and Lumi's hair by the
/// panel's inner edge; their heads stay in sight as the team screen's do, and the tallest figure fills the height of
/// its place, where a place as tall as a tall screen's room held figures that its width kept small below a band of
/// empty room; and neither team's panel stands a quarter empty across, where on a 4:3 screen one line of five small
/// figures stood in the middle of a panel with a band of 212 units empty above and below them.
TEST_F(RiftScreens, BothTeamsHeroesStandWholeAndFillTheirPlaces)
{
    // What a place leaves empty above its tallest figure at most: the glow at the figure's feet and a margin.
    constexpr float MostEmptyAbove = 0.2f;
    // What a team's panel leaves empty across it at most, as a share of its room.
    constexpr float MostEmptyOfAPanel = 0.25f;
    EnterWithATeam();
    Rift()->ClearEnemies();
    const auto lobby = Open<UIPanelDimRiftLobby>("DIM_RIFT_LOBBY");
    lobby->InitDimRiftLobby();
    const int myPower = QueuedRequests::TakeOf<P_DIM_RIFT_REFRESH_ENEMY_REQ>().at(0).MyCombatPower();
    auto found = P_DIM_RIFT_REFRESH_ENEMY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    found.SetMyCombatPower(myPower).SetMatchCombatSectionId(Rift()->GetMatchTableId(myPower));
    auto record = DimRiftDeckInfo::RiftMyDeckInfoToServer(DimRiftDeck::GetDeck())->ToBuilder();
    Deliver(found.AddEnemyDeckInfoList(record.SetNick("Ash").SetCombatPower(20'000).Build()).Build());
    world.RunSeconds(1, 0.05f);
    const auto whole = [&](int, int) {
        world.RunSeconds(0.2f, 0.05f);
        const auto heroes = ShownFigures(*lobby->node());
        ASSERT_EQ(heroes.Count(), 2 * DimRiftDeck::NEED_KESTREL_COUNT);
        float tallest = 0;
        for (const Handle<UICharacterModel>& slot : heroes) {
            const auto box = ModelFit::Measure(slot->actorObject()->node(), slot->node(), Vector3::zero, 1);
            ASSERT_TRUE(box);
            const Rect drawn = OnScreenOf(*slot->node(), Rect{box->min().xy(), box->size().xy()});
            ExpectWholeAcrossItsPlace(*slot, drawn);
            const Rect seen = SeenOfFigure(*slot);
            const Rect place = OnScreenOf(*slot->node(), slot->node()->rect());
            tallest = Math::Max(tallest, (Math::Min(drawn.yMax(), seen.yMax()) - place.yMin()) / place.height);
        }
        EXPECT_GE(tallest, 1 - MostEmptyAbove) << "the top of the tallest figure, as a share of its place's height";
        for (const char* side : {"Ours", "Theirs"}) {
            const Handle<Node> panel = lobby->node()->FindDescendant(side);
            ASSERT_TRUE(panel) << side;
            const EmptyBand band = LargestEmptyBand(*panel, ListRoom::Every);
            EXPECT_LE(band.height, MostEmptyOfAPanel * band.room)
                << side << " leaves " << band.height << " units of " << band.room << " empty " << band.where;
        }
    };
    player.ScreenshotShapes("rift/lobby-whole",
                            {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, whole);
    // Where both teams' five places kept 80 units each, the opponent's panel and its Start ran past the right edge.
    player.ExpectWholeOnShortWindows("rift/lobby-short", "RiftLobby");
}

TEST_F(RiftScreens, AnOpponentWhoseTeamCannotBeReadShowsAsUnavailableAndTheOthersStay)
{
    EnterWithATeam();
    Rift()->ClearEnemies();
    const auto lobby = Open<UIPanelDimRiftLobby>("DIM_RIFT_LOBBY");
    lobby->InitDimRiftLobby();
    const auto requests = QueuedRequests::TakeOf<P_DIM_RIFT_REFRESH_ENEMY_REQ>();
    ASSERT_EQ(requests.size(), 1u);
    player.Step();
    EXPECT_FALSE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("This team cannot be read")))) << "No offer yet";

    auto readable = DimRiftDeckInfo::RiftMyDeckInfoToServer(DimRiftDeck::GetDeck())->ToBuilder();
    auto damaged = readable;
    const int myPower = requests[0].MyCombatPower();
    auto found = P_DIM_RIFT_REFRESH_ENEMY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    found.SetMyCombatPower(myPower).SetMatchCombatSectionId(Rift()->GetMatchTableId(myPower));
    found.AddEnemyDeckInfoList(damaged.SetNick("Broken").SetDeckInfo("not a snapshot").Build());
    Deliver(found.AddEnemyDeckInfoList(readable.SetNick("Ash").SetCombatPower(20'000).Build()).Build());
    player.Step();
    const auto shownModels = [&] {
        return lobby->GetComponentsInChildren<UICharacterModel>().CountIf(
            [](const Handle<UICharacterModel>& model) { return bool(model->actorObject()); });
    };
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("This team cannot be read"))));
    EXPECT_FALSE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Rift energy")))) << "a word without its figure";

    player.Tap(ByMethod("OnClickNextEnemy"));
    player.Wait(1);
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Ash"))));
    const int withAsh = shownModels();
    player.Tap(ByMethod("OnClickPrevEnemy"));
    EXPECT_TRUE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("This team cannot be read"))));
    EXPECT_FALSE(player.Sees(InWindow("DIM_RIFT_LOBBY", ByText("Ash"))));
    EXPECT_LT(shownModels(), withAsh) << "The last opponent's models are gone";
    player.Tap(InWindow("DIM_RIFT_LOBBY", ByMethod("OnClickStartBattle")));
    EXPECT_TRUE(QueuedRequests::TakeOf<P_DIM_RIFT_START_REQ>().empty());
}

TEST_F(RiftScreens, TheLobbyShowsAReservedTierUpOnceAndForgetsIt)
{
    EnterWithATeam();
    Rift()->SetTierUpPopupReserve(1);
    const auto lobby = Open<UIPanelDimRiftLobby>("DIM_RIFT_LOBBY");
    lobby->InitDimRiftLobby();
    player.Step();
    const auto stage = [](int id) {
        return StringData::GetLocalizedString(DimRiftStageData::GetTableData(id)->m_szName);
    };
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_TIER_UP", ByText(stage(1)))));
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_TIER_UP", ByText(stage(2)))));
    EXPECT_FALSE(Rift()->IsReserveOpenTierUpPopup());
}

TEST_F(RiftScreens, TheQuestsListTheOpenOnesFirstAndTheDueOneCanBeClaimed)
{
    Deliver(Info().Build());
    const auto popup = Open<UIPopupDimRiftInfo>("POPUP_DIM_RIFT_REWARD_INFO");
    popup->InitRiftInfo();
    player.Step();
    // 35,000 D-energy with the first quest claimed: the second, of 40,000, is open but not reached.
    const auto cells = ShownBelow<UIPopupDimRiftQuestItem>(popup->node());
    ASSERT_EQ(cells.Count(), 5);
    EXPECT_EQ(cells[0]->node()->GetComponentsInChildren<Label>()[0]->text(), "Gather 40,000 rift energy");
    EXPECT_EQ(cells[4]->node()->GetComponentsInChildren<Label>()[0]->text(), "Gather 10,000 rift energy");
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD_INFO", ByText("35,000/40,000"))));
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD_INFO", ByText("1/5"))));
    EXPECT_FALSE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD_INFO", ByText("Claim"))));

    Rift()->CurrRiftDEnergy().Value(45'000);
    Rift()->onUpdateDEnergyQuest.Raise();
    player.Step();
    player.Tap(InWindow("POPUP_DIM_RIFT_REWARD_INFO", ByText("Claim")));
    const auto claims = QueuedRequests::TakeOf<P_DIM_RIFT_DENERGY_REWARD_REQ>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].DEnergyQuestId(), 2);
    player.Screenshot("rift/quests");

    player.Tap(InWindow("POPUP_DIM_RIFT_REWARD_INFO", ByText("Rank rewards")));
    player.Step();
    EXPECT_EQ(ShownBelow<UIPopupDimRiftRankInfoItem>(popup->node()).Count(), 7);
}

TEST(RiftRankRate, ShowsAtMostTwoDecimals)
{
    EXPECT_EQ(UIPopupDimRiftReward::FormatRankRate(0.1234f), "12.34%");
    EXPECT_EQ(UIPopupDimRiftReward::FormatRankRate(0.5f), "50%");
    EXPECT_EQ(UIPopupDimRiftReward::FormatRankRate(0.125f), "12.5%");
}

TEST_F(RiftScreens, ThePreviousRiftsResultIgnoresTheBackgroundWhenTheRewardOpensIt)
{
    Deliver(Info().SetPrevDimRiftReward(ERewardRecvState::RRS_NOT_RECV).Build());
    auto reward = P_DIM_RIFT_PREV_REWARD_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetRank(10);
    Deliver(reward.SetDEnergy(45'000).SetUserCount(13).SetPrevDEnergyQuestId(2).Build());
    player.Step();
    const auto popup = UIWindowManager::Find<UIPopupDimRiftReward>("POPUP_DIM_RIFT_REWARD");
    ASSERT_TRUE(popup && popup->node()->activeSelf());
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD", ByText("Rank 10"))));
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD", ByText("Ranks 2-10"))));
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD", ByText("(76.92%)"))));
    player.Screenshot("rift/previous");
    popup->OnClickClose();
    EXPECT_TRUE(popup->node()->activeSelf());
    player.Tap(InWindow("POPUP_DIM_RIFT_REWARD", ByText("OK")));
    EXPECT_FALSE(popup->node()->activeSelf());
}

/// A rift that the player did not take part in reads rank 0 and no energy, not even the energy's word, and pays
/// nothing, also where the popup showed a ranked rift before.
TEST_F(RiftScreens, APreviousRiftNotTakenPartInPaysNothing)
{
    Deliver(Info().Build());
    const auto popup = Open<UIPopupDimRiftReward>("POPUP_DIM_RIFT_REWARD");
    const auto rift = DimRiftData::GetTableData(1);
    ASSERT_TRUE(rift);
    popup->InitPrevRiftRewardInfo(MakeRef<DimRiftManager::RiftInfo>(7, rift, 10, 13, 45'000, 2), false);
    player.Step();
    const auto icons = ShownBelow<UIRewardIcon>(popup->node());
    ASSERT_FALSE(icons.IsEmpty()) << "the ranked rift pays its band";
    // The band's reward stands in the middle of the popup, under the lines above it.
    EXPECT_NEAR(Canvas::ScreenRectOf(*icons.First()->node()).center().x,
                Canvas::ScreenRectOf(*popup->node()).center().x, 1.0f);
    EXPECT_EQ(ShownTexts("UIPopupDimRiftReward", "m_txtDEnergy"), std::vector<std::string>{"45,000"});
    EXPECT_TRUE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD", ByText("Rift energy"))));

    popup->InitPrevRiftRewardInfo(MakeRef<DimRiftManager::RiftInfo>(7, rift, 0, 13, 0, 0), false);
    player.Step();
    EXPECT_EQ(ShownTexts("UIPopupDimRiftReward", "m_txtRank"), std::vector<std::string>{"Rank 0"});
    EXPECT_TRUE(ShownTexts("UIPopupDimRiftReward", "m_txtDEnergy").empty());
    EXPECT_FALSE(player.Sees(InWindow("POPUP_DIM_RIFT_REWARD", ByText("Rift energy")))) << "a word without its figure";
    EXPECT_EQ(ShownTexts("UIPopupDimRiftReward", "m_txtRankInfo"), std::vector<std::string>{""});
    EXPECT_TRUE(ShownBelow<UIRewardIcon>(popup->node()).IsEmpty());
    player.Screenshot("rift/previous-not-taken-part");
}

} // namespace
} // namespace orvex
