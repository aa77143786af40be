#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/cameras/ResearchCamera.h"
#include "battle/stage/cameras/WideLook.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "support/Arena.h"
#include "support/CameraRig.h"
#include "ui/utilities/CPEPlayerPathFollow.h"
#include "ui/utilities/ResizeFollow.h"

namespace orvex {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(Vector3::Distance(a, b), 0.02f) << (a).ToString()

class FollowCameras : public testing::Test {
protected:
    FollowCameras() { camera->SetFollowTarget(hero); }

    Vector3 forward() const { return camera->Camera()->node()->forward(); }

    /// Fails for each foot and head of `heroes` that the view shows outside the window; `when` names the moment.
    void ExpectInTheWindow(const List<Handle<ActorController>>& heroes, const std::string& when = {}) const
    {
        const Vector2 window = Screen::size();
        for (const auto& each : heroes) {
            for (const Vector3 spot : {each->position(), each->position() + Vector3::up * 1.2f}) {
                const Vector3 seen = camera->Camera()->WorldToScreenPoint(spot);
                EXPECT_TRUE(seen.x > 0 && seen.x < window.x && seen.y > 0 && seen.y < window.y)
                    << "a hero stands at " << seen.x << ", " << seen.y << ", outside the window" << when;
            }
        }
    }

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

/// Where a figure stands beside a cover, as the result stands over the look at the winners: in the middle of the band,
/// above, left of, right of or below the cover, that draws it the largest, up to its own size, between the HUD's pieces
/// and the window's edges, each 8 pixels away.
TEST(CloseUps, AFigureStandsInTheBandThatACoverLeavesItTheMostRoomIn)
{
    struct Case {
        const char* what;
        Rect window;
        std::optional<Rect> cover;
        Rect figure;
        Vector2 shift;
        float scale;
    };
    const List<Rect> strip{{6, 6, 420, 150}}, topRow{{8, 680, 416, 80}};
    const Case cases[] = {
        {"no cover: between the strip and the top row",
         {0, 0, 432, 768},
         std::nullopt,
         {50, 300, 100, 200},
         {112, 18},
         2.54f},
        {"a narrow phone's result over the top row: between the strip and the result",
         {0, 0, 432, 768},
         Rect(12, 400, 408, 350),
         {300, 500, 50, 100},
         {-113, -272},
         2.28f},
        {"too tall for the room below the result: drawn smaller there",
         {0, 0, 432, 768},
         Rect(12, 400, 408, 350),
         {300, 500, 50, 300},
         {-113, -372},
         0.76f},
        {"a wide window's result: the first of the sides, taller than the band above",
         {0, 0, 1280, 720},
         Rect(200, 100, 880, 520),
         {500, 200, 100, 300},
         {-450, 10},
         1.84f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isWide = c.window.width > c.window.height;
        const auto fit = FollowCamera::FitFigureBeside(c.figure, c.window, c.cover, isWide ? List<Rect>{} : strip,
                                                       isWide ? List<Rect>{} : topRow, 8);
        EXPECT_EQ(fit.shift, c.shift) << fit.shift.x << ", " << fit.shift.y;
        EXPECT_NEAR(fit.scale, c.scale, 0.005f);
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

/// A battle's camera as it stands at rest, with the facing and the way back to it that views of the fight are judged
/// from; the window takes its shape back afterwards.
class PartyInSight : public testing::Test {
protected:
    ~PartyInSight() override { Screen::Resize(int(before.x), int(before.y)); }

    static constexpr float Near = 6, Far = 17.5f;
    Arena arena;
    const Handle<CameraMission> rig = MakeBattleCamera();
    const orvex::Camera& camera = *rig->Camera();
    const Quaternion facing = camera.node()->rotation();
    const Vector3 toCamera = RigCameraOffset.normalized();
    const Vector2 before = Screen::size();
};

/// The fight's view keeps its distance while the party fits between the top row and the cards, and otherwise draws
/// back, and moves across, only as far as a spread-out party needs, at every shape of window from a narrow phone to an
/// ultrawide screen.
TEST_F(PartyInSight, TheViewDrawsBackOnlyAsFarAsThePartyNeeds)
{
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
        {"foes 10 m ahead, Pip 2 m behind", FeetAndHeads({{0, 0, 0}, {0.5f, 0, -2}, {-1, 0, 10}, {1, 0, 10.5f}}),
         Never},
    };
    // Where the view moves a fight far ahead down from under the top row, it stands no higher than the middle of the
    // band between the cards and the top row, not against the top row over an empty floor.
    const auto expectNoHigherThanTheMiddle = [&](const List<Vector3>& spots, Vector3 travel,
                                                 const FollowCamera::Room& room) {
        std::optional<Rect> box;
        for (const Vector3 spot : spots) {
            const Rect at(camera.WorldToScreenPoint(spot - travel).xy(), Vector2::zero);
            box = box ? box->Union(at) : at;
        }
        float floor = room.window.yMin() + room.margin, ceiling = room.window.yMax() - room.margin;
        for (const Rect& piece : room.floors) {
            if (piece.xMin() < box->xMax() && piece.xMax() > box->xMin())
                floor = Math::Max(floor, piece.yMax() + room.margin);
        }
        for (const Rect& piece : room.ceilings) {
            if (piece.xMin() < box->xMax() && piece.xMax() > box->xMin())
                ceiling = Math::Min(ceiling, piece.yMin() - room.margin);
        }
        EXPECT_GE(ceiling - box->yMax(), box->yMin() - floor - (ceiling - floor) * 0.02f)
            << "the fight stands from " << box->yMin() << " to " << box->yMax()
            << ", above the middle of the band from " << floor << " to " << ceiling;
    };
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}};
    for (const auto& [width, height] : shapes) {
        Screen::Resize(width, height);
        const FollowCamera::Room room = HudRoom(width, height);
        // A view brought to the room's edge may stand up to a pixel beyond it, where its move across settles.
        const auto fits = [&](const List<Vector3>& spots, FollowCamera::SightFit view) {
            const Vector3 travel = view.shift + toCamera * view.distance - camera.node()->position();
            return std::all_of(spots.begin(), spots.end(),
                               [&](Vector3 spot) { return room.Holds(camera.WorldToScreenPoint(spot - travel), 1); });
        };
        float pipBehind = Near;
        for (const Expected& spread : spreads) {
            SCOPED_TRACE(std::string(spread.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
            const auto view =
                FollowCamera::FitInSight(camera, facing, Vector3::zero, toCamera, Near, Far, spread.spots, room);
            EXPECT_TRUE(fits(spread.spots, view)) << view.distance << ", " << view.shift.ToString();
            // The view is judged as the camera will face, whichever way it faces as it is judged.
            camera.node()->rotation(Quaternion::Euler(-25, 30, 0) * facing);
            const auto turned =
                FollowCamera::FitInSight(camera, facing, Vector3::zero, toCamera, Near, Far, spread.spots, room);
            camera.node()->rotation(facing);
            EXPECT_NEAR(turned.distance, view.distance, 0.01f);
            EXPECT_LT(Vector3::Distance(turned.shift, view.shift), 0.01f) << turned.shift.ToString();
            // Looking ahead along the road, as while the party walks, the view goes down for the party only as far as
            // keeps the camera above the heroes' heads.
            const Quaternion ahead = Quaternion::Euler(-20, 0, 0) * facing;
            const auto onTheRoad =
                FollowCamera::FitInSight(camera, ahead, Vector3::zero, toCamera, Near, Far, spread.spots, room);
            EXPECT_GT((toCamera * onTheRoad.distance + onTheRoad.shift).y, 2.49f) << onTheRoad.shift.ToString();
            camera.node()->rotation(ahead);
            EXPECT_TRUE(onTheRoad.distance == Far || fits(spread.spots, onTheRoad))
                << onTheRoad.distance << ", " << onTheRoad.shift.ToString();
            camera.node()->rotation(facing);
            if (float(width) / float(height) > spread.staysAbove) {
                EXPECT_EQ(view.distance, Near) << "the party fits in the normal view";
                EXPECT_EQ(view.shift, Vector3::zero);
                continue;
            }
            EXPECT_LT(view.distance, Far);
            EXPECT_GT(view.shift.magnitude() + view.distance - Near, 0.1f) << "the view does not move for the party";
            if (spread.what == spreads[4].what)
                expectNoHigherThanTheMiddle(spread.spots,
                                            view.shift + toCamera * view.distance - camera.node()->position(), room);
            if (spread.what == spreads[1].what)
                pipBehind = view.distance;
            else if (spread.what == spreads[2].what)
                EXPECT_GE(view.distance, pipBehind) << "Pip 5 m behind needs no more room than 3 m behind";
        }
        const List<Vector3> buried = FeetAndHeads({{-30, 0, -30}, {30, 0, -30}});
        EXPECT_EQ(FollowCamera::FitInSight(camera, facing, Vector3::zero, toCamera, Near, Far, buried, room).distance,
                  Far)
            << "a party wider than the room at every distance";
    }
}

/// A centred view stands a fight over the cards in the middle of the band between them and the top row where part of
/// it stands over the buttons that steer the party beside the cards, and higher only as far as keeps the fighters
/// over the buttons clear of them, at every shape of window: on a narrow phone without a special skill's button the
/// buttons, under the fight's middle, were taken for the band's floor, and the fight stood higher than they needed.
TEST_F(PartyInSight, AFightPartlyOverTheButtonsStandsInTheBandOverTheCards)
{
    const List<Vector3> spots = FeetAndHeads({{0, 0, 0}, {1.6f, 0, 0.6f}, {-1.2f, 0, 0.4f}});
    const auto seenAt = [&](FollowCamera::SightFit view) {
        const Vector3 travel = view.shift + toCamera * view.distance - camera.node()->position();
        List<Vector2> seen;
        for (const Vector3 spot : spots)
            seen.Add(camera.WorldToScreenPoint(spot - travel).xy());
        return seen;
    };
    const auto boxOf = [](const List<Vector2>& seen) {
        Rect box(seen.First(), Vector2::zero);
        for (const Vector2 at : seen)
            box = box.Union(Rect(at, Vector2::zero));
        return box;
    };
    struct Buttons {
        const char* what;
        /// How far the buttons' top reaches above the fight's foot less the room kept round it, as the fight stands
        /// in the band's middle, as a share of the window's height.
        float reach;
    };
    const Buttons reaches[] = {{"buttons that the fight stands clear of", -0.005f},
                               {"buttons that the fight stands near", 0.04f}};
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {800, 600}};
    for (const auto& [width, height] : shapes) {
        Screen::Resize(width, height);
        const float w = float(width), h = float(height);
        FollowCamera::Room room{Rect(0, 0, w, h), {{8, 8, w - 16, 140}}, {{0, h - 96, w, 84}}, h * 0.05f, true};
        const float floor = 148 + room.margin, ceiling = h - 96 - room.margin;
        const List<Vector2> centred =
            seenAt(FollowCamera::FitInSight(camera, facing, Vector3::zero, toCamera, Near, Far, spots, room));
        const Rect alone = boxOf(centred);
        EXPECT_NEAR(alone.center().y, (floor + ceiling) / 2, 1) << width << "x" << height;
        for (const Buttons& buttons : reaches) {
            SCOPED_TRACE(std::string(buttons.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
            // Over the cards' right end, from just left of the fight's middle.
            const Rect column =
                Rect::MinMax({alone.center().x - 1, 156}, {w - 8, alone.yMin() - room.margin + buttons.reach * h});
            FollowCamera::Room beside = room;
            beside.floors.Add(column);
            // As high as the lowest fighter over the buttons needs, and no higher.
            float rise = 0;
            for (const Vector2 at : centred) {
                if (at.x > column.xMin() && at.x < column.xMax())
                    rise = Math::Max(rise, column.yMax() + room.margin - at.y);
            }
            const List<Vector2> seen =
                seenAt(FollowCamera::FitInSight(camera, facing, Vector3::zero, toCamera, Near, Far, spots, beside));
            const Rect fight = boxOf(seen);
            EXPECT_NEAR(fight.center().y, alone.center().y + rise, 1.5f)
                << "the fight stands from " << fight.yMin() << " to " << fight.yMax() << " in the band from " << floor
                << " to " << ceiling << ", over buttons up to " << column.yMax();
            for (const Vector2 at : seen) {
                if (at.x > column.xMin() && at.x < column.xMax())
                    EXPECT_GE(at.y, column.yMax() + room.margin - 0.5f) << "a fighter stands on the buttons";
            }
        }
    }
}

/// What a view of the fight keeps of a hero, measured as it first saw the hero, turns as the hero turns: a quarter
/// turn later it holds the corners that a view first seeing the hero as it now faces measures, where it kept the box
/// standing as the hero had stood.
TEST_F(PartyInSight, AFightersBoxTurnsAsTheFighterTurns)
{
    const Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, 0});
    arena.world.Step();
    FollowCamera::Room room{Rect(Vector2::zero, Screen::size()), {}, {}, Screen::size().y * 0.05f, true};
    const auto cornersSeen = [&](FollowCamera::FighterBodies& bodies) {
        FollowCamera::SightLists lists;
        FollowCamera::KeepTheFightInSight(camera, facing, Vector3::zero, toCamera, Near, Far, bodies, room, lists);
        Bounds box(lists.spots.First(), Vector3::zero);
        for (const Vector3 spot : lists.spots)
            box.Encapsulate(spot);
        return box;
    };
    FollowCamera::FighterBodies kept;
    const Bounds before = cornersSeen(kept);
    hero->cachedTransform()->rotation(Quaternion::Euler(0, 90, 0) * hero->cachedTransform()->rotation());
    FollowCamera::FighterBodies fresh;
    const Bounds anew = cornersSeen(fresh);
    ASSERT_GT(Math::Abs(anew.extents.x - before.extents.x), 0.05f) << "the hero is as wide as deep";
    const Bounds turned = cornersSeen(kept);
    EXPECT_LT(Vector3::Distance(turned.min(), anew.min()) + Vector3::Distance(turned.max(), anew.max()), 0.01f)
        << "kept from " << turned.min().ToString() << " to " << turned.max().ToString() << ", measured anew from "
        << anew.min().ToString() << " to " << anew.max().ToString();
}

/// A hero's body, from its feet up, in the world.
Bounds BodyAt(Vector3 feet)
{
    return Bounds(feet + Vector3::up * 0.8f, {0.8f, 1.6f, 0.8f});
}

/// What a body fills on the screen; nothing where part of it is behind the camera.
std::optional<Rect> SeenBox(const orvex::Camera& camera, const Bounds& body)
{
    std::optional<Rect> box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 seen = camera.WorldToScreenPoint(
            body.center + Vector3::Scale(body.extents, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                        corner & 4 ? 1.0f : -1.0f}));
        if (seen.z <= camera.nearClip())
            return std::nullopt;
        box = box ? box->Union(Rect(seen.xy(), Vector2::zero)) : Rect(seen.xy(), Vector2::zero);
    }
    return box;
}

/// A close-up keeps its distance while its hero and the heroes that the window shows beside it stand whole between the
/// top row and the cards, and otherwise draws back only as far as they need, at every shape of window; where they
/// cannot stand so even as far back as the view it began from, the hero alone stands whole at the close-up's distance.
TEST(CloseUps, TheHeroesBesideTheHeroStandClearOfTheCardsOrTheViewDrawsBack)
{
    Arena arena;
    const Handle<CameraMission> rig = MakeBattleCamera();
    orvex::Camera& camera = *rig->Camera();
    const Quaternion facing = camera.node()->rotation();
    const Vector3 eye = camera.node()->position();
    const Vector3 toCamera = RigCameraOffset.normalized();
    constexpr float Near = 6.5f, Far = 13;
    const Vector3 lean{0, 0, 1.5f};
    const Vector2 before = Screen::size();
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}};
    struct Spread {
        const char* what;
        List<Vector3> feet;
        /// The close-up's distance at each of the shapes.
        std::array<float, 5> distances;
    };
    const Spread spreads[] = {
        {"alone", {{0, 0, 0}}, {Near, Near, Near, Near, Near}},
        {"one close beside", {{0, 0, 0}, {1, 0, 0.5f}}, {Near, Near, Near, Near, Near}},
        {"one on each side 1.8 m away", {{0, 0, 0}, {1.8f, 0, 0}, {-1.8f, 0, 0}}, {Near, Near, 8.21f, 8.32f, Near}},
        {"one on each side 3 m away, beyond a narrow window",
         {{0, 0, 0}, {3, 0, 0}, {-3, 0, 0}},
         {Near, Near, Near, Near, Near}},
        {"one 5 m behind, behind the camera", {{0, 0, 0}, {0.5f, 0, -5}}, {Near, Near, Near, Near, Near}},
        {"two 3 m behind", {{0, 0, 0}, {2, 0, -3}, {-2, 0, -3}}, {6.87f, 7.44f, Near, Near, Near}},
        {"strung out 8 m across", {{0, 0, 0}, {-4, 0, 0}, {4, 0, 0}}, {Near, 7.09f, Near, Near, Near}},
        {"beside a giant taller than the room at every distance",
         {{0, 0, 0}, {1.5f, 0, 0}},
         {Near, Near, Near, Near, Near}},
    };
    for (int shape = 0; shape < 5; ++shape) {
        const auto [width, height] = shapes[shape];
        Screen::Resize(width, height);
        FollowCamera::Room room = HudRoom(width, height);
        room.margin = 8;
        // Whether the body stands whole within the room, or the window does not show it at all; with a pixel's slack,
        // as the view moves across until its bodies settle, to within that.
        const auto clear = [&](const Bounds& body) {
            const std::optional<Rect> box = SeenBox(camera, body);
            if (!box)
                return false;
            if (!box->Overlaps(room.window))
                return true;
            const Rect inner(room.margin - 1, room.margin - 1, float(width) - 2 * room.margin + 2,
                             float(height) - 2 * room.margin + 2);
            const auto overlaps = [&](const Rect& piece) {
                return box->Overlaps(Rect(piece.x + 1, piece.y + 1, piece.width - 2, piece.height - 2));
            };
            return inner.Contains(box->min()) && inner.Contains(box->max()) &&
                   std::none_of(room.floors.begin(), room.floors.end(), overlaps) &&
                   std::none_of(room.ceilings.begin(), room.ceilings.end(), overlaps);
        };
        for (const Spread& spread : spreads) {
            SCOPED_TRACE(std::string(spread.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
            List<Bounds> bodies;
            for (const Vector3 feet : spread.feet)
                bodies.Add(BodyAt(feet));
            if (spread.what == spreads[std::size(spreads) - 1].what)
                bodies[1] = Bounds({1.5f, 10, 0}, {1, 20, 1});
            const auto view =
                FollowCamera::FitCloseUpInSight(camera, facing, Vector3::zero, lean, toCamera, Near, Far, bodies, room);
            EXPECT_NEAR(view.distance, spread.distances[shape], 0.02f);
            camera.node()->position(view.shift + toCamera * view.distance);
            EXPECT_TRUE(clear(bodies.First())) << "the hero, at " << view.distance << ", " << view.shift.ToString();
            if (spread.what != spreads[std::size(spreads) - 1].what) {
                for (const Bounds& body : bodies)
                    EXPECT_TRUE(clear(body)) << "a hero at " << body.center.ToString() << " is cut off";
            }
            camera.node()->position(eye);
        }
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// The meadow's road, which leads on from its middle, with the leader on it and a road rail, held still, behind it;
/// the window takes its shape back afterwards.
class RoadRails : public testing::Test {
protected:
    RoadRails()
    {
        ActorManager::SetPartyLeader(leader, true);
        road.rail->Pause();
        road.node->position(leader->position());
    }
    ~RoadRails() override { Screen::Resize(int(before.x), int(before.y)); }

    Arena arena;
    const Vector2 before = Screen::size();
    const Vector3 start{1.5f, 0, 9};
    const Handle<ActorController> leader = arena.AddHero(Arena::Tavi, start);
    RoadRail road;
};

/// The road rail keeps its distance behind the leader while the party and its foes stand in the window, and otherwise
/// draws back only as far as they need, and moves across to stand the fight about the window's middle, at every shape
/// of window, following a live resize at once: a hero far behind the leader stood below the window, one at its side
/// beyond a narrow phone's edge, and a foe far ahead above the window; a fight that stood in the window kept to its
/// upper half.
TEST_F(RoadRails, KeepTheWholeFightInTheWindow)
{
    struct Spread {
        const char* what;
        List<Vector3> heroes;
        /// A foe that the leader strikes.
        std::optional<Vector3> foe;
        /// Whether the view keeps its distance at each shape: 1280x720, 1024x768, 720x1280, 432x768, 2560x1080.
        std::array<bool, 5> keeps;
    };
    const Spread spreads[] = {
        {"together", {{1, 0, -1}, {-1, 0, -1.5f}}, Vector3(0, 0, 3), {true, true, true, true, true}},
        {"one 13 m behind", {{0.5f, 0, -13}}, std::nullopt, {true, true, true, true, true}},
        {"one 7 m beside", {{7, 0, -1}}, std::nullopt, {true, true, false, false, true}},
        {"a foe 26 m ahead", {{1, 0, -1}}, Vector3(0, 0, 26), {true, true, true, true, true}},
    };
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}};
    const Handle<Camera> camera = road.eye->GetComponent<Camera>();
    for (const Spread& spread : spreads) {
        List<Handle<ActorController>> fighters{leader};
        for (const Vector3 at : spread.heroes)
            fighters.Add(arena.AddHero(Arena::Pip, start + at));
        if (spread.foe) {
            fighters.Add(arena.AddMonster(Arena::Gloop, start + *spread.foe));
            leader->targetController(fighters.Last());
        }
        road.follow->InitFollowCamera();
        for (int shape = 0; shape < 5; ++shape) {
            const auto [width, height] = shapes[shape];
            SCOPED_TRACE(std::string(spread.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
            Screen::Resize(width, height);
            arena.world.Step();
            float low = float(height), high = 0;
            for (const auto& fighter : fighters) {
                const Bounds figure = FollowCamera::FigureOf(*fighter);
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 seen = camera->WorldToScreenPoint({corner & 1 ? figure.max().x : figure.min().x,
                                                                     corner & 2 ? figure.max().y : figure.min().y,
                                                                     corner & 4 ? figure.max().z : figure.min().z});
                    EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < float(width) && seen.y > 0 &&
                                seen.y < float(height))
                        << "a fighter at " << fighter->position().ToString() << " is seen at " << seen.x << ", "
                        << seen.y;
                    low = Math::Min(low, seen.y);
                    high = Math::Max(high, seen.y);
                }
            }
            // Without a HUD the room is the window.
            EXPECT_NEAR((low + high) / 2, float(height) / 2, float(height) / 20)
                << "the fight, from " << low << " to " << high << ", is not about the window's middle";
            const Vector3 home = road.HomeOf(*leader);
            const float drawnBack =
                Vector3::Dot(road.eye->position() - home, (home - road.LookOf(*leader)).normalized());
            if (spread.keeps[shape])
                EXPECT_NEAR(drawnBack, 0, 0.01f) << road.eye->position().ToString();
            else
                EXPECT_GT(drawnBack, 0.1f) << "the view did not draw back for the fight";
        }
        for (int each = 1; each < fighters.Count(); ++each)
            DestroyImmediate(fighters[each]->node());
        leader->targetController(nullptr);
        arena.world.Step();
    }
}

/// The road rail's view of a fight that it frames at the edge of its room settles after a live resize and stays: each
/// frame it moves less than in the one before, in one direction, until it stands still, where on a tall window with a
/// hero 6 m beside the leader it drew back 5 m, came back, and drew back again every few frames.
TEST_F(RoadRails, SettleAfterALiveResize)
{
    constexpr int SettleFrames = 40;
    arena.AddHero(Arena::Pip, start + Vector3(6, 0, -1));
    for (const auto& actor : ActorManager::actors()) {
        if (actor)
            actor->Pause(ActorController::EndlessPause);
    }
    const std::pair<int, int> shapes[] = {{720, 1280}, {432, 768}, {2560, 1080}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE("to " + std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(1280, 720);
        road.follow->InitFollowCamera();
        arena.world.RunFrames(SettleFrames);
        Screen::Resize(width, height);
        // The frames of the resize frame the view at once; it eases from the next.
        arena.world.RunFrames(ResizeFollow::Frames);
        Vector3 from = road.eye->position();
        float step = std::numeric_limits<float>::max();
        std::string path;
        for (int frame = 0; frame < SettleFrames; ++frame) {
            arena.world.Step();
            const Vector3 at = road.eye->position();
            const float moved = Vector3::Distance(at, from);
            path += " " + at.ToString();
            EXPECT_LE(moved, step + 0.001f) << "the view moved farther than in the frame before:" << path;
            step = moved;
            from = at;
        }
        EXPECT_LT(step, 0.001f) << "the view has not settled:" << path;
    }
}

/// The road rail's view after a live resize is the view that a rail started at that shape frames, once both have
/// settled: from a narrow phone or a 4:3 window to an ultrawide one and back, with the party on the road and in a
/// fight. Once settled, the view keeps its place behind the leader.
TEST_F(RoadRails, FrameAfterALiveResizeAsAtAFreshStart)
{
    constexpr int SettleFrames = 30;
    arena.AddHero(Arena::Pip, start + Vector3(0.5f, 0, -5));
    const auto settledAt = [&](int width, int height) {
        Screen::Resize(width, height);
        arena.world.RunFrames(SettleFrames);
        return road.eye->position();
    };
    const auto freshAt = [&](int width, int height) {
        Screen::Resize(width, height);
        road.follow->InitFollowCamera();
        return settledAt(width, height);
    };
    struct Resize {
        const char* what;
        std::pair<int, int> from, to;
        bool inAFight;
    };
    const Resize resizes[] = {
        {"a narrow phone to an ultrawide window", {432, 768}, {2560, 1080}, false},
        {"4:3 to an ultrawide window", {1024, 768}, {2560, 1080}, false},
        {"an ultrawide window to a narrow phone", {2560, 1080}, {432, 768}, false},
        {"a narrow phone to an ultrawide window mid-fight", {432, 768}, {2560, 1080}, true},
        {"a tall window to 4:3 mid-fight", {720, 1280}, {1024, 768}, true},
    };
    for (const Resize& resize : resizes) {
        SCOPED_TRACE(resize.what);
        const Handle<ActorController> foe =
            resize.inAFight ? arena.AddMonster(Arena::Gloop, start + Vector3(0, 0, 4)) : nullptr;
        leader->targetController(foe);
        // Held where they stand, so that each view is framed on the same fight.
        for (const auto& actor : ActorManager::actors()) {
            if (actor)
                actor->Pause(ActorController::EndlessPause);
        }
        const Vector3 fresh = freshAt(resize.to.first, resize.to.second);
        freshAt(resize.from.first, resize.from.second);
        const Vector3 resized = settledAt(resize.to.first, resize.to.second);
        EXPECT_LT(Vector3::Distance(resized, fresh), 0.01f)
            << resized.ToString() << " where a fresh start stands at " << fresh.ToString();
        leader->targetController(nullptr);
        if (foe)
            DestroyImmediate(foe->node());
        arena.world.Step();
    }
}

/// The road rail catches up with the leader at its rate, each frame: its place along the rail 40 % of the way to the
/// leader's, and the camera 40 % of the way to the point behind that place. It jumps to its new framing in the frame of
/// a live resize that it is shown through, and eases there as it does otherwise when the resize came while another
/// view was shown, as during a boss's entrance: it jumped there the moment it was shown again.
TEST_F(RoadRails, CatchUpAtTheirRateAndEaseBackAfterAResizeWhileHidden)
{
    Screen::Resize(1280, 720);
    {
        // Without a lens the view does not frame the fight, and stands at the rail's point behind the leader's.
        SCOPED_TRACE("the rates");
        RoadRail bare;
        bare.rail->Pause();
        bare.node->position(leader->position());
        DestroyImmediate(bare.eye->GetComponent<Camera>());
        bare.follow->InitFollowCamera();
        arena.world.RunFrames(30);
        // The share of the leader's step along the rail that the camera has covered after each frame.
        struct Frame {
            int frame;
            float covered;
        };
        const Frame frames[] = {{1, 0.16f}, {2, 0.352f}, {3, 0.5248f}, {4, 0.6630f}};
        constexpr float Step = 6;
        const float from = bare.eye->position().z;
        leader->node()->position(leader->position() + Vector3(0, 0, Step));
        for (const Frame& each : frames) {
            arena.world.Step();
            EXPECT_NEAR((bare.eye->position().z - from) / Step, each.covered, 0.002f) << "after frame " << each.frame;
        }
        DestroyImmediate(bare.node);
        leader->node()->position(start);
    }
    // A hero beside the leader, whom a narrow phone's view draws back for.
    arena.AddHero(Arena::Pip, start + Vector3(6, 0, -1));
    road.follow->InitFollowCamera();
    arena.world.RunFrames(30);
    const Vector3 wide = road.eye->position();
    Screen::Resize(432, 768);
    arena.world.Step();
    const Vector3 jumped = road.eye->position();
    arena.world.RunFrames(30);
    const Vector3 narrow = road.eye->position();
    EXPECT_GT(Vector3::Distance(wide, jumped), 0.8f * Vector3::Distance(wide, narrow))
        << "the view shown through the resize did not go most of the way at once";
    // Hidden while the window goes back to 16:9, and shown again.
    road.node->SetActive(false);
    Screen::Resize(1280, 720);
    arena.world.RunFrames(3);
    road.node->SetActive(true);
    arena.world.Step();
    const float share = Vector3::Distance(road.eye->position(), narrow) / Vector3::Distance(wide, narrow);
    EXPECT_LT(share, 0.6f) << "shown again, the view jumped to its new framing";
    arena.world.RunFrames(30);
    EXPECT_LT(Vector3::Distance(road.eye->position(), wide), 0.05f) << road.eye->position().ToString();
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

/// The look at an entering boss on a tall phone keeps whole the fighters that a 16:9 window shows whole, and widens
/// its angle only as far as they need, so that they stand larger than the whole width of a 16:9 window draws them; a
/// fighter that 16:9 cuts widens nothing. It kept the whole width, which drew them a third as tall as the window's
/// height would.
TEST_F(FollowCameras, TheLookAtABossWidensOnlyAsFarAsTheFightersThatSixteenByNineShowsNeed)
{
    constexpr float WideAspect = 16.0f / 9;
    // The heroes stand within the middle half of a 16:9 window's width, which the window's own angle cuts.
    constexpr float LeastGrowth = 1.5f;
    Screen::Resize(720, 1280);
    const auto render = camera->Camera();
    render->minAspect(0);
    const List<Handle<ActorController>> shown{arena.AddHero(Arena::Pip, {-4, 0, -6}),
                                              arena.AddHero(Arena::Maren, {4, 0, -6}), hero};
    const auto cutAtSixteenByNine = arena.AddHero(Arena::Sorrel, {-10, 0, -6});
    // Held on the middle hero, as the look at a boss is, rather than framed for the party as the fight is.
    camera->SetLookTarget(hero, 9, 0, 60, 0, false, 0, 0, true);
    arena.world.Step();
    const auto isWhole = [&](const ActorController& fighter) {
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*render, fighter);
        return seen && seen->xMin() >= 0 && seen->xMax() <= 720;
    };
    ASSERT_FALSE(isWhole(*shown.First())) << "the window's own angle shows the heroes at the sides";
    render->minAspect(WideAspect);
    ASSERT_FALSE(isWhole(*cutAtSixteenByNine)) << "16:9 shows the hero that it should cut";
    render->minAspect(0);
    camera->KeepTheWideLook(true);
    arena.world.Step();
    ExpectInTheWindow(shown, " in the look at the boss");
    EXPECT_GT(render->minAspect(), render->aspect());
    EXPECT_LT(render->minAspect() * LeastGrowth, WideAspect)
        << "the look is drawn as small as the whole width draws it";
    EXPECT_FALSE(isWhole(*cutAtSixteenByNine)) << "the look widened for a hero that 16:9 cuts";
}

/// A fighter taken out of the fight alive, as one returned to its pool, widens the look at a boss no longer, where its
/// last figure held the look as wide as it had needed for the rest of the entrance.
TEST_F(FollowCameras, AFighterTakenOutAliveWidensTheLookAtABossNoLonger)
{
    constexpr int Frames = 120;
    Screen::Resize(720, 1280);
    const auto render = camera->Camera();
    render->minAspect(0);
    const auto aside = arena.AddHero(Arena::Pip, {-4, 0, -6});
    camera->SetLookTarget(hero, 9, 0, 60, 0, false, 0, 0, true);
    arena.world.Step();
    WideLook look;
    look.Keep(*render);
    const float widened = render->minAspect();
    ASSERT_GT(widened, render->aspect()) << "the hero at the side widened the look";

    ActorManager::DelParty(aside);
    ASSERT_TRUE(aside && !aside->IsDead()) << "taken out alive";
    for (int frame = 0; frame < Frames; ++frame) {
        arena.world.Step();
        look.Fit(*render);
    }
    EXPECT_LT(render->minAspect(), widened) << "the look still widens for a fighter that has left the fight";
    look.LetGo(*render);
}

/// The look at an entering boss gives the render camera back its own narrowest shape when it is let go, and leaves one
/// that something else has given the camera meanwhile, as a resize's handler might: it wrote back the shape that it
/// had saved over that.
TEST_F(FollowCameras, TheLookAtABossGivesBackOnlyTheShapeThatItGave)
{
    // Narrower than the heroes at the sides need on a tall phone, so that the look widens past it.
    constexpr float OwnShape = 0.75f;
    constexpr float OthersShape = 1.25f;
    Screen::Resize(720, 1280);
    const auto render = camera->Camera();
    render->minAspect(OwnShape);
    arena.AddHero(Arena::Pip, {-4, 0, -6});
    arena.AddHero(Arena::Maren, {4, 0, -6});
    camera->SetLookTarget(hero, 9, 0, 60, 0, false, 0, 0, true);
    camera->KeepTheWideLook(true);
    arena.world.Step();
    ASSERT_GT(render->minAspect(), OwnShape) << "the look did not widen for the heroes at the sides";
    camera->KeepTheWideLook(false);
    EXPECT_EQ(render->minAspect(), OwnShape);

    camera->KeepTheWideLook(true);
    arena.world.Step();
    render->minAspect(OthersShape);
    camera->KeepTheWideLook(false);
    EXPECT_EQ(render->minAspect(), OthersShape);
}

/// A look begun after a stall inside a frame lasts its time by the frames, as one begun in any other.
TEST_F(FollowCameras, ALookCountsTheFramesNotAStall)
{
    ASSERT_TRUE(FollowCamera::unscaledTime());
    World::Stall();
    camera->SetLookTarget(hero, 3, 0.1f, 1, 0, false, 0, 0, true);
    EXPECT_TRUE(arena.world.RunUntil([&] { return !camera->IsCameraWork(); }, 2));
}

/// The eases that go by the frame's length: in one frame at 60 frames a second, as the camera's settings give them, and
/// at lower frame rates, down to one frame that took a fifth of a second, where the distance coming back from a
/// close-up and the rig following its hero take as long as at 60, where a long frame took them most of the way, or all
/// of it, at once.
TEST_F(FollowCameras, TheEasesTakeTheirTimeAtAnyFrameRate)
{
    const Vector3 start = hero->position();
    struct Ease {
        float from, to, zoomDuration, gap;
    };
    /// The distance, and how far the rig has come towards its hero, after `frames` of `frameSeconds`.
    const auto eased = [&](const Ease& ease, float frameSeconds, int frames) {
        camera->SetCameraDistance(ease.to, ease.zoomDuration);
        camera->cameraDistance(ease.from);
        camera->node()->position(start);
        hero->node()->position(start + Vector3::right * ease.gap);
        for (int frame = 0; frame < frames; ++frame)
            arena.world.Step(frameSeconds);
        return std::pair(camera->cameraDistance(), camera->node()->position().x - start.x);
    };
    struct OneFrame {
        const char* what;
        Ease ease;
        float distance, travel;
    };
    const OneFrame firstFrames[] = {
        {"back from a close-up, 3 m behind", {6.5f, 9, 0.5f, 3}, 6.5f + 2.5f * (5.0f / 60), 3 * (3.0f / 60)},
        {"at the least speeds", {10, 12, 2, 0.5f}, 10 + 2 * (2.0f / 60), 0.5f * (1.0f / 60)},
        {"already there", {9, 9, 0.5f, 0}, 9, 0},
    };
    for (const OneFrame& each : firstFrames) {
        SCOPED_TRACE(each.what);
        const auto [distance, travel] = eased(each.ease, World::FrameSeconds, 1);
        EXPECT_FLOAT_EQ(distance, each.distance);
        EXPECT_FLOAT_EQ(travel, each.travel);
    }

    const Ease closeUp = firstFrames[0].ease;
    const auto [distance, travel] = eased(closeUp, World::FrameSeconds, 12);
    EXPECT_LT(distance, 8.5f) << "the distance eases for longer than a fifth of a second";
    EXPECT_LT(travel, 2.5f) << "the rig eases for longer than a fifth of a second";
    struct Rate {
        float frameSeconds;
        int frames;
    };
    for (const Rate rate : {Rate{1.0f / 30, 6}, Rate{1.0f / 20, 4}, Rate{0.1f, 2}, Rate{0.2f, 1}}) {
        SCOPED_TRACE(Format("{0} frames of {1} s", rate.frames, rate.frameSeconds));
        const auto [atThisRate, travelled] = eased(closeUp, rate.frameSeconds, rate.frames);
        EXPECT_NEAR(atThisRate, distance, 0.01f);
        EXPECT_NEAR(travelled, travel, 0.01f);
    }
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
    ExpectInTheWindow(stragglers);

    stragglers[0]->node()->position(hero->position() + Vector3::right);
    stragglers[1]->node()->position(hero->position() + Vector3::left);
    arena.world.RunSeconds(6);
    EXPECT_NEAR(camera->cameraDistance(), normalDistance, 0.05f);
    EXPECT_CLOSE(camera->node()->position(), hero->position());
    Screen::Resize(int(before.x), int(before.y));
}

/// A live resize takes the fight's view straight to its new framing, also while the game is paused, which otherwise
/// holds the view where it stands, and its action with it: heroes whom a wide window showed beside the leader stood
/// outside a narrow one while the view eased back, and behind the pause panel until play resumed.
TEST_F(FollowCameras, FollowALiveResizeAtOnce)
{
    const Vector2 before = Screen::size();
    const List<Handle<ActorController>> beside{
        arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 3.5f + Vector3::back * 2),
        arena.AddHero(Arena::Maren, hero->position() + Vector3::left * 3.5f + Vector3::back * 2)};
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        Screen::Resize(1280, 720);
        arena.world.RunSeconds(4);
        const float wideDistance = camera->cameraDistance();
        if (paused) {
            EngineManager::PauseGame(true);
            const Vector3 pausedAt = camera->node()->position();
            hero->node()->position(hero->position() + Vector3::right);
            arena.world.RunFrames(5);
            EXPECT_EQ(camera->node()->position(), pausedAt) << "the paused view followed its hero";
            EXPECT_EQ(camera->cameraDistance(), wideDistance) << "the paused view eased";
        }
        Screen::Resize(432, 768);
        arena.world.Step();
        arena.world.Step();
        EXPECT_GT(camera->cameraDistance(), wideDistance + 1);
        ExpectInTheWindow(beside);
        EngineManager::ResumeGame();
    }
    // A close-up paused before its end and resized after it, on the clock that runs through a pause, is framed for the
    // new shape and still on behind the pause panel: the refit ended it there and began its ease back.
    Screen::Resize(1280, 720);
    arena.world.RunSeconds(2);
    const Handle<FollowCamera> closeUp = FollowCamera::FocusOn(hero, 6.5f, 0.5f, 1, 0.5f);
    ASSERT_TRUE(closeUp);
    arena.world.RunSeconds(0.5f);
    EngineManager::PauseGame(true);
    arena.world.RunSeconds(1);
    Screen::Resize(432, 768);
    arena.world.Step();
    arena.world.Step();
    EXPECT_TRUE(closeUp->IsCameraWork()) << "the paused close-up ended";
    ExpectInTheWindow({hero}, ", in the paused close-up");
    EngineManager::ResumeGame();
    closeUp->freezeAction(false);
    Screen::Resize(int(before.x), int(before.y));
}

