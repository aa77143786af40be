// Faces, hair and hats, modelled on a head that is the unit ball and looks along +z.

#include "tools/pack/models/Figure.h"

namespace orvex::pack {

namespace {

// Unlike the colours of a Palette, these three stay the same on every figure.
constexpr Color Ink{0.11f, 0.08f, 0.16f};
constexpr Color Bone{0.97f, 0.94f, 0.84f};
constexpr Color Blush{1, 0.45f, 0.5f};

/// The point of the unit ball at angles to the right and up from straight ahead.
Vector3 Towards(float right, float up)
{
    // The pitch is negated because a positive turn about x tips forward downwards. Towards(90, 0)
    // is (1, 0, 0) and Towards(0, 90) is (0, 1, 0).
    return Quaternion::Euler(-up, right, 0) * Vector3::forward;
}

/// Paints an oval on the head. A higher layer covers a lower one.
void Paint(Sculpt& head, float right, float up, Vector2 radii, Color color, int layer = 0, float roll = 0)
{
    // Layer 0 has its centre just inside the ball at 0.995, layer 1 at 1.015 and layer 2 at 1.035,
    // so ovals that overlap never share a depth. The angles repeat those of Towards, which makes
    // the oval face outwards.
    head.Spot(Towards(right, up) * (0.995f + 0.02f * float(layer)), radii, color, {-up, right, roll});
}

// The eyes mirror each other except for the white glint: its 3 degrees are not multiplied by side,
// so both glints shift the same way, as if lit by one lamp. With sides of 1 and -1 they sit at 27
// and -21.
void BrightEyes(Sculpt& head, const Palette& c, float up)
{
    for (const float side : kSides) {
        Paint(head, side * 24, up, {0.18f, 0.26f}, Ink);
        Paint(head, side * 24, up - 4, {0.125f, 0.15f}, c.glow, 1);
        Paint(head, side * 24 + 3, up + 6, {0.07f, 0.08f}, Color::white, 2);
    }
}

void FierceEyes(Sculpt& head, const Palette& c, float up)
{
    for (const float side : kSides) {
        Paint(head, side * 27, up, {0.23f, 0.2f}, c.glow);
        Paint(head, side * 25, up - 1, {0.075f, 0.14f}, Ink, 1);
        // The brow lies 11 degrees above the eye, about 0.19 on the unit ball, so it runs along
        // the upper edge of an eye whose radius is 0.2. Its roll changes sign with the side to
        // keep the slant symmetric.
        Paint(head, side * 26, up + 11, {0.31f, 0.075f}, Ink, 2, side * 22);
    }
}

// Root gives one fang and its x is mirrored for the other. The sign of length sets the direction:
// 0.3 from y = -0.56 points up to -0.26, while -0.26 points down to -0.82. Both lean forward by
// 0.08.
void Fangs(Sculpt& head, Vector3 root, float length)
{
    for (const float side : kSides) {
        const Vector3 from = root.WithX(side * root.x);
        head.Spike(from, from + Vector3(0, length, 0.08f), 0.09f, Bone);
    }
}

void Human(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, c.skin);
    BrightEyes(head, c, -9);
    for (const float side : kSides) {
        // The mouth is two tilted halves. Each lies 4 degrees, about 0.07, off the middle and is
        // 0.095 in radius, so they overlap there and read as one bent line.
        Paint(head, side * 4, -31, {0.095f, 0.035f}, {0.62f, 0.22f, 0.24f}, 0, side * 20);
        // The cheeks are mixed from the skin, so they suit any skin colour.
        Paint(head, side * 42, -25, {0.13f, 0.07f}, Color::Lerp(c.skin, Blush, 0.45f));
    }
}

void Cute(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, c.skin);
    BrightEyes(head, c, 8);
    Paint(head, 0, -15, {0.17f, 0.11f}, Ink);
    Paint(head, 0, -18, {0.1f, 0.05f}, Blush, 1);
    Paint(head, -28, 46, {0.2f, 0.09f}, Shade(c.skin, 1.7f), 0, 20);
}

