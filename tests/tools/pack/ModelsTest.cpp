#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "support/Content.h"
#include "support/Workshop.h"

#include <gmock/gmock.h>

#include <utility>

namespace orvex {

class SparringPartner final : public Component {
public:
    static void Describe(Type<SparringPartner>& type);

    void Hit(int index) { firstHits += index == 0; }
    void Landing() { ++landings; }

    int firstHits = 0;
    int landings = 0;
};

REFLECT(SparringPartner, Component)
{
    METHODS(Hit, Landing);
}

namespace {

using testing::HasSubstr;

// A fight waits for these events and for these states to end, for ever if need be.
TEST(Figures, EveryAttackHitsAndEveryPassingStateEnds)
{
    World world;
    for (const std::string name : {"Ember", "Wisp", "Fern", "Dewdrop", "Howler", "Peeper", "Aegis"}) {
        SCOPED_TRACE(name);
        const Handle<Animator> animator = Spawn<Animator>("Figures/" + name);
        const Handle<SparringPartner> partner = animator->node()->AddComponent<SparringPartner>();
        const auto passes = [&](const std::string& state, const std::string& next) {
            animator->Advance(0.01f);
            const bool wasEntered = animator->GetCurrentState().IsName(state);
            for (int second = 0; second < 3; ++second)
                animator->Advance(1);
            return wasEntered && animator->GetCurrentState().IsName(next);
        };

        for (int i = 0; i < 20; ++i) {
            const std::string attack = Concat("ATTACK_", i < 10 ? i + 1 : i + 91);
            animator->SetInteger("ACTION", 6);
            animator->SetTrigger(attack);
            EXPECT_TRUE(passes(attack, "WAIT")) << attack;
        }
        EXPECT_EQ(partner->firstHits, 20);

        const std::tuple<int, std::string, std::string> actions[] = {
            {3, "MOVE", "MOVE"},  {4, "CHASE", "CHASE"}, {9, "HIT", "WAIT"}, {8, "STUN", "STUN"},
            {10, "RISE", "RISE"}, {11, "DROP", "WAIT"},  {5, "DIE", "DIE"},  {2, "WAIT", "WAIT"}};
        for (const auto& [action, state, next] : actions) {
            animator->SetInteger("ACTION", action);
            EXPECT_TRUE(passes(state, next)) << state;
        }
        EXPECT_EQ(partner->landings, 1);
    }
}

TEST(Figures, ATemplateAddsToAVariantAndItsPortraitShowsItsColours)
{
    World world;
    const Workshop workshop(world);
    workshop.Borrow("content/figures/Moves.yaml");
    workshop.Write("content/figures/Slimes.yaml", R"(figures:
  Small: {build: blob, face: cute, colors: {skin: ff0000}}
  Large: {like: Small, size: 3, colors: {glow: 00ff00}, portrait: Large.png})");
    workshop.Write("content/Boss.xml", R"(<Content folder="Test"><Template name="Boss">
        <Use template="Figures/Large" component="NavAgent"/></Template></Content>)");
    const Ref<Bundle> bundle = workshop.Open();

    const Handle<Node> boss = Instantiate(bundle->Load<Template>("Test/Boss.prefab"));
    EXPECT_TRUE(boss->GetComponent<NavAgent>());
    EXPECT_NEAR(boss->GetComponent<Collider>()->bounds().size().y, 3, 0.2f);
    EXPECT_GT(boss->Find("Height")->position().y, 3);

    const Ref<Texture> portrait = bundle->Load<Sprite>("Large.png")->texture();
    const Color brow = portrait->GetPixel(portrait->width() / 2, portrait->height() * 2 / 3);
    EXPECT_TRUE(brow.a == 1 && brow.r > 0.6f && brow.g < 0.1f) << brow.ToString();
    EXPECT_EQ(portrait->GetPixel(0, portrait->height() - 1).a, 0);
}

/// The highest row of a picture, counted from its foot, that anything is drawn in; -1 where it is empty.
int HighestInkedRow(const Texture& picture)
{
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.GetPixel(x, y).a > 0)
                return y;
        }
    }
    return -1;
}

