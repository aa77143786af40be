#include "features/pvp/DimWarDeck.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "screens/team/UIKestrelDeckPosition.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using Place = UIKestrelDeckPosition::GridPlace;

TEST(DeckPosition, AStoredPlaceReadsAsTheArenaReadsItAndNoneAsTheSlotsMirroredDefault)
{
    struct Case {
        int stored, slot;
        bool isAttackDeck;
        Place place;
    };
    const Case cases[] = {
        {250, 0, false, {10, 2}},
        {-250, 3, true, {10, -2}},
        {2521, 1, false, {1, 21}},
        // The last column of a row is of that row, not the next.
        {240, 0, false, {120, 1}},
        {14520, 0, false, {120, 120}},
        {0, 0, false, {60, 20}},
        {0, 1, false, {70, 30}},
        {0, 2, false, {50, 30}},
        {0, 3, false, {80, 40}},
        {0, 4, false, {40, 40}},
        {0, 7, false, {60, 20}},
        {0, 0, true, {60, -20}},
        {0, 1, true, {50, -30}},
        {0, 4, true, {80, -40}},
    };
    for (const auto& [stored, slot, isAttackDeck, place] : cases) {
        const Place read = UIKestrelDeckPosition::PlaceOf(stored, slot, isAttackDeck);
        EXPECT_EQ(read.depth, place.depth) << stored << " in slot " << slot;
        EXPECT_EQ(read.side, place.side) << stored << " in slot " << slot;
    }
}

/// The view over the player's own league decks, with the test account's heroes.
class DeckPositionView : public WindowTest {
protected:
    DeckPositionView()
    {
        SpawnTestAccount();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        view = Spawn<UIKestrelDeckPosition>("010_Bundles/UI/Lobby/DeckPosition", canvas);
        // A free width of 600 and a height of 300: a unit of 5.
        view->node()->size({720, 300});
        int slot = 0;
        for (const auto& [uid, hero] : UserManager::userKestrels()) {
            if (slot == 5)
                break;
            for (const auto& deck : {Ref<OwnDimWarDeck>(attack), Ref<OwnDimWarDeck>(defence)})
                deck->SetCharacter(slot, uid);
            ++slot;
        }
    }

    Vector2 At(int place) const
    {
        return view->node()->FindDescendant("Place" + std::to_string(place))->anchoredPosition();
    }

    Handle<Node> canvas;
    Handle<UIKestrelDeckPosition> view;
    Ref<AttackDeck> attack = MakeRef<AttackDeck>();
    Ref<DefenceDeck> defence = MakeRef<DefenceDeck>();
};

TEST_F(DeckPositionView, EachHeroStandsAtItsPlaceOnTheFieldAndFollowsItsOwnDeck)
{
    view->InitDeckPosition(defence);
    EXPECT_EQ(At(1), Vector2(650, 300));
    EXPECT_EQ(At(4), Vector2(500, 350));

    view->InitDeckPosition(attack);
    EXPECT_EQ(At(1), Vector2(550, 0));

    // Its own deck's change redraws it; another deck's does not.
    defence->SetPosition(1, 250);
    EXPECT_EQ(At(1), Vector2(550, 0));
    attack->SetPosition(1, 250);
    EXPECT_EQ(At(1), Vector2(350, 160));

    // A slot without a hero hides its card; the others keep their places.
    attack->SetCharacter(2, 0);
    EXPECT_FALSE(view->node()->FindDescendant("Place2")->activeSelf());
    EXPECT_TRUE(view->node()->FindDescendant("Place1")->activeSelf());
    EXPECT_EQ(At(1), Vector2(350, 160));
}

TEST_F(DeckPositionView, AViewDrawnBeforeItsLayoutDrawsAgainAtItsSettledSize)
{
    view->InitDeckPosition(defence);
    // A free width of 720: a unit of 6.
    view->node()->size({840, 300});
    world.Step();
    EXPECT_EQ(At(1), Vector2(780, 330));
}

/// The side column's small view, the depth of the field down its height, as the league team screen shows it.
class SideColumnPlaces : public DeckPositionView {
protected:
    SideColumnPlaces()
    {
        view = Spawn<UIKestrelDeckPosition>("010_Bundles/UI/Lobby/LeaguePlaces", canvas);
        world.Step();
    }

    /// Where each shown card stands, that none lies on another, and that what each draws, its badges with it, keeps
    /// clear of the view's rim.
    void ExpectCardsApartWithinTheView(const std::string& deck)
    {
        SCOPED_TRACE(deck);
        world.Step();
        const Rect outer = Canvas::ScreenRectOf(*view->node());
        // The well's rim and the reach of its rounded corners into a card's corner.
        const float rim = 4 * outer.width / view->node()->size().x;
        const Rect within = Rect::MinMax(outer.min() + Vector2(rim, rim), outer.max() - Vector2(rim, rim));
        List<Rect> cards;
        for (int place = 0; place < 5; ++place) {
            const Handle<Node> card = view->node()->FindDescendant("Place" + std::to_string(place));
            if (!card->activeSelf())
                continue;
            cards.Add(Canvas::ScreenRectOf(*card));
            for (const Rect& part : DrawnPartsOf(*card))
                EXPECT_EQ(part.Intersection(within), part) << "card " << place << " draws over the rim";
        }
        ASSERT_EQ(cards.Count(), 5);
        for (int i = 0; i < cards.Count(); ++i)
            for (int j = i + 1; j < cards.Count(); ++j) {
                const Rect both = cards[i].Intersection(cards[j]);
                EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f) << "cards " << i << " and " << j << " overlap";
            }
    }

    /// The boxes on the screen of what a card's shown parts draw; a mask's parts draw no farther than the mask.
    static List<Rect> DrawnPartsOf(const Node& node)
    {
        List<Rect> parts;
        for (const auto& part : node.children()) {
            if (!part->activeInHierarchy() || !part->hasRect())
                continue;
            if (part->GetComponent<Graphic>())
                parts.Add(Canvas::ScreenRectOf(*part));
            if (!part->GetComponent<Mask>())
                parts.AddRange(DrawnPartsOf(*part));
        }
        return parts;
    }
};

