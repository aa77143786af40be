// What stands about on maps. The numbers are their looks, in metres.

#include "tools/pack/models/Props.h"

namespace orvex::pack {

namespace {

/// Props reach a little into the ground, which is seldom level.
constexpr Vector3 kRoot{0, -0.4f, 0};
// Stays the same whatever the map's colours are.
constexpr Color Cream{0.96f, 0.92f, 0.82f};

// The trunk ends at 1.9, inside the crown, whose underside is at 2.8 - 0.9 * 1.35, or about 1.59.
// Raising the crown alone would bare the trunk's flat top.
void Tree(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 1.9f, 0}, 0.34f, 0.2f, c.wood, 5);
    shape.Lump({0, 2.8f, 0}, {1.55f, 1.35f, 1.55f}, c.leaves);
    shape.Lump({0.85f, 2.15f, 0.5f}, {0.95f, 0.8f, 0.95f}, Shade(c.leaves, 1.12f), {0, 25, 10});
}

void Pine(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 1, 0}, 0.26f, 0.2f, c.wood, 4);
    // Each cone starts below the tip of the one before, so no gap shows: they span 0.8 to 2.6, 1.8
    // to 3.5 and 2.8 to 4.4. Their radii shrink from 1.4 over 1.06 to 0.72, and the higher ones
    // are brighter.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        shape.Tube({0, 0.8f + tier, 0}, {0, 2.6f + tier * 0.9f, 0}, 1.4f - tier * 0.34f, 0,
                   Shade(c.leaves, 0.72f + tier * 0.11f));
    }
}

// The branches start close to the axis of the leaning trunk, which is at x 0.08 at height 1.2 and
// 0.11 at 1.8, so their thick ends are buried in it.
void DeadTree(Sculpt& shape, const MapColors& c)
{
    shape.Spike(kRoot, {0.2f, 3.6f, 0}, 0.36f, c.wood);
    shape.Spike({0, 1.2f, 0}, {-1.1f, 2.6f, 0.2f}, 0.17f, c.wood);
    shape.Spike({0.1f, 1.8f, 0}, {1, 2.9f, -0.4f}, 0.13f, c.wood);
}

void Cactus(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 2, 0}, 0.3f, 0.26f, c.leaves);
    shape.Tube({0, 0.9f, 0}, {0.7f, 1, 0}, 0.17f, 0.17f, c.leaves, 5);
    // Starts a little lower and nearer the trunk than the end of the level piece, so that the two
    // overlap at the elbow.
    shape.Tube({0.65f, 0.85f, 0}, {0.7f, 1.65f, 0}, 0.18f, 0.15f, c.leaves, 5);
    shape.Gem({0, 2.08f, 0}, {0.2f, 0.14f, 0.2f}, c.accent);
}

void Bush(Sculpt& shape, const MapColors& c)
{
    shape.Lump({0, 0.3f, 0}, {0.75f, 0.6f, 0.7f}, Shade(c.leaves, 1.06f));
    shape.Gem({0.3f, 0.78f, 0.2f}, Vector3::one * 0.12f, c.accent);
}

void Rock(Sculpt& shape, const MapColors& c)
{
    shape.Lump({0, 0.3f, 0}, {0.85f, 0.7f, 0.72f}, c.stone, {12, 0, 14});
    // Centred just above the ground, so that nearly half of it is sunk.
    shape.Gem({0.7f, 0.05f, 0.4f}, {0.4f, 0.35f, 0.4f}, Shade(c.stone, 0.85f), {20, 20, 0});
}

void Grass(Sculpt& shape, const MapColors& c)
{
    // A blade's foot lies at 0.4 of its tip's distance from the middle, so blades lean outwards:
    // the tip {-0.2, 0.3, -0.05} has its foot at {-0.08, -0.04, -0.02}.
    for (const Vector3 tip : {Vector3(0, 0.42f, 0.05f), Vector3(-0.2f, 0.3f, -0.05f), Vector3(0.2f, 0.32f, -0.1f)})
        shape.Tube(tip.WithY(-0.1f) * 0.4f, tip, 0.07f, 0, Shade(c.land, 1.12f), 3);
}

// The blossoms sit on or next to the tips of two blades, so they must move along when those tips
// in Grass change.
void Flowers(Sculpt& shape, const MapColors& c)
{
    Grass(shape, c);
    shape.Gem({0, 0.42f, 0.05f}, {0.14f, 0.07f, 0.14f}, c.accent);
    shape.Gem({0.22f, 0.3f, -0.1f}, {0.11f, 0.06f, 0.11f}, Cream);
}

void Mushroom(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 0.6f, 0}, 0.22f, 0.14f, Cream, 5);
    // The cap starts at 0.5, below the stem's end at 0.6, which hides that end.
    shape.Tube({0, 0.5f, 0}, {0, 0.85f, 0}, 0.55f, 0.2f, c.accent, 7);
}

// Before their tilt the gems reach 0.5, 0.35 and 0.3 below the ground, so only their upper parts
// show.
void Crystal(Sculpt& shape, const MapColors& c)
{
    shape.Gem({0, 0.7f, 0}, {0.45f, 1.2f, 0.45f}, c.accent, {6, 0, 8});
    shape.Gem({0.45f, 0.3f, 0.2f}, {0.26f, 0.65f, 0.26f}, Shade(c.accent, 1.3f), {10, 30, -28});
    shape.Gem({-0.4f, 0.2f, -0.1f}, {0.22f, 0.5f, 0.22f}, Shade(c.accent, 0.8f), {0, 0, 32});
}

