// What figures hold and wear below the neck.

#include "tools/pack/models/Figure.h"

namespace orvex::pack {

namespace {

constexpr Color Wood{0.52f, 0.34f, 0.2f};
/// Keeps a raised weapon out of its bearer's face.
constexpr float OutwardTilt = -25;

/// How a weapon is held. It is modelled along +y from its grip.
struct Hold {
    // From the grip to the tip, before weaponSize scales it.
    float length;
    /// How far it leans forward from upright while the arm hangs.
    float lean;
    const char* fighting;
};

// Hangs a finished weapon on the right hand, together with what depends on it: the tip, which the
// trail follows, and the moves. The build must have run, as its weaponSize scales both the shape
// and the tip.
void Wield(Figure& figure, const Sculpt& weapon, const Hold& hold)
{
    figure[Joint::Weapon].shape.Append(weapon, Matrix4x4::Scale(Vector3::one * figure.weaponSize));
    // Below 70 degrees the weapon also leans 25 degrees away from the body: a sword at 62 does,
    // daggers at 75 do not.
    figure[Joint::Weapon].turn = {hold.lean, 0, hold.lean < 70 ? OutwardTilt : 0};
    figure.weaponTip = {0, hold.length * figure.weaponSize, 0};
    figure.fighting = hold.fighting;
}

// The parts stack along +y, with the width along z. For a sword of length 0.75 and width 0.12 the
// flat runs from 0.12 to 0.75 and the point from there to 0.894, so its Hold says 0.9.
Sculpt Blade(const Palette& c, float length, float width)
{
    Sculpt blade;
    blade.Tube({0, -0.13f, 0}, {0, 0.1f, 0}, 0.03f, 0.03f, c.dark, 4);
    blade.Box({0, 0.11f, 0}, {0.08f, 0.06f, width + 0.16f}, c.trim);
    blade.Box({0, 0.06f + length / 2, 0}, {0.04f, length - 0.12f, width * 0.8f}, c.metal, {}, 1.25f);
    blade.Box({0, length + width * 0.6f, 0}, {0.05f, width * 1.2f, width}, c.metal, {}, 0);
    blade.Gem({0, 0.12f, 0}, {0.07f, 0.06f, 0.05f}, c.glow);
    return blade;
}

Sculpt Shaft(float from, float to, Color color = Wood)
{
    Sculpt shaft;
    shaft.Tube({0, from, 0}, {0, to, 0}, 0.028f, 0.033f, color, 5);
    return shaft;
}

void Daggers(Figure& figure)
{
    const Sculpt dagger = Blade(figure.colors, 0.42f, 0.08f);
    Wield(figure, dagger, {0.5f, 75, "melee"});
    // The one weapon joint is on the right arm, so the left dagger becomes part of its arm. It
    // repeats the lean of 75 given to Wield, and a change to one needs the other.
    figure[Joint::ArmL].shape.Append(dagger, Matrix4x4::TRS(figure.hand, Quaternion::Euler(75, 0, 0), Vector3::one));
}

void Axe(Figure& figure)
{
    Sculpt axe = Shaft(-0.2f, 0.9f);
    // A quarter turn about x points each blade away from the shaft, so its 0.28 spans z from 0.02
    // to 0.3 on either side.
    for (const float side : kSides)
        axe.Box({0, 0.72f, side * 0.16f}, {0.035f, 0.28f, 0.15f}, figure.colors.metal, {side * 90, 0, 0}, 2.8f);
    axe.Gem({0, 0.72f, 0}, {0.09f, 0.14f, 0.09f}, figure.colors.trim);
    Wield(figure, axe, {0.95f, 55, "melee"});
}

void Hammer(Figure& figure)
{
    Sculpt hammer = Shaft(-0.2f, 0.75f);
    hammer.Tube({0, 0.75f, -0.24f}, {0, 0.75f, 0.24f}, 0.18f, 0.18f, figure.colors.metal);
    hammer.Tube({0, 0.75f, -0.07f}, {0, 0.75f, 0.07f}, 0.2f, 0.2f, figure.colors.trim);
    Wield(figure, hammer, {0.9f, 55, "melee"});
}

void Club(Figure& figure)
{
    Sculpt club;
    club.Tube({0, -0.12f, 0}, {0, 0.7f, 0}, 0.035f, 0.13f, Wood);
    // Each spike starts 0.08 from the axis, where the wood has a radius of about 0.11, so its base
    // is buried.
    for (const Vector3 out : {Vector3::left, Vector3::right, Vector3::forward, Vector3::back})
        club.Spike((out * 0.08f).WithY(0.55f), (out * 0.23f).WithY(0.58f), 0.05f, figure.colors.metal);
    Wield(figure, club, {0.7f, 60, "melee"});
}

void Spear(Figure& figure)
{
    Sculpt spear = Shaft(-0.45f, 1.05f, figure.colors.dark);
    spear.Gem({0, 1.2f, 0}, {0.05f, 0.26f, 0.11f}, figure.colors.metal);
    spear.Lump({0, 0.97f, 0}, Vector3::one * 0.07f, figure.colors.trim);
    Wield(figure, spear, {1.45f, 45, "melee"});
}

void Scythe(Figure& figure)
{
    Sculpt scythe = Shaft(-0.4f, 1.15f, figure.colors.dark);
    // A turn of 108 degrees, more than a right angle, makes the blade point forward and droop a
    // little.
    scythe.Gem({0, 1.04f, 0.28f}, {0.03f, 0.44f, 0.11f}, figure.colors.metal, {108, 0, 0});
    scythe.Gem({0, 1.14f, 0}, {0.08f, 0.11f, 0.08f}, figure.colors.glow);
    Wield(figure, scythe, {1.15f, 35, "melee"});
}

void Staff(Figure& figure)
{
    Sculpt staff = Shaft(-0.45f, 0.85f);
    staff.Tube({0, 0.8f, 0}, {0, 0.92f, 0}, 0.035f, 0.11f, figure.colors.trim);
    staff.Gem({0, 1.08f, 0}, {0.13f, 0.2f, 0.13f}, figure.colors.glow);
    // The length stops at the gem's centre instead of its top.
    Wield(figure, staff, {1.08f, 28, "caster"});
}

void Bow(Figure& figure)
{
    Sculpt bow;
    for (const float side : kSides) {
        const Vector3 bend(0, side * 0.3f, -0.06f);
        bow.Tube({}, bend, 0.035f, 0.045f, figure.colors.trim, 4);
        bow.Tube(bend, {0, side * 0.55f, -0.24f}, 0.045f, 0.015f, Wood, 4);
    }
    bow.Tube({0, -0.54f, -0.24f}, {0, 0.54f, -0.24f}, 0.009f, 0.009f, Color::white, 3);
    // A bow reaches equally far to both sides of the grip, so it has no tip to speak of. The small
    // length keeps weaponTip, and with it the trail, at the hand.
    Wield(figure, bow, {0.05f, 75, "shooter"});
}

// The bore is a radius, and the grip grows with it: 0.096 wide for a pistol's 0.04 and 0.216 for a
// cannon's 0.09. The barrel runs along +y like a blade, so a lean of 145 degrees points the muzzle
// down and forward while the arm hangs.
void Gun(Figure& figure, float length, float bore)
{
    const Palette& c = figure.colors;
    Sculpt gun;
    gun.Box({0, 0.08f, -0.07f}, {bore * 2.4f, 0.32f, bore * 2.8f}, c.dark);
    gun.Tube({0, 0.2f, -0.08f}, {0, length, -0.08f}, bore, bore, c.metal);
    gun.Tube({0, length - 0.07f, -0.08f}, {0, length + 0.01f, -0.08f}, bore * 1.35f, bore * 1.35f, c.trim);
    gun.Gem({0, 0.1f, -0.07f}, {bore * 1.8f, 0.08f, 0.05f}, c.glow);
    Wield(figure, gun, {length, 145, "shooter"});
}

// Goes onto both arms and skips Wield, so the moves stay at melee and the weapon tip at its
// default.
void Gauntlets(Figure& figure)
{
    for (const Joint arm : {Joint::ArmL, Joint::ArmR}) {
        figure[arm].shape.Lump(figure.hand, Vector3::one * 0.16f * figure.weaponSize, figure.colors.trim);
        figure[arm].shape.Tube(figure.hand * 0.55f, figure.hand * 0.85f, 0.1f, 0.15f, figure.colors.metal);
    }
}

void Shield(Figure& figure)
{
    // The direction has length 1 before scaling, so the factors below are metres when weaponSize
    // is 1. It points left and forward, away from the body.
    const Vector3 out = Vector3(-0.75f, 0, 0.66f) * figure.weaponSize;
    const Vector3 center = figure.hand * 0.8f + out * 0.12f;
    const float radius = 0.32f * figure.weaponSize;
    Sculpt& arm = figure[Joint::ArmL].shape;
    arm.Tube(center, center + out * 0.04f, radius, radius, figure.colors.trim);
    // Each layer is narrower than the last but reaches further out, 0.04, 0.07 and 0.17, so all
    // three stay visible.
    arm.Tube(center, center + out * 0.07f, radius * 0.9f, radius * 0.72f, figure.colors.main);
    arm.Spike(center, center + out * 0.17f, radius * 0.45f, figure.colors.metal);
}

void Cape(Figure& figure)
{
    const float length = figure.chest.y + figure[Joint::Body].position.y * 0.55f;
    // The cape belongs to Tail and moves with that joint. The box leans 17 degrees about its
    // centre, which brings the top edge forward by 0.146 of the length, so the shift back by 0.16
    // keeps that edge just behind the joint.
    figure[Joint::Tail].shape.Box({0, -length * 0.47f, -length * 0.16f}, {figure.chest.x * 1.8f, length, 0.04f},
                                  Shade(figure.colors.main, 0.7f), {17, 0, 0}, 0.5f);
}

void Scarf(Figure& figure)
{
    const float neck = figure.chest.y;
    const float radius = figure.chest.x * 0.56f;
    figure[Joint::Torso].shape.Tube({0, neck - 0.08f, 0}, {0, neck + 0.06f, 0}, radius, radius * 1.1f,
                                    figure.colors.trim, 8);
    // The loose end belongs to Tail and not to Torso, so it can move apart from the ring around
    // the neck.
    figure[Joint::Tail].shape.Box({0.08f, -0.16f, -0.2f}, {0.2f, 0.58f, 0.03f}, figure.colors.trim, {42, 0, 12}, 0.5f);
}

void Skirt(Figure& figure, float reach)
{
    // Reach is a share of the hip height. For Slim, 0.3 puts a skirt's hem 0.15 below the hips and
    // 0.7 puts a robe's 0.35 below, which leaves 0.15 to the ground.
    const float hem = -figure[Joint::Body].position.y * reach;
    const float waist = figure.chest.x * 0.48f;
    const float flare = waist + 0.12f + reach * 0.1f;
    Sculpt& torso = figure[Joint::Torso].shape;
    torso.Tube({0, hem, 0}, {0, figure.chest.y * 0.22f, 0}, flare, waist, figure.colors.main, 8);
    torso.Tube({0, hem - 0.04f, 0}, {0, hem + 0.02f, 0}, flare + 0.025f, flare + 0.005f, figure.colors.trim, 8);
}

void Pauldrons(Figure& figure)
{
    const float radius = figure.chest.x * 0.2f + 0.07f;
    for (const float side : kSides) {
        Sculpt& arm = figure[side < 0 ? Joint::ArmL : Joint::ArmR].shape;
        arm.Lump({side * 0.04f, 0.04f, 0}, {radius, radius * 0.75f, radius}, figure.colors.metal);
        arm.Spike({side * 0.06f, 0.08f, 0}, {side * radius * 1.3f, radius * 1.5f, 0}, radius * 0.4f,
                  figure.colors.trim);
    }
}

void Wings(Figure& figure)
{
    const float span = 0.25f + figure.chest.x * 0.5f;
    for (const float side : kSides) {
        for (int feather = 0; feather < 3; ++feather) {
            // Feathers fan out at 52, 82 and 112 degrees from upright, each shorter than the last
            // by 0.17 of the span. The offset turns along with the gem and equals its half length,
            // so the inner ends meet near the joint.
            const Vector3 turn(-18, 0, side * -(52 + 30 * float(feather)));
            const float length = span * (1 - 0.17f * float(feather));
            figure[Joint::Tail].shape.Gem(Quaternion::Euler(turn) * Vector3(0, length, -0.06f),
                                          {length * 0.32f, length, 0.04f}, figure.colors.metal, turn);
        }
    }
}

void Tail(Figure& figure)
{
    // Upright builds have the Tail joint high on the back, so the root drops: by 0.2 for a chest
    // 0.5 high. Min keeps it from rising above the joint when the chest is lower than 0.3, as a
    // flyer's is.
    const Vector3 root(0, Math::Min(0.3f - figure.chest.y, 0), 0.05f);
    const Vector3 bend = root + Vector3(0, 0.08f, -0.36f);
    Sculpt& tail = figure[Joint::Tail].shape;
    tail.Tube(root, bend, 0.06f, 0.13f, figure.colors.hair, 5);
    tail.Spike(bend + Vector3(0, -0.02f, 0.03f), bend + Vector3(0, 0.3f, -0.3f), 0.135f,
               Shade(figure.colors.hair, 1.3f));
}

void Crystals(Figure& figure)
{
    // Tail's position is given within Torso, so it also serves for a shape there. Only the depth
    // is replaced, by one inside the back, so that the crystals are rooted in it.
    const Vector3 back = figure[Joint::Tail].position.WithZ(-figure.chest.z * 0.3f);
    const float length = 0.15f + figure.chest.x * 0.3f;
    for (const float fan : {-38.0f, 0.0f, 38.0f}) {
        const Vector3 turn(-32, 0, fan);
        figure[Joint::Torso].shape.Gem(back + Quaternion::Euler(turn) * Vector3(0, length * 0.7f, 0),
                                       {length * 0.36f, length, length * 0.36f}, figure.colors.glow, turn);
    }
}

void Thrusters(Figure& figure)
{
    for (const float side : kSides) {
        const Vector3 top(side * figure.chest.x * 0.42f, figure.chest.y * 1.3f, -figure.chest.z * 0.7f);
        const Vector3 nozzle(side * figure.chest.x * 0.26f, figure.chest.y * 0.3f, -figure.chest.z * 0.85f);
        figure[Joint::Torso].shape.Tube(nozzle, top, 0.11f, 0.07f, figure.colors.dark);
        // The flame continues the tube past the nozzle by 0.4 of its length, since nozzle - top
        // points away from the top.
        figure[Joint::Torso].shape.Spike(nozzle, nozzle + (nozzle - top) * 0.4f, 0.08f, figure.colors.glow);
    }
}

} // namespace

const FigurePieces& Weapons()
{
    // Choose fails for a name that is not here, so bare hands need an entry too, though it changes
    // nothing. Magic has no shape and only picks the caster's moves.
    static const FigurePieces weapons{
        {"none", [](Figure&) {}},
        {"magic", [](Figure& figure) { figure.fighting = "caster"; }},
        {"sword",
         [](Figure& figure) {
             Wield(figure, Blade(figure.colors, 0.75f, 0.12f), {0.9f, 62, "melee"});
         }},
        {"greatsword",
         [](Figure& figure) {
             Wield(figure, Blade(figure.colors, 1, 0.22f), {1.25f, 58, "melee"});
         }},
        {"daggers", Daggers},
        {"axe", Axe},
        {"hammer", Hammer},
        {"club", Club},
        {"spear", Spear},
        {"scythe", Scythe},
        {"gauntlets", Gauntlets},
        {"staff", Staff},
        {"bow", Bow},
        {"pistol", [](Figure& figure) { Gun(figure, 0.42f, 0.04f); }},
        {"cannon", [](Figure& figure) { Gun(figure, 0.55f, 0.09f); }},
    };
    return weapons;
}

const FigurePieces& Gear()
{
    // BuildFigure looks here only after Headwear(), so a name in both would never reach this map.
    static const FigurePieces gear{
        {"shield", Shield},
        {"cape", Cape},
        {"scarf", Scarf},
        {"skirt", [](Figure& figure) { Skirt(figure, 0.3f); }},
        {"robe", [](Figure& figure) { Skirt(figure, 0.7f); }},
        {"pauldrons", Pauldrons},
        {"wings", Wings},
        {"tail", Tail},
        {"crystals", Crystals},
        {"thrusters", Thrusters},
    };
    return gear;
}

} // namespace orvex::pack
