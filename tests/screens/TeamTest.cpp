#include "assets/DeckSaveData.h"
#include "battle/actors/ActorObject.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "modes/TowerManager.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "protocol/common/PacketId.h"
#include "protocol/mission/Mission.h"
#include "screens/heroes/UIKestrelInvenItem.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIEntryGrid.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "screens/team/UIPanelKestrelSelectEvent.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPanelTeamSetSeries.h"
#include "screens/team/UIPopupCombinationInfo.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "screens/team/UIPopupReadyShop.h"
#include "startup/LobbyLoginManager.h"
#include "state/AdventureDeck.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "state/social/GameUser.h"
#include "support/IdleMotions.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/TableFixture.h"
#include "support/WindowTest.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using enum EPacketID;
using Requests = std::vector<EPacketID>;

constexpr int FirstStage = 601010000;
constexpr int RobotStage = 660010001;
constexpr int Ember = 32, Tide = 27, Prism = 35;
constexpr int EmberRobot = 303200000;
/// What the first series choice says under the robot.
const std::string Promise = "Gather its whole crew to earn its Titanframe.";
constexpr int64_t TideLeader = 102710000;

/// The offline test account in front of the team screen.
class Team : public WindowTest {
protected:
    Team() { SpawnTestAccount(); }

    Handle<UIPanelTeamSet> OpenMission(int stage = FirstStage)
    {
        CommonUI::OpenTeamSet(stage, DIFFICULTY::NORMAL);
        world.RunSeconds(1, 0.05f);
        return UIWindowManager::Find<UIPanelTeamSet>("TEAM_SETTING");
    }

    static Handle<Node> ListedCard(const Handle<UIPanelTeamSet>& screen, int index)
    {
        return screen->kestrelDeck()->scrollKestrel()->cards()[index];
    }

    static Ref<IDeck> ShownDeck(const Handle<UIPanelTeamSet>& screen) { return screen->kestrelDeck()->currentDeck(); }

    /// The deck's five places and the friend's, as they stand in their lines.
    static List<Handle<Node>> SixPlaces(const Handle<UIPanelTeamSet>& screen)
    {
        List<Handle<Node>> places;
        const auto view = screen->node()->FindDescendant("Places")->GetComponentInChildren<ScrollView>();
        for (const Handle<Node>& line : view->content()->children())
            places.AddRange(line->children());
        return places;
    }

    static std::string TextOf(const std::string& className, const std::string& field)
    {
        const auto shown = ByField(className, field).Shown();
        return shown.IsEmpty() ? std::string() : shown[0]->GetComponent<Label>()->text();
    }

    /// A friend whose leader is one of the player's own heroes, and who lent it `restedSeconds` ago.
    static S_FRIEND FriendRecord(int64_t guid, int leader, int restedSeconds)
    {
        auto user = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(Concat("Friend", guid));
        auto record = S_FRIEND::CreateBuilder().SetBasicInfo(user.SetLeaderID(leader).Build());
        record.SetState(EFriendState::FS_FRIEND).SetDimwarPoint(0).SetTowerFloor(0);
        record.SetLastFPtSendTime(0).SetLastFPtRecvTime(0);
        record.SetLastHelperTime(restedSeconds < 0 ? 0 : int(ServerClock::CurrentTimeStamp()) - restedSeconds);
        record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
        record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
        record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
        return record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build();
    }

    static float PowerOf(const Ref<IDeck>& deck)
    {
        float power = 0;
        for (const int64_t uid : deck->charUIDs()) {
            if (const auto hero = UserManager::GetCharacter(uid))
                power += hero->combatPower();
        }
        return power;
    }

    static void GiveEnergy(int robot, int energy)
    {
        UserManager::GetUserTitanframeInfo(robot)->SetTitanframeEnergy(energy);
    }

    /// Runs `check` in English, French and Indonesian, whose words run longer, at every shape from a narrow phone to
    /// an ultrawide window, and saves `picture` of each shape in `pictured`; ends in English.
    void CheckEachLanguageAndShape(LANGUAGE pictured, const std::string& picture,
                                   const std::function<void(int width, int height)>& check,
                                   const std::vector<WindowShape>& shapes = {
                                       {1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}})
    {
        for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
            SCOPED_TRACE(EnumName(language));
            StringData::currentLanguage(language);
            player.ScreenshotShapes(language == pictured ? picture : "", shapes, check);
        }
        StringData::currentLanguage(LANGUAGE::ENGLISH);
    }
};

/// On a tall screen and a narrow phone the side column stands under the deck, and leaves the hero list room for a whole
/// line of cards and part of the next below the deck's places. Beside the side column all six places stand whole in
/// the places' view, down to a small 4:3 window's, where the friend's ran past the view's edge under its mark.
TEST_F(Team, OnATallScreenTheSideColumnStandsUnderTheDeckAndEveryPlaceShows)
{
    // The tall and the narrow shape stand the side column under the deck.
    const auto opened = [&](int width, int height) {
        const bool tall = height > width;
        const auto screen = OpenMission();
        ASSERT_TRUE(screen);
        // A line of cards is 120 units tall, and the next stands 10 below it.
        const Handle<Node> list = screen->node()
                                      ->GetComponentInChildren<UIScrollKestrelList>()
                                      ->node()
                                      ->GetComponentInChildren<ScrollView>()
                                      ->node();
        EXPECT_GE(list->rect().height, 120 + 10 + 30) << "the hero list has little room";
        const Rect main = Canvas::ScreenRectOf(*screen->node()->FindDescendant("Main"));
        const Rect side = Canvas::ScreenRectOf(*screen->node()->FindDescendant("Side"));
        const Rect places = Canvas::ScreenRectOf(*screen->node()->FindDescendant("Places"));
        EXPECT_FALSE(main.Overlaps(side));
        EXPECT_TRUE(places.xMin() >= main.xMin() - 0.5f && places.xMax() <= main.xMax() + 0.5f) << "a place is cut off";
        if (tall) {
            EXPECT_GT(main.width, 0.9f * float(width)) << "the deck takes the width";
            EXPECT_NEAR(side.width, main.width, 1) << "the side column stands under it, as wide";
        } else {
            EXPECT_GT(side.xMin(), main.xMax());
            EXPECT_FLOAT_EQ(side.width, 216 * Canvas::RootOf(*screen->node())->scaleFactor());
            const auto inView = [&](const Node& place) {
                const Rect drawn = Canvas::ScreenRectOf(place);
                return drawn.xMin() >= places.xMin() - 0.5f && drawn.xMax() <= places.xMax() + 0.5f;
            };
            for (const auto& place : screen->kestrelDeck()->deckSlots())
                EXPECT_TRUE(inView(*place->node())) << place->node()->name() << " runs past the places' view";
            EXPECT_TRUE(inView(*ByField("UIPanelTeamSet", "m_compFriendKestrel").Shown()[0]->parent()->parent()))
                << "the friend's place runs past the places' view";
        }
    };
    player.ScreenshotShapes("team/mission",
                            {{1280, 720, "wide"}, {800, 600, "small"}, {720, 1280, "tall"}, {432, 768, "narrow"}},
                            opened, 0);
}

/// On a tall screen the hero list is as long as its cards and the places take the height that it leaves, in two lines
/// of three that share the width, where one line of small places stood over a list that left a band empty below its
/// cards. After a live resize from a wide window to a tall one and back, the places, the list and its cards stand as a
/// fresh open in that shape shows them.
TEST_F(Team, OnATallScreenThePlacesTakeTheHeightThatTheListLeavesAndSettleAsAFreshOpenAfterAResize)
{
    // Where a part stands on screen, rounded to the pixel: left, foot, width, height.
    using Box = std::array<int, 4>;
    constexpr int TallWidth = 720, TallHeight = 1280;
    // A place of a line of three that share the width is wider than one of four would be.
    constexpr int NarrowestPlace = TallWidth / 4;
    // The band that the list may leave below its last line of cards, in pixels: its padding and a little.
    constexpr int MostEmptyBelowTheCards = 30;
    const auto boxOf = [](const Node& part) {
        const Rect drawn = Canvas::ScreenRectOf(part);
        return Box{Math::RoundToInt(drawn.x), Math::RoundToInt(drawn.y), Math::RoundToInt(drawn.width),
                   Math::RoundToInt(drawn.height)};
    };
    struct Standing {
        std::vector<Box> places, cards;
        Box list;
        bool operator==(const Standing&) const = default;
    };
    const auto standing = [&](const Handle<UIPanelTeamSet>& screen) {
        Standing seen;
        for (const Handle<Node>& place : SixPlaces(screen))
            seen.places.push_back(boxOf(*place));
        const Handle<UIScrollKestrelList> list = screen->kestrelDeck()->scrollKestrel();
        seen.list = boxOf(*list->node()->GetComponentInChildren<ScrollView>()->node());
        for (const Handle<Node>& card : list->cards())
            if (card->activeInHierarchy())
                seen.cards.push_back(boxOf(*card));
        return seen;
    };
    const auto openedAt = [&](int width, int height) {
        Screen::Resize(width, height);
        world.RunFrames(2);
        const auto screen = OpenMission();
        const Standing seen = standing(screen);
        screen->OnClickClose();
        world.RunSeconds(0.5f, 0.05f);
        return seen;
    };
    const Standing tall = openedAt(TallWidth, TallHeight);
    const Standing wide = openedAt(1280, 720);
    ASSERT_EQ(tall.places.size(), 6u);
    ASSERT_FALSE(tall.cards.empty());
    // The places stand in two lines of three across the width.
    const auto& [x, foot, width, height] = tall.places[0];
    EXPECT_EQ(tall.places[3][0], x) << "the second line starts under the first";
    EXPECT_LT(tall.places[3][1], foot) << "the second line stands under the first";
    EXPECT_GT(width, NarrowestPlace) << "three places do not share the width";
    // The list ends where its last line of cards does, or scrolls.
    const int lastFoot = std::ranges::min(tall.cards, {}, [](const Box& card) { return card[1]; })[1];
    EXPECT_LE(lastFoot - tall.list[1], MostEmptyBelowTheCards) << "the list leaves a band empty below its cards";

    const auto screen = OpenMission();
    Screen::Resize(TallWidth, TallHeight);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_TRUE(standing(screen) == tall) << "resized to a tall window";
    Screen::Resize(1280, 720);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_TRUE(standing(screen) == wide) << "resized back to a wide one";
}

