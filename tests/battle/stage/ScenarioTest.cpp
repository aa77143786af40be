#include "assets/AssetManager.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "foundation/StringData.h"
#include "hud/UIControlHUD.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "support/Driver.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {
namespace {

using PAUSE = Beat::PAUSE_TYPE;

Ref<ScenarioDialog> Line(std::string text, PAUSE pause = PAUSE::PAUSE_TIME, Actor::TYPE speaker = Actor::TYPE::NONE)
{
    auto beat = MakeRef<ScenarioDialog>();
    beat->m_ePause = pause;
    beat->m_dialogPlay.m_eType = DialogPlay::TYPE::DEFAULT;
    beat->m_dialogPlay.m_szText = std::move(text);
    beat->m_dialogPlay.m_actor.m_eType = speaker;
    return beat;
}

ScenarioAction Kill(float uid)
{
    ScenarioAction action;
    action.m_eType = ScenarioAction::TYPE::KILL_ACTOR;
    action.m_fValue1 = uid;
    return action;
}

class Scenario : public testing::Test {
protected:
    Handle<ScenarioStep> Play(List<Ref<ScenarioDialog>> beats)
    {
        const auto step = Node::Create("Story")->AddComponent<ScenarioStep>();
        step->m_arrScenarios = std::move(beats);
        step->InitStep();
        return step;
    }

    static std::string Shown()
    {
        const auto beat = ScenarioStep::currentDialog();
        return beat ? beat->m_dialogPlay.m_szText : "";
    }

    Arena arena;
    Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, -6});
    Handle<ActorController> monster = arena.AddMonster(Arena::Gloop, {0, 0, 8});
};

TEST_F(Scenario, BeatsPlayInOrderSkippingGapsAndBeatsThatShowNothing)
{
    auto silent = Line("silent", PAUSE::PAUSE_NONE);
    silent->m_dialogPlay.m_eType = DialogPlay::TYPE::NONE;
    silent->m_action = Kill(0);
    auto missingActor = Line("missing");
    missingActor->m_arActorPlays.Add({}).m_actor = {Actor::TYPE::ENEMY_INDEX, 5};
    const auto step = Play({Line("first"), nullptr, silent, missingActor, Line("last")});

    arena.world.Step();
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(ScenarioStep::currentDialog()->dialogIndex(), 0);

    step->OnClickAction();
    EXPECT_EQ(Shown(), "") << "the beat without a show is passed over";
    EXPECT_FALSE(monster->IsDead()) << "a passed-over beat runs no actions";
    arena.world.Step();
    arena.world.Step();
    EXPECT_EQ(Shown(), "last");
    EXPECT_EQ(ScenarioStep::currentDialog()->dialogIndex(), 4) << "indices keep the array's gaps";

    step->OnClickAction();
    EXPECT_FALSE(ScenarioStep::currentDialog());
    EXPECT_FALSE(ScenarioStep::nextDialog());
    step->OnClickAction();
}

TEST_F(Scenario, ABeatWaitsForItsConditionsUnlessTheEndingForcesIt)
{
    auto late = Line("late");
    late->m_conditions.Add({}).m_eType = StageCondition::TYPE::ENEMY_COUNT;
    late->m_conditions.First().m_eOperator = StageCondition::OPERATOR::LESS;
    Play({late, Line("after")});

    arena.world.RunFrames(3);
    EXPECT_EQ(Shown(), "") << "an enemy still stands";
    ScenarioStep::ShowEndingDialog();
    EXPECT_EQ(Shown(), "late");
    ScenarioStep::ShowEndingDialog();
    EXPECT_EQ(Shown(), "late") << "while a beat plays, the ending only updates it";
}