/// The fight's view keeps the whole of each hero's model inside the window, from a hero close to the camera behind the
/// leader to one beside it, not only its feet and the height of a head: the model of one near the camera reached
/// below the window.
TEST_F(FollowCameras, KeepsTheWholeOfEachHerosModelInSight)
{
    const Vector2 before = Screen::size();
    Screen::Resize(1024, 768);
    const List<Handle<ActorController>> heroes{
        hero, arena.AddHero(Arena::Pip, hero->position() + Vector3::back * 4.5f + Vector3::left * 2),
        arena.AddHero(Arena::Maren, hero->position() + Vector3::back * 3.5f + Vector3::right * 2.5f)};
    arena.world.RunSeconds(6);
    for (int index = 0; index < heroes.Count(); ++index) {
        const Handle<ActorController>& each = heroes[index];
        int corners = 0;
        for (const auto& part : each->actorObject()->GetComponentsInChildren<MeshRenderer>()) {
            const Bounds drawn = part->bounds();
            for (int corner = 0; corner < 8; ++corner, ++corners) {
                const Vector3 seen = camera->Camera()->WorldToScreenPoint(
                    drawn.center + Vector3::Scale(drawn.extents, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                                  corner & 4 ? 1.0f : -1.0f}));
                EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1024 && seen.y > 0 && seen.y < 768)
                    << "hero " << index << "'s model reaches " << seen.x << ", " << seen.y << ", out of the window";
            }
        }
        EXPECT_GT(corners, 0) << "a hero without a model";
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// The view of a leader that casts a skill comes closer only as far as keeps the heroes behind it inside the window.
TEST_F(FollowCameras, ALeaderCastingASkillKeepsThePartyInSight)
{
    const Vector2 before = Screen::size();
    Screen::Resize(1024, 768);
    const List<Handle<ActorController>> behind{
        arena.AddHero(Arena::Pip, hero->position() + Vector3::back * 4.5f + Vector3::left * 3),
        arena.AddHero(Arena::Maren, hero->position() + Vector3::back * 4.5f + Vector3::right * 3)};
    arena.AddMonster(Arena::Gloop, hero->position() + Vector3::forward * 2);
    arena.world.RunSeconds(3);
    hero->ResetSkillCoolDown(false);
    ASSERT_TRUE(hero->CastSkill(hero->GetSkillObjectManual()->skillID()));
    int seen = 0;
    for (int frame = 0; frame < 120 && hero->isActiveSkillCasting(); ++frame) {
        arena.world.Step();
        if (camera->freezeAction())
            continue;
        ++seen;
        ExpectInTheWindow(behind, Format(", in frame {0}", frame));
    }
    EXPECT_GT(seen, 10) << "the cast was not seen";
    Screen::Resize(int(before.x), int(before.y));
}