TEST_F(Team, AHeroGoesFromTheListIntoAPlaceAndOut)
{
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const Ref<IDeck> deck = ShownDeck(screen);
    ASSERT_TRUE(deck);
    EXPECT_EQ(screen->teamSetMode(), UIPanelTeamSet::ETeamSetMode::MISSION);
    player.Screenshot("team/mission");

    const int64_t newcomer = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList()[0];
    const int64_t replaced = deck->charUIDs()[3];
    player.Tap(ListedCard(screen, 0));
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), newcomer);
    EXPECT_TRUE(UIKestrelDeck::s_IsSelectGuideActive());
    player.Screenshot("team/selected");

    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], newcomer);
    EXPECT_FALSE(UIKestrelDeck::s_IsSelectGuideActive());
    const auto& listed = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList();
    EXPECT_FALSE(listed.Contains(newcomer));
    EXPECT_TRUE(listed.Contains(replaced));

    // A tap with nothing selected takes the hero out; a second tap on the empty place does nothing.
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], 0);
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    EXPECT_EQ(deck->charUIDs()[3], 0);
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/edited");
}

/// The hint to place the chosen hero stands in the free room beside the team's pages, clear of every place, figure
/// and control, at its own size, in every shape and in the longer languages, with a special skill shown too.
TEST_F(Team, ThePlacingHintStandsClearOfTheHeroesAndTheControlsInEveryShape)
{
    for (const int64_t uid : AdventureDeck::GetDeck()->charUIDs()) {
        if (const auto hero = UserManager::GetCharacter(uid))
            hero->SetEvolution(Character::MAX_EVOLUTION_COUNT);
    }
    AdventureDeck::GetDeck()->CheckSpecialSkillCondition();
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    player.Tap(ListedCard(screen, 0));
    const auto clear = [&](int width, int height) {
        const auto hints = ByField("UIKestrelDeck", "m_objSelectedGuide").Shown();
        ASSERT_EQ(hints.Count(), 1) << "the hint is not shown";
        const Rect hint = Canvas::ScreenRectOf(*hints[0]);
        EXPECT_TRUE(hint.xMin() >= 0 && hint.yMin() >= 0 && hint.xMax() <= float(width) &&
                    hint.yMax() <= float(height));
        for (const auto& label : hints[0]->GetComponentsInChildren<Label>())
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << "the hint shrinks";
        // The six places with their figures, the team's pages and what stands beside them.
        List<Handle<Node>> others = SixPlaces(screen);
        others.Add(screen->node()->FindDescendant("Pages"));
        for (const char* field : {"m_objSpecialSkill", "m_txtTeamName", "m_txtCombatPower"})
            others.AddRange(ByField("UIKestrelDeck", field).Shown());
        EXPECT_EQ(others.Count(), 10);
        for (const auto& other : others) {
            if (other->activeInHierarchy())
                EXPECT_FALSE(hint.Overlaps(Canvas::ScreenRectOf(*other))) << other->name();
        }
    };
    ASSERT_TRUE(ByField("UIKestrelDeck", "m_objSpecialSkill").Shown().Count()) << "no special skill";
    CheckEachLanguageAndShape(LANGUAGE::ENGLISH, "team/hint", clear);
}

/// The hero list's sort keys, its count of heroes and its element filter's All keep their size in every shape, in the
/// languages whose words run longer too, where "Puissance" shrank from 20 units to 14 and the count to 16, and on a
/// phone narrower than 432 pixels French "Puissance" and Indonesian "Kekuatan" to the smallest text beside the info
/// button, and English "Power" beside the side column of a short window between a phone's width and the design's.
TEST_F(Team, TheSortKeysAndTheHeroCountKeepTheirSizeInEveryShapeAndLanguage)
{
    ASSERT_TRUE(OpenMission());
    const Handle<Node> sorting = ByName("Sorting").Shown()[0];
    const Handle<Node> elements = ByName("Elements").Shown()[0];
    const auto atTheirSize = [&](int, int) {
        for (const Handle<Node>& part : {sorting, elements})
            for (const auto& label : part->GetComponentsInChildren<Label>())
                if (label->activeInHierarchy())
                    EXPECT_EQ(label->shownFontSize(), float(label->fontSize()))
                        << '"' << label->plainText() << "\" shrinks";
    };
    // The short windows between a phone's width and the design's too, and a phone narrower than 432 pixels.
    const std::vector<WindowShape> shapes{{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768},
                                          {390, 844},  {540, 540},  {600, 540}, {675, 540},  {2560, 1080}};
    CheckEachLanguageAndShape(LANGUAGE::FRENCH, "team/sort-keys-french", atTheirSize, shapes);
}

/// The element filter's All toggle widens past its square for a long word, as Indonesian's, and keeps the word clear
/// of its edges, where it ran from edge to edge; the toggles still stand within the list's panel.
TEST_F(Team, TheElementFiltersAllKeepsItsWordClearOfItsEdgesInEveryShape)
{
    constexpr float Margin = 5;
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const Handle<Node> elements = screen->node()->FindDescendant("Elements");
    ASSERT_TRUE(elements);
    const Handle<Node> all = elements->FindDescendant("All");
    ASSERT_TRUE(all);
    const auto clear = [&](int, int) {
        const Handle<Label> word = all->GetComponentInChildren<Label>();
        ASSERT_TRUE(word);
        EXPECT_GE(all->rect().width - word->InkArea().width, 2 * Margin) << word->plainText();
        EXPECT_FALSE(word->overflows()) << word->plainText();
        const Rect panel = Canvas::ScreenRectOf(*screen->GetComponentInChildren<UIScrollKestrelList>()->node());
        const Rect line = Canvas::ScreenRectOf(*elements);
        EXPECT_TRUE(line.xMin() >= panel.xMin() && line.xMax() <= panel.xMax()) << "the toggles run past the list";
    };
    CheckEachLanguageAndShape(LANGUAGE::INDONESIAN, "team/element-filter-indonesian", clear);
}

/// The hint says to tap a place, and the place's figure takes up most of it: a tap there places a hero as a tap on its
/// card does, on an empty place as on a filled one.
TEST_F(Team, APlaceTakesATapOnItsFigure)
{
    const auto screen = OpenMission();
    const Ref<IDeck> deck = ShownDeck(screen);
    const auto figureOf = [&](int place) {
        const auto slot = screen->kestrelDeck()->deckSlots()[place];
        return Canvas::ScreenRectOf(*slot->GetComponentInChildren<UICharacterModel>()->node()).center();
    };
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 3));
    ASSERT_EQ(deck->charUIDs()[3], 0);

    const int64_t newcomer = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList()[0];
    player.Tap(ListedCard(screen, 0));
    player.TapAt(figureOf(3));
    EXPECT_EQ(deck->charUIDs()[3], newcomer) << "an empty place";
    player.TapAt(figureOf(3));
    EXPECT_EQ(deck->charUIDs()[3], 0) << "a filled place";
}

/// Every hero's head stays in sight in its place through the whole finishing leap that it plays between its waits, at
/// every shape: the leap rises a metre and more, twice the room over a standing hero's head, and took the head out of
/// the place's top for half a second. His weapon stays inside his place's sides too, where Maren's hammer and the
/// horned hero's axe reached past them and were cut straight at 1280x720, 1024x768 and 800x600. The row's heroes stand
/// at one scale, its most cramped hero's: his size, less a few hundredths where his head stood past the top, and less
/// only as far as his place's width holds him whole.
TEST_F(Team, EveryHeroStandsWholeInItsPlaceThroughItsLeap)
{
    // Long enough for each hero's wait between two leaps, and its leap.
    constexpr float MostSeconds = 12, FrameSeconds = 1.0f / 30;
    // A hero drawn smaller to stay whole spans his place's width, less what the frames between his poses miss.
    constexpr float SpannedWhenSmaller = 0.9f;
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const auto& places = screen->kestrelDeck()->deckSlots();
    const auto heroes = KestrelData::FindAll([](const KestrelData& row) { return row.seriesData() != nullptr; });
    ASSERT_GE(heroes.Count(), 10);
    const auto check = [&](int, int) {
        for (int first = 0; first < heroes.Count(); first += places.Count()) {
            List<Handle<UICharacterModel>> shown;
            for (int i = 0; i < places.Count() && first + i < heroes.Count(); ++i) {
                shown.Add(places[i]->GetComponentInChildren<UICharacterModel>());
                shown.Last()->InitKestrel(heroes[first + i], true);
            }
            world.RunSeconds(0.2f, FrameSeconds);
            // How near each head came to the top of what its place shows, and whether its leap has begun and ended.
            std::vector<float> nearest(size_t(shown.Count()), MostSeconds * 1000);
            // And how near it stood to that top while it waited before its leap.
            std::vector<float> waiting(size_t(shown.Count()), MostSeconds * 1000);
            std::vector<int> leap(size_t(shown.Count()), 0);
            // How far each figure reached to either side, and its place's width, on the screen.
            std::vector<Vector2> reach(size_t(shown.Count()), {MostSeconds * 1000, -MostSeconds * 1000});
            std::vector<float> placeWidth(size_t(shown.Count()), 0);
            const auto leapt = [&] { return std::ranges::all_of(leap, [](int step) { return step == 2; }); };
            for (float t = 0; t < MostSeconds && !leapt(); t += FrameSeconds) {
                world.Step(FrameSeconds);
                for (size_t i = 0; i < size_t(shown.Count()); ++i) {
                    const auto& figure = shown[int(i)];
                    ASSERT_TRUE(figure->actorObject());
                    const bool waits = figure->actorObject()->IsPlayAction(ACTOR_ACTION::WAIT);
                    leap[i] = leap[i] == 0 ? int(!waits) : leap[i] == 1 ? 1 + int(waits) : 2;
                    const Handle<Node> actor = figure->actorObject()->node();
                    const auto head = ModelFit::Measure(actor->FindDescendant("Head"), figure->node(), {}, 1);
                    ASSERT_TRUE(head);
                    const Rect drawn = OnScreen(*figure->node(), Rect{head->min().xy(), head->size().xy()});
                    float top = drawn.yMax() + MostSeconds * 1000;
                    for (const Handle<Mask>& mask : actor->GetComponentsInParent<Mask>())
                        top = Math::Min(top, ClipOnScreen(*mask).yMax());
                    EXPECT_LE(drawn.yMax(), top + 0.5f) << actor->name() << " at " << t << " s";
                    nearest[i] = Math::Min(nearest[i], top - drawn.yMax());
                    if (leap[i] == 0)
                        waiting[i] = Math::Min(waiting[i], top - drawn.yMax());
                    // Nor does it rise over the place's frame, as Pip's goggles did by 5 pixels at 1024x768.
                    EXPECT_LE(drawn.yMax(), Canvas::ScreenRectOf(*places[int(i)]->node()).yMax() + 0.5f)
                        << actor->name() << "'s head rises over the place's frame at " << t << " s";
                    // Its weapon too stays inside its own place, which would cut it straight at its side.
                    const auto whole = ModelFit::Measure(actor, figure->node(), {}, 1);
                    ASSERT_TRUE(whole);
                    const Rect body = OnScreen(*figure->node(), Rect{whole->min().xy(), whole->size().xy()});
                    const Rect place = ClipOnScreen(*actor->GetComponentInParent<Mask>());
                    EXPECT_TRUE(body.xMin() >= place.xMin() - 0.5f && body.xMax() <= place.xMax() + 0.5f)
                        << actor->name() << " at " << t << " s, from " << body.xMin() << " to " << body.xMax()
                        << " in its place from " << place.xMin() << " to " << place.xMax();
                    reach[i] = {Math::Min(reach[i].x, body.xMin()), Math::Max(reach[i].y, body.xMax())};
                    placeWidth[i] = place.width;
                }
                if (HasFailure())
                    return;
            }
            // The row stands at one scale, its most cramped hero's: he keeps the 72 units a metre that the place gives
            // a figure, less a few hundredths where his head stood past the top, or spans his place's width, or, in
            // a tall screen's wider places, stands with his head at the top as he waits.
            bool cramped = false;
            bool held = false;
            for (size_t i = 0; i < size_t(shown.Count()); ++i) {
                const Handle<Node> actor = shown[int(i)]->actorObject()->node();
                EXPECT_EQ(leap[i], 2) << actor->name() << " did not leap";
                EXPECT_NEAR(shown[int(i)]->drawnScale(), shown[0]->drawnScale(), 0.002f * shown[0]->drawnScale())
                    << actor->name() << " beside " << shown[0]->actorObject()->node()->name();
                const auto own = ModelFit::Measure(actor, actor, {}, 1);
                const auto inPlace = ModelFit::Measure(actor, shown[int(i)]->node(), {}, 1);
                cramped = cramped || inPlace->size().y / own->size().y > 0.95f * 72 ||
                          reach[i].y - reach[i].x >= SpannedWhenSmaller * placeWidth[i] || waiting[i] < 1;
                // A leap reaches the top of what its place shows, and is held there.
                held = held || nearest[i] < 1;
            }
            EXPECT_TRUE(cramped) << "the row stands smaller than its heroes need";
            EXPECT_TRUE(held) << "no leap reached the top of its place";
        }
    };
    player.ScreenshotShapes("team/leap", {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}},
                            check);
}