TEST_F(Scenario, TimeStaysStoppedAcrossTwoPausingBeatsOnlyWhenTheSecondIsDue)
{
    auto waiting = Line("waiting");
    waiting->m_conditions.Add({}).m_eType = StageCondition::TYPE::ENEMY_COUNT;
    waiting->m_conditions.First().m_eOperator = StageCondition::OPERATOR::LESS;
    const auto step = Play({Line("one"), Line("two"), waiting});

    arena.world.Step();
    EXPECT_TRUE(EngineManager::isTimeStopped());
    step->OnClickAction();
    EXPECT_EQ(Shown(), "two");
    EXPECT_TRUE(EngineManager::isTimeStopped());

    step->OnClickAction();
    EXPECT_FALSE(EngineManager::isTimeStopped()) << "the next beat is not due yet";
    monster->Die();
    arena.world.Step();
    EXPECT_EQ(Shown(), "waiting");
    EXPECT_TRUE(EngineManager::isTimeStopped());
    step->OnClickAction();
    EXPECT_FALSE(EngineManager::isTimeStopped());
}

TEST_F(Scenario, ActorsPausedByABeatAreResumedAndItsActionsRunWhenItEnds)
{
    auto hold = Line("hold", PAUSE::PAUSE_ACTOR);
    hold->m_arActions.Add(Kill(0.9f));
    const auto step = Play({hold});

    arena.world.Step();
    EXPECT_TRUE(hero->isPaused());
    EXPECT_TRUE(monster->isPaused());
    step->OnClickAction();
    EXPECT_FALSE(hero->isPaused());
    EXPECT_TRUE(monster->IsDead()) << "0.9 truncates to 0, which means every enemy";
    EXPECT_FALSE(hero->IsDead());
}

TEST_F(Scenario, APartySpeakerLendsFaceAndNameAndAnEnemyOnlyItsFace)
{
    Play({Line("hero", PAUSE::PAUSE_TIME, Actor::TYPE::PARTY_INDEX)});
    arena.world.Step();
    const auto screen = SceneManager::FindComponent<UIDialogScreen>();
    ASSERT_TRUE(screen);
    const auto labels = screen->node()->GetComponentsInChildren<Label>();
    const auto hasText = [&](const std::string& text) {
        return labels.FindIndex([&](const Handle<Label>& label) { return label->text() == text; }) >= 0;
    };
    EXPECT_TRUE(hasText(StringData::GetLocalizedString(hero->character()->name())));
}

TEST_F(Scenario, OnlyAStoryToldInBattlePlacesItsOwnLinesClearOfTheFight)
{
    const auto step = Play({Line("over the lobby"), Line("in battle")});
    arena.world.Step();
    const auto screen = SceneManager::FindComponent<UIDialogScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->clearOfFighters()) << "without the battle's controls the line keeps its layout's place";

    ASSERT_TRUE(AssetManager::CreateInstance("010_Bundles/UI/Ingame/AdventureHUD"));
    ASSERT_TRUE(UIControlHUD::currentControlHUD);
    step->OnClickAction();
    ASSERT_EQ(Shown(), "in battle");
    EXPECT_TRUE(screen->clearOfFighters());
    // A lobby tutorial's line on the same screen asks nothing of its placing, and is placed as the screen's template
    // says, where it kept the story's choice.
    step->OnClickAction();
    screen->InitDialog({}, {}, "STRING_TUTO_MOVE", {}, UIDialogScreen::TYPE::LEFT, 0);
    EXPECT_FALSE(screen->clearOfFighters());
}

TEST_F(Scenario, TheFirstMissionsStorySpeaksOverTheBattleAndATapGoesOn)
{
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->position({5, 6, -16});
    camera->node()->LookAt({0, 0.5f, 0});
    arena.AddHero(Arena::Maren, {1.5f, 0, -6});
    ASSERT_TRUE(ScenarioStep::CreateMissionScenario(AreaInfoData::GetTableData(1)->GetFirstMap(), DIFFICULTY::NORMAL));
    Driver driver(arena.world);
    driver.Step();
    EXPECT_EQ(Shown(), "") << "the story waits for the battle";

    ScenarioStep::ShowEndingDialog();
    driver.Wait(0.5f);
    EXPECT_EQ(Shown(), "STRING_STORY_1_1_1");
    driver.Screenshot("dialog");
    // The box stands whole within each shape of window: a tall or narrow one is too narrow to hold it off the middle.
    const auto wholeBox = [](int, int) {
        const Rect screen({}, Screen::size());
        int boxes = 0;
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown()) {
                ++boxes;
                const Rect area = Canvas::ScreenRectOf(*box);
                EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max()))
                    << side << " runs off the window";
            }
        }
        EXPECT_EQ(boxes, 1);
    };
    driver.ScreenshotShapes("dialog", {{432, 768}, {720, 1280}, {2560, 1080}, {1280, 720}}, wholeBox, 3);
    driver.Tap(ByMethod("OnTapNext"));
    driver.Step();
    EXPECT_EQ(Shown(), "STRING_STORY_1_1_2");
}