TEST_F(SideColumnPlaces, TheFiveHeroesStandApartWithinTheViewAsTheirFormationGoes)
{
    view->InitDeckPosition(attack);
    ExpectCardsApartWithinTheView("the attack deck's default places");
    // The front line is to the right, towards the other side, and the middle slot's hero stands in it.
    EXPECT_GT(At(0).x, At(1).x);
    EXPECT_GT(At(1).x, At(3).x);
    EXPECT_EQ(At(1).x, At(2).x);

    view->InitDeckPosition(defence);
    ExpectCardsApartWithinTheView("the defence deck's default places, mirrored");
    EXPECT_LT(At(0).x, At(1).x);

    // Places stored at the corners and the middle of the side, reaching further off the middle line than the view's
    // half at the field's scale, stand within it.
    const int stored[] = {10 + 120 * 10, 10 + 120 * 60, 60 + 120 * 35, 110 + 120 * 10, 110 + 120 * 60};
    for (int place = 0; place < 5; ++place)
        defence->SetPosition(place, stored[place]);
    ExpectCardsApartWithinTheView("stored places");

    // As the side column draws the view beside the list on an ultrawide screen and under it on a narrow phone.
    for (const Vector2 size : {Vector2(188, 200), Vector2(150, 140), Vector2(300, 140)}) {
        view->node()->size(size);
        ExpectCardsApartWithinTheView("stored places in a view of " + std::to_string(int(size.x)) + "x" +
                                      std::to_string(int(size.y)));
    }
}

/// On a narrow phone the side column draws the view short under the list, where two heroes of one column a few rows
/// apart stood on each other: the attack deck's slots 1 and 2, a card's height less than their badges apart.
TEST_F(SideColumnPlaces, TwoHeroesOfOneColumnStandACardApartInAShortView)
{
    for (const Vector2 size : {Vector2(188, 200), Vector2(400, 140), Vector2(300, 140), Vector2(150, 140)}) {
        view->node()->size(size);
        const std::string shape = " in a view of " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        view->InitDeckPosition(attack);
        ExpectCardsApartWithinTheView("the attack deck's default places" + shape);
        // The rows keep the field's order: the first slot's hero, in the middle row, between those of slots 1 and 2.
        EXPECT_GT(At(1).y, At(0).y);
        EXPECT_GT(At(0).y, At(2).y);
        view->InitDeckPosition(defence);
        ExpectCardsApartWithinTheView("the defence deck's default places" + shape);
    }
}

/// At the side column's size the level across a card's foot covered the hero's face: the view shows who stands where.
TEST_F(SideColumnPlaces, TheCardsShowTheirHeroesFacesWithoutTheLevelOverThem)
{
    view->InitDeckPosition(attack);
    world.Step();
    for (int place = 0; place < 5; ++place) {
        const Handle<Node> card = view->node()->FindDescendant("Place" + std::to_string(place));
        ASSERT_TRUE(card->activeInHierarchy());
        EXPECT_FALSE(card->FindDescendant("Level")->activeInHierarchy()) << "card " << place;
    }
}

/// A hero's stars read on the view's small cards, a line of six as wide as a card's foot, where six stood some 6 units
/// each, drawn at a thumbnail's size for a card twice as large.
TEST_F(SideColumnPlaces, TheCardsStarsReadAcrossTheirFoot)
{
    // The least that a star stands across, in the view's units.
    constexpr float LeastStar = 9;
    constexpr int MostStars = 6;
    view->InitDeckPosition(attack);
    world.Step();
    const Handle<Node> card = view->node()->FindDescendant("Place0");
    const Handle<UICharacterRarity> stars = card->GetComponentInChildren<UICharacterRarity>();
    stars->InitCharacter(MostStars);
    world.Step();
    const float unitsPerPixel = view->node()->size().x / Canvas::ScreenRectOf(*view->node()).width;
    const Rect drawn = Canvas::ScreenRectOf(*card);
    int shown = 0;
    for (const Handle<Node>& star : stars->node()->children()) {
        if (!star->activeInHierarchy())
            continue;
        ++shown;
        const Rect box = Canvas::ScreenRectOf(*star);
        EXPECT_GE(box.width * unitsPerPixel, LeastStar);
        EXPECT_EQ(box.Intersection(drawn), box) << "a star stands past the card's side";
    }
    EXPECT_EQ(shown, MostStars);
}

} // namespace
} // namespace orvex