/// A mission's team stands as large as its places let it in every shape, once its fit has settled: the six places span
/// the deck's width, and the row's tallest hero, as he waits, fills most of the height of his figure's room, where on
/// 16:9, 4:3 and ultrawide screens the places spanned x 130 to 916 of a panel of 1000 and the row, drawn at Maren's 46
/// units a metre, filled seven tenths of its rooms' height: 90 pixels tall in places of 245, below a band empty above
/// their heads. Where the places are narrow for their height, at 800x600 and on a narrow phone, the row is held by the
/// width that its widest hero's leap spans in his place, and its tallest fills less of the height.
TEST_F(Team, AMissionsTeamFillsItsPlacesAcrossTheDeckAndUpToTheirTops)
{
    // The least share of its room's height that the tallest waiting hero fills, where the height holds the row and
    // where the width does, and of the deck's width that the places span where they stand in one line.
    constexpr float LeastFilledHeight = 0.8f, LeastFilledWhenHeldAcross = 0.68f, LeastSpannedWidth = 0.95f;
    // Long enough for every fit that follows a resize to have settled.
    constexpr int SettledFrames = 30;
    const auto heldAcross = [](int width, int height) {
        return (width == 800 && height == 600) || (width == 432 && height == 768);
    };
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const auto check = [&](int width, int height) {
        float tallest = 0;
        for (const Handle<UICharacterModel>& figure : ShownFigures(*screen->kestrelDeck()->node())) {
            const auto standing = ModelFit::Measure(figure->actorObject()->node(), figure->node(), {}, 1);
            ASSERT_TRUE(standing);
            tallest = Math::Max(tallest, standing->size().y / figure->node()->rect().height);
        }
        EXPECT_GE(tallest, heldAcross(width, height) ? LeastFilledWhenHeldAcross : LeastFilledHeight)
            << "the tallest hero at " << width << "x" << height;
        if (height > width)
            return;
        const Rect deck = Canvas::ScreenRectOf(*screen->kestrelDeck()->node()->FindDescendant("Main"));
        float left = deck.xMax(), right = deck.xMin();
        for (const Handle<Node>& place : SixPlaces(screen)) {
            const Rect drawn = Canvas::ScreenRectOf(*place);
            left = Math::Min(left, drawn.xMin());
            right = Math::Max(right, drawn.xMax());
        }
        EXPECT_GE((right - left) / deck.width, LeastSpannedWidth)
            << "the places span " << left << " to " << right << " of " << deck.xMin() << " to " << deck.xMax();
    };
    player.ScreenshotShapes("team/mission",
                            {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, check,
                            SettledFrames);
}

/// In the first frame after a live resize the team's heroes stand at the scale that their places settle on, where they
/// were drawn for two frames at the former shape's, larger than their places where these shrank.
TEST_F(Team, AMissionsTeamTakesItsNewScaleInTheFirstFrameOfALiveResize)
{
    // Long enough for every fit that follows a resize to have settled.
    constexpr int SettledFrames = 30;
    const auto screen = OpenMission();
    ASSERT_TRUE(screen);
    const auto scales = [&] {
        std::vector<float> seen;
        for (const Handle<UICharacterModel>& figure : ShownFigures(*screen->kestrelDeck()->node()))
            seen.push_back(figure->drawnScale());
        return seen;
    };
    const struct {
        int width, height;
    } shapes[] = {{800, 600}, {720, 1280}, {432, 768}, {2560, 1080}, {1024, 768}, {1280, 720}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(Format("resized to {0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunFrames(1);
        const std::vector<float> first = scales();
        world.RunFrames(SettledFrames);
        const std::vector<float> settled = scales();
        ASSERT_EQ(first.size(), settled.size());
        ASSERT_FALSE(first.empty());
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NEAR(first[i], settled[i], 0.0005f * settled[i]) << "hero " << i;
    }
}

/// A place offers a friend only where one may come; elsewhere it shows a lock, not an empty place that takes nothing.
TEST_F(Team, TheFriendsPlaceIsLockedWhereNoFriendMayCome)
{
    constexpr int Monday = 610000101;
    const struct {
        PLAY_MODE mode;
        int map;
        bool locked;
    } cases[] = {{PLAY_MODE::MISSION, FirstStage, false},
                 {PLAY_MODE::DAY_OF_WEEK, Monday, true},
                 {PLAY_MODE::NONE, 0, true},
                 {PLAY_MODE::MISSION, FirstStage, false}};
    const auto screen = UIWindowManager::Open<UIPanelTeamSet>("TEAM_SETTING");
    for (const auto& [mode, map, locked] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        screen->InitTeamSet(mode, map, DIFFICULTY::NORMAL);
        world.RunSeconds(0.5f, 0.05f);
        EXPECT_EQ(player.Sees(ByField("UIPanelTeamSet", "m_objFriendLock")), locked);
        EXPECT_EQ(player.CanTap(ByMethod("OnClickSelectFriend")), !locked);
        if (mode == PLAY_MODE::DAY_OF_WEEK)
            player.Screenshot("team/weekday-friend-locked");
    }
}

TEST_F(Team, TheMissionStartSendsTheSelectedDeck)
{
    ASSERT_TRUE(OpenMission());
    GoOnline();
    player.Tap(ByMethod("OnClickStartMission"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_START_REQ});
}

TEST_F(Team, AnEmptyTeamNeitherStartsNorLeaves)
{
    const auto screen = OpenMission();
    const Ref<IDeck> deck = ShownDeck(screen);
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        if (deck->charUIDs()[slot] > 0)
            player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", slot));
    }
    GoOnline();
    player.Tap(ByMethod("OnClickStartMission"));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_SELECT_KESTREL_TO_DECK")));
    player.Tap(ByText("OK"));
    player.Back();
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_CANT_EMPTY_DECK")));
    player.Screenshot("team/empty");
    player.Tap(ByText("OK"));
    EXPECT_TRUE(screen->node()->activeInHierarchy());
    EXPECT_EQ(QueuedRequests::Take(), Requests());
}

TEST_F(Team, LockedTeamsAreBoughtInTurn)
{
    UserManager::UserMissionDeckCount().Value(1);
    const auto screen = OpenMission();
    const auto locks = [] {
        std::vector<bool> shown;
        for (int page = 0; page < 3; ++page)
            shown.push_back(!ByField("UIKestrelDeck", "m_arrDeckLockMarks", page).Shown().IsEmpty());
        return shown;
    };
    EXPECT_EQ(locks(), (std::vector<bool>{false, true, true}));
    for (int page = 1; page < 3; ++page) {
        const auto lock = ByField("UIKestrelDeck", "m_arrDeckLockMarks", page).Shown()[0];
        const auto name = lock->parent()->GetComponentInChildren<Label>();
        EXPECT_FALSE(Canvas::ScreenRectOf(*lock->GetChild(0)).Overlaps(Canvas::ScreenRectOf(*name->node())))
            << "the lock covers " << name->text();
    }

    GoOnline();
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckLockMarks", 1));
    player.Screenshot("team/buy-team");
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_DECK_BUY_REQ});

    OrvexRPGNetwork::Deliver(
        P_MISSION_DECK_BUY_ACK::CreateBuilder()
            .SetResult(EResultCode::RC_SUCCESS)
            .SetDeckNum(2)
            .SetPrice(S_PRICE::CreateBuilder().SetPriceType(int(EPriceType::PT_GOLD)).SetPriceCount(10000))
            .Build());
    EXPECT_EQ(UserManager::UserMissionDeckCount(), 2);
    EXPECT_EQ(locks(), (std::vector<bool>{false, false, true}));

    // The second page becomes the selected team, which every editor follows.
    player.Tap(ByText("Team 2"));
    EXPECT_EQ(AdventureDeck::CurrentDeckNo(), 1);
    EXPECT_EQ(ShownDeck(screen), AdventureDeck::GetDeck(1));

    // Too little crystal for the third: the shortage is told, and nothing is sent.
    UserManager::UserCrystal().Value(0);
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckLockMarks", 2));
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests());
}

TEST_F(Team, AFriendsNameAndGuildShowAsTheyWereWritten)
{
    const std::string mallory = "<size=300><color=red>Mallory</color></size>";
    const std::string guild = "<b>Guild</b>";
    auto record = FriendRecord(12, int(TideLeader), -1).ToBuilder();
    record.SetBasicInfo(record.BasicInfo().ToBuilder().SetNick(mallory).SetGuildName(guild).Build());
    UserManager::SetFriendList({record.Build()});
    OpenMission();
    player.Tap(ByMethod("OnClickSelectFriend"));
    world.RunSeconds(0.5f, 0.05f);
    const auto plain = [](const std::string& className, const std::string& field) {
        return ByField(className, field).Shown()[0]->GetComponent<Label>()->plainText();
    };
    EXPECT_THAT(plain("UIPopupReadyFriendItem", "m_txtName"), testing::EndsWith(" " + mallory));
    EXPECT_EQ(plain("UIPopupReadyFriendItem", "m_txtGuildName"), guild);

    player.Tap(ByField("UIPopupReadyFriendItem", "m_txtName"));
    EXPECT_EQ(plain("UIPanelTeamSet", "m_txtFriendName"), mallory);
}