void Fierce(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, c.skin);
    FierceEyes(head, c, 4);
    Paint(head, 0, -28, {0.36f, 0.1f}, Ink);
    Fangs(head, {0.26f, -0.56f, 0.84f}, 0.3f);
}

void Skull(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, Bone);
    // The jaw is Bone like the ball, so a skull ignores the palette's skin and takes only its
    // glow.
    head.Box({0, -0.74f, 0.38f}, {0.85f, 0.5f, 0.85f}, Bone, {}, 1.2f);
    Paint(head, 0, -24, {0.08f, 0.11f}, Ink);
    for (const float side : kSides) {
        Paint(head, side * 26, -4, {0.28f, 0.29f}, Ink);
        Paint(head, side * 25, -5, {0.1f, 0.11f}, c.glow, 1);
        head.Box({side * 0.14f, -0.78f, 0.85f}, {0.05f, 0.3f, 0.05f}, Ink);
    }
}

void OneEye(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, c.skin);
    // White, glow and ink are stacked on layers 0 to 2. The white reaches about 26 degrees down
    // from its centre at 6, to -20, which leaves room for the mouth at -36.
    Paint(head, 0, 6, {0.52f, 0.46f}, Color::white);
    Paint(head, 0, 5, {0.29f, 0.31f}, c.glow, 1);
    Paint(head, 0, 5, {0.12f, 0.22f}, Ink, 2);
    Paint(head, 0, -36, {0.3f, 0.08f}, Ink);
    Fangs(head, {0.17f, -0.56f, 0.84f}, -0.26f);
}

void Muzzle(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, c.skin);
    // The eyes sit higher than in Fierce, 16 against 4, to clear the snout.
    FierceEyes(head, c, 16);
    // The turn of 90 degrees about x points the box's own y forwards. Its length of 0.85 then runs
    // from z = 0.625 to 1.475, and the nose at 1.46 sits on the tip.
    head.Box({0, -0.28f, 1.05f}, {0.85f, 0.85f, 0.55f}, Shade(c.skin, 1.35f), {90, 0, 0}, 0.65f);
    head.Lump({0, -0.1f, 1.46f}, {0.19f, 0.13f, 0.13f}, Ink);
    Fangs(head, {0.22f, -0.46f, 1.25f}, -0.28f);
}

/// Two lights in the dark, for under a hood.
void Shadow(Sculpt& head, const Palette& c)
{
    head.Ball({}, 1, Ink);
    for (const float side : kSides)
        Paint(head, side * 22, -8, {0.19f, 0.13f}, c.glow, 0, side * 20);
}

void Visor(Sculpt& head, const Palette& c)
{
    // This face has a box instead of the ball. It stays a little under 2 on each side, close to
    // the size that headwear is modelled for.
    head.Box({}, {1.8f, 1.7f, 1.8f}, c.metal, {}, 0.85f);
    head.Box({0, 0.1f, 0.7f}, {1.45f, 0.56f, 0.4f}, Ink);
    // The glowing slit is smaller than the dark box and ends at z = 0.94, in front of that box's
    // 0.9, so a dark frame stays visible around it.
    head.Box({0, 0.1f, 0.76f}, {1.2f, 0.26f, 0.36f}, c.glow);
    head.Box({0, -0.58f, 0.8f}, {0.5f, 0.55f, 0.4f}, c.main, {}, 1.5f);
    for (const float side : kSides)
        head.Tube({side * 0.7f, 0, 0}, {side * 1.1f, 0, 0}, 0.48f, 0.36f, c.main);
}

void ShortHair(Sculpt& head, const Palette& c)
{
    // The dome reaches 98 degrees from its top, which is tipped back by 38. Its front edge is thus
    // 60 degrees from straight up, a hairline 30 degrees above the eye line, and at the back it
    // hangs 46 degrees below level.
    head.Dome({0, 0.03f, -0.03f}, Vector3::one * 1.1f, c.hair, 98, {-38, 0, 0});
    // The fringe starts at 48 degrees up, under the dome and inside the head, and ends outside it
    // at 8 degrees up. Roots are drawn together by the 0.8 and tips shifted by 4, so the strands
    // are neither parallel nor symmetric.
    for (const float right : {-44.0f, -16.0f, 14.0f, 42.0f})
        head.Spike(Towards(right * 0.8f, 48) * 0.94f, Towards(right + 4, 8) * 1.08f, 0.3f, c.hair);
    for (const float side : kSides)
        head.Spike(Towards(side * 72, 25) * 0.92f, Towards(side * 68, -32) * 1.08f, 0.26f, c.hair);
}