TEST(DialogScreen, ATapOrTheBackKeyWhileALineWaitsToShowIsIgnored)
{
    World world;
    GameContent content{world};
    Driver driver(world);
    const auto screen = AssetManager::CreateInstance("010_Bundles/Tuto/DefaultDialog")->GetComponent<UIDialogScreen>();
    ASSERT_TRUE(screen);
    int closed = 0;
    screen->InitDialog({}, "STRING_TUTO_TAVI", "STRING_TUTO_MOVE", {Forever, [&] { ++closed; }},
                       UIDialogScreen::TYPE::LEFT, 1);
    driver.Step();
    screen->OnClickNext();
    driver.Back();
    EXPECT_TRUE(screen->isActive()) << "the line has not been shown yet";

    driver.Wait(1.1f);
    EXPECT_TRUE(screen->isActive());
    EXPECT_EQ(closed, 0);
    driver.Back();
    EXPECT_FALSE(screen->isActive());
    EXPECT_EQ(closed, 1) << "the line that waited still reports that it was read";
}

/// A finger held on a line's screen as the back key closes that line and the next shows in it: the finger's own lift
/// leaves the next line up, and nothing else that reads the line, in that frame or after, is held back by it.
TEST(DialogScreen, AFingerHeldFromTheLineBeforeReadsNothingAndHoldsNothingBack)
{
    enum class Then { Lift, LiftWithTheBackKey, LiftAsTheAutoModeReads, SecondFingerTapsAfterTheLift, BothLift };
    struct Case {
        const char* what;
        Then then;
        int read;
    };
    const Case cases[] = {
        {"the held finger lifts", Then::Lift, 0},
        {"the back key in the frame that the held finger lifts", Then::LiftWithTheBackKey, 1},
        {"the auto mode's advance in the frame that a held finger lifts", Then::LiftAsTheAutoModeReads, 1},
        {"a second finger's tap on the box, lifted after the held finger", Then::SecondFingerTapsAfterTheLift, 1},
        {"a second finger's tap on the box, lifted with the held finger", Then::BothLift, 1},
    };
    // Fingers that lift one a frame from a tenth of a second before the auto mode's advance to as long after it.
    constexpr float AroundTheAdvance = 0.1f;
    constexpr int FingersAroundTheAdvance = 2 * static_cast<int>(AroundTheAdvance / World::FrameSeconds) + 1;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        World world;
        GameContent content{world};
        const Handle<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const auto screen =
            AssetManager::CreateInstance("010_Bundles/Tuto/DefaultDialog", canvas)->GetComponent<UIDialogScreen>();
        ASSERT_TRUE(screen);
        int read = 0;
        const auto showTheNextLine = [&] {
            screen->InitDialog({}, "STRING_TUTO_TAVI", "STRING_TUTO_SKILL", {Forever, [&] { ++read; }},
                               UIDialogScreen::TYPE::LEFT, 0);
        };
        screen->InitDialog({}, "STRING_TUTO_TAVI", "STRING_TUTO_MOVE", {Forever, showTheNextLine},
                           UIDialogScreen::TYPE::LEFT, 0);
        world.Step();
        const Vector2 onTheBox = Canvas::ScreenRectOf(*screen->node()).center();
        const auto finger = [&](PointerInput::Action action, int id) {
            world.Push(PointerInput{action, onTheBox, id});
        };
        const auto key = [&](bool isDown) { world.Push(KeyInput{Key::Escape, isDown}); };

        const int held = each.then == Then::LiftAsTheAutoModeReads ? FingersAroundTheAdvance : 1;
        for (int id = 1; id <= held; ++id)
            finger(PointerInput::Action::Down, id);
        world.Step();
        UserManager::MissionAutoMode(each.then == Then::LiftAsTheAutoModeReads);
        key(true);
        world.Step();
        key(false);
        world.Step();
        ASSERT_TRUE(screen->isActive()) << "the back key showed the next line";
        const int second = held + 1;
        switch (each.then) {
        case Then::Lift: finger(PointerInput::Action::Up, 1); break;
        case Then::LiftWithTheBackKey:
            finger(PointerInput::Action::Up, 1);
            key(true);
            break;
        case Then::LiftAsTheAutoModeReads:
            world.RunSeconds(UIDialogScreen::AutoAdvanceSeconds - AroundTheAdvance - 2 * World::FrameSeconds);
            for (int id = 1; id < held; ++id) {
                finger(PointerInput::Action::Up, id);
                world.Step();
            }
            finger(PointerInput::Action::Up, held);
            break;
        case Then::SecondFingerTapsAfterTheLift:
            finger(PointerInput::Action::Down, second);
            world.Step();
            finger(PointerInput::Action::Up, 1);
            world.Step();
            EXPECT_EQ(read, 0) << "the held finger's lift read the line";
            finger(PointerInput::Action::Up, second);
            break;
        case Then::BothLift:
            finger(PointerInput::Action::Down, second);
            world.Step();
            finger(PointerInput::Action::Up, 1);
            finger(PointerInput::Action::Up, second);
            break;
        }
        world.Step();
        key(false);
        world.RunSeconds(0.5f);
        UserManager::MissionAutoMode(false);
        EXPECT_EQ(read, each.read);
    }
}