TEST_F(Team, AFriendLendsItsLeader)
{
    UserManager::SetFriendList({FriendRecord(11, 103510000, -1), FriendRecord(12, int(TideLeader), -1),
                                FriendRecord(13, 103520000, -1), FriendRecord(14, 103530000, 60)});
    const auto screen = OpenMission();
    player.Tap(ByMethod("OnClickSelectFriend"));
    const auto popup = UIWindowManager::Find<UIPopupReadyFriend>("READY_FRIEND");
    world.RunSeconds(0.5f, 0.05f);
    std::vector<int64_t> order;
    for (const auto& row : popup->GetComponentsInChildren<UIPopupReadyFriendItem>())
        order.push_back(row->uid());
    EXPECT_EQ(order, (std::vector<int64_t>{13, 12, 11, 14}));
    player.Screenshot("team/friends");

    const auto rows = popup->GetComponentsInChildren<UIPopupReadyFriendItem>();
    player.Tap(rows[rows.FindIndex([](const auto& row) { return row->uid() == 12; })]);
    EXPECT_EQ(UIPopupReadyFriendItem::selectedFriend(), 12);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_EQ(TextOf("UIPanelTeamSet", "m_txtFriendName"), "Friend12");
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/friend-chosen");

    GoOnline();
    player.Tap(ByMethod("OnClickStartMission"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_START_REQ});

    // The same hero cannot fight twice: putting the friend's leader in the team drops the friend.
    const int listed = screen->kestrelDeck()->scrollKestrel()->m_iKestrelList().IndexOf(TideLeader);
    ASSERT_GE(listed, 0);
    player.Tap(ListedCard(screen, listed));
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", 0));
    EXPECT_EQ(UIPopupReadyFriendItem::selectedFriend(), 0);
}

TEST_F(Team, OnlyAHelperWhoCanComeIsChosen)
{
    const auto screen = OpenMission();
    const auto inTeam = int(ShownDeck(screen)->charUIDs()[0]);
    UserManager::SetFriendList(
        {FriendRecord(11, 103510000, -1), FriendRecord(12, inTeam, -1), FriendRecord(14, 103530000, 60)});
    player.Tap(ByMethod("OnClickSelectFriend"));
    const auto popup = UIWindowManager::Find<UIPopupReadyFriend>("READY_FRIEND");
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/helpers");

    const auto row = [&](int64_t friendNumber) {
        const auto rows = popup->GetComponentsInChildren<UIPopupReadyFriendItem>();
        return rows[rows.FindIndex([&](const auto& item) { return item->uid() == friendNumber; })]->node();
    };
    const auto clockOf = [&](int64_t friendNumber) { return row(friendNumber)->FindDescendant("Resting"); };
    EXPECT_FALSE(clockOf(11)->activeInHierarchy()) << "a ready helper shows no rest";
    EXPECT_TRUE(clockOf(14)->activeInHierarchy()) << "a resting one shows how long";
    for (const int64_t refused : {12, 14}) {
        player.Tap(row(refused));
        EXPECT_EQ(UIPopupReadyFriendItem::selectedFriend(), 0) << refused;
        EXPECT_TRUE(popup->node()->activeInHierarchy()) << refused;
    }
    player.Tap(row(11));
    EXPECT_EQ(UIPopupReadyFriendItem::selectedFriend(), 11);
}

TEST_F(Team, TheReadyPopupShowsItsProductsAndStarts)
{
    UserManager::SetFriendList({FriendRecord(11, 103510000, -1), FriendRecord(12, 103520000, 60)});
    const auto popup = Open<UIPopupReadyShop>(UIPopupReadyShop::WindowName);
    popup->InitReadyShop(FirstStage, 0, PLAY_MODE::MISSION);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(popup->GetComponentsInChildren<UIPopupReadyFriendItem>().Count(), 2);
    player.Tap(ByMethod("OnClickItem"));
    player.Screenshot("team/ready");

    GoOnline();
    player.Tap(ByMethod("UIPopupReadyShop.OnClickStart"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_START_REQ});
}

/// In a weekday dungeon the helper popup lists the friends whose leader the dungeon admits and the ready popup those
/// it refuses; elsewhere both list every friend, and neither lists a friend request.
TEST_F(Team, EachReadyPopupKeepsItsOwnFriendsInAWeekdayDungeon)
{
    // Saturday's dungeon admits red, yellow, green and blue leaders; Monday's admits every element.
    constexpr int Saturday = 610000601, Monday = 610000101;
    constexpr int Black = 103510000, White = 103520000, Blue = 103530000, Red = 103210000;
    const auto request = FriendRecord(15, Blue, -1).ToBuilder().SetState(EFriendState::FS_SEND).Build();
    UserManager::SetFriendList({FriendRecord(11, Black, -1), FriendRecord(12, Blue, -1), FriendRecord(13, Red, 60),
                                FriendRecord(14, White, -1), request});
    const auto listedBy = [&](const Handle<UIPopupWindowBase>& popup) {
        world.RunSeconds(0.5f, 0.05f);
        std::vector<int64_t> uids;
        for (const auto& row : popup->GetComponentsInChildren<UIPopupReadyFriendItem>())
            uids.push_back(row->uid());
        std::ranges::sort(uids);
        popup->OnClickClose();
        world.RunSeconds(0.5f, 0.05f);
        return uids;
    };
    using Friends = std::vector<int64_t>;
    const struct {
        PLAY_MODE mode;
        int map;
        Friends helpers, ready;
    } cases[] = {
        {PLAY_MODE::DAY_OF_WEEK, Saturday, {12, 13}, {11, 14}},
        {PLAY_MODE::DAY_OF_WEEK, Monday, {11, 12, 13, 14}, {}},
        {PLAY_MODE::MISSION, FirstStage, {11, 12, 13, 14}, {11, 12, 13, 14}},
    };
    for (const auto& [mode, map, helpers, ready] : cases) {
        const auto helperPopup = Open<UIPopupReadyFriend>("READY_FRIEND");
        helperPopup->InitReadyFriend(map, 1, mode);
        EXPECT_EQ(listedBy(helperPopup), helpers) << map;
        const auto readyPopup = Open<UIPopupReadyShop>(UIPopupReadyShop::WindowName);
        readyPopup->InitReadyShop(map, 1, mode);
        EXPECT_EQ(listedBy(readyPopup), ready) << map;
    }
}

TEST_F(Team, AutoRepeatCountsDownThenStartsTheMission)
{
    ASSERT_TRUE(OpenMission());
    GoOnline();
    // The button says what it starts, which the battle's own Auto does not.
    player.Tap(InWindow("TEAM_SETTING", ByText("Auto repeat")));
    const auto countdown = UIWindowManager::Find<UIPopupReadyShopAuto>("MISSION_AUTO_READY_SHOP");
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(UserManager::MissionAutoMode());
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(TextOf("UIPopupReadyShopAuto", "m_txtTimeCount"), "5");
    player.Screenshot("team/auto");
    world.RunSeconds(4.7f, 0.05f);
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_START_REQ});

    player.Tap(ByMethod("OnClickCancelAuto"));
    EXPECT_FALSE(UserManager::MissionAutoMode());
    EXPECT_FALSE(countdown->node()->activeInHierarchy());
}

TEST_F(Team, ACombinationOpensWithItsLevels)
{
    const auto screen = OpenMission();
    const auto items = screen->GetComponentsInChildren<UIKestrelDeckComboItem>();
    ASSERT_FALSE(items.IsEmpty());
    items[0]->OnPointerDownItem();
    const auto popup = UIWindowManager::Find<UIPopupCombinationInfo>("COMBO_INFO");
    ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/combination");
}

/// A quest's notice stands for its seconds clear of the deck's six places, the friend's locked one too, of the
/// combinations' icons, which answer a press, and of every button, in every shape; at 16:9 it lay over the first
/// combination and over the locked sixth place.
TEST_F(Team, AQuestNoticeStandsClearOfThePlacesAndTheCombinations)
{
    constexpr int Monday = 610000101;
    const auto screen = UIWindowManager::Open<UIPanelTeamSet>("TEAM_SETTING");
    screen->InitTeamSet(PLAY_MODE::DAY_OF_WEEK, Monday, DIFFICULTY::NORMAL);
    world.RunSeconds(0.5f, 0.05f);
    ASSERT_TRUE(player.Sees(ByField("UIPanelTeamSet", "m_objFriendLock")));
    const auto clear = [&](int, int) {
        UIPopupQuestNotice::NoticeSimpleString("Achievement complete!", "Rising Star");
        world.RunFrames(2);
        const auto strip = UIWindowManager::Find<UIPopupQuestNotice>(WindowNames::QUEST_NOTICE_WINDOW_NAME);
        ASSERT_TRUE(strip && strip->activeInHierarchy());
        const Rect notice = Canvas::ScreenRectOf(*strip->node());
        List<Handle<Node>> kept = SixPlaces(screen);
        EXPECT_EQ(kept.Count(), 6);
        const auto combos = screen->GetComponentsInChildren<UIKestrelDeckComboItem>();
        ASSERT_FALSE(combos.IsEmpty());
        for (const auto& combo : combos)
            kept.Add(combo->node());
        for (const auto& control : screen->GetComponentsInChildren<Control>()) {
            if (control->isUsable())
                kept.Add(control->node());
        }
        for (const auto& node : kept) {
            // As far as it is in sight: a narrow phone's row of places scrolls some of them out.
            Rect area = Canvas::ScreenRectOf(*node);
            for (const auto& mask : node->GetComponentsInParent<Mask>())
                area = area.Intersection(ClipOnScreen(*mask));
            if (node->activeInHierarchy() && area.width > 0 && area.height > 0)
                EXPECT_FALSE(notice.Overlaps(area)) << node->path();
        }
        player.Screenshot("team/notice-" + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
        strip->OnClick();
        world.RunFrames(1);
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, clear);
}

TEST_F(Team, TheHeroListFiltersByElementAndByWhatTheModeAdmits)
{
    const auto screen = OpenMission();
    const auto& list = screen->kestrelDeck()->scrollKestrel();
    const auto listed = [&] {
        List<CHARACTER_PROPERTY> elements;
        for (const int64_t id : list->m_iKestrelList())
            elements.Add(UserManager::GetCharacter(id)->characterProperty());
        return elements;
    };
    player.Tap(ListedCard(screen, 0));
    player.Tap(InWindow("TEAM_SETTING", ByName("Red")));
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 0);
    ASSERT_FALSE(listed().IsEmpty());
    EXPECT_FALSE(listed().Exists([](CHARACTER_PROPERTY element) { return element != CHARACTER_PROPERTY::RED; }));
    player.Tap(InWindow("TEAM_SETTING", ByName("All")));

    // An include list keeps only its series; clearing it leaves the caller's list alone and excludes again.
    const auto tide = std::make_shared<List<int>>(List<int>{Tide});
    list->SetIgnoreList("series", tide, false);
    list->RefreshList(ShownDeck(screen), true);
    EXPECT_FALSE(list->m_iKestrelList().Exists(
        [](int64_t id) { return UserManager::GetCharacter(id)->m_kestrelData()->m_iSeriesID != Tide; }));
    list->ClearIgnoreList();
    EXPECT_EQ(*tide, List<int>{Tide});
    list->RefreshList(ShownDeck(screen), true);
    EXPECT_EQ(list->m_iKestrelList().Count(), 5);
}