void SpikyHair(Sculpt& head, const Palette& c)
{
    ShortHair(head, c);
    // Each tuft is an angle to the right and one up, 180 being the back of the head.
    const Vector2 tufts[] = {{10, 62}, {-70, 50}, {75, 48}, {180, 68}, {-135, 28}, {135, 28}, {180, 8}};
    for (const auto [right, up] : tufts) {
        const Vector3 out = Towards(right, up);
        // The root at 0.85 is buried in the head, so no open base shows. The added vector sweeps
        // the tips up and back.
        head.Spike(out * 0.85f, out * 1.7f + Vector3(0, 0.12f, -0.25f), 0.42f, Shade(c.hair, 1.08f));
    }
}

void BobHair(Sculpt& head, const Palette& c)
{
    ShortHair(head, c);
    for (const float side : kSides)
        head.Ball({side * 0.78f, -0.32f, -0.22f}, {0.44f, 0.68f, 0.72f}, c.hair);
}

void LongHair(Sculpt& head, const Palette& c)
{
    ShortHair(head, c);
    // The tilt of 8 degrees swings the lower end of the slab away from the back.
    head.Box({0, -0.8f, -0.68f}, {2.1f, 1.9f, 0.6f}, c.hair, {8, 0, 0}, 0.8f);
}

// Models one tied tail: a band at root, a knot of hair at bend and a spike hanging 1.7 down from
// there. The length of out counts, as it is not normalized. For Ponytail, bend is (0, 1.07, -1.3)
// and the tip is (0, -0.49, -1.65).
void Tie(Sculpt& head, const Palette& c, Vector3 root, Vector3 out)
{
    const Vector3 bend = root + out * 0.55f;
    head.Lump(root, Vector3::one * 0.26f, c.trim);
    head.Lump(bend, Vector3::one * 0.42f, c.hair);
    head.Spike(bend, bend + out * 0.35f + Vector3::down * 1.7f, 0.42f, c.hair);
}

void Ponytail(Sculpt& head, const Palette& c)
{
    ShortHair(head, c);
    Tie(head, c, {0, 0.85f, -0.75f}, {0, 0.4f, -1});
}

void TwinTails(Sculpt& head, const Palette& c)
{
    ShortHair(head, c);
    for (const float side : kSides)
        Tie(head, c, {side * 0.9f, 0.62f, -0.2f}, {side * 0.9f, 0, -0.2f});
}

void Beard(Sculpt& head, const Palette& c)
{
    head.Spike({0, -0.62f, 0.45f}, {0, -1.7f, 0.95f}, 0.62f, c.hair);
}

void Hood(Sculpt& head, const Palette& c)
{
    // The dome's top points almost straight back, and it covers 122 degrees around that. What
    // stays open is a cone of 58 degrees around a point 10 degrees below straight ahead, where the
    // face is.
    head.Dome({0, 0.02f, -0.02f}, Vector3::one * 1.2f, c.main, 122, {-80, 0, 0});
    head.Spike({0, 0.6f, -0.55f}, {0, 1.05f, -1.75f}, 0.6f, c.main);
}

void Helmet(Sculpt& head, const Palette& c)
{
    // By the same reckoning as in ShortHair, the front edge ends 20 degrees above level (100 - 30
    // = 70 from the top), which keeps the eyes free.
    head.Dome({0, 0.05f, 0}, Vector3::one * 1.14f, c.metal, 100, {-30, 0, 0});
    head.Gem({0, 0.52f, 1}, {0.2f, 0.4f, 0.16f}, c.trim, {-20, 0, 0});
    head.Lump({0, 1.25f, -0.3f}, {0.2f, 0.5f, 0.85f}, c.main, {-20, 0, 0});
    for (const float side : kSides)
        head.Box({side * 0.95f, -0.3f, 0.1f}, {0.2f, 0.85f, 0.6f}, c.metal, {}, 1.4f);
}