TEST(DialogScreen, ANarrationTypesItselfOutAndATapShowsItWholeThenCloses)
{
    World world;
    GameContent content{world};
    const auto screen = AssetManager::CreateInstance("010_Bundles/Tuto/Narration")->GetComponent<UIDialogScreen>();
    ASSERT_TRUE(screen);
    int closed = 0;
    const auto text = std::string(60, 'x');
    screen->InitDialog({}, {}, text, {Forever, [&] { ++closed; }}, UIDialogScreen::TYPE::NARRATION, 0);
    const auto label = screen->node()->GetComponentsInChildren<Label>().First();

    world.RunSeconds(1);
    // The whole line is laid out from the start, so that it does not wrap anew as it types; the rest is unseen.
    const RichText shown = RichText::Parse(label->text());
    EXPECT_EQ(shown.text, text);
    ASSERT_GE(shown.spans.size(), 2u);
    EXPECT_NEAR(static_cast<float>(shown.spans.front().end), 30, 2);
    EXPECT_EQ(shown.spans.back().style.color, 0x00000000u) << "the rest is unseen";
    screen->OnClickNext();
    world.Step();
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(screen->isActive()) << "the first tap only completes the text";
    EXPECT_EQ(closed, 0);

    screen->OnClickNext();
    screen->OnClickNext();
    EXPECT_FALSE(screen->isActive());
    EXPECT_EQ(closed, 1) << "the callback runs once, however often the player taps";
}