/// The view of a hero who aims a skill at a point, towards the window's edge away from the party, keeps the party in
/// sight in every frame, drawing back where the party is spread, and the aim's circle too where some view shows it with
/// the party: the view came in to the normal distance around the aiming hero, and left the heroes on the other side
/// out of a narrow window and the circle out of a 4:3 one.
TEST_F(FollowCameras, TheViewOfAHeroWhoAimsKeepsThePartyAndTheAimInSight)
{
    const Vector2 before = Screen::size();
    const Handle<ActorController> maren = arena.AddHero(Arena::Maren, hero->position() + Vector3::left * 3);
    const List<Handle<ActorController>> heroes{hero, arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 3),
                                               maren};
    const float radius = maren->GetSkillObjectFromIndex(1)->mainEffect()->m_targetCondition.m_fRangeValue1;
    struct Shape {
        int width, height;
        /// Some view shows the circle with the party.
        bool circleFits;
    };
    const Shape shapes[] = {
        {1280, 720, true}, {1024, 768, true}, {2560, 1080, true}, {720, 1280, false}, {432, 768, false}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
        Screen::Resize(shape.width, shape.height);
        arena.world.RunSeconds(3);
        const auto aim = SkillCastManager::Instance();
        aim->BeginCast(maren, 1, 0);
        aim->AimAt(*camera->Camera(), {10, float(shape.height) * 0.55f});
        const Handle<IActorController> mark = maren->targetController();
        ASSERT_TRUE(mark) << "the skill is not aimed at a point";
        for (int frame = 0; frame < 180 && !HasFailure(); ++frame) {
            arena.world.Step();
            ExpectInTheWindow(heroes, Format(", in frame {0}", frame));
        }
        for (int point = 0; point < 8 && shape.circleFits; ++point) {
            const Vector3 edge =
                mark->position() + Quaternion::AngleAxis(45.0f * float(point), Vector3::up) * Vector3::forward * radius;
            const Vector3 seen = camera->Camera()->WorldToScreenPoint(edge);
            EXPECT_TRUE(seen.x > 0 && seen.x < float(shape.width) && seen.y > 0 && seen.y < float(shape.height))
                << "the aim's circle reaches " << seen.x << ", " << seen.y << ", out of the window";
        }
        aim->CancelCast();
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// The view that eases back from a skill's close-up keeps the party, and the foe that the leader fights, inside the
/// window in every frame of its ease, at every shape of window: where the close-up had framed its hero alone, a hero
/// beside or behind it stood out of the window for a second or two while the view eased back to the fight's framing.
TEST_F(FollowCameras, EasesBackFromACloseUpWithTheFightInSight)
{
    constexpr int EaseFrames = 150;
    const Vector2 before = Screen::size();
    struct Spread {
        const char* what;
        Vector3 pip, maren;
    };
    const Spread spreads[] = {
        {"one on each side", Vector3::right * 2.5f + Vector3::back * 1, Vector3::left * 2.5f + Vector3::back * 1},
        {"both far behind", Vector3::right * 1.5f + Vector3::back * 4, Vector3::left * 1.5f + Vector3::back * 5},
    };
    const List<Handle<ActorController>> others{arena.AddHero(Arena::Pip, {}), arena.AddHero(Arena::Maren, {})};
    const Handle<ActorController> gloop = arena.AddMonster(Arena::Gloop, hero->position() + Vector3::forward * 4);
    hero->targetController(gloop);
    const List<Handle<ActorController>> fight{hero, others[0], others[1], gloop};
    const std::pair<int, int> shapes[] = {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}};
    for (const Spread& spread : spreads) {
        others[0]->node()->position(hero->position() + spread.pip);
        others[1]->node()->position(hero->position() + spread.maren);
        for (const auto& [width, height] : shapes) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", spread.what, width, height));
            Screen::Resize(width, height);
            arena.world.RunSeconds(3);
            ExpectInTheWindow(fight, ", before the close-up");
            const Handle<FollowCamera> closeUp = FollowCamera::FocusOn(hero, 6.5f, 0.5f, 0.5f, 0.5f);
            ASSERT_TRUE(closeUp);
            arena.world.RunSeconds(1);
            closeUp->freezeAction(false);
            for (int frame = 0; frame < EaseFrames && !HasFailure(); ++frame) {
                arena.world.Step();
                ExpectInTheWindow(fight, Format(", in frame {0} of the ease back", frame));
            }
        }
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// A close-up whose hero has another beside it draws back as that one walks out, and holds what it decided while the
/// other sways at the edge, a step in and a step out: drawn back by the least fit beyond its own distance, it showed
/// and hid the scenery from one frame to the next.
TEST_F(FollowCameras, ACloseUpAtTheEdgeOfDrawingBackHoldsWhatItDecided)
{
    // Metres to the hero's side.
    constexpr float Step = 0.05f;
    constexpr float Farthest = 4;
    constexpr int SwayFrames = 20;
    constexpr float HeldSeconds = 30;
    const Vector2 before = Screen::size();
    Screen::Resize(1280, 720);
    const Handle<ActorController> pip = arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 0.5f);
    arena.world.RunSeconds(3);
    const Handle<FollowCamera> closeUp = FollowCamera::FocusOn(hero, 3, 0.5f, HeldSeconds, 0.5f);
    ASSERT_TRUE(closeUp);
    arena.world.RunSeconds(1);
    const Vector3 side = Vector3::ProjectOnPlane(camera->Camera()->node()->right(), Vector3::up).normalized();
    const auto standAt = [&](float aside) {
        pip->node()->position(hero->position() + side * aside);
        arena.world.Step();
        return closeUp->isCloseUpDrawnBack();
    };
    ASSERT_FALSE(standAt(0)) << "drawn back for a hero at its side";
    float edge = 0;
    for (float aside = Step; aside < Farthest && edge == 0; aside += Step) {
        if (standAt(aside))
            edge = aside;
    }
    ASSERT_GT(edge, 0) << "never drawn back";
    int flips = 0;
    bool was = true;
    for (int frame = 0; frame < SwayFrames; ++frame) {
        const bool now = standAt(frame % 2 == 0 ? edge - Step : edge);
        flips += int(now != was);
        was = now;
    }
    EXPECT_EQ(flips, 0) << "the close-up drew back and came in again as the hero swayed at " << edge << " m";
    EXPECT_FALSE(standAt(0)) << "still drawn back once the hero came back to its side";
    closeUp->freezeAction(false);
    Screen::Resize(int(before.x), int(before.y));
}