void PointedHat(Sculpt& head, const Palette& c)
{
    const Vector3 base(0, 0.62f, -0.1f);
    // Normalized, so that the factors below are true lengths along the leaning axis. All parts
    // share base and up; changing either moves the hat as a whole.
    const Vector3 up = Vector3(0, 1, -0.28f).normalized();
    head.Tube(base, base + up * 0.2f, 1.75f, 0.95f, c.main, 10);
    // The band starts at 0.18, below the brim's end at 0.2, and the tip likewise at 1.15 inside a
    // tube that ends at 1.25. These overlaps hide the seams.
    head.Tube(base + up * 0.18f, base + up * 0.45f, 0.98f, 0.84f, c.trim, 8);
    head.Tube(base + up * 0.45f, base + up * 1.25f, 0.82f, 0.38f, c.main, 8);
    head.Spike(base + up * 1.15f, base + up * 1.85f + Vector3(0.4f, 0, -0.5f), 0.42f, c.main);
}

void Crown(Sculpt& head, const Palette& c)
{
    head.Tube({0, 0.82f, 0}, {0, 1.2f, 0}, 0.6f, 0.68f, c.trim, 8);
    for (int point = 0; point < 5; ++point) {
        // Five points, 72 degrees apart, the first straight ahead above the gem. WithY then sets
        // the height: each root at 1.15 is sunk in the band, which ends at 1.2, and the tips
        // spread from 0.5 to 0.72.
        const Vector3 out = Towards(float(point) * 72, 0);
        head.Spike((out * 0.5f).WithY(1.15f), (out * 0.72f).WithY(1.7f), 0.2f, c.trim);
    }
    head.Gem({0, 1.06f, 0.64f}, {0.14f, 0.18f, 0.1f}, c.glow);
}

void Headband(Sculpt& head, const Palette& c)
{
    // At this height the bare head is only about 0.93 in radius, so a ring of 1.17 leaves room for
    // hair beneath.
    head.Tube({0, 0.36f, 0}, {0, 0.58f, -0.03f}, 1.17f, 1.07f, c.trim, 10);
    for (const float side : kSides)
        head.Spike({0, 0.45f, -1.05f}, {side * 0.6f, -0.2f, -1.9f}, 0.17f, c.trim);
}

void Goggles(Sculpt& head, const Palette& c)
{
    head.Tube({0, 0.5f, 0}, {0, 0.68f, -0.05f}, 1.09f, 0.98f, c.dark, 10);
    for (const float side : kSides) {
        const Vector3 out = Towards(side * 22, 36);
        head.Tube(out, out * 1.3f, 0.35f, 0.33f, c.trim, 8);
        // The lens lies just beyond the tube's end at 1.3. Its angles repeat those given to
        // Towards above and must change with them.
        head.Spot(out * 1.32f, {0.25f, 0.25f}, c.glow, {-36, side * 22, 0});
    }
}

void Halo(Sculpt& head, const Palette& c)
{
    constexpr float Step = 45;
    // Eight straight tubes form the ring. Each ends where the next begins, and the last ends at
    // 360, the start. Steps of 45 are exact in a float, so the count is certain.
    for (float angle = 0; angle < 360; angle += Step) {
        head.Tube((Towards(angle, 0) * 0.7f).WithY(1.5f), (Towards(angle + Step, 0) * 0.7f).WithY(1.5f), 0.08f, 0.08f,
                  Shade(c.trim, 1.3f), 3);
    }
}

// The palette is unused, but the parameter is needed to fit the signature that the table of
// headwear shares.
void Horns(Sculpt& head, const Palette&)
{
    for (const float side : kSides) {
        const Vector3 bend(side * 1.25f, 0.95f, 0.1f);
        head.Tube({side * 0.65f, 0.55f, 0.05f}, bend, 0.29f, 0.21f, Bone, 5);
        // The tip starts slightly back inside the first tube, with the same radius of 0.21 as that
        // tube's end, so the elbow shows no gap.
        head.Spike(bend - Vector3(side * 0.06f, 0.1f, 0), {side * 1.2f, 1.75f, 0.25f}, 0.21f, Bone);
    }
}

