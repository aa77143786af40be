// The bodies of figures. The numbers are their looks, in metres.

#include "tools/pack/models/Figure.h"

namespace orvex::pack {

namespace {

constexpr Color Claw{0.97f, 0.94f, 0.84f};

// Side is a sign: below zero means left. Callers multiply x by the same value, so a left limb lies
// toward -x.
Figure::Limb& Leg(Figure& figure, float side)
{
    return figure[side < 0 ? Joint::LegL : Joint::LegR];
}

Figure::Limb& Arm(Figure& figure, float side)
{
    return figure[side < 0 ? Joint::ArmL : Joint::ArmR];
}

// What sets one upright body apart from another. The leg is also the height of the hips, since it
// becomes Body's height, and the arm is the way from shoulder to hand.
struct Measures {
    float leg;
    Vector3 chest;
    float arm;
    /// The radius of arms and legs.
    float limb;
    float head;
};

/// Places the joints of something that stands on two legs.
void StandUpright(Figure& figure, const Measures& m)
{
    figure.chest = m.chest;
    figure.headRadius = m.head;
    // The head's centre is less than a radius above the neck, so the ball sinks into the chest and
    // leaves no gap: with a radius of 0.35 it reaches 0.05 below the joint.
    figure.headCenter = {0, m.head * 0.85f, 0};
    figure.hand = {0, -m.arm, 0};
    // Half the chest plus room for the arms: 0.2 + 0.17 = 0.37 for Slim. The collider and the
    // shadow are sized by it.
    figure.radius = m.chest.x / 2 + m.limb * 2.5f;
    // Legs hang from Body, so its height must equal their length for the soles to meet the ground
    // at zero.
    figure[Joint::Body].position = {0, m.leg, 0};
    figure[Joint::Head].position = {0, m.chest.y, 0};
    figure[Joint::Tail].position = {0, m.chest.y * 0.9f, -m.chest.z / 2};
    figure[Joint::Weapon].position = figure.hand;
    for (const float side : kSides) {
        Leg(figure, side).position = {side * m.chest.x * 0.27f, 0, 0};
        Arm(figure, side).position = {side * (m.chest.x / 2 + m.limb * 0.5f), m.chest.y * 0.82f, 0};
        // Turns both arms outward so that the hands clear the hips. An arm of 0.42 brings its hand
        // about 0.1 further out.
        Arm(figure, side).turn = {0, 0, side * 14};
    }
}

// StandUpright has to run before the shapes are added, because the sleeves are measured from
// figure.hand. The palette must be set already, because each shape takes its colour as it is
// added.
void Clothed(Figure& figure, const Measures& m)
{
    StandUpright(figure, m);
    const Palette& c = figure.colors;
    const auto [width, height, depth] = m.chest;

    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Box({0, height * 0.6f, 0}, {width * 0.86f, height * 0.8f, depth * 0.88f}, c.main, {}, 1.16f);
    torso.Box({0, height * 0.04f, 0}, {width * 1.08f, height * 0.32f, depth * 1.1f}, Shade(c.main, 0.82f), {}, 0.82f);
    torso.Box({0, height * 0.25f, 0}, {width * 0.94f, height * 0.13f, depth * 0.98f}, c.dark);
    // The buckle is centred just behind the belt's front but is thick enough to stand out: for
    // Slim its face is at 0.154 and the belt's at 0.137.
    torso.Box({0, height * 0.25f, depth * 0.48f}, {0.1f, height * 0.17f, 0.04f}, c.trim);
    torso.Gem({0, height * 0.64f, depth * 0.48f}, {0.07f, 0.09f, 0.035f}, c.trim);

    for (const float side : kSides) {
        Sculpt& leg = Leg(figure, side).shape;
        leg.Tube({}, {0, -m.leg * 0.6f, 0}, m.limb * 1.25f, m.limb, c.dark, 5);
        // Boots begin at half the leg while the trousers end at 0.6 of it. The overlap and the
        // wider boot hide the seam.
        leg.Tube({0, -m.leg * 0.5f, 0}, {0, -m.leg + 0.05f, 0}, m.limb * 1.45f, m.limb * 1.15f, c.trim, 5);
        // The foot is 0.11 high and centred 0.055 above the leg's end, so its underside is exactly
        // at -leg. A change to one number needs the other.
        leg.Box({0, -m.leg + 0.055f, 0.04f}, {m.limb * 2.4f, 0.11f, m.limb * 3.8f}, Shade(c.trim, 0.8f), {}, 0.8f);

        Sculpt& arm = Arm(figure, side).shape;
        arm.Tube({0, m.limb, 0}, figure.hand * 0.45f, m.limb * 1.1f, m.limb * 1.35f, c.main, 5);
        arm.Tube(figure.hand * 0.45f, figure.hand * 0.85f, m.limb * 0.85f, m.limb * 1.1f, c.dark, 5);
        arm.Ball(figure.hand, m.limb * 1.25f, c.skin);
    }
}

void Bare(Figure& figure, const Measures& m)
{
    StandUpright(figure, m);
    const Palette& c = figure.colors;
    const auto [width, height, depth] = m.chest;

    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Ball({0, height * 0.55f, 0}, {width * 0.58f, height * 0.58f, depth * 0.6f}, c.skin);
    // This lighter belly is smaller than the body but centred further forward, so only its front
    // shows.
    torso.Ball({0, height * 0.48f, depth * 0.24f}, {width * 0.38f, height * 0.38f, depth * 0.42f},
               Shade(c.skin, 1.35f));
    torso.Box({0, height * 0.02f, 0}, {width * 0.92f, height * 0.34f, depth * 0.95f}, c.main, {}, 0.9f);
    torso.Box({0, height * 0.2f, 0}, {width * 0.92f, height * 0.1f, depth * 1.08f}, c.dark);

    for (const float side : kSides) {
        Sculpt& leg = Leg(figure, side).shape;
        leg.Tube({}, {0, -m.leg + 0.04f, 0}, m.limb * 1.25f, m.limb, Shade(c.skin, 0.85f), 5);
        leg.Box({0, -m.leg + 0.05f, m.limb * 0.5f}, {m.limb * 2.5f, 0.1f, m.limb * 3.4f}, c.skin, {}, 0.75f);

        Sculpt& arm = Arm(figure, side).shape;
        arm.Ball({}, m.limb * 1.45f, c.skin);
        arm.Tube({}, figure.hand * 0.7f, m.limb * 1.1f, m.limb, c.skin, 5);
        arm.Tube(figure.hand * 0.6f, figure.hand * 0.82f, m.limb * 1.3f, m.limb * 1.4f, c.main, 5);
        arm.Ball(figure.hand, m.limb * 1.55f, c.skin);
    }
}

void Brute(Figure& figure)
{
    Bare(figure, {.leg = 0.42f, .chest = {0.95f, 0.9f, 0.7f}, .arm = 0.78f, .limb = 0.14f, .head = 0.31f});
    // Replaces the place that StandUpright gave the head, 0.9 up and straight above the hips, with
    // one lower and further forward for a stoop. It has to follow Bare.
    figure[Joint::Head].position = {0, 0.8f, 0.2f};
    // Weapons and some gear scale by this, and they are added after the build.
    figure.weaponSize = 1.4f;
}

void Golem(Figure& figure)
{
    // The measures only place joints and set sizes here. The lumps below have numbers of their
    // own, so a new leg or arm length means fitting them again.
    StandUpright(figure, {.leg = 0.45f, .chest = {1, 0.85f, 0.7f}, .arm = 0.8f, .limb = 0.16f, .head = 0.27f});
    figure[Joint::Head].position = {0, 0.86f, 0.14f};
    figure.weaponSize = 1.4f;
    const Palette& c = figure.colors;

    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Lump({0, 0.56f, 0}, {0.58f, 0.44f, 0.42f}, c.skin);
    torso.Lump({0, 0.1f, 0}, {0.36f, 0.22f, 0.3f}, Shade(c.skin, 0.7f));
    torso.Gem({0, 0.56f, 0.36f}, {0.14f, 0.19f, 0.1f}, c.glow);
    for (const float side : kSides) {
        Leg(figure, side).shape.Lump({0, -0.24f, 0.02f}, {0.21f, 0.26f, 0.24f}, Shade(c.skin, 0.85f));
        Sculpt& arm = Arm(figure, side).shape;
        arm.Lump({side * 0.05f, 0.04f, 0}, {0.27f, 0.24f, 0.27f}, c.main, {10, 20, 0});
        arm.Lump(figure.hand * 0.42f, {0.14f, 0.18f, 0.14f}, Shade(c.skin, 0.7f));
        arm.Lump(figure.hand * 0.9f, {0.25f, 0.29f, 0.26f}, c.skin, {0, 30, 0});
    }
}

void Robot(Figure& figure)
{
    StandUpright(figure, {.leg = 0.82f, .chest = {0.62f, 0.62f, 0.4f}, .arm = 0.66f, .limb = 0.11f, .head = 0.19f});
    figure.weaponSize = 1.25f;
    const Palette& c = figure.colors;

    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Box({0, 0.43f, 0}, {0.46f, 0.36f, 0.33f}, c.main, {}, 1.4f);
    torso.Box({0, 0.17f, 0}, {0.28f, 0.22f, 0.24f}, c.dark);
    torso.Box({0, 0.02f, 0}, {0.46f, 0.16f, 0.32f}, c.metal, {}, 0.8f);
    torso.Box({0, -0.02f, 0.15f}, {0.1f, 0.2f, 0.08f}, c.trim, {}, 1.6f);
    torso.Gem({0, 0.43f, 0.21f}, {0.09f, 0.11f, 0.06f}, c.glow);
    for (const float side : kSides) {
        // The turn has the sign of the side, so the outer ends rise and the two bars form a V.
        torso.Box({side * 0.17f, 0.51f, 0.21f}, {0.2f, 0.06f, 0.05f}, c.trim, {0, 0, side * 24});

        Leg(figure, side).turn = {0, 0, side * 5};
        Sculpt& leg = Leg(figure, side).shape;
        leg.Box({0, -0.19f, 0}, {0.15f, 0.34f, 0.17f}, c.metal, {}, 1.2f);
        leg.Box({0, -0.53f, 0}, {0.26f, 0.38f, 0.28f}, c.main, {}, 0.7f);
        leg.Gem({0, -0.37f, 0.11f}, {0.08f, 0.12f, 0.07f}, c.trim);
        // Ends at -0.76 - 0.06 = -0.82, which has to match the leg length given above.
        leg.Box({0, -0.76f, 0.05f}, {0.26f, 0.12f, 0.42f}, c.dark, {}, 0.75f);

        Sculpt& arm = Arm(figure, side).shape;
        arm.Box({side * 0.07f, 0.06f, 0}, {0.32f, 0.22f, 0.3f}, c.main, {}, 0.75f);
        arm.Box({side * 0.07f, -0.05f, 0}, {0.34f, 0.05f, 0.32f}, c.trim);
        arm.Box({0, -0.2f, 0}, {0.12f, 0.26f, 0.12f}, c.metal);
        arm.Box({0, -0.44f, 0}, {0.21f, 0.28f, 0.22f}, c.main, {}, 0.8f);
        arm.Box(figure.hand, {0.15f, 0.16f, 0.16f}, c.dark);
    }
}

/// Its arms are its forelegs.
void Beast(Figure& figure)
{
    const Palette& c = figure.colors;
    figure.chest = {0.55f, 0.3f, 0.5f};
    figure.headRadius = 0.32f;
    figure.headCenter = {0, 0.1f, 0.14f};
    figure.hand = {0, -0.42f, 0};
    figure.radius = 0.55f;
    figure.gait = "prowler";
    // A beast skips StandUpright and places its joints itself. Body is near the hind legs: they
    // stand at z -0.32 and the forelegs at 0.22.
    figure[Joint::Body].position = {0, 0.48f, -0.28f};
    figure[Joint::Head].position = {0, 0.26f, 0.68f};
    figure[Joint::Tail].position = {0, 0.16f, -0.2f};
    figure[Joint::Weapon].position = figure.hand;

    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Ball({0, 0.07f, 0.2f}, {0.27f, 0.25f, 0.48f}, c.skin);
    torso.Lump({0, 0.13f, 0.5f}, {0.36f, 0.3f, 0.36f}, c.hair, {75, 0, 0});
    for (const float side : kSides) {
        Leg(figure, side).position = {side * 0.2f, 0, -0.04f};
        Arm(figure, side).position = {side * 0.2f, 0, 0.5f};
        // One pair of shapes serves all four legs, as they are equally long. A paw is centred at
        // -0.43 and 0.1 high, so it ends at -0.48, which is Body's height above the ground.
        for (Figure::Limb* limb : {&Leg(figure, side), &Arm(figure, side)}) {
            limb->shape.Tube({0, 0.08f, 0}, figure.hand, 0.13f, 0.07f, Shade(c.skin, 0.85f), 5);
            limb->shape.Box({0, -0.43f, 0.04f}, {0.18f, 0.1f, 0.24f}, c.hair, {}, 0.75f);
        }
    }
}

/// All head.
void Blob(Figure& figure)
{
    // A blob gives its legs no shape and no place. The joints still exist, as they do for every
    // build.
    figure.chest = {0.9f, 0.4f, 0.9f};
    figure.headRadius = 0.5f;
    figure.headCenter = {0, 0.42f, 0};
    figure.radius = 0.5f;
    figure.gait = "hopper";
    figure[Joint::Tail].position = {0, 0.3f, -0.42f};
    figure[Joint::Torso].shape.Dome({}, {0.62f, 0.26f, 0.6f}, Shade(figure.colors.skin, 0.88f), 90);
    for (const float side : kSides) {
        Arm(figure, side).position = {side * 0.48f, 0.36f, 0.1f};
        Arm(figure, side).shape.Ball({side * 0.04f, -0.05f, 0}, 0.1f, figure.colors.skin);
    }
}

/// Its arms are its wings.
void Flyer(Figure& figure)
{
    const Palette& c = figure.colors;
    figure.chest = {0.4f, 0.25f, 0.4f};
    figure.headCenter = {0, 0.2f, 0};
    figure.gait = "flyer";
    // A flyer hovers: its claws end 0.46 below Body, which leaves them 0.44 above the ground.
    figure[Joint::Body].position = {0, 0.9f, 0};
    figure[Joint::Tail].position = {0, -0.1f, -0.15f};
    figure[Joint::Torso].shape.Ball({0, -0.16f, -0.04f}, 0.2f, c.skin);
    for (const float side : kSides) {
        Leg(figure, side).position = {side * 0.1f, -0.3f, 0};
        Leg(figure, side).shape.Spike({}, {0, -0.16f, 0.05f}, 0.05f, Claw);

        const Vector3 wrist(side * 0.34f, 0.36f, 0);
        const Vector3 tip(side * 0.8f, 0.16f, -0.12f);
        Arm(figure, side).position = {side * 0.28f, 0.1f, -0.08f};
        Sculpt& wing = Arm(figure, side).shape;
        // The outline goes around in order: from the wrist to the joint, then along the trailing
        // edge, whose points dip and rise in turn, to the tip. Shuffled points would make it cross
        // itself.
        wing.Sheet({wrist,
                    {},
                    {side * 0.18f, -0.2f, -0.2f},
                    {side * 0.32f, -0.02f, -0.14f},
                    {side * 0.52f, -0.14f, -0.22f},
                    {side * 0.58f, 0.08f, -0.12f},
                    tip},
                   c.main);
        wing.Tube({}, wrist, 0.05f, 0.035f, c.dark, 4);
        wing.Spike(wrist, tip, 0.035f, c.dark);
    }
}

// The head ball tops out at the leg, the chest's height and 1.85 head radii together: 1.65 for
// Slim, 1.69 for Sturdy, 1.41 for Small and 1.33 for Imp.
constexpr Measures Slim{.leg = 0.5f, .chest = {0.4f, 0.5f, 0.28f}, .arm = 0.42f, .limb = 0.068f, .head = 0.35f};
constexpr Measures Sturdy{.leg = 0.48f, .chest = {0.58f, 0.58f, 0.38f}, .arm = 0.48f, .limb = 0.092f, .head = 0.34f};
constexpr Measures Small{.leg = 0.34f, .chest = {0.36f, 0.4f, 0.27f}, .arm = 0.33f, .limb = 0.062f, .head = 0.36f};
constexpr Measures Imp{.leg = 0.28f, .chest = {0.42f, 0.42f, 0.36f}, .arm = 0.38f, .limb = 0.058f, .head = 0.34f};

} // namespace

const FigurePieces& Builds()
{
    // Built once, on the first call. The lambdas bind a set of measures to a shared function,
    // since a piece takes nothing but the figure.
    static const FigurePieces builds{
        {"slim", [](Figure& figure) { Clothed(figure, Slim); }},
        {"sturdy", [](Figure& figure) { Clothed(figure, Sturdy); }},
        {"small", [](Figure& figure) { Clothed(figure, Small); }},
        {"imp", [](Figure& figure) { Bare(figure, Imp); }},
        {"brute", Brute},
        {"golem", Golem},
        {"robot", Robot},
        {"beast", Beast},
        {"blob", Blob},
        {"flyer", Flyer},
    };
    return builds;
}

} // namespace orvex::pack