/// A close-up in a battle between two teams of heroes holds the whole of both inside the window, the other team's
/// heroes that the fight's view leaves out included, at every shape of window: its distance eased at its own pace and
/// stood short of the framing that keeps both teams when the close-up came to hold, with the other team's outer heroes
/// cut by the window's edges.
TEST_F(FollowCameras, ACloseUpOfTwoTeamsHoldsBothWholeInTheWindow)
{
    constexpr int HeldFrames = 10;
    const Vector2 before = Screen::size();
    const List<Handle<ActorController>> teams{
        hero, arena.AddHero(Arena::Pip, hero->position() + Vector3::right * 1.5f + Vector3::back * 1),
        arena.AddEnemyHero(Arena::Maren, hero->position() + Vector3::forward * 3 + Vector3::left * 1),
        arena.AddEnemyHero(Arena::Sorrel, hero->position() + Vector3::forward * 2 + Vector3::right * 4.5f),
        arena.AddEnemyHero(Arena::Lumi, hero->position() + Vector3::forward * 2.5f + Vector3::left * 4.5f)};
    hero->targetController(teams[2]);
    const std::pair<int, int> shapes[] = {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        arena.world.RunSeconds(3);
        const Handle<FollowCamera> closeUp = FollowCamera::FocusOn(hero, 6.5f, 0.5f, 0.5f, 0.5f);
        ASSERT_TRUE(closeUp);
        // Its ease in takes half a second.
        arena.world.RunSeconds(0.5f);
        for (int frame = 0; frame < HeldFrames && !HasFailure(); ++frame) {
            arena.world.Step();
            for (const auto& fighter : teams) {
                const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera->Camera(), *fighter);
                ASSERT_TRUE(seen) << "a fighter stands behind the camera";
                EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                            seen->yMax() <= float(height))
                    << "a fighter, from " << seen->min().ToString() << " to " << seen->max().ToString()
                    << ", leaves the window in frame " << frame << " of the hold";
            }
        }
        closeUp->freezeAction(false);
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// A figure's box on the screen is that of its corners only where all of them stand beyond the camera's near plane,
/// and the box of its part beyond that plane wherever some of it does: a corner between the camera and the near plane,
/// which is not drawn, was drawn far out to the side, so that a figure almost touching the camera filled a box
/// thousands of pixels wide.
TEST_F(FollowCameras, AFiguresBoxOnTheScreenIsWhatStandsBeyondTheNearPlane)
{
    const Vector2 before = Screen::size();
    Screen::Resize(1280, 720);
    orvex::Camera& eye = *camera->Camera();
    eye.node()->rotation(Quaternion::identity);
    const Bounds figure = FollowCamera::FigureOf(*hero);
    const auto farFace = [&] {
        std::optional<Rect> box;
        for (int corner = 0; corner < 4; ++corner) {
            const Vector3 seen = eye.WorldToScreenPoint({corner & 1 ? figure.max().x : figure.min().x,
                                                         corner & 2 ? figure.max().y : figure.min().y, figure.max().z});
            box = box ? box->Union(Rect(seen.xy(), Vector2::zero)) : Rect(seen.xy(), Vector2::zero);
        }
        return *box;
    };
    const float nearPlane = eye.nearClip();
    ASSERT_GT(figure.size().z, 2 * nearPlane) << "the hero's figure is too thin to reach across the near plane";
    struct Case {
        const char* what;
        /// How far the figure's near face stands ahead of the camera, in metres.
        float nearFace;
        bool whole, part;
    };
    const Case cases[] = {
        {"wholly beyond the near plane", 4 * nearPlane, true, true},
        {"its near face between the camera and the near plane", nearPlane / 2, false, true},
        {"reaching behind the camera", -figure.size().z / 2, false, true},
        {"wholly behind the camera", -figure.size().z - nearPlane, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        eye.node()->position({figure.center.x, figure.center.y, figure.min().z - each.nearFace});
        const std::optional<Rect> whole = FollowCamera::FigureOnScreen(eye, *hero);
        const std::optional<Rect> part = FollowCamera::FigurePartOnScreen(eye, *hero);
        ASSERT_EQ(whole.has_value(), each.whole)
            << (whole ? "a box from " + whole->min().ToString() + " to " + whole->max().ToString() : "no box");
        ASSERT_EQ(part.has_value(), each.part);
        if (whole) {
            EXPECT_LT(Vector2::Distance(whole->min(), part->min()) + Vector2::Distance(whole->max(), part->max()),
                      0.01f)
                << "the part from " << part->min().ToString() << " to " << part->max().ToString();
        }
        if (part) {
            const Rect back = farFace();
            constexpr float Slack = 0.01f;
            EXPECT_TRUE(part->xMin() <= back.xMin() + Slack && part->yMin() <= back.yMin() + Slack &&
                        part->xMax() >= back.xMax() - Slack && part->yMax() >= back.yMax() - Slack)
                << "the part, from " << part->min().ToString() << " to " << part->max().ToString()
                << ", leaves out the far face from " << back.min().ToString() << " to " << back.max().ToString();
        }
    }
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