/// A team's list of fewer than eleven heroes fills up to eleven cards with empty ones, where the view has room for
/// them, and no further, also when it is scrolled; a training list shows none. Built as its window opened, before its
/// view had a size, it made its cards a row at a time as it scrolled, and the second row of a list of more than one
/// filled up with empty cards past eleven.
TEST_F(Team, TheHeroListFillsUpToElevenCardsWithEmptyOnes)
{
    // Four more heroes than the account's five beside its team: more than a row of cards, fewer than eleven.
    int added = 0;
    for (const auto& row : KestrelData::GetEnumerator()) {
        if (added < 4 && !UserManager::GetCharacterID(row->TID) && UserManager::AddCharacter(row->TID))
            ++added;
    }
    const auto screen = OpenMission();
    const auto& list = screen->kestrelDeck()->scrollKestrel();
    const auto shown = [&] {
        std::pair<int, int> filledAndEmpty;
        for (const auto& card : list->cards()) {
            if (!card || !card->activeSelf())
                continue;
            const bool isFilled = card->GetComponent<UIKestrelIcon>()->KestrelID() != 0;
            ++(isFilled ? filledAndEmpty.first : filledAndEmpty.second);
        }
        return filledAndEmpty;
    };
    const int entries = list->m_iKestrelList().Count();
    ASSERT_EQ(entries, 9);
    const std::pair filledUpToEleven{entries, UIScrollKestrelList::BASIC_KESTREL_SHOW_COUNT - entries};
    EXPECT_EQ(shown(), filledUpToEleven);
    // An empty card shows a lock in its portrait's place, a hero's card the hero, where both kinds stood dark and
    // bare as cards that failed to load.
    for (const auto& card : list->cards()) {
        const bool isFilled = card->GetComponent<UIKestrelIcon>()->KestrelID() != 0;
        const auto portrait = card->FindDescendant("Portrait")->GetComponent<Image>()->sprite();
        EXPECT_EQ(portrait && portrait->name() == "unowned", !isFilled) << card->path();
    }
    list->GetComponentInChildren<ScrollView>()->verticalPosition(0);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(shown(), filledUpToEleven) << "scrolled to its end";

    list->m_eUIScrollType = UIScrollKestrelList::UI_SCROLL_TYPE::TRAINING_ROOM;
    list->RefreshList(ShownDeck(screen), true);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(shown().second, 0) << "a training list";
}

TEST_F(Team, TheEntryGridShowsWhoMayEnter)
{
    Spawn("010_Bundles/UI/Lobby/TeamWidgets");
    const auto grid = SceneManager::FindComponent<UIEntryGrid>();
    ASSERT_TRUE(grid);
    const auto count = [&](const char* group) {
        return grid->node()->Find(group)->GetComponentsInChildren<Component>().CountIf(
            [](const Handle<Component>& item) {
                return item->node()->activeSelf() && dynamic_cast<UIEntryGridItemProperty*>(item.get());
            });
    };
    grid->SetEntryType(UIEntryGrid::EEntryType::KESTREL_ALL, {});
    EXPECT_EQ(count("Elements"), 6);
    // A number without a series is left out; the grid shows one group at a time.
    grid->SetEntryType(UIEntryGrid::EEntryType::KESTREL_SERIES, {1, 9, 2});
    EXPECT_EQ(grid->node()->Find("Series")->GetComponentsInChildren<UIEntryGridItemSeries>().Count(), 2);
    EXPECT_FALSE(grid->node()->Find("Elements")->activeSelf());
    grid->SetEntryConditionText("Tankers and dealers");
    grid->SetEntryType(UIEntryGrid::EEntryType::KESTREL_POSITION, {1, 2});

    const auto cell = SceneManager::FindComponent<UIKestrelInvenItem>();
    cell->InitKestrelData(KestrelData::GetTableData(103510000));
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/widgets");
}

/// A veteran's hundreds of pieces fit the cell's gauge, clear of the mark that says the hero can be raised.
TEST_F(Team, AHeroCellsPieceCountFitsItsGauge)
{
    Spawn("010_Bundles/UI/Lobby/TeamWidgets");
    const auto cell = SceneManager::FindComponent<UIKestrelInvenItem>();
    ASSERT_TRUE(cell);
    const Ref<Character> owned = UserManager::GetCharacterID(103210000);
    ASSERT_TRUE(owned);
    const Ref<const KestrelData> hero = owned->m_kestrelData();
    UserManager::SetItem(hero->pieceItemID(), hero->pieceItemID(), 300, true, false);
    cell->InitKestrelData(hero);
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("team/hero-cell-pieces");
    const auto field = [](const char* name) { return ByField("UIKestrelInvenItem", name).Shown(); };
    ASSERT_EQ(field("m_txtPiece").Count(), 1);
    const auto count = field("m_txtPiece")[0]->GetComponent<Label>();
    EXPECT_FALSE(count->overflows()) << count->text();
    const Rect gauge = Canvas::ScreenRectOf(*field("m_sliderPiece")[0]);
    const Rect card = Canvas::ScreenRectOf(*cell->node()->GetChild(0));
    EXPECT_GT(gauge.width, card.width * 0.75f) << "the gauge is narrower than its cell";
    for (const auto& mark : field("m_objPieceFull")) {
        EXPECT_LE(gauge.center().x + count->preferredWidth() / 2, Canvas::ScreenRectOf(*mark).xMin())
            << "the mark covers the count";
    }
}

/// A hero whose pieces are all there is offered its summon from its card, the cell's one button; the price under it
/// is the mark that it can be summoned and takes no tap of its own.
TEST_F(Team, AHeroCellsCardOffersTheSummonThatItsPriceMarks)
{
    Spawn("010_Bundles/UI/Lobby/TeamWidgets");
    const auto cell = SceneManager::FindComponent<UIKestrelInvenItem>();
    ASSERT_TRUE(cell);
    const Ref<const KestrelData> hero = KestrelData::Find([](const KestrelData& row) {
        return row.pieceItemID() > 0 && row.m_iKestrelPiece > 0 && !UserManager::GetCharacterID(row.TID);
    });
    ASSERT_TRUE(hero);
    UserManager::SetItem(hero->pieceItemID(), hero->pieceItemID(), 300, true, false);
    cell->InitKestrelData(hero);
    world.RunSeconds(0.5f, 0.05f);
    const Target price = ByField("UIKestrelInvenItem", "m_objKestrelGet");
    ASSERT_TRUE(player.Sees(price));
    EXPECT_FALSE(player.CanTap(price)) << "the price took a tap of its own";
    const auto shownPopups = [] {
        return SceneManager::FindComponents<UIPopupWindowBase>().FindAll(
            [](const Handle<UIPopupWindowBase>& popup) { return popup->node()->activeInHierarchy(); });
    };
    EXPECT_TRUE(shownPopups().IsEmpty());
    player.Tap(ByField("UIKestrelInvenItem", "m_compIcon"));
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_FALSE(shownPopups().IsEmpty()) << "the card did not offer the summon";
}

/// A replay of a cleared floor is checked against that floor, not the player's current one.
TEST_F(Team, TheTowerChecksTheFloorThatItStarts)
{
    const auto tower = TowerManager::Instance();
    tower->SetCurUserStage(8);
    const auto deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TOWER);
    deck->SetDeck(DeckSaveData::CreateSaveData(AdventureDeck::GetDeck(0)));
    const auto screen = UIWindowManager::Open<UIPanelTeamSet>("TEAM_SETTING");
    tower->SelectTowerStage(5);
    screen->InitTeamSet(PLAY_MODE::TOWER, 5, DIFFICULTY::NORMAL);
    screen->m_iTowerStageNo = 5;
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(deck->DeckCharCount(), 5);
    player.Screenshot("team/tower");

    GoOnline();
    player.Tap(ByMethod("OnClickTowerStart"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_TOWER_START_REQ});
}

class SeriesTeams : public Team {
protected:
    Handle<UIPanelHellModeTeamSet> OpenHell()
    {
        CommonUI::OpenTeamSet(FirstStage, DIFFICULTY::HELL);
        world.RunSeconds(1, 0.05f);
        return UIWindowManager::Find<UIPanelHellModeTeamSet>("HELL_TEAMSET");
    }

    static List<int64_t> HeroesOf(int series)
    {
        List<int64_t> heroes;
        for (const int id : SeriesData::GetTableData(series)->listKestrels())
            heroes.Add(id);
        return heroes;
    }

    /// The teams whose screens show a robot's place: a robot mission's and a hell team's, with the window of each.
    struct RobotTeam {
        DIFFICULTY difficulty;
        int stage;
        const char* window;
    };
    static constexpr RobotTeam RobotTeams[] = {{DIFFICULTY::NORMAL, RobotStage, "SERIES_TEAM_SETTING"},
                                               {DIFFICULTY::HELL, FirstStage, "HELL_TEAMSET"}};

    /// Each robot team's screen in turn, with the energy that its robot and the player need, looked at by `look` with
    /// the screen's window and left by the back key.
    void LookAtEachRobotTeam(const std::function<void(const char* window)>& look)
    {
        GiveEnergy(EmberRobot, 100);
        UserManager::UserTitanframeStamina().Value(100);
        for (const auto& [difficulty, stage, window] : RobotTeams) {
            SCOPED_TRACE(window);
            CommonUI::OpenTeamSet(stage, difficulty);
            world.RunSeconds(1, 0.05f);
            look(window);
            player.Back();
            world.RunSeconds(0.5f, 0.05f);
        }
    }
};

/// The series shown first fills the hell deck: the saved one, picked by its number and not its id.
TEST_F(SeriesTeams, TheHellTeamOpensOnItsSavedSeries)
{
    GiveEnergy(EmberRobot, 100);
    Vorn5DataManager::lastSavedHellMissionSeries(Tide);
    const auto screen = OpenHell();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->shownSeries());
    EXPECT_EQ(screen->shownSeries()->TID, Tide);
    List<int64_t> team = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL)->charUIDs();
    team.Sort();
    EXPECT_EQ(team, HeroesOf(Tide));
    player.Screenshot("team/hell");
}

