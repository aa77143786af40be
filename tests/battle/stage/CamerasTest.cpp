#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/cameras/ResearchCamera.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "support/Arena.h"
#include "support/CameraRig.h"

namespace orvex {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(Vector3::Distance(a, b), 0.02f) << (a).ToString()

class FollowCameras : public testing::Test {
protected:
    FollowCameras() { camera->SetFollowTarget(hero); }

    Vector3 forward() const { return camera->Camera()->node()->forward(); }

    Arena arena;
    Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, -6});
    Handle<CameraMission> camera = MakeBattleCamera();
    const Vector3 normalForward = forward();
};

/// Where a close-up's heroes stand on a narrow phone of 432 x 768: the party's strip and the steering buttons at the
/// bottom, the attempt panel, the meter's button and the boss's gauge at the top, each kept 8 pixels away.
TEST(CloseUps, TheHeroesStandBetweenTheHudsPiecesThatStandOverThem)
{
    const Rect window(0, 0, 432, 768);
    const List<Rect> floors{{8, 8, 416, 147}, {325, 160, 90, 60}};
    const List<Rect> ceilings{{12, 576, 260, 84}, {12, 523, 148, 37}, {12, 680, 408, 20}};
    struct Case {
        const char* what;
        Rect seen;
        Vector2 shift;
        bool whole;
    };
    const Case cases[] = {
        {"clear of everything", {150, 300, 100, 150}, {0, 0}, true},
        {"under the steering buttons", {280, 200, 80, 150}, {0, 28}, true},
        {"under the strip, left of the buttons", {100, 120, 80, 150}, {0, 43}, true},
        {"under the attempt panel, right of the meter", {200, 450, 80, 150}, {0, -32}, true},
        {"past the right edge, then over the buttons", {400, 300, 80, 100}, {-56, 0}, true},
        {"taller than the room between the strip and the meter", {150, 100, 100, 500}, {0, -11}, false},
        {"wider than the window", {-50, 300, 600, 100}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = FollowCamera::FitCloseUp(c.seen, window, floors, ceilings, 8);
        EXPECT_EQ(fit.shift, c.shift) << fit.shift.x << ", " << fit.shift.y;
        EXPECT_EQ(fit.whole, c.whole);
    }
}

/// A HUD of one shape: the party's cards across the foot and the steering buttons over their right end, the top row
/// on the left, as the battle HUD stands them, each at its size in pixels.
FollowCamera::Room HudRoom(int width, int height)
{
    const float w = float(width), h = float(height);
    return {Rect(0, 0, w, h),
            {{8, 8, w - 16, 140}, {w - 100, 156, 90, 64}},
            {{12, h - 96, Math::Min(260.0f, w / 2), 84}},
            h * 0.05f};
}

/// Feet and head of heroes that stand at `feet`.
List<Vector3> FeetAndHeads(std::initializer_list<Vector3> feet)
{
    List<Vector3> spots;
    for (const Vector3 spot : feet) {
        spots.Add(spot);
        spots.Add(spot + Vector3::up * 1.2f);
    }
    return spots;
}

/// The fight's view keeps its distance while the party fits between the top row and the cards, and otherwise draws
/// back, and moves across, only as far as a spread-out party needs, at every shape of window from a narrow phone to an
/// ultrawide screen.
TEST(PartyInSight, TheViewDrawsBackOnlyAsFarAsThePartyNeeds)
{
    Arena arena;
    const Handle<CameraMission> rig = MakeBattleCamera();
    const orvex::Camera& camera = *rig->Camera();
    const Vector3 toCamera = RigCameraOffset.normalized();
    constexpr float Near = 6, Far = 17.5f;
    const Vector2 before = Screen::size();
    struct Expected {
        const char* what;
        List<Vector3> spots;
        /// The window's width over its height above which the view stays as it is.
        float staysAbove;
    };
    constexpr float Never = 10;
    const Expected spreads[] = {
        {"together", FeetAndHeads({{0, 0, 0}, {0.8f, 0, -0.5f}, {-0.8f, 0, -0.5f}}), 0},
        {"Pip 3 m behind", FeetAndHeads({{0, 0, 0}, {0, 0, -3}}), Never},
        {"Pip 5 m behind and one beside", FeetAndHeads({{0, 0, 0}, {1, 0, 0}, {-0.5f, 0, -5}}), Never},
        {"strung out 8 m across", FeetAndHeads({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}}), 1.5f},
    };
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}};
    for (const auto& [width, height] : shapes) {
        Screen::Resize(width, height);
        const FollowCamera::Room room = HudRoom(width, height);
        const auto fits = [&](const List<Vector3>& spots, FollowCamera::SightFit view) {
            const Vector3 travel = view.shift + toCamera * view.distance - camera.node()->position();
            return std::all_of(spots.begin(), spots.end(),
                               [&](Vector3 spot) { return room.Holds(camera.WorldToScreenPoint(spot - travel)); });
        };
        float pipBehind = Near;
        for (const Expected& spread : spreads) {
            SCOPED_TRACE(std::string(spread.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
            const auto view = FollowCamera::FitInSight(camera, Vector3::zero, toCamera, Near, Far, spread.spots, room);
            EXPECT_TRUE(fits(spread.spots, view)) << view.distance << ", " << view.shift.ToString();
            if (float(width) / float(height) > spread.staysAbove) {
                EXPECT_EQ(view.distance, Near) << "the party fits in the normal view";
                EXPECT_EQ(view.shift, Vector3::zero);
                continue;
            }
            EXPECT_LT(view.distance, Far);
            EXPECT_GT(view.shift.magnitude() + view.distance - Near, 0.1f) << "the view does not move for the party";
            if (spread.what == spreads[1].what)
                pipBehind = view.distance;
            else if (spread.what == spreads[2].what)
                EXPECT_GE(view.distance, pipBehind) << "Pip 5 m behind needs no more room than 3 m behind";
        }
        const List<Vector3> buried = FeetAndHeads({{-30, 0, -30}, {30, 0, -30}});
        EXPECT_EQ(FollowCamera::FitInSight(camera, Vector3::zero, toCamera, Near, Far, buried, room).distance, Far)
            << "a party wider than the room at every distance";
    }
    Screen::Resize(int(before.x), int(before.y));
}

TEST_F(FollowCameras, JumpsToItsFirstActorAndTravelsToTheNext)
{
    EXPECT_EQ(camera->node()->position(), hero->position());
    const auto other = arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 3);
    camera->SetFollowTarget(other);
    arena.world.Step();
    EXPECT_CLOSE(camera->node()->position(), Vector3::Lerp(hero->position(), other->position(), 0.05f));

    camera->freezeAction(true);
    const Vector3 frozenAt = camera->node()->position();
    arena.world.RunSeconds(1);
    EXPECT_EQ(camera->node()->position(), frozenAt);
}