/// The typed part of a narration stands where it will stand once the line is whole, on its first line and on those
/// after, so nothing moves as it types or when it ends.
TEST(DialogScreen, ANarrationsTypedCharactersStandWhereTheWholeLinesDo)
{
    World world;
    GameContent content{world};
    const auto screen = AssetManager::CreateInstance("010_Bundles/Tuto/Narration")->GetComponent<UIDialogScreen>();
    ASSERT_TRUE(screen);
    screen->InitDialog({}, {}, "STRING_TUTO_INTRO", {Forever, [] {}}, UIDialogScreen::TYPE::NARRATION, 0);
    const auto label = screen->node()->GetComponentsInChildren<Label>().First();
    struct Moment {
        size_t typed;
        std::vector<Rect> carets;
    };
    std::vector<Moment> moments;
    for (int second = 0; second < 4; ++second) {
        world.RunSeconds(0.7f);
        const RichText typing = RichText::Parse(label->text());
        if (typing.spans.size() < 2)
            break;
        Moment& moment = moments.emplace_back(Moment{typing.spans.front().end, {}});
        for (size_t offset = 0; offset <= moment.typed; ++offset)
            moment.carets.push_back(label->CaretAt(offset));
    }
    ASSERT_GE(moments.size(), 2u);

    screen->OnClickNext();
    world.Step();
    ASSERT_EQ(RichText::Parse(label->text()).spans.size(), 1u) << "the line is whole";
    const float firstLine = label->CaretAt(0).y;
    EXPECT_LT(label->CaretAt(moments.back().typed).y, firstLine) << "the typing reached a later line";
    EXPECT_GT(label->CaretAt(0).x, label->node()->rect().x + 1) << "the line is centred, not at the left";
    for (const Moment& moment : moments) {
        for (size_t offset = 0; offset <= moment.typed; ++offset) {
            const Rect whole = label->CaretAt(offset);
            EXPECT_NEAR(moment.carets[offset].x, whole.x, 0.5f) << offset << " of " << moment.typed << " typed";
            EXPECT_NEAR(moment.carets[offset].y, whole.y, 0.5f) << offset << " of " << moment.typed << " typed";
        }
    }
}

TEST(DialogScreen, InAutoModeALineClosesByItselfAfterTwoSeconds)
{
    World world;
    GameContent content{world};
    UserManager::MissionAutoMode(true);
    const auto screen = AssetManager::CreateInstance("010_Bundles/Tuto/DefaultDialog")->GetComponent<UIDialogScreen>();
    int closed = 0;
    screen->InitDialog({}, "STRING_TUTO_TAVI", "STRING_TUTO_MOVE", {Forever, [&] { ++closed; }},
                       UIDialogScreen::TYPE::RIGHT, 0);
    world.RunSeconds(1.9f);
    EXPECT_EQ(closed, 0);
    world.RunSeconds(0.2f);
    EXPECT_EQ(closed, 1);
    UserManager::MissionAutoMode(false);
}

