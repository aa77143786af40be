/*
 * Pins down the numeric behaviour that other code may lean on: integer conversions, angles,
 * rotations, matrices, ray hits, colours, curves and random draws. Most expectations sit at the
 * edges, such as overflow, zero vectors, parallel directions and empty ranges, where a plain
 * formula would give NaN or undefined behaviour. Vectors go through one helper that compares by
 * distance, while results that must be exact are compared directly.
 */
#include "platform/runtime/Math.h"

#include "platform/runtime/Curve.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace orvex {
namespace {

// Fails on NaN as well, since no comparison with NaN is true. Euler angles are compared as plain
// vectors, so 0 and 360 degrees count as far apart.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual.ToString() << " != " << expected.ToString();
}

TEST(Math, ConversionsAndDivisionAreDefinedForAnyInput)
{
    EXPECT_EQ(Math::TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(Math::TruncateToInt(3e9f), INT_MAX);
    EXPECT_EQ(Math::FloorToInt(-Math::Infinity), INT_MIN);
    EXPECT_EQ(Math::TruncateToInt(-1.9), -1);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_THROW(Math::Divide(1, 0), Error);
    EXPECT_THROW(Math::Modulo(1, 0), Error);
    // The true quotient is one more than INT_MAX, which C++ leaves undefined; here it wraps back
    // to INT_MIN.
    EXPECT_EQ(Math::Divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Math::Modulo(INT_MIN, -1), 0);
    // The shift count wraps at 32, so 33 shifts by 1.
    EXPECT_EQ(Math::ShiftLeft(1, 33), 2);
}

TEST(Math, AnglesTakeTheShortWayAndSpringsNeverOvershoot)
{
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Math::LerpAngle(10, 350, 0.5f), 0);

    float value = 0;
    // The starting speed is high enough to fly past 10 within one step of 0.02, so the limit is
    // checked after each step and not just at the end.
    float velocity = 500;
    for (int step = 0; step < 200; ++step) {
        value = Math::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Quaternion, IsLeftHandedAndReadsBackItsAngles)
{
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(-30, 200, 45).eulerAngles(), {330, 200, 45});
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many angle pairs fit; the
    // one without roll is expected.
    ExpectNear(Quaternion::Euler(90, 40, 0).eulerAngles(), {90, 40, 0});
    // A tiny negative angle must read back as 0, not as almost 360.
    ExpectNear(Quaternion::Euler(0, -1e-6f, 0).eulerAngles(), Vector3::zero);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
    // 270 degrees is 90 the other way, so a step of 30 lands on -30, read back as 330.
    ExpectNear(Quaternion::RotateTowards({}, Quaternion::Euler(0, 270, 0), 30).eulerAngles(), {0, 330, 0});
}

TEST(Quaternion, LooksAlongAnyDirection)
{
    // Up and down are parallel to the usual up vector, and a half turn has no single axis, so both
    // calls need a fallback here.
    for (const Vector3 direction : {Vector3(1, 2, -3), Vector3::back, Vector3::up, Vector3::down}) {
        ExpectNear(Quaternion::LookRotation(direction) * Vector3::forward, direction.normalized());
        ExpectNear(Quaternion::FromToRotation(direction, -direction) * direction, -direction);
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    EXPECT_TRUE(Vector3::zero.normalized() == Vector3::zero);
}

TEST(Matrix, TransformsAndProjects)
{
    const auto pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // Scale comes first, then rotation, then the move: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    ExpectNear(pose.MultiplyPoint(Vector3::forward), {3, 2, 3});
    ExpectNear(pose.inverse().MultiplyAffine({3, 2, 3}), Vector3::forward);
    // With a 90 degree field of view the half height at depth 10 is 10, and the aspect of 2 makes
    // the half width 20, so this point is the far corner.
    ExpectNear(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, 10, 10}), Vector3::one);
    ExpectNear(Matrix4x4::Scale(Vector3::zero).inverse().MultiplyPoint(Vector3::one), Vector3::zero);
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead)
{
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.Raycast({Vector3::zero, Vector3::forward}), 4);
    EXPECT_EQ(box.Raycast({box.center, Vector3::up}), 0);
    EXPECT_FALSE(box.Raycast({Vector3::zero, Vector3::back}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::forward}));

    const Plane ground(Vector3::up, {0, 1, 0});
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::down}), 3);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::up}));
}

TEST(Color, ReadsHexAndNames)
{
    // An empty expectation means that the text must be refused. Short forms double each digit, and
    // a missing alpha is opaque.
    const std::pair<const char*, const char*> cases[] = {
        {"#f80", "FF8800FF"}, {"#12345678", "12345678"}, {"Orange", "FFA500FF"}, {"#12345", ""}, {"#ggg", ""}};
    for (const auto& [text, expected] : cases) {
        const auto color = Color::Parse(text);
        EXPECT_EQ(color ? color->ToHexRgba() : "", expected) << text;
    }
    EXPECT_EQ(Color(2, -1, 0.5f).ToHexRgb(), "FF0080");
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1).ToHexRgb(), "00FFFF");
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutside)
{
    Curve curve = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(9), 20);
    // An infinite tangent turns the segment into a step: the value stays at 10 until the key at 2
    // is reached.
    curve.AddKey({2, 0, Math::Infinity});
    EXPECT_EQ(curve.Evaluate(1.9f), 10);
    EXPECT_EQ(curve.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST(Random, RepeatsFromASeedAndExcludesTheTop)
{
    // The shared generator and a separate source with the same seed must give the same draws in
    // the same order.
    Random::Seed(7);
    RandomSource twin(7);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        const int value = Random::Range(-1, 2);
        ASSERT_EQ(value, twin.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_EQ(seen, std::set({-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
} // namespace orvex