TEST_F(FollowCameras, ALookIsHeldAndThenEasesBackUnlessThatIsSkipped)
{
    const Vector3 facing = -hero->node()->forward();
    camera->SetLookTarget(hero, 3, 0.1f, 1, 0, false, 0, 0, true);
    arena.world.Step();
    EXPECT_CLOSE(forward(), facing);
    ASSERT_TRUE(arena.world.RunUntil([&] { return !camera->IsCameraWork(); }));
    EXPECT_NEAR(camera->cameraDistance(), 3, 0.2f);
    arena.world.RunSeconds(0.5f);
    EXPECT_GT(Vector3::Angle(forward(), facing), 10);
    EXPECT_GT(Vector3::Angle(forward(), normalForward), 10);
    arena.world.RunSeconds(2);
    EXPECT_CLOSE(forward(), normalForward);

    camera->SetLookTarget(hero, 3, 0.1f, 0.5f, 0, false, 0, 0, false);
    camera->skipRestore(true);
    arena.world.RunSeconds(0.6f);
    EXPECT_CLOSE(forward(), normalForward);
}

/// A look begun after a stall inside a frame lasts its time by the frames, as one begun in any other.
TEST_F(FollowCameras, ALookCountsTheFramesNotAStall)
{
    ASSERT_TRUE(FollowCamera::unscaledTime());
    World::Stall();
    camera->SetLookTarget(hero, 3, 0.1f, 1, 0, false, 0, 0, true);
    EXPECT_TRUE(arena.world.RunUntil([&] { return !camera->IsCameraWork(); }, 2));
}

TEST_F(FollowCameras, TheMissionCameraDrawsBackWhileThePartyMoves)
{
    const float normalDistance = camera->cameraDistance();
    StageContext::onPlayStatus.Raise(PLAY_STATUS::MOVING);
    arena.world.RunSeconds(4);
    EXPECT_NEAR(camera->cameraDistance(), 12, 0.05f);
    EXPECT_CLOSE(forward(), Quaternion::Euler(-20, 0, 0) * normalForward);

    StageContext::onPlayStatus.Raise(PLAY_STATUS::FIGHTING);
    arena.world.RunSeconds(4);
    EXPECT_NEAR(camera->cameraDistance(), normalDistance, 0.05f);
    EXPECT_CLOSE(forward(), normalForward);
}

/// Heroes left behind the leader on both its sides draw the view back until they stand inside the window, and the
/// view comes back, easing, once the party gathers.
TEST_F(FollowCameras, DrawsBackForStragglersAndComesBackOnceThePartyGathers)
{
    const Vector2 before = Screen::size();
    Screen::Resize(432, 768);
    arena.world.RunSeconds(3);
    const float normalDistance = camera->cameraDistance();
    const List<Handle<ActorController>> stragglers{
        arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 3.5f + Vector3::back * 2),
        arena.AddHero(Arena::Maren, hero->position() + Vector3::left * 3.5f + Vector3::back * 2)};
    arena.world.RunSeconds(1);
    const float halfway = camera->cameraDistance();
    arena.world.RunSeconds(3);
    EXPECT_GT(halfway, normalDistance + 0.5f);
    EXPECT_GT(camera->cameraDistance(), halfway) << "the view eases back, rather than jumping";
    for (const auto& straggler : stragglers) {
        for (const Vector3 spot : {straggler->position(), straggler->position() + Vector3::up * 1.2f}) {
            const Vector3 seen = camera->Camera()->WorldToScreenPoint(spot);
            EXPECT_TRUE(seen.x > 0 && seen.x < 432 && seen.y > 0 && seen.y < 768)
                << "a straggler stands at " << seen.x << ", " << seen.y << ", outside the window";
        }
    }

    stragglers[0]->node()->position(hero->position() + Vector3::right);
    stragglers[1]->node()->position(hero->position() + Vector3::left);
    arena.world.RunSeconds(6);
    EXPECT_NEAR(camera->cameraDistance(), normalDistance, 0.05f);
    EXPECT_CLOSE(camera->node()->position(), hero->position());
    Screen::Resize(int(before.x), int(before.y));
}