// The foot is centred on the ground, with 0.35 above it and as much below. The shaft starts and
// ends slightly inside the blocks at either end, and the taper of 1.35 widens the upper one
// towards its top.
void Pillar(Sculpt& shape, const MapColors& c)
{
    shape.Box({0, 0, 0}, {1.25f, 0.7f, 1.25f}, Shade(c.stone, 0.85f));
    shape.Tube({0, 0.3f, 0}, {0, 2.8f, 0}, 0.46f, 0.4f, c.stone, 7);
    shape.Box({0, 2.95f, 0}, {0.85f, 0.34f, 0.85f}, Shade(c.stone, 1.15f), {}, 1.35f);
}

void Ruin(Sculpt& shape, const MapColors& c)
{
    shape.Box({0, 0, 0}, {1.25f, 0.7f, 1.25f}, Shade(c.stone, 0.85f));
    shape.Tube({0, 0.3f, 0}, {0.05f, 1.1f, 0}, 0.46f, 0.44f, c.stone, 7);
    // Sits on the end of the stump and covers its flat top with a slanted, broken one.
    shape.Gem({0.1f, 1.1f, 0}, {0.4f, 0.3f, 0.36f}, c.stone, {0, 20, 15});
}

void Crate(Sculpt& shape, const MapColors& c)
{
    shape.Box({0, 0.4f, 0}, {0.95f, 1, 0.95f}, Shade(c.wood, 1.2f));
    // The bands are 0.08 wider than the crate, so they stand out by 0.04 on each side and do not
    // share a surface with it.
    for (const float height : {0.08f, 0.78f})
        shape.Box({0, height, 0}, {1.03f, 0.16f, 1.03f}, c.wood);
}

void Lamp(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 1.9f, 0}, 0.13f, 0.07f, Shade(c.wood, 0.6f), 4);
    shape.Box({0, 2.08f, 0}, {0.26f, 0.38f, 0.26f}, Shade(c.accent, 1.55f), {}, 1.4f);
    // A taper of 0 makes this a pyramid. Its underside, 2.4 - 0.13, meets the lantern's top, 2.08
    // + 0.19, at 2.27.
    shape.Box({0, 2.4f, 0}, {0.58f, 0.26f, 0.58f}, Shade(c.wood, 0.6f), {}, 0);
}

void House(Sculpt& shape, const MapColors& c)
{
    shape.Box({0, 1, 0}, {3.4f, 2.8f, 3}, Cream);
    // Reaches from 2.35 to 4.15, and so overlaps the walls, which end at 2.4. The chimney rises to
    // 4.3, just above the ridge.
    shape.Box({0, 3.25f, 0}, {4.3f, 1.8f, 3.9f}, c.accent, {}, 0.22f);
    shape.Box({1, 3.6f, -0.4f}, {0.5f, 1.4f, 0.5f}, c.stone);
    shape.Box({0, 0.75f, 1.5f}, {0.85f, 1.7f, 0.12f}, c.wood);
    // A box runs through the whole house and sticks out by 0.05 at front and back, so it makes a
    // window on both.
    for (const float side : kSides)
        shape.Box({side * 1.1f, 1.4f, 0}, {0.6f, 0.65f, 3.1f}, Shade(c.sky, 1.3f));
}

void Tower(Sculpt& shape, const MapColors& c)
{
    shape.Tube(kRoot, {0, 4.2f, 0}, 1.45f, 1.15f, c.stone, 8);
    shape.Tube({0, 4.2f, 0}, {0, 4.8f, 0}, 1.3f, 1.5f, Shade(c.stone, 1.2f), 8);
    shape.Tube({0, 4.8f, 0}, {0, 7.2f, 0}, 1.75f, 0, c.accent, 8);
    // The tower turns a flat side to +z, about 1.27 from the axis at this height. The door reaches
    // 1.35, and so stands out a little.
    shape.Box({0, 0.75f, 1.2f}, {0.8f, 1.7f, 0.3f}, c.wood);
}

void Machine(Sculpt& shape, const MapColors& c)
{
    shape.Box({0, 0.2f, 0}, {1.5f, 0.9f, 1.5f}, Shade(c.stone, 0.7f), {}, 0.85f);
    shape.Tube({0, 0.6f, 0}, {0, 1.9f, 0}, 0.45f, 0.45f, c.accent, 8);
    shape.Tube({0, 1.9f, 0}, {0, 2.25f, 0}, 0.62f, 0.4f, c.stone, 8);
}

} // namespace

// Built on the first call and shared from then on. A radius can be smaller than the looks: a
// tree's 0.5 covers its trunk but not its crown, which is 1.55 wide to each side.
const std::map<std::string, PropKind>& PropKinds()
{
    static const std::map<std::string, PropKind> kinds{
        {"tree", {Tree, 0.5f, true}},        {"pine", {Pine, 0.9f, true}},        {"deadTree", {DeadTree, 0.4f, true}},
        {"cactus", {Cactus, 0.5f, false}},   {"bush", {Bush, 0.6f, false}},       {"rock", {Rock, 0.8f, false}},
        {"grass", {Grass, 0, false}},        {"flowers", {Flowers, 0, false}},    {"mushroom", {Mushroom, 0.4f, false}},
        {"crystal", {Crystal, 0.6f, false}}, {"pillar", {Pillar, 0.75f, true}},   {"ruin", {Ruin, 0.75f, false}},
        {"crate", {Crate, 0.65f, false}},    {"lamp", {Lamp, 0.25f, false}},      {"house", {House, 2.2f, true}},
        {"tower", {Tower, 1.5f, true}},      {"machine", {Machine, 0.9f, false}},
    };
    return kinds;
}

} // namespace orvex::pack