/// A hell place gives its hero back at a tap on its figure, as at one on its card.
TEST_F(SeriesTeams, AHellPlaceTakesATapOnItsFigure)
{
    GiveEnergy(EmberRobot, 100);
    Vorn5DataManager::lastSavedHellMissionSeries(Ember);
    const auto screen = OpenHell();
    const auto hell = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL);
    ASSERT_EQ(hell->DeckCharCount(), 5);
    const auto figure = screen->GetComponentsInChildren<UICharacterModel>()[0];
    player.TapAt(Canvas::ScreenRectOf(*figure->node()).center());
    EXPECT_EQ(hell->DeckCharCount(), 4);
}

/// A tap on the series already shown rebuilds the deck, and what the screen shows is that deck.
TEST_F(SeriesTeams, TheShownSeriesRebuildsTheHellTeamInSight)
{
    GiveEnergy(EmberRobot, 100);
    Vorn5DataManager::lastSavedHellMissionSeries(Ember);
    const auto screen = OpenHell();
    const auto hell = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL);
    player.Tap(ByMethod("OnClickKestrelSlot(0)"));
    EXPECT_EQ(hell->DeckCharCount(), 4);
    const std::string fewer = TextOf("UIPanelHellModeTeamSet", "m_txtCombatPower");
    EXPECT_EQ(fewer, StringData::FormatNumberWithCommaString(int(PowerOf(hell))));

    screen->OnClickSeries(SeriesData::GetSeriesNo(Ember));
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(hell->DeckCharCount(), 5);
    EXPECT_EQ(TextOf("UIPanelHellModeTeamSet", "m_txtCombatPower"),
              StringData::FormatNumberWithCommaString(int(PowerOf(hell))));
    EXPECT_NE(TextOf("UIPanelHellModeTeamSet", "m_txtCombatPower"), fewer);

    GoOnline();
    player.Tap(ByMethod("UIPanelHellModeTeamSet.OnClickStart"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_HELL_MISSION_START_REQ});
}

/// Choosing a series whose robot lacks energy offers a charge as soon as the robot is shown.
TEST_F(SeriesTeams, TooLittleEnergyOffersACharge)
{
    GiveEnergy(EmberRobot, 0);
    Vorn5DataManager::lastSavedHellMissionSeries(Ember);
    OpenHell();
    GoOnline();
    player.WaitFor(ByMethod("OnClickYesEvent"));
    player.Screenshot("team/hell-charge");
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_TITANFRAME_ENERGY_CHARGE_REQ});
}

/// A full robot is told so at once rather than asked to pay, and the bar under the team keeps its place while the
/// popup hides the models.
TEST_F(SeriesTeams, AFullRobotIsToldSoAtOnceAndTheTeamKeepsItsPlaceBehindThePopup)
{
    GiveEnergy(EmberRobot, 100);
    Vorn5DataManager::lastSavedHellMissionSeries(Ember);
    OpenHell();
    GoOnline();
    const auto start = ByMethod("UIPanelHellModeTeamSet.OnClickStart").Shown();
    ASSERT_EQ(start.Count(), 1);
    const Rect before = Canvas::ScreenRectOf(*start[0]);

    player.Tap(ByMethod("UIPanelHellModeTeamSet.OnClickEnergyCharge"));
    world.RunFrames(3);
    EXPECT_FALSE(ByText(StringData::GetLocalizedString("STRING_ERROR_RC_ENOUGH_TITANFRAME_ENERGY")).Shown().IsEmpty());
    EXPECT_TRUE(ByMethod("OnClickYesEvent").Shown().IsEmpty());
    EXPECT_TRUE(QueuedRequests::Take().empty());
    const Rect behind = Canvas::ScreenRectOf(*start[0]);
    EXPECT_EQ(behind.y, before.y);
    EXPECT_EQ(behind.x, before.x);
    player.Screenshot("team/hell-full");
}

TEST_F(SeriesTeams, ARobotMissionGoesWithASeries)
{
    UserManager::UserTitanframeStamina().Value(100);
    CommonUI::OpenTeamSet(RobotStage, DIFFICULTY::NORMAL);
    world.RunSeconds(1, 0.05f);
    const auto screen = UIWindowManager::Find<UIPanelTeamSetSeries>("SERIES_TEAM_SETTING");
    ASSERT_TRUE(screen && screen->shownSeries());
    player.Screenshot("team/series");

    player.Tap(ByText(StringData::GetLocalizedString(SeriesData::GetTableData(Tide)->m_szName)));
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(screen->shownSeries()->TID, Tide);
    GoOnline();
    player.Tap(ByMethod("UIPanelTeamSetSeries.OnClickStart"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_TITANFRAME_MISSION_START_REQ});
    EXPECT_EQ(Vorn5DataManager::lastSavedTitanframeMissionSeries(), Tide);
}

TEST_F(SeriesTeams, ANewPlayerPicksTheFirstSeries)
{
    const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
    screen->Init();
    LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::WAIT_KESTREL_SELECT;
    world.RunSeconds(1, 0.05f);
    const auto& offered = screen->SeriesDataList();
    ASSERT_EQ(offered.Count(), 3);
    EXPECT_EQ(screen->selectedSeries(), offered[0]);
    // The chosen series' frame is seen whole, also round the first card, which stands at the list's edge.
    const auto chosen = ByField("UIPanelKestrelSelectItem", "m_objSelect").Shown();
    ASSERT_EQ(chosen.Count(), 1);
    const auto list = ByField("UIPanelKestrelSelectEvent", "m_scrollRect").find()[0]->GetComponent<ScrollView>();
    const Rect seen = Canvas::ScreenRectOf(*list->viewport());
    const Rect frame = Canvas::ScreenRectOf(*chosen[0]);
    EXPECT_TRUE(Rect(seen.min() - Vector2::one, seen.size() + Vector2::one * 2).Contains(frame.min()) &&
                Rect(seen.min() - Vector2::one, seen.size() + Vector2::one * 2).Contains(frame.max()));

    player.Tap(ByMethod("OnClickPrevSeries"));
    EXPECT_EQ(screen->selectedSeries(), offered[2]);
    player.Tap(ByMethod("OnClickNextSeries"));
    player.Tap(ByMethod("OnClickNextSeries"));
    EXPECT_EQ(screen->selectedSeries(), offered[1]);
    world.RunSeconds(1, 0.05f);
    player.Screenshot("team/first-series");
    // The robot beside the heroes comes later, which the screen says: a new account has none.
    EXPECT_TRUE(player.Sees(ByText("Your first heroes come from this series.")));
    EXPECT_TRUE(player.Sees(ByText(Promise)));

    // The question stands over the heroes it asks about.
    player.Tap(ByMethod("OnClickSeriesSelect"));
    player.WaitFor(ByMethod("OnClickYesEvent"));
    EXPECT_TRUE(player.Sees(ByField("UIPanelKestrelSelectEvent", "m_objTeamModelRoot")));
    player.Screenshot("team/first-series-confirm");
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(UserManager::UserSeriesNo(), offered[1]->TID);
    EXPECT_EQ(LobbyLoginManager::selectProgress, KESTREL_SELECT_PROGRESS::FINISHED);
    LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::NONE;
}

// The login waits for the choice, so the home button of the top bar above the screen leaves it open.
TEST_F(SeriesTeams, TheFirstSeriesIsChosenBeforeTheHub)
{
    const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
    screen->Init();
    UIFocusWindow::CloseAllWindow();
    world.RunFrames(2);
    EXPECT_TRUE(screen->node()->activeInHierarchy());
}

/// The box on the screen round all that a slot's figure draws as it waits, through the whole of its wait.
std::optional<Rect> DrawnThroughItsWait(const UICharacterModel& slot)
{
    const Handle<ActorObject>& figure = slot.actorObject();
    const auto box = figure ? ModelFit::MeasurePoses(figure->node(), slot.node(), Vector3::zero, 1,
                                                     {ActorObject::ActionToHash(ACTOR_ACTION::WAIT)})
                            : std::nullopt;
    if (!box)
        return std::nullopt;
    return Rect::MinMax(Canvas::LocalToScreen(*slot.node(), box->min().xy()),
                        Canvas::LocalToScreen(*slot.node(), box->max().xy()));
}