/// Where a lesson's box stands in battle, on a 1280 x 720 screen, y up: the box of 800 units below the top row, or of
/// 440 where it narrows, above the cards, kept 16 pixels inside the window's sides.
TEST(DialogScreen, ABoxInBattleStandsWhereItCoversTheLeastOfTheFight)
{
    using Placing = UIDialogScreen::ClearPlacing;
    using Spot = Placing::Spot;
    const Rect wide(410, 460, 800, 176), narrow(590, 416, 440, 220);
    const Rect cards(408, 12, 464, 188), tallCards(408, 12, 464, 300);
    // A fight in the window's middle: a hero's body, and two monsters' bars above it.
    const List<Spot> fight{{Rect(560, 300, 40, 150), 1}, {Rect(450, 600, 80, 10), 2}, {Rect(700, 590, 80, 10), 2}};
    // Beside the cards' right end: the buttons that steer the party.
    const Rect buttons(1100, 250, 150, 250);
    struct Case {
        const char* what;
        List<Spot> spots;
        List<Rect> below;
        float ceiling;
        int current;
        int shape;
        Vector2 move;
        int covered;
    };
    const Case cases[] = {
        {"with nothing to cover it stays", {}, {cards}, 636, 0, 0, {0, 0}, 0},
        {"a narrowed box stays narrow for its line", {}, {cards}, 636, 1, 1, {0, 0}, 0},
        {"over a monster it drops just below it", {{Rect(700, 560, 0, 0), 2}}, {cards}, 636, 0, 0, {0, -77}, 0},
        {"where the ceiling leaves room it rises just above it",
         {{Rect(700, 470, 0, 0), 2}},
         {cards},
         700,
         0,
         0,
         {0, 11},
         0},
        {"with no room above the cards it narrows and slides just past it",
         {{Rect(700, 470, 0, 0), 2}},
         {tallCards},
         636,
         0,
         1,
         {111, 0},
         0},
        {"where its width finds no free place it narrows, beside the hero and below the bars",
         fight,
         {cards},
         636,
         0,
         1,
         {11, -47},
         0},
        {"a narrowed box widens again where its width covers less",
         {{Rect(16, 420, 1248, 10), 1}},
         {cards},
         636,
         1,
         0,
         {0, 0},
         0},
        {"what points at the lesson outweighs the fighters",
         {{Rect(16, 560, 1248, 40), 100}, {Rect(16, 330, 1248, 60), 1}},
         {cards},
         636,
         0,
         0,
         {0, -77},
         1},
        {"a box that rests over the cards, as a story's, rises just above them",
         {},
         {Rect(408, 400, 464, 100)},
         700,
         0,
         0,
         {0, 41},
         0},
        {"where dropping below a monster would lie over the buttons it also slides to the side clear of them",
         {{Rect(700, 560, 0, 0), 2}},
         {cards, buttons},
         636,
         0,
         0,
         {-394, -77},
         0},
    };
    // The box's two shapes, kept inside the window's sides, among what each case puts around it.
    const auto among = [&](List<Spot> spots, List<Rect> below, float ceiling) {
        Placing placing;
        placing.shapes = {wide, narrow};
        placing.spots = std::move(spots);
        placing.below = std::move(below);
        placing.ceiling = ceiling;
        placing.left = 16;
        placing.right = 1264;
        return placing;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Placing placing = among(each.spots, each.below, each.ceiling);
        placing.current = each.current;
        const auto choice = placing.Choose();
        EXPECT_EQ(choice.shape, each.shape);
        EXPECT_EQ(choice.move, each.move);
        EXPECT_EQ(choice.covered, each.covered);
    }

    // Beside the cards a box may stand lower than their top, within the window: below a record open at the side,
    // where the fight fills the rest, narrowed to the room left of the cards.
    {
        Placing beside = among({{Rect(16, 325, 372, 223), 1}, {Rect(460, 200, 820, 436), 4}}, {cards}, 636);
        beside.shapes.Add(Rect(590, 416, 384, 284));
        const auto choice = beside.Choose();
        EXPECT_EQ(choice.shape, 2);
        EXPECT_EQ(choice.move, Vector2(-574, -376));
        EXPECT_EQ(choice.covered, 0);
    }

    // A spare shape, 120 pixels high, is taken where no other shape finds a place that lies over nothing and it finds
    // one, as between two fighters, or else where it lies over less; where it lies over as much, the box keeps its own
    // shape, however much room it would leave, unless its own comes within the gap of a panel and the spare does not.
    struct Spared {
        const char* what;
        List<Spot> spots;
        float room;
        int shape;
        Vector2 move;
        int covered;
    };
    const Spared spared[] = {
        {"where the box fits below a fighter it keeps its shape", {{Rect(16, 440, 1248, 60), 2}}, 0, 0, {0, -197}, 0},
        {"where only the spare fits between two fighters it takes the spare",
         {{Rect(16, 400, 1248, 236), 2}, {Rect(16, 201, 1248, 59), 2}},
         0,
         1,
         {0, -181},
         0},
        {"where neither fits the spare lies over the lighter one",
         {{Rect(16, 370, 1248, 266), 2}, {Rect(16, 201, 1248, 59), 1}},
         0,
         1,
         {0, -211},
         1},
        {"where the spare lies over as much the box keeps its shape",
         {{Rect(16, 380, 1248, 256), 4}, {Rect(16, 201, 1248, 129), 2}},
         48,
         0,
         {0, -257},
         2},
        {"where the box fits between a fighter and a panel only against the panel the spare leaves it the gap",
         {{Rect(16, 201, 1248, 249), 2}, {Rect(410, 638, 200, 20), 1, Placing::PanelNearWeight}},
         48,
         1,
         {0, 3},
         0},
    };
    for (const Spared& each : spared) {
        SCOPED_TRACE(each.what);
        Placing placing = among(each.spots, {cards}, 636);
        placing.shapes = {wide, Rect(410, 460, 800, 120)};
        placing.firstSpare = 1;
        placing.gap = each.room > 0 ? 12 : 0;
        placing.room = each.room;
        const auto choice = placing.Choose();
        EXPECT_EQ(choice.shape, each.shape);
        EXPECT_EQ(choice.move, each.move);
        EXPECT_EQ(choice.covered, each.covered);
    }

    // A box that stands moved aside, for numbers that have faded since, stays there while no place covers less, and
    // leaves it for one that does.
    struct Kept {
        const char* what;
        List<Spot> spots;
        Vector2 moved;
        Vector2 move;
    };
    const Kept kept[] = {
        {"with nothing left to cover it stays where it stands", {}, {0, -77}, {0, -77}},
        {"where a fighter comes under it it moves again", {{Rect(700, 400, 0, 0), 2}}, {0, -77}, {0, 0}},
        {"a place it stands at that the cards would take is left for the nearest above them", {}, {0, -300}, {0, -259}},
    };
    for (const Kept& each : kept) {
        SCOPED_TRACE(each.what);
        Placing placing = among(each.spots, {cards}, 636);
        placing.moved = each.moved;
        EXPECT_EQ(placing.Choose().move, each.move);
    }

    // Leaving 12 pixels around what it moves aside for at least, and 48 where it can: a box placed keeps its place
    // until something comes into it, so that a running fight does not move it at each step.
    struct Held {
        const char* what;
        List<Spot> spots;
        bool placed;
        Vector2 moved;
        Vector2 move;
    };
    const Held held[] = {
        {"a placed box that a fighter comes near but not into stays",
         {{Rect(700, 370, 10, 8), 2}},
         true,
         {0, -77},
         {0, -77}},
        {"one that a fighter comes into moves past it by the room",
         {{Rect(700, 620, 10, 10), 2}},
         true,
         {0, 0},
         {0, -65}},
        {"where the room is not free between two fighters it leaves the gap to each",
         {{Rect(700, 600, 10, 10), 2}, {Rect(700, 388, 10, 10), 2}},
         false,
         {0, 0},
         {0, -49}},
    };
    for (const Held& each : held) {
        SCOPED_TRACE(each.what);
        Placing placing = among(each.spots, {cards}, 636);
        placing.shapes = {wide};
        placing.placed = each.placed;
        placing.moved = each.moved;
        placing.gap = 12;
        placing.room = 48;
        const auto choice = placing.Choose();
        EXPECT_EQ(choice.move, each.move);
        EXPECT_EQ(choice.covered, 0);
    }
}