void TallEars(Sculpt& head, const Palette& c)
{
    for (const float side : kSides) {
        head.Gem({side * 0.66f, 0.95f, 0}, {0.42f, 0.72f, 0.2f}, c.hair, {0, 0, side * -22});
        // The inner ear is smaller and set 0.1 forwards, so that it shows only as a patch on the
        // front.
        head.Gem({side * 0.68f, 1, 0.1f}, {0.24f, 0.46f, 0.14f}, Shade(Blush, 1.35f), {0, 0, side * -22});
    }
}

void LongEars(Sculpt& head, const Palette& c)
{
    for (const float side : kSides)
        head.Gem({side * 1.15f, 0.08f, 0}, {0.3f, 0.8f, 0.14f}, c.skin, {0, 0, side * -70});
}

void Toadstool(Sculpt& head, const Palette& c)
{
    const Vector3 center(0, 0.52f, -0.08f);
    const Vector3 radii(1.6f, 1.05f, 1.6f);
    head.Dome(center, radii, c.main, 90);
    // The underside widens from 1.1 to 1.58, just within the rim of 1.6, and closes the half dome
    // from below.
    head.Tube(center + Vector3::down * 0.12f, center, 1.1f, 1.58f, Bone, 12);
    const Vector2 dots[] = {{0, 32}, {62, 22}, {-58, 40}, {120, 42}, {-120, 22}, {180, 30}, {30, 70}};
    // Scaling puts the direction on the flattened cap, whose surface there faces higher than the
    // direction itself. The extra 12 degrees make up for it: at 32 up, the surface faces about
    // 43.6 and the dot 44.
    for (const auto [right, up] : dots)
        head.Spot(center + Vector3::Scale(Towards(right, up), radii), {0.26f, 0.24f}, Bone, {-up - 12, right, 0});
}

void Sprout(Sculpt& head, const Palette& c)
{
    head.Tube({0, 0.9f, 0}, {0, 1.3f, 0}, 0.06f, 0.05f, c.hair, 4);
    for (const float side : kSides)
        head.Gem({side * 0.32f, 1.42f, 0}, {0.2f, 0.4f, 0.1f}, c.hair, {0, 0, side * -62});
}

void Antenna(Sculpt& head, const Palette& c)
{
    head.Tube({0, 0.8f, 0}, {0, 1.7f, -0.1f}, 0.08f, 0.05f, c.metal, 4);
    head.Lump({0, 1.8f, -0.1f}, Vector3::one * 0.24f, c.glow);
}

void Fin(Sculpt& head, const Palette& c)
{
    head.Gem({0, 1, -0.1f}, {0.22f, 0.95f, 1.2f}, c.trim, {-18, 0, 0});
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. A new face needs a function of the same signature and an entry here.
const HeadPieces& Faces()
{
    static const HeadPieces faces{
        {"human", Human},   {"cute", Cute},     {"fierce", Fierce}, {"skull", Skull},
        {"oneEye", OneEye}, {"muzzle", Muzzle}, {"shadow", Shadow}, {"visor", Visor},
    };
    return faces;
}

const HeadPieces& Headwear()
{
    // The keys are separate from those of Faces. The hairstyles built on ShortHair already include
    // it.
    static const HeadPieces headwear{
        {"shortHair", ShortHair},   {"spikyHair", SpikyHair}, {"bobHair", BobHair},
        {"longHair", LongHair},     {"ponytail", Ponytail},   {"twinTails", TwinTails},
        {"beard", Beard},           {"hood", Hood},           {"helmet", Helmet},
        {"pointedHat", PointedHat}, {"crown", Crown},         {"headband", Headband},
        {"goggles", Goggles},       {"halo", Halo},           {"horns", Horns},
        {"tallEars", TallEars},     {"longEars", LongEars},   {"toadstool", Toadstool},
        {"sprout", Sprout},         {"antenna", Antenna},     {"fin", Fin},
    };
    return headwear;
}

} // namespace orvex::pack