TEST_F(FollowCameras, ShakesOnlyOnGameTime)
{
    const auto heightAfterShake = [&](float duration) {
        FollowCamera::ShakeCamera(duration, 1, 3);
        arena.world.Step(1.0f / 12);
        return camera->node()->position().y - hero->position().y;
    };
    EXPECT_EQ(heightAfterShake(1), 0);
    FollowCamera::unscaledTime(false);
    EXPECT_EQ(heightAfterShake(0), 0);
    EXPECT_NEAR(heightAfterShake(1), -0.5f, 0.01f);
}

TEST_F(FollowCameras, TheFinalSlowMotionLastsItsGameTimeAndThenLetsGo)
{
    int ends = 0;
    Node::Create()->AddComponent<FinalSlowAction>()->StartAction(hero, {Forever, [&] { ++ends; }});
    arena.world.RunSeconds(6, 0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_TRUE(camera->freezeAction());
    arena.world.RunSeconds(1, 0.1f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(camera->freezeAction());
    EXPECT_EQ(ends, 1);
}

class FreeCameras : public testing::Test {
protected:
    void Touch(PointerInput::Action action, Vector2 position, int finger = 0)
    {
        Input::Push(PointerInput{action, position, finger});
        world.Step();
    }

    using enum PointerInput::Action;
    World world;
};

TEST_F(FreeCameras, OneFingerPansWithinTheLimitTwoZoomAndAWarpResets)
{
    const auto rig = MakeRig()->AddComponent<ResearchCamera>();
    const Handle<Node> eye = rig->Camera()->node();
    rig->InitLookAt(nullptr);
    const Vector3 home = eye->position();

    Touch(Down, {100, 300});
    Touch(Move, {200, 300});
    EXPECT_CLOSE(eye->position(), home + Vector3::left * 0.5125f);
    Touch(Move, {9000, 300});
    EXPECT_CLOSE(eye->position(), home + Vector3::left * 9);
    Touch(Up, {9000, 300});
    rig->WarpTo(Vector3::zero);
    EXPECT_CLOSE(eye->position(), home);

    Touch(Down, {600, 300});
    Touch(Down, {700, 300}, 1);
    Touch(Move, {1270, 300}, 1);
    EXPECT_CLOSE(eye->position(), RigCameraOffset);
    Touch(Up, {1270, 300}, 1);
    Touch(Move, {100, 100});
    EXPECT_CLOSE(eye->position(), RigCameraOffset) << "The finger that is left does not pan";
}

/// Fingers that spread by a quarter of the screen zoom alike in a window that had that width from the start and in one
/// that was resized to it.
TEST_F(FreeCameras, APinchZoomsByTheShareOfTheScreenAlsoAfterAResize)
{
    const auto zoomed = [&](int widthAtStart) {
        Screen::Resize(widthAtStart, 720);
        const auto rig = MakeRig()->AddComponent<ResearchCamera>();
        rig->InitLookAt(nullptr);
        Screen::Resize(640, 720);
        Touch(Down, {200, 300});
        Touch(Down, {300, 300}, 1);
        Touch(Move, {380, 300}, 1);
        Touch(Up, {380, 300}, 1);
        Touch(Up, {200, 300});
        const Vector3 eye = rig->Camera()->node()->position();
        DestroyImmediate(rig->node());
        return eye;
    };
    const Vector3 fromTheStart = zoomed(640);
    EXPECT_CLOSE(zoomed(1280), fromTheStart);
    Screen::Resize(1280, 720);
}

TEST_F(FreeCameras, TheLobbyCameraFliesOutAndIsThenReadyToFlyIn)
{
    const auto rig = MakeRig()->AddComponent<LobbyCamera>();
    const Handle<Node> eye = rig->Camera()->node();
    for (const bool isEntering : {false, true}) {
        rig->SetEnter3DLobbyMode(isEntering);
        world.RunSeconds(0.35f, 0.05f);
        EXPECT_CLOSE(eye->position(), RigCameraOffset * 0.125f);
        ASSERT_TRUE(world.RunUntil([&] { return !rig->IsEnterLobby3D(); }));
        EXPECT_CLOSE(eye->position(), RigCameraOffset);
    }
}

} // namespace
} // namespace orvex