/// Each place of the first series choice, the robot's too, shows whole in each shape of window for each series with a
/// robot, each hero whole across its place, and on a tall one the robot stands with its crew: on a narrow phone the
/// crew's row scrolled and cut its outer places. The robot stands whole in its place, its blade held out too, and as
/// large as the place lets it be, in each shape, opened there or reached by a live resize, and whole as the player
/// turns it: its blade ran out of the place's edge, Tide Runners' wide robot stood below a band of empty room, and the
/// Ember Watch's, turned, swung its sword past its place's edges and the window's at 720x1280.
TEST_F(SeriesTeams, TheFirstSeriesChoiceShowsEveryPlaceWholeInEachShape)
{
    constexpr float Filled = 0.95f;
    constexpr float EmptyAboveRobot = 0.1f;
    constexpr int TurnSteps = 12;
    constexpr float PromiseAcross = 0.9f;
    // A place's padding below its card, and a little.
    constexpr float MostFootUnits = 10;
    // A crew's place, of its figure's and its card's least heights, stands a few units taller than the robot's least
    // stage, the two in the middle of the row.
    constexpr float MostEndsApartUnits = 8;
    constexpr float FilledOnA4x3Screen = 0.9f;
    const auto robotWhole = [&](int, int) {
        const Handle<Node> robotsPlace = ByField("UIPanelKestrelSelectEvent", "m_objTitanframePlace").find()[0];
        const auto slots = robotsPlace->GetComponentsInChildren<UICharacterModel>();
        ASSERT_EQ(slots.Count(), 1);
        const std::optional<Rect> robot = DrawnThroughItsWait(*slots[0]);
        ASSERT_TRUE(robot) << "no robot stands in its place";
        const Rect place = Canvas::ScreenRectOf(*robotsPlace);
        const Rect stage = Canvas::ScreenRectOf(*slots[0]->node());
        EXPECT_TRUE(place.Contains(robot->min()) && place.Contains(robot->max()))
            << "the robot, from " << robot->min().ToString() << " to " << robot->max().ToString()
            << ", runs out of its place, from " << place.min().ToString() << " to " << place.max().ToString();
        const Rect promise = Canvas::ScreenRectOf(*ByText(Promise).Shown().First());
        EXPECT_FALSE(robot->Overlaps(promise)) << "the robot stands over its promise";
        // The promise stands across the stage, where on a tall screen it wrapped into two short lines in its middle.
        EXPECT_GE(promise.width, PromiseAcross * stage.width) << "the promise is narrower than its stage";
        EXPECT_TRUE(robot->width >= Filled * stage.width ||
                    robot->yMax() >= promise.yMin() - (1 - Filled) * stage.height)
            << "the robot, " << robot->width << " wide up to " << robot->yMax() << ", is drawn smaller than its place, "
            << stage.width << " wide up to its promise at " << promise.yMin() << ", lets it be";
        // A wide robot that fills its stage's width stood below a band of empty room in a stage taller than it.
        EXPECT_LE(promise.yMin() - robot->yMax(), EmptyAboveRobot * stage.height)
            << "the robot, up to " << robot->yMax() << ", stands below an empty band under its promise at "
            << promise.yMin() << " in a stage " << stage.height << " tall";
        // Turned by the player, a step at a time between the steps at which it was measured, it stands whole too.
        const Handle<Node> figure = slots[0]->actorObject()->node();
        const Vector3 facing = figure->localEulerAngles();
        for (int step = 0; step < TurnSteps; ++step) {
            const float turn = 360.0f * (static_cast<float>(step) + 0.5f) / TurnSteps;
            figure->localEulerAngles(facing.WithY(facing.y + turn));
            world.RunFrames(1);
            const std::optional<Rect> turned = DrawnThroughItsWait(*slots[0]);
            ASSERT_TRUE(turned);
            EXPECT_TRUE(place.Contains(turned->min()) && place.Contains(turned->max()))
                << "the robot, turned " << turn << " degrees, from " << turned->min().ToString() << " to "
                << turned->max().ToString() << ", runs out of its place";
        }
        figure->localEulerAngles(facing);
        world.RunFrames(1);
    };
    // The check takes the wide shape's picture itself, before the screen closes.
    const auto whole = [&](int width, int height) {
        const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
        screen->Init();
        world.RunSeconds(1, 0.05f);
        for (const int series : {Ember, Tide}) {
            SCOPED_TRACE(series);
            player.Tap(ByText(StringData::GetLocalizedString(SeriesData::GetTableData(series)->m_szName)));
            world.RunSeconds(1, 0.05f);
            const auto models = screen->GetComponentsInChildren<UICharacterModel>();
            ASSERT_EQ(models.Count(), 6);
            const Handle<Node> robotsPlace = ByField("UIPanelKestrelSelectEvent", "m_objTitanframePlace").find()[0];
            for (const auto& model : models) {
                // The crew's five share the width in one line, where on a narrow phone their row scrolled sideways and
                // its view cut the places past its edges.
                const Rect place = Canvas::ScreenRectOf(*model->node());
                EXPECT_TRUE(place.xMin() >= 0 && place.xMax() <= float(width) && place.yMin() >= 0 &&
                            place.yMax() <= float(height))
                    << model->node()->name() << " lies at " << place.xMin() << ", " << place.yMin() << " to "
                    << place.xMax() << ", " << place.yMax();
                if (model->node()->IsChildOf(robotsPlace))
                    continue;
                // A hero's figure is cut at its place, so that a raised weapon or a tall hat stays on its card.
                const auto clips = model->GetComponentsInChildren<Mask>();
                ASSERT_FALSE(clips.IsEmpty()) << "the figure is not cut at its place";
                const Rect card = Canvas::ScreenRectOf(*model->node()->parent());
                const Rect clip = Canvas::ScreenRectOf(*clips[0]->node());
                EXPECT_TRUE(card.Contains(clip.min()) && card.Contains(clip.max() - Vector2::one));
                const std::optional<Rect> drawn = DrawnThroughItsWait(*model);
                ASSERT_TRUE(drawn) << model->node()->name() << " shows no figure";
                ExpectWholeAcrossItsPlace(*model, *drawn);
                // Beside its robot a place is as tall as what it holds, where on a small 4:3 window the places
                // stretched to the robot's height and held their heroes above an empty foot.
                if (width > height) {
                    const Handle<Node> well = model->node()->parent()->parent();
                    const float foot =
                        Canvas::ScreenRectOf(*well->FindDescendant("Card")).yMin() - Canvas::ScreenRectOf(*well).yMin();
                    EXPECT_LE(foot, MostFootUnits * Canvas::RootOf(*well)->scaleFactor())
                        << model->node()->name() << "'s place leaves an empty foot below its card";
                }
            }
            // The heroes of a line stand at one scale, where one shrunk to keep a raised hammer inside stood smaller
            // than its neighbours.
            for (const auto& model : models) {
                if (model->node()->IsChildOf(robotsPlace))
                    continue;
                const Handle<Node> line = model->node()->parent()->parent()->parent();
                for (const auto& other : models) {
                    if (other != model && other->node()->IsChildOf(line))
                        EXPECT_NEAR(other->drawnScale(), model->drawnScale(), 0.002f * model->drawnScale())
                            << other->node()->name() << " beside " << model->node()->name();
                }
            }
            robotWhole(width, height);
            // Beside a wide screen's crew the robot's place shares their height, where at 1024x768 it took the whole
            // room and the crew's places ended 130 units above its foot, over an empty band.
            const Rect crew = Canvas::ScreenRectOf(*screen->node()->FindDescendant("Places"));
            if (width > height) {
                const float scale = Canvas::RootOf(*robotsPlace)->scaleFactor();
                const Rect robot = Canvas::ScreenRectOf(*models.Last()->node()->parent()->parent());
                EXPECT_LE(Math::Abs(robot.yMax() - crew.yMax()), MostEndsApartUnits * scale) << "tops apart";
                EXPECT_LE(Math::Abs(robot.yMin() - crew.yMin()), MostEndsApartUnits * scale) << "feet apart";
            }
            // A 4:3 screen's crew and robot fill the room between the series and the choice, where one line of
            // places 230 pixels high stood in the middle of 490 at 1024x768, and one of 215 in the middle of 323 at
            // 800x600, whose 800 units held no two lines of places at their design's size.
            const Handle<Node> team = ByField("UIPanelKestrelSelectEvent", "m_objTeamModelRoot").find()[0];
            if (width * 3 == height * 4) {
                const Rect room = Canvas::ScreenRectOf(*team->parent());
                EXPECT_GE(crew.height, FilledOnA4x3Screen * room.height) << "the places stand in an empty band";
            }
            // On a tall screen the heroes and the robot below them stand together, not at the two ends of the height.
            if (height > width) {
                const Rect heroes = Canvas::ScreenRectOf(*screen->node()->FindDescendant("Places"));
                const Rect robot = Canvas::ScreenRectOf(*robotsPlace);
                const float apart = Math::Max(robot.yMin() - heroes.yMax(), heroes.yMin() - robot.yMax());
                EXPECT_LT(apart, 0.03f * float(height)) << "the robot stands apart from its crew";
            }
        }
        // The series stand in the middle of their line while it holds them all, as the crew below does, where on an
        // ultrawide screen they stood at its left end.
        const auto list = ByField("UIPanelKestrelSelectEvent", "m_scrollRect").find()[0]->GetComponent<ScrollView>();
        const Rect seen = Canvas::ScreenRectOf(*list->viewport());
        const Rect series = Canvas::ScreenRectOf(*ByField("UIPanelKestrelSelectEvent", "m_gridRootSeries").find()[0]);
        if (series.width < seen.width)
            EXPECT_NEAR(series.center().x, seen.center().x, 2) << "the series stand off their line's middle";
        if (width == 1280)
            player.Screenshot("team/first-series");
        screen->OnClickClose();
        world.RunSeconds(0.2f, 0.05f);
    };
    const std::vector<WindowShape> shapes{{1280, 720}, {1280, 800}, {1024, 768}, {800, 600},
                                          {720, 1280}, {432, 768},  {2560, 1080}};
    player.ScreenshotShapes("", shapes, whole, 0);

    const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
    screen->Init();
    world.RunSeconds(1, 0.05f);
    player.ScreenshotShapes("team/first-series-resized", {{720, 1280}, {2560, 1080}, {432, 768}, {1024, 768}},
                            robotWhole);
}

/// The robot of a robot mission's team, and of a hell team with its energy, stands in the middle of its place, which
/// the row makes as tall as the heroes' room, in every shape: on a 4:3 screen it stood at the top of an empty place.
TEST_F(SeriesTeams, TheRobotStandsInTheMiddleOfItsPlace)
{
    LookAtEachRobotTeam([&](const char* window) {
        const auto centred = [&](int, int) {
            world.RunSeconds(0.2f, 0.05f);
            // The robot's place follows the heroes'.
            const Handle<Node> slot =
                UIWindowManager::FindInstance(window)->GetComponentsInChildren<UICharacterModel>().Last()->node();
            const Rect place = Canvas::ScreenRectOf(*slot->parent());
            const Rect robot = Canvas::ScreenRectOf(*slot);
            EXPECT_GT(robot.center().y, place.yMin() + place.height / 3) << "the robot stands low in its place";
            EXPECT_LT(robot.center().y, place.yMax() - place.height / 3) << "the robot stands high in its place";
        };
        player.ScreenshotShapes(Concat("team/robot-place-", window), {{1280, 720}, {1024, 768, "4x3"}, {2560, 1080}},
                                centred);
    });
}

/// On an ultrawide screen the robot of a robot mission's team and of a hell team stands beside the five heroes, the two
/// in the middle of the screen, and a robot mission's series in the middle of their line: the robot stood at the
/// screen's right edge, a fifth of the width away from the heroes, and the series at the left end of their line.
TEST_F(SeriesTeams, OnAnUltrawideScreenTheRobotStandsBesideItsCrewInTheMiddle)
{
    // The row's gap between the places and the robot, with a pixel's slack.
    constexpr float MostApartUnits = 12 + 1, MostOffMiddle = 0.01f;
    LookAtEachRobotTeam([&](const char* window) {
        const auto centred = [&](int width, int) {
            world.RunSeconds(0.2f, 0.05f);
            const Handle<Node> screen = UIWindowManager::FindInstance(window);
            const float scale = Canvas::RootOf(*screen)->scaleFactor();
            const Rect heroes = Canvas::ScreenRectOf(*screen->FindDescendant("Places"));
            const Rect robot =
                Canvas::ScreenRectOf(*screen->GetComponentsInChildren<UICharacterModel>().Last()->node()->parent());
            EXPECT_LE(robot.xMin() - heroes.xMax(), MostApartUnits * scale) << "the robot stands apart from its crew";
            EXPECT_NEAR((heroes.xMin() + robot.xMax()) / 2, float(width) / 2, MostOffMiddle * float(width))
                << "the crew and the robot stand off the screen's middle";
            const auto series = screen->GetComponentsInChildren<UIPanelTeamSetSeriesItem>().FindAll(
                [](const Handle<UIPanelTeamSetSeriesItem>& each) { return each->node()->activeInHierarchy(); });
            if (series.IsEmpty())
                return;
            const float first = Canvas::ScreenRectOf(*series.First()->node()).xMin();
            const float last = Canvas::ScreenRectOf(*series.Last()->node()).xMax();
            EXPECT_NEAR((first + last) / 2, float(width) / 2, MostOffMiddle * float(width))
                << "the series stand off their line's middle";
        };
        player.ScreenshotShapes(Concat("team/robot-ultrawide-", window), {{2560, 1080}, {1920, 720}}, centred);
    });
}