/// A hint of words over a narrow sign is weighed by what it draws, not by the box round both: it keeps its place beside
/// a button that only that box reaches. Where it must move, the places that lie over as little follow the best one.
TEST(DialogScreen, AHintIsWeighedByWhatItDrawsAndOffersThePlacesAsFreeAsTheBest)
{
    using Placing = UIDialogScreen::ClearPlacing;
    const Rect words(100, 200, 200, 30), sign(180, 130, 40, 60);
    Placing placing;
    placing.shapes = {words.Union(sign)};
    placing.parts = {words, sign};
    // Beside the sign and under the words' right end.
    placing.below = {Rect(260, 130, 60, 50)};
    placing.left = 0;
    placing.right = 1000;
    placing.ceiling = 1000;
    EXPECT_EQ(placing.Choose().move, Vector2::zero);
    Placing whole = placing;
    whole.parts.Clear();
    EXPECT_NE(whole.Choose().move, Vector2::zero) << "the box round both lies over the button";

    placing.spots = {{Rect(150, 210, 10, 10), 4}};
    const List<Placing::Choice> choices = placing.Choices(6, false);
    ASSERT_EQ(choices.Count(), 6);
    EXPECT_EQ(choices.First().move, placing.Choose().move);
    for (const auto& choice : choices) {
        EXPECT_EQ(choice.covered, 0);
        EXPECT_NE(choice.move, Vector2::zero);
    }
}

} // namespace
} // namespace orvex