/// A hero's face shows the whole of the head and what it wears below a clear band at the picture's top, where a card
/// draws its frame's rim: a crown and a halo ran out at the top and were cut there, under the frame. The faces of the
/// rest keep their usual size.
TEST(Figures, AFacesPortraitKeepsACrownOrAHaloWholeBelowItsTop)
{
    World world;
    const Workshop workshop(world);
    workshop.Borrow("content/figures/Moves.yaml");
    workshop.Borrow("content/figures/Heroes.yaml");
    const Ref<Bundle> bundle = workshop.Open();
    // The share of the picture's height at its top that a card's frame may cover.
    constexpr int ClearShare = 6;
    for (const char* hero : {"Iris", "Coralie", "Lumi", "Tavi", "Quill", "Bruna"}) {
        SCOPED_TRACE(hero);
        const Ref<Texture> face = bundle->Load<Sprite>(Concat("010_Bundles/Icon/Face/", hero, ".png"))->texture();
        float inked = 0;
        for (int y = face->height() - face->height() * ClearShare / 100; y < face->height(); ++y) {
            for (int x = 0; x < face->width(); ++x)
                inked = Math::Max(inked, face->GetPixel(x, y).a);
        }
        EXPECT_EQ(inked, 0) << "the head runs into the picture's top";
    }
    // A bare head keeps the usual span, the top of its hair this many pixels from the picture's foot, measured: a
    // face drawn smaller, as the crowned ones are, has it lower.
    for (const auto& [hero, hairTop] : {std::pair{"Maren", 155}, std::pair{"Pip", 155}}) {
        SCOPED_TRACE(hero);
        const Ref<Texture> face = bundle->Load<Sprite>(Concat("010_Bundles/Icon/Face/", hero, ".png"))->texture();
        EXPECT_NEAR(HighestInkedRow(*face), hairTop, 1);
    }
}

TEST(Models, AWrongNameIsRefusedAtItsLineWithTheChoices)
{
    World world;
    const Workshop workshop(world);
    workshop.Borrow("content/figures/Moves.yaml");
    workshop.Write("content/figures/Odd.yaml", "figures:\n  Fine: {}\n  Odd: {weapon: spoon}");
    workshop.Write("content/maps/Odd.yaml", "Void: {seed: 2}\nOdd: {floor: [{at: [0, 0], width: 9}], scatter: [sofa]}");
    const std::string errors = workshop.Errors();
    EXPECT_THAT(errors, HasSubstr("figures/Odd.yaml:3: there is no weapon 'spoon'; choose from axe,"));
    EXPECT_THAT(errors, HasSubstr("maps/Odd.yaml:1: a map needs a floor"));
    EXPECT_THAT(errors, HasSubstr("maps/Odd.yaml:2: there is no prop 'sofa'"));
}

TEST(Maps, TheFloorCanBeTappedAndWalkedFromEndToEnd)
{
    World world;
    Spawn("Landscapes/Meadow");
    EXPECT_FALSE(NavMesh::SamplePosition({-3.5f, 0, 1}, 1)) << "a rock stands here";

    const auto tap = Physics::Raycast(Ray({-4, 10, 30}, {0, -1, 1}), 1000, Layers::Mask({"Ground"}));
    ASSERT_TRUE(tap);
    const Handle<NavAgent> agent = Node::Create()->AddComponent<NavAgent>();
    agent->Warp({0, 0, -9});
    agent->SetDestination(tap->point);
    world.RunSeconds(16);
    EXPECT_LT(Vector3::Distance(agent->node()->position(), {-4, 0, 40}), 0.1f);
}

} // namespace
} // namespace orvex