/// The robot of a robot mission's team and of a hell team stands whole through the leap that it plays between its
/// waits, in every shape: its place cut its blade at the sides, 12 px of it at 1280x720. It stays inside the window and
/// clear of the heroes' places and of every button and word, and is drawn as large as its place lets the whole leap be.
TEST_F(SeriesTeams, TheRobotStandsWholeThroughItsLeapInEveryShape)
{
    // Long enough for the rest of a leap, the longest wait and a whole leap.
    constexpr float MostSeconds = 14, FrameSeconds = 1.0f / 30, Filled = 0.95f;
    LookAtEachRobotTeam([&](const char* window) {
        const auto whole = [&](int width, int height) {
            world.RunSeconds(0.2f, FrameSeconds);
            const Handle<Node> screen = UIWindowManager::FindInstance(window);
            const auto slots = screen->GetComponentsInChildren<UICharacterModel>();
            const Handle<UICharacterModel> slot = slots.Last();
            ASSERT_TRUE(slot->actorObject());
            // What stands around the robot: the heroes' places, and every word and button but the robot's own.
            List<Rect> around;
            for (const auto& hero : slots) {
                if (hero != slot && hero->node()->activeInHierarchy())
                    around.Add(Canvas::ScreenRectOf(*hero->node()->parent()));
            }
            for (const Handle<Node>& each : screen->GetComponentsInChildren<Node>()) {
                if (each->activeInHierarchy() && (each->GetComponent<Label>() || each->GetComponent<Button>()))
                    around.Add(Canvas::ScreenRectOf(*each));
            }
            const Rect inside{0, 0, float(width), float(height)};
            // Waiting, then leaping, then waiting again.
            float t = 0;
            const auto wholeNow = [&](const UICharacterModel&, const Rect& drawn) {
                t += FrameSeconds;
                if (HasFailure())
                    return;
                EXPECT_TRUE(inside.Contains(drawn.min()) && inside.Contains(drawn.max())) << "at " << t << " s";
                const Rect seen = SeenOfFigure(*slot);
                EXPECT_TRUE(seen.Contains(drawn.min()) && seen.Contains(drawn.max()))
                    << "cut by its place at " << t << " s: from " << drawn.xMin() << ", " << drawn.yMin() << " to "
                    << drawn.xMax() << ", " << drawn.yMax() << " in " << seen.xMin() << ", " << seen.yMin() << " to "
                    << seen.xMax() << ", " << seen.yMax();
                for (const Rect& other : around)
                    EXPECT_FALSE(drawn.Overlaps(other))
                        << "over " << other.xMin() << ", " << other.yMin() << " at " << t << " s";
            };
            EXPECT_TRUE(PlayIdleMotions(world, {slot}, MostSeconds, wholeNow)) << "the robot did not leap";
            if (HasFailure())
                return;
            // As large as its place lets the whole leap be.
            const std::optional<Rect> moving = slot->MovingInSlot();
            ASSERT_TRUE(moving);
            const Rect place = slot->node()->rect();
            EXPECT_TRUE(moving->width >= Filled * place.width || moving->height >= Filled * place.height)
                << "the robot's leap fills " << moving->width << " by " << moving->height << " of its place's "
                << place.width << " by " << place.height;
        };
        player.ScreenshotShapes(Concat("team/robot-leap-", window),
                                {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, whole);
    });
}

/// The robot of a robot mission's team and of a hell team plays its own idle motion, the one that its place is fitted
/// to hold, and leaps through the room above it to within a tenth of its place's top: it played the first attack in
/// place of its own, a leap that rose to 74% of its place at 720x1280 and left the room that its own leap needs empty
/// above it.
TEST_F(SeriesTeams, TheRobotPlaysItsOwnIdleMotionThroughTheRoomAboveIt)
{
    // Long enough for the rest of a motion, the longest wait and a whole motion of its 2.1 s.
    constexpr float MostSeconds = 14, MostShareLeftAbove = 0.1f;
    const int ownMotion = TitanframeData::GetTableData(EmberRobot)->m_iDefaultAnimation;
    LookAtEachRobotTeam([&](const char* window) {
        const auto leaps = [&](int, int) {
            world.RunSeconds(0.2f, 0.05f);
            const Handle<Node> screen = UIWindowManager::FindInstance(window);
            const Handle<UICharacterModel> slot = screen->GetComponentsInChildren<UICharacterModel>().Last();
            EXPECT_EQ(slot->idleMotion(), ownMotion);
            const Rect place = Canvas::ScreenRectOf(*slot->node());
            float top = place.yMin();
            EXPECT_TRUE(PlayIdleMotions(world, {slot}, MostSeconds, [&](const UICharacterModel&, const Rect& drawn) {
                top = Math::Max(top, drawn.yMax());
            }));
            EXPECT_GE(top, place.yMax() - MostShareLeftAbove * place.height)
                << "the robot rises to " << (top - place.yMin()) / place.height << " of its place";
        };
        player.ScreenshotShapes(Concat("team/robot-own-motion-", window), {{720, 1280}, {1280, 720}}, leaps);
    });
}

/// A series without a robot shows no empty place for one, nor the promise of one.
TEST_F(SeriesTeams, TheFirstSeriesChoiceShowsARobotsPlaceOnlyForASeriesWithARobot)
{
    const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
    screen->Init();
    world.RunSeconds(1, 0.05f);
    const auto robotsPlace = ByField("UIPanelKestrelSelectEvent", "m_objTitanframePlace");
    const auto promise = ByText(Promise);
    for (const int series : {Prism, Ember}) {
        SCOPED_TRACE(series);
        player.Tap(ByText(StringData::GetLocalizedString(SeriesData::GetTableData(series)->m_szName)));
        world.RunSeconds(1, 0.05f);
        ASSERT_EQ(screen->selectedSeries()->TID, series);
        const bool hasRobot = TitanframeData::GetSeriesTitanframeId(series) != 0;
        EXPECT_EQ(hasRobot, series == Ember) << "the sample content";
        EXPECT_EQ(player.Sees(robotsPlace), hasRobot);
        EXPECT_EQ(player.Sees(promise), hasRobot);
        if (!hasRobot)
            player.ScreenshotShapes("team/first-series-without-robot",
                                    {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}});
    }
}

/// The heroes of one row stand at one scale in every shape, the least that keeps each of them whole through its idle
/// motion, and the lines of one row match: the team's places, where Maren, drawn smaller for her hammer, stood at two
/// thirds of Pip's size, and whose two lines of three on a tall screen leave the width that held every hero smaller,
/// and the first series' crew, whose two lines, three over two, stood at two scales. A tall screen's places keep their
/// share of its height beside a list of every hero, where its cards, grown to 1.7 times their size, took it and drew
/// the team at 0.89, some 100 pixels tall in places of 185 at 720x1280.
TEST_F(SeriesTeams, EachRowsHeroesStandAtOneScaleInEveryShape)
{
    enum class Row { TeamPlaces, EmberCrew, PrismCrew };
    const struct {
        Row row;
        int width, height;
        float scale;
    } cases[] = {
        {Row::TeamPlaces, 1280, 720, 0.8025f}, {Row::TeamPlaces, 1024, 768, 0.8025f},
        {Row::TeamPlaces, 800, 600, 0.6196f},  {Row::TeamPlaces, 720, 1280, 1.4647f},
        {Row::TeamPlaces, 432, 768, 0.6173f},  {Row::TeamPlaces, 2560, 1080, 1.0867f},
        {Row::EmberCrew, 1280, 720, 0.9283f},  {Row::EmberCrew, 1024, 768, 0.9510f},
        {Row::EmberCrew, 720, 1280, 0.9867f},  {Row::EmberCrew, 432, 768, 0.5280f},
        {Row::EmberCrew, 2560, 1080, 0.9283f}, {Row::PrismCrew, 1280, 720, 0.8663f},
        {Row::PrismCrew, 1024, 768, 0.8895f},  {Row::PrismCrew, 720, 1280, 1.5955f},
        {Row::PrismCrew, 432, 768, 0.8864f},   {Row::PrismCrew, 2560, 1080, 0.8663f},
    };
    // Enough for the figures to arrive and their fits to settle.
    constexpr float SettleSeconds = 1;
    for (const auto& [row, width, height, scale] : cases) {
        SCOPED_TRACE(Format("row {0} at {1}x{2}", int(row), width, height));
        Screen::Resize(width, height);
        Handle<UIFocusWindow> window;
        Handle<Node> robotsPlace;
        if (row == Row::TeamPlaces) {
            window = OpenMission();
        } else {
            const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
            screen->Init();
            world.RunSeconds(SettleSeconds, 0.05f);
            const int series = row == Row::EmberCrew ? Ember : Prism;
            player.Tap(ByText(StringData::GetLocalizedString(SeriesData::GetTableData(series)->m_szName)));
            robotsPlace = ByField("UIPanelKestrelSelectEvent", "m_objTitanframePlace").find()[0];
            window = screen;
        }
        world.RunSeconds(SettleSeconds, 0.05f);
        const auto heroes = ShownFigures(*window->node()).FindAll([&](const Handle<UICharacterModel>& slot) {
            return !robotsPlace || !slot->node()->IsChildOf(robotsPlace);
        });
        ASSERT_EQ(heroes.Count(), 5);
        for (const Handle<UICharacterModel>& hero : heroes) {
            EXPECT_NEAR(hero->drawnScale(), scale, 0.0005f) << hero->actorObject()->node()->name();
        }
        window->OnClickClose();
        world.RunSeconds(0.2f, 0.05f);
    }
    Screen::Resize(1280, 720);
}

/// A switch to a series of fewer heroes leaves none of the last series' heroes beside its own.
TEST_F(SeriesTeams, TheFirstSeriesChoiceShowsOnlyTheChosenSeries)
{
    const auto pair = AddRow<SeriesData>(99);
    pair->m_iNo = 4;
    pair->m_iIncludeKestrelSelect = 1;
    const auto& ember = SeriesData::GetTableData(Ember)->listKestrels();
    pair->m_lstKestrels = {ember[0], ember[1]};
    const auto screen = Open<UIPanelKestrelSelectEvent>("KESTREL_SERIES_SELECT");
    screen->Init();
    world.RunSeconds(1, 0.05f);
    const auto shownModels = [&] {
        int shown = 0;
        for (const auto& model : screen->GetComponentsInChildren<UICharacterModel>())
            shown += bool(model->actorObject());
        return shown;
    };
    EXPECT_EQ(shownModels(), 6);

    player.Tap(ByMethod("OnClickPrevSeries"));
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(screen->selectedSeries(), pair);
    EXPECT_EQ(shownModels(), 2);
}

} // namespace
} // namespace orvex
