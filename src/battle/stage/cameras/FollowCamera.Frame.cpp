#include "battle/stage/cameras/FollowCamera.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"
#include "ui/widgets/ModelFit.h"

namespace orvex {

namespace {

constexpr float DirectedDistance = 5;
/// The directed view tracks at least as fast as it would across this gap.
constexpr float DirectedLeastGap = 2;
constexpr float LeastRestoreDuration = 0.01f;
constexpr float DefaultFieldOfView = 60;
/// How far from the leader towards its foe the first battle looks while they fight.
constexpr float FightCentre = 0.5f;
/// How far off the way that the first battle's fight is seen, in degrees, its foes may stand before
/// the view turns to them; how far aside of them it then looks, so that the party before them leaves them in sight;
/// and how fast it turns, in degrees a second.
constexpr float FightTurnSlack = 60;
constexpr float FightTurnAside = 30;
constexpr float FightTurnSpeed = 120;
/// How far from the first battle's leader, in metres, the monsters stand that a lesson's line speaks of: the wave on
/// the road ahead, which comes when the party has reached the spot before it, and not the next, which comes later.
constexpr float LessonReach = 30;
/// A party and its foes nearer than this across the ground, in metres, stand no way from each other.
constexpr float LeastFightSpread = 0.5f;
/// A heading shorter than this across the ground points no way.
constexpr float NoLength = 0.001f;
/// The height of a hero's head above its feet, in metres.
constexpr float HeadHeight = 1.2f;
/// The share of the window kept clear around the party while the view leans, for the rig that trails its goal.
constexpr float PartyMargin = 0.05f;
/// The steps in which the lean is shortened until the party fits.
constexpr int LeanSteps = 16;
/// The halvings in which the view's distance is found that keeps the party in sight.
constexpr int PullBackSteps = 12;
/// The times that the rig's move across is made again, from where the party then stands, until it moves by less than
/// `SettledShiftPixels`: a fight that stands far beyond the rig's point or far before it overshoots its place by up to
/// half the move again, and swings about it.
constexpr int ShiftPasses = 10;
constexpr float SettledShiftPixels = 1;
/// The steps from the nearest view to the farthest in which a framing looks for the first that holds the figures
/// whole, before it halves the step that holds it.
constexpr int FramingSteps = 8;
/// Above a close-up's hero's head, in metres: its bar.
constexpr float HeadRoom = 0.4f;
/// Between a close-up's hero and the HUD's pieces or the window's edges.
constexpr float CloseUpMarginPixels = 8;
/// How far behind its own distance, in metres, a close-up stands before it counts as drawn back for its party and
/// shows the scenery; it counts so until it is back at its own distance.
constexpr float CloseUpDrawnBackMargin = 0.25f;
/// On a window at least this many times as wide as tall, the figures framed beside a cover keep a share of its width
/// from its left and right edges, which so wide a window holds far out at the side of the player's sight: from where a
/// battle's result stands at the window's right.
constexpr float UltrawideAspect = FollowCamera::ResultAtTheRightFrom / 720.0f;
constexpr float UltrawideSideShare = 0.05f;
/// How high above the ground a view that moves across keeps its camera, in metres: above the heroes' heads.
constexpr float LeastEyeHeight = 2.5f;
/// The points around an aim's circle that the fight's view keeps in sight.
constexpr int CirclePoints = 8;
/// Scales that differ by less are the same.
constexpr float SameScale = 0.001f;
/// The shape of window that the authored camera clips are made for, its width over its height.
constexpr float ClipAspect = 16.0f / 9.0f;
/// The share of the window's height kept clear round the figure that a clip shows, where the camera draws back.
constexpr float ClipMargin = 0.02f;
/// How much farther than the figure stands a clip's camera may draw back, as a share of that distance, in any window.
constexpr float ClipLeastDrawBack = 1;
/// How much smaller than it was made for a clip's picture may be drawn, where drawing back is not enough.
constexpr float ClipLeastPicture = 0.5f;

Vector3 CenterOf(Handle<IActorController> actor)
{
    return actor->transformCenter()->position();
}

constexpr int BoxCorners = 8;

/// One of the corners of `box`: its bits 1, 2 and 4 take the greatest x, y and z, and the least where they are clear.
Vector3 CornerOf(const Bounds& box, int corner)
{
    return {corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
            corner & 4 ? box.max().z : box.min().z};
}

/// What an actor's model fills, from its feet, with the room of its bar above its head; `parts` holds its meshes, kept
/// by a caller that measures it each frame so that the frame allocates nothing.
Bounds BodyOf(const ActorController& actor, List<Handle<MeshRenderer>>& parts)
{
    const Vector3 feet = actor.position();
    const auto model = actor.actorObject();
    Bounds body(Vector3::zero, Vector3::zero);
    body.Encapsulate((model ? model->posHeight() : feet + Vector3::up * HeadHeight) + Vector3::up * HeadRoom - feet);
    if (!model)
        return body;
    model->node()->GetComponentsInChildren(parts);
    for (const auto& part : parts) {
        if (part->enabled()) {
            const Bounds drawn = part->bounds();
            body.Encapsulate(Bounds::MinMax(drawn.min() - feet, drawn.max() - feet));
        }
    }
    return body;
}

Bounds BodyOf(const ActorController& actor)
{
    List<Handle<MeshRenderer>> parts;
    return BodyOf(actor, parts);
}

/// What the render camera would see from another place, turned another way: the present view of the world moved back
/// by the way that the camera goes there, and turned back about its eye by the way that it turns.
struct Outlook {
    Outlook(const Camera& camera, Quaternion facing)
        : camera(camera), facing(facing), eye(camera.node()->position()),
          turn(camera.node()->rotation() * Quaternion::Inverse(facing))
    {}

    /// Where the camera standing at `at` sees `world`.
    Vector3 Seen(Vector3 world, Vector3 at) const { return camera.WorldToScreenPoint(eye + turn * (world - at)); }
    /// The move across the screen of the camera standing at `at` that takes `anchor` by `shift` pixels, as far as
    /// keeps it `LeastEyeHeight` above `ground`.
    Vector3 Moving(Vector3 anchor, Vector3 at, Vector2 shift, float ground) const
    {
        const Vector3 seen = Seen(anchor, at);
        Vector3 move = Quaternion::Inverse(turn) *
                       (camera.ScreenToWorldPoint(seen) - camera.ScreenToWorldPoint(seen + Vector3(shift, 0)));
        // Mended: a view that looked ahead over the party, as while it walks, went down for it under the ground.
        const Vector3 up = facing * Vector3::up;
        const float lowest = Math::Min(ground + LeastEyeHeight, at.y);
        if (at.y + move.y < lowest && up.y > 0)
            move += up * ((lowest - (at.y + move.y)) / up.y);
        return move;
    }

    const Camera& camera;
    Quaternion facing;
    Vector3 eye;
    Quaternion turn;
};

/// A body's box on the screen, seen from `eye`: nothing where part of it is behind the camera, and unseen where all of
/// it is.
struct Sighted {
    std::optional<Rect> box;
    bool unseen = true;
};

Sighted SightedFrom(const Outlook& outlook, const Bounds& body, Vector3 eye)
{
    Sighted sighted;
    bool isCut = false;
    for (int corner = 0; corner < BoxCorners; ++corner) {
        const Vector3 seen = outlook.Seen(CornerOf(body, corner), eye);
        if (seen.z <= outlook.camera.nearClip()) {
            isCut = true;
            continue;
        }
        sighted.unseen = false;
        const Rect spot(seen.xy(), Vector2::zero);
        sighted.box = sighted.box ? sighted.box->Union(spot) : spot;
    }
    if (isCut)
        sighted.box.reset();
    return sighted;
}

/// The box on the screen round the part of `body` that stands farther ahead of the camera than `nearest`, where `seen`
/// draws each point of the world at its depth; nothing where none of it does. The box's edges that cross that depth
/// are cut there, and depth runs straight along them.
template <typename Seen>
std::optional<Rect> PartInFront(const Bounds& body, float nearest, Seen seen)
{
    std::array<Vector3, BoxCorners> corners;
    std::array<Vector3, BoxCorners> drawn;
    for (int corner = 0; corner < BoxCorners; ++corner) {
        corners[corner] = CornerOf(body, corner);
        drawn[corner] = seen(corners[corner]);
    }
    std::optional<Rect> box;
    const auto add = [&](Vector3 point) {
        const Rect spot(point.xy(), Vector2::zero);
        box = box ? box->Union(spot) : spot;
    };
    for (int corner = 0; corner < BoxCorners; ++corner) {
        const bool ahead = drawn[corner].z > nearest;
        if (ahead)
            add(drawn[corner]);
        for (const int axis : {1, 2, 4}) {
            const int other = corner | axis;
            if (other == corner || (drawn[other].z > nearest) == ahead)
                continue;
            const float along = (nearest - drawn[corner].z) / (drawn[other].z - drawn[corner].z);
            add(seen(Vector3::Lerp(corners[corner], corners[other], along)));
        }
    }
    return box;
}

/// Whether any of `bodies` from `from` on, seen from `eye`, stands behind one of the `pieces` on the screen, or nearer
/// to one than `margin`: of one that reaches behind the camera, the part that stands ahead of it.
bool AnyBehind(const Outlook& outlook, const List<Bounds>& bodies, int from, Vector3 eye, const List<Rect>& pieces,
               float margin)
{
    const Vector2 around(margin, margin);
    for (int index = from; index < bodies.Count(); ++index) {
        // Mended: a boss that reached behind the camera in a hero's close-up was taken as out of sight, so that the
        // close-up stood at its own distance with the boss's head and body behind the damage box and the gauge.
        const std::optional<Rect> box = PartInFront(bodies[index], outlook.camera.nearClip(),
                                                    [&](Vector3 world) { return outlook.Seen(world, eye); });
        if (!box)
            continue;
        const Rect reach = Rect::MinMax(box->min() - around, box->max() + around);
        if (pieces.Exists([&](const Rect& piece) { return reach.Overlaps(piece); }))
            return true;
    }
    return false;
}

/// A hero of the other team, as the league and the rift field them, rather than a monster.
bool IsOpposingHero(const ActorController& enemy)
{
    const auto character = enemy.character();
    return character && character->m_kestrelData();
}

Handle<IActorController> AimingActor()
{
    return SkillCastManager::IsInstantiated() ? SkillCastManager::Instance()->OwnerController() : nullptr;
}

std::optional<std::pair<Vector3, float>> AimedCircle()
{
    return SkillCastManager::IsInstantiated() ? SkillCastManager::Instance()->AimedCircle() : std::nullopt;
}

/// The way across the ground from the middle of the living party to the middle of the foes that the heroes strike and
/// that strike them; nothing where there are none, or where they stand together.
std::optional<Vector3> PartyToItsFoes()
{
    const auto& party = ActorManager::partyMembers();
    const auto isHero = [&](const Handle<IActorController>& actor) {
        return party.Exists(
            [&](const Handle<ActorController>& hero) { return Handle<IActorController>(hero) == actor; });
    };
    Vector3 heroes, foes;
    int heroCount = 0, foeCount = 0;
    for (const auto& hero : party) {
        if (!hero || hero->IsDead())
            continue;
        heroes += hero->position();
        ++heroCount;
    }
    for (const auto& enemy : ActorManager::enemies()) {
        if (!enemy || enemy->IsDead())
            continue;
        const bool struck = party.Exists([&](const Handle<ActorController>& hero) {
            return hero && !hero->IsDead() && hero->targetController() == Handle<IActorController>(enemy);
        });
        if (struck || isHero(enemy->targetController())) {
            foes += enemy->position();
            ++foeCount;
        }
    }
    if (heroCount == 0 || foeCount == 0)
        return std::nullopt;
    const Vector3 across = (foes / float(foeCount) - heroes / float(heroCount)).WithY(0);
    if (across.magnitude() < LeastFightSpread)
        return std::nullopt;
    return across;
}

/// Whether a line of the first battle holds the game while the view runs on the game's clock, which then stands still,
/// and no finger aims a skill, under which the ground eases as it does while time runs.
bool IsHeldUnderALesson()
{
    return TutorialManager::getTutorialStage() && EngineManager::isTimeStopped() &&
           FollowCamera::currentDeltaTime() <= 0 && !AimingActor();
}

/// The band of the window, `margin` within its edges, between the highest of `floors` and the lowest of `ceilings` that
/// `over` takes to stand over the span in question: {floor, ceiling}.
template <typename Over>
std::pair<float, float> BandBetween(const Rect& window, const List<Rect>& floors, const List<Rect>& ceilings,
                                    float margin, Over over)
{
    float floor = window.yMin() + margin, ceiling = window.yMax() - margin;
    for (const Rect& piece : floors) {
        if (over(piece))
            floor = Math::Max(floor, piece.yMax() + margin);
    }
    for (const Rect& piece : ceilings) {
        if (over(piece))
            ceiling = Math::Min(ceiling, piece.yMin() - margin);
    }
    return {floor, ceiling};
}

/// The floor of the band that a fight from `left` to `right` stands in, `margin` above the lowest of the room's floors
/// under it, or above the window's foot where none is: a piece that stands higher over part of its span, as the
/// buttons that steer the party beside the cards, is one that the fighters over it rise clear of, not the band's
/// floor.
float LowestFloorUnder(const FollowCamera::Room& room, float left, float right)
{
    std::optional<float> lowest;
    for (const Rect& piece : room.floors) {
        if (piece.xMin() < right && piece.xMax() > left)
            lowest = lowest ? Math::Min(*lowest, piece.yMax()) : piece.yMax();
    }
    return Math::Max(room.window.yMin(), lowest.value_or(room.window.yMin())) + room.margin;
}

} // namespace

void FollowCamera::UpdateCamera()
{
    if (EngineManager::isGamePaused()) {
        // Mended: a live resize while the game was paused left the fight framed for the old shape behind the pause
        // panel, the party under the cards or out of the window, until play resumed; nothing else moves meanwhile.
        if (!m_bAnimating && m_resize.Step()) {
            m_bResized = true;
            RefitTheHeldView();
        }
        return;
    }
    if (m_bAnimating) {
        // The clips are made for a robot of the usual size.
        if (m_transCamera && BattleContext::IsHellMode()) {
            const Vector3 posed = m_transCamera->position();
            m_transCamera->position(posed + (posed - node()->position()).normalized() * m_fCameraDistance);
        } else {
            KeepTheClipsFigureWhole();
        }
        return;
    }

    UpdateShaking();
    m_bResized = m_resize.Step();
    if (StageContext::IsCameraDirected())
        UpdateTutorialCamera();
    FrameTheView();
}

void FollowCamera::FrameTheView()
{
    Goal goal{node()->position(), m_vOrgCameraDirection, m_vOrgCameraRotation, m_fOrgCameraDistance, m_fZoomDuration};
    // Mended: a view that eased back from a close-up, or after a hero who had strayed, left a hero under the cards or
    // out of the window for a second or two; only the framing that it eased to kept the party in sight.
    bool keepsTheFight = false;
    if (m_ctrlZoomTarget) {
        const bool isCloseUp = !m_lstCloseUpBodies.IsEmpty() || m_bLookKeepsTheParty;
        keepsTheFight = m_bLookKeepsTheParty;
        bool jumps = std::exchange(m_bLookJumps, false);
        AimAtAction(goal);
        if (jumps && std::exchange(m_bLookJumpsBackOnly, false))
            jumps = goal.distance > m_fCameraDistance;
        if (isCloseUp && (m_bResized || jumps))
            return FollowTheResize(goal);
    } else if (m_freezeAction) {
        if (RefitCloseUp()) {
            AimAtAction(goal);
            return FollowTheResize(goal);
        }
        node()->position(goal.point + s_vShakingOffset);
        return;
    } else if (m_ctrlTarget) {
        if (!AimAtFollowed(goal))
            return;
        // Mended: after a live resize the fight's view eased to its new framing for a second or more, with fighters
        // under the cards or out of the window meanwhile. Mended too: under a line of the first battle that holds the
        // game the view eased on the held clock, and stood where the line had found it until it was read, at the
        // warden's feet where the line came as the warden's entrance ended; it stands where it eases to.
        if (m_bResized || IsHeldUnderALesson())
            return FollowTheResize(goal);
        // While a finger aims a skill the view eases as it did, so that the ground under the finger does not jump.
        keepsTheFight = !AimingActor();
    } else {
        if (_vForceTarget != Vector3::zero)
            goal.point = _vForceTarget;
        goal.isTracking = true;
    }
    Approach(goal);
    if (keepsTheFight)
        KeepTheEaseInSight(goal);
}

void FollowCamera::RefitTheHeldView()
{
    // Mended: the refit behind the pause panel ran the frame's whole framing, which turned the rig, ended a skill's
    // camera action on the clock that runs through a pause and eased some views a step; the view as it stands is only
    // framed again for the new shape, at once.
    Goal goal{node()->position(), m_dirCamera, m_rotCamera, m_fCameraDistance, m_fZoomDuration};
    if (m_ctrlZoomTarget) {
        // A zoom without a close-up is framed the same in any window.
        if (m_lstCloseUpBodies.IsEmpty() && !m_bLookKeepsTheParty)
            return;
        AimAtAction(goal, ActionClock::HELD);
    } else if (m_freezeAction) {
        if (!RefitCloseUp())
            return;
        AimAtAction(goal, ActionClock::HELD);
    } else if (!m_ctrlTarget || !AimAtFollowed(goal)) {
        return;
    }
    node()->position(goal.point + s_vShakingOffset);
    cameraDistance(goal.distance);
}

void FollowCamera::KeepTheEaseInSight(const Goal& goal)
{
    if (!m_camera || !m_transCamera)
        return;
    // The room is the one in which this frame's goal was framed.
    const Vector3 point = node()->position();
    const float farthest = m_fMaxZoomDistance + m_fZoomDistanceMarginTitanframe;
    const SightFit sight = KeepTheFightInSight(
        *m_camera, m_transCamera->rotation(), point, node()->TransformDirection(m_dirCamera), m_fCameraDistance,
        Math::Max(m_fCameraDistance, farthest), m_lstFighterBodies, m_roomOfTheFight, m_sightLists);
    // Where no view drawn back from here keeps them, the view goes straight to the framing that it eases to, if that
    // keeps them; where none does, it eases on.
    if (sight.distance >= farthest) {
        if (goal.distance < farthest)
            FollowTheResize(goal);
        return;
    }
    if (sight.shift != Vector3::zero)
        node()->position(point + sight.shift);
    if (sight.distance != m_fCameraDistance)
        cameraDistance(sight.distance);
}

void FollowCamera::KeepTheClipsFigureWhole()
{
    if (!m_camera || !m_transCamera || !m_ctrlTarget)
        return;
    // Where the clip put the camera this frame: where it was left last frame means that the clip has not moved it.
    Vector3 posed = m_transCamera->position();
    if (m_bClipDrawnBack && posed == m_vClipDrawnBackEye)
        posed = m_vClipPosedEye;
    m_vClipPosedEye = posed;
    // Mended: a strike's clip looked up at the robot from under the ground, the lower half of the window one flat
    // colour; the camera stands above the heroes' heads, as the fight's view does.
    posed.y = Math::Max(posed.y, m_ctrlTarget->position().y + LeastEyeHeight);
    const Vector2 window = Screen::size();
    const float aspect = window.x / Math::Max(window.y, 1.0f);
    const float ahead = Vector3::Dot(m_ctrlTarget->transformCenter()->position() - posed, m_transCamera->forward());
    // Mended: a clip made for a wide window, seen in a tall one, drew the robot across the whole window, its blade cut
    // by the window's edges, and a strike's clip let the blade swing out of the top of any window; the camera draws
    // back along its view as little as keeps the figure whole, and no farther than shows as much across as the wide
    // window does, or, in a window as wide, than twice as far from the figure; from there its picture is drawn smaller.
    const float farthest = ahead > 0 ? ahead * Math::Max(ClipAspect / aspect - 1, ClipLeastDrawBack) : 0;
    // Back, but never down: a strike's clip looks up at the robot, and a camera drawn back along that view went under
    // the ground.
    const Vector3 behind = -m_transCamera->forward();
    const Vector3 back = behind.WithY(Math::Max(behind.y, 0.0f)).normalized();
    // Mended: a strike's clip kept the robot whole in the window but not above the cards, where at 2560x1080 its foe's
    // feet stood 90 pixels under their top; the figure and its foe stand between the HUD's pieces, above the cards and
    // below the top row, the picture shifted up or down to put them there.
    const Handle<ActorController> foe = Cast<ActorController>(m_ctrlTarget->targetController());
    const Rect pixels(Vector2::zero, window);
    const float margin = window.y * ClipMargin;
    UIIngameHUD::FloorsOnScreen(m_lstClipFloors);
    UIIngameHUD::BarCeilingsOnScreen(m_lstClipCeilings);
    const auto fitAt = [&](float drawnBack, bool withFoe) -> std::optional<CloseUpFit> {
        m_transCamera->position(posed + back * drawnBack);
        std::optional<Rect> seen = FigureAndBarOnScreen(*m_camera, *m_ctrlTarget, m_camera->nearClip());
        if (seen && withFoe) {
            const std::optional<Rect> also = FigureAndBarOnScreen(*m_camera, *foe, m_camera->nearClip());
            seen = also ? seen->Union(*also) : std::optional<Rect>();
        }
        if (!seen)
            return std::nullopt;
        return FitCloseUp(*seen, pixels, m_lstClipFloors, m_lstClipCeilings, margin);
    };
    const auto isWhole = [&](float drawnBack, bool withFoe) {
        const std::optional<CloseUpFit> fit = fitAt(drawnBack, withFoe);
        return fit && fit->whole;
    };
    // Drawn back as little as keeps them whole, and farther back, where it would see past the map's edge, its picture
    // drawn smaller instead. Whether they stand whole so.
    float drawnBack = 0;
    const auto frame = [&](bool withFoe) {
        m_camera->pictureScale(m_fClipPictureScale);
        drawnBack = 0;
        if (farthest > 0 && !isWhole(0, withFoe)) {
            float near = 0;
            drawnBack = farthest;
            for (int step = 0; step < PullBackSteps; ++step) {
                const float middle = (near + drawnBack) / 2;
                (isWhole(middle, withFoe) ? drawnBack : near) = middle;
            }
        }
        if (isWhole(drawnBack, withFoe))
            return true;
        float small = m_fClipPictureScale * ClipLeastPicture, large = m_fClipPictureScale;
        for (int step = 0; step < PullBackSteps; ++step) {
            const float middle = (small + large) / 2;
            m_camera->pictureScale(middle);
            (isWhole(drawnBack, withFoe) ? small : large) = middle;
        }
        m_camera->pictureScale(small);
        return isWhole(drawnBack, withFoe);
    };
    // The shift is measured from the clip's own picture.
    m_camera->lensShift(m_vClipLensShift);
    bool withFoe = foe && !foe->IsDead();
    // Where no view keeps the foe too, the figure alone.
    if (!frame(withFoe) && withFoe) {
        withFoe = false;
        frame(withFoe);
    }
    if (const std::optional<CloseUpFit> fit = fitAt(drawnBack, withFoe)) {
        m_camera->lensShift(m_vClipLensShift + Vector2(fit->shift.x / Math::Max(window.x, 1.0f),
                                                       fit->shift.y / Math::Max(window.y, 1.0f)));
    }
    m_transCamera->position(posed + back * drawnBack);
    m_vClipDrawnBackEye = m_transCamera->position();
    m_bClipDrawnBack = true;
}

void FollowCamera::FollowTheResize(const Goal& goal)
{
    Approach(goal);
    node()->position(goal.point + s_vShakingOffset);
    cameraDistance(goal.distance);
}

void FollowCamera::UpdateShaking()
{
    const float now = currentTime();
    if (s_fShakingEndTime < now || s_fShakingEndTime == 0 || Time::timeScale() == 0) {
        s_vShakingOffset = Vector3::zero;
        return;
    }
    const float periods = (now - s_fShakingStartTime) / s_fShakingDuration * static_cast<float>(s_iShakingCount);
    const float phase = periods - std::floor(periods);
    s_vShakingOffset = Vector3::down * s_fShakingScale * (phase <= 0.5f ? 2 * phase : -2 * phase);
}

void FollowCamera::UpdateTutorialCamera()
{
    if (m_freezeAction || !BattleContext::HasAdventure() || StageContext::IsBossAppearing())
        return;
    // Mended: the close view of 5 m left the fight under the cards and the monsters that the lessons point at under
    // the top row or off the screen; the fight is held as far back as the walk, or as auto play frames it.
    m_fOrgCameraDistance = Math::Max(m_fTutorialCamMoveDistance, FramingDistance().value_or(DirectedDistance));
    const auto lookFromBehind = [this](float distance, float height) {
        SetLookTarget(m_ctrlTarget, distance, m_fTutorialCamDuration, m_fTutorialCamDuration, height, true, 0, 0,
                      false);
        // Mended: the view from close behind the leader while the party waited or walked kept its distance, so that a
        // hero at the back stood under the cards or below the window.
        KeepThePartyInTheLook(PartyInTheLook::EASES);
    };
    if (m_eCameraStatus == CameraStatus::WAIT)
        lookFromBehind(m_fTutorialCamWaitDistance, m_fTutorialCamWaitHeight);
    else if (m_eCameraStatus == CameraStatus::MOVE)
        lookFromBehind(m_fTutorialCamMoveDistance, m_fTutorialCamMoveHeight);
}

void FollowCamera::UpdateRigRotation()
{
    if (m_fCameraRotActionDuration <= 0)
        return;
    const float done = Math::Clamp01((currentTime() - m_fCameraRotActionStartTime) / m_fCameraRotActionDuration);
    node()->localEulerAngles(Vector3::Lerp(node()->localEulerAngles(), Vector3::zero, done));
    if (done >= 1)
        m_fCameraRotActionDuration = 0;
}

void FollowCamera::AimAtAction(Goal& goal, ActionClock clock)
{
    const bool held = clock == ActionClock::HELD;
    if (!held)
        UpdateRigRotation();
    goal.isTracking = StageContext::IsCameraDirected() && !m_freezeAction;
    goal.point = CenterOf(m_ctrlZoomTarget);
    Vector3 lean;
    if (const auto opponent = m_fZoomOffsetToTarget > 0 ? m_ctrlZoomTarget->targetController() : nullptr)
        lean = (CenterOf(opponent) - goal.point) * m_fZoomOffsetToTarget;
    // Held, the view is framed as it stands turned.
    if (!held) {
        goal.direction = m_vTargetCameraDirection;
        goal.forward = m_vTargetCameraRotation;
    }
    goal.distance = m_fTargetCameraDistance;
    goal.zoomDuration = m_fTargetZoomDuration;
    // Mended: a close-up leaning towards a foe far off, or a big one, took its hero under the cards and the steering
    // buttons, or out of the window, on a narrow phone.
    if (m_lstCloseUpBodies.IsEmpty()) {
        goal.point = goal.point + lean + m_vZoomOffset;
    } else {
        const float ownDistance = goal.distance;
        goal.point = FrameCloseUp(goal.point + m_vZoomOffset, lean, goal);
        // Mended: a fit at the edge of the close-up's own distance, as heroes swayed, showed and hid the scenery from
        // frame to frame; between its own distance and the margin behind it, the close-up keeps what it was.
        const float drawnBack = goal.distance - ownDistance;
        m_bCloseUpDrawnBack = m_bCloseUpDrawnBack ? drawnBack > 0 : drawnBack > CloseUpDrawnBackMargin;
    }
    goal.isFramed = !m_lstCloseUpBodies.IsEmpty() && !goal.isTracking;
    // Mended: the battle's first view, from behind the leader, held its distance for seconds while the heroes who
    // fight from behind stood under the cards or below the window; it draws back as the fight's view does.
    if (m_bLookKeepsTheParty) {
        const SightFit sight = PullBackKeepingThePartyInSight(goal);
        goal.distance = sight.distance;
        goal.point += sight.shift;
    }
    if (held)
        return;

    const float now = currentTime();
    if (goal.isTracking && (m_eCameraStatus == CameraStatus::MOVE || m_eCameraStatus == CameraStatus::WAIT))
        goal.blend = TrackingFactor(Math::Max(DirectedLeastGap, Vector3::Distance(node()->position(), goal.point)));
    else if (m_fActionDuration > 0)
        goal.blend = (now - m_fActionStartTime) / m_fActionDuration;

    if (now > m_fActionEndTime) {
        EndAction();
        goal.blend = 1;
    }
}

void FollowCamera::EndAction()
{
    m_ctrlZoomTarget = nullptr;
    m_fZoomOffsetToTarget = 0;
    if (std::exchange(m_skipRestore, false)) {
        m_vStartCameraDirection = m_vOrgCameraDirection;
        m_vStartCameraRotation = m_vOrgCameraRotation;
    } else {
        BlendFromHere();
    }
}

bool FollowCamera::AimAtFollowed(Goal& goal)
{
    const float restore = StageContext::IsCameraDirected() ? m_fTutorialActionDuration : m_fActionRestoreDuration;
    goal.blend =
        IsHeldUnderALesson() ? 1 : (currentTime() - m_fActionEndTime) / Math::Max(LeastRestoreDuration, restore);
    if (goal.blend >= 1)
        m_fActionRestoreDuration = m_fOrgActionRestoreDuration;
    else
        goal.zoomDuration = m_fActionRestoreDuration;

    goal.isTracking = true;
    goal.point = m_ctrlTarget->node()->position();
    // Mended: the first battle's fight was seen from behind its monsters, which had come round the party to the
    // camera's side, and the party stood at the far edge of the fight.
    TurnToThePartysSide(goal);
    if (!AimAtTheLeadersFight(goal))
        return false;
    // Mended: a hero standing far behind the leader, or far to its side, dropped under the cards or out of the window,
    // as the view kept its distance however widely the fight spread.
    const SightFit sight = PullBackKeepingThePartyInSight(goal);
    goal.distance = sight.distance;
    goal.point += sight.shift;
    return true;
}

void FollowCamera::TurnToThePartysSide(Goal& goal)
{
    const Vector3 normal = m_vOrgCameraRotation.WithY(0);
    // Mended: in a window wider than tall the monsters that came round the party fought it from the camera's side.
    if (!StageContext::IsCameraDirected() || !TutorialManager::getTutorialStage() ||
        m_eCameraStatus != CameraStatus::FIGHT || normal.magnitude() < NoLength) {
        m_bFightTurns = false;
        m_fFightTurn = m_fFightTurnGoal = 0;
        return;
    }
    // From the heading that the view has, so that the fight's view begins where the walk's left it.
    if (!std::exchange(m_bFightTurns, true)) {
        const Vector3 heading = m_rotCamera.WithY(0);
        m_fFightTurn = heading.magnitude() < NoLength ? 0 : Vector3::SignedAngle(normal, heading, Vector3::up);
        m_fFightTurnGoal = m_fFightTurn;
    }
    if (!AimingActor()) {
        if (const std::optional<Vector3> across = PartyToItsFoes()) {
            const float toFoes = Vector3::SignedAngle(normal, *across, Vector3::up);
            // Looking aside of them, so that the party does not hide them, on the side that turns the least.
            if (Math::Abs(Math::DeltaAngle(m_fFightTurnGoal, toFoes)) > FightTurnSlack) {
                const float left = toFoes - FightTurnAside, right = toFoes + FightTurnAside;
                m_fFightTurnGoal =
                    Math::Abs(Math::DeltaAngle(m_fFightTurn, left)) <= Math::Abs(Math::DeltaAngle(m_fFightTurn, right))
                        ? left
                        : right;
            }
        }
    }
    // On the frames' own clock, so that a turn begun as a lesson came to hold the game still ends under its line.
    m_fFightTurn =
        m_bResized ? m_fFightTurnGoal
                   : Math::MoveTowardsAngle(m_fFightTurn, m_fFightTurnGoal, FightTurnSpeed * Time::unscaledDeltaTime());
    goal.direction = FightTurned(goal.direction);
    goal.forward = FightTurned(goal.forward);
}

bool FollowCamera::AimAtTheLeadersFight(Goal& goal) const
{
    if (const auto aiming = AimingActor()) {
        // Mended: the view of a hero who aims a skill came in to the normal distance whatever the room, and left the
        // party and its foes under the cards or out of the window.
        goal.point = aiming->cachedTransform()->position();
        return true;
    }
    if (m_ctrlTarget->isActiveSkillCasting()) {
        // Mended: the view of a leader that casts a skill came closer whatever the room, and took the heroes behind it
        // under the cards.
        goal.distance = m_fZoomDistance;
        return true;
    }
    return AimAtTheFight(goal);
}

bool FollowCamera::AimAtTheFight(Goal& goal) const
{
    goal.point += m_vTargetOffset;
    if (SceneObject::IsAutoPlay()) {
        const std::optional<float> framing = FramingDistance();
        if (!framing)
            return false;
        goal.distance = *framing;
    }
    if (StageContext::IsCameraDirected() && m_eCameraStatus == CameraStatus::FIGHT) {
        // Mended: a view of the leader alone keeps the monsters that it fights at the edge of the screen. Mended too:
        // halfway to a foe at the back of the field left the party under the cards or below the window.
        if (const auto foe = m_ctrlTarget->targetController(); foe && !foe->IsDead())
            goal.point += LeanKeepingThePartyInSight(goal, (foe->position() - goal.point) * FightCentre);
    }
    return true;
}

FollowCamera::SightFit FollowCamera::PullBackKeepingThePartyInSight(const Goal& goal)
{
    if (!m_camera)
        return {goal.distance};
    const float farthest = m_fMaxZoomDistance + m_fZoomDistanceMarginTitanframe;
    const auto fit = [&](bool belowTheTopRow, float nearest) {
        RoomOfTheFight(belowTheTopRow, m_roomOfTheFight);
        // Mended: judged from the render camera's turn of the moment, a view turning back from a boss's entrance moved
        // the rig under the ground, from where the camera saw the party above the window on an ultrawide screen.
        return KeepTheFightInSight(*m_camera, Quaternion::LookRotation(goal.forward), goal.point,
                                   node()->TransformDirection(goal.direction), nearest, Math::Max(nearest, farthest),
                                   m_lstFighterBodies, m_roomOfTheFight, m_sightLists);
    };
    // While a finger aims a skill the view comes no closer than it stands, in the room between the top pieces, so that
    // the ground under the finger moves only where the aim needs more room.
    if (AimingActor())
        return fit(false, Math::Max(goal.distance, m_fCameraDistance));
    // Mended: a view that drew back only as far as kept the fight inside the window left a hero who throws from far
    // behind a metre from the camera and the fight against the window's top edge, between the top row's pieces; the
    // room ends below the top row, as the road rail's does, wherever some view keeps the fight there.
    if (const SightFit below = fit(true, goal.distance); below.distance < farthest)
        return below;
    return fit(false, goal.distance);
}

namespace {

/// What a robot's model fills from its feet through its wait and each of its strikes, in the world's axes: its blade,
/// swung over its head, reaches far past what it fills as it stands. Nothing until its animator can pose it and some
/// of its meshes are drawn.
std::optional<Bounds> StrikesOf(const ActorController& robot)
{
    const auto model = robot.actorObject();
    const auto animator = model ? model->GetComponentInChildren<Animator>() : nullptr;
    if (!animator || !animator->isInitialized())
        return std::nullopt;
    const Handle<Node> figure = model->node();
    std::optional<Bounds> local;
    const auto add = [&](int state) {
        if (const auto posed = ModelFit::MeasurePoses(figure, figure, Vector3::zero, 1, {state})) {
            if (!local)
                local = *posed;
            local->Encapsulate(posed->min());
            local->Encapsulate(posed->max());
        }
    };
    add(ActorObject::ActionToHash(ACTOR_ACTION::WAIT));
    for (int attack = 0; attack < ActorObject::AttackCount; ++attack) {
        if (const int state = ActorObject::AttackToHash(attack))
            add(state);
    }
    if (!local)
        return std::nullopt;
    const Matrix4x4 toWorld = figure->localToWorld();
    const Vector3 feet = robot.position();
    Bounds body(toWorld.MultiplyPoint(local->min()) - feet, Vector3::zero);
    for (int corner = 0; corner < BoxCorners; ++corner)
        body.Encapsulate(toWorld.MultiplyPoint(CornerOf(*local, corner)) - feet);
    return body;
}

/// The way that a fighter faces, about which its body turns.
Quaternion TurnOf(const IActorController& fighter)
{
    const Handle<Node> root = fighter.cachedTransform();
    return root ? root->rotation() : Quaternion::identity;
}

/// A guild raid's boss.
bool IsRaidBoss(const Handle<IActorController>& fighter)
{
    const Handle<ActorController> actor = Cast<ActorController>(fighter);
    return actor && StageContext::IsRaidScene() && actor->bornType() == BORN_TYPE::ENEMY_BOSS;
}

/// A raid's boss while it drops in from high above its ground.
bool IsDroppingIn(const Handle<IActorController>& fighter)
{
    return IsRaidBoss(fighter) && Cast<ActorController>(fighter)->IsPlayAnimation(ActorController::ACTION::DROP);
}

/// The box round `body` turned by `turn` about the feet that it is measured from.
Bounds Turned(const Bounds& body, Quaternion turn)
{
    Bounds turned(turn * body.min(), Vector3::zero);
    for (int corner = 0; corner < BoxCorners; ++corner)
        turned.Encapsulate(turn * CornerOf(body, corner));
    return turned;
}

/// What a fighter's model fills from its feet, with its bar above its head, as a view of the fight first saw it, and
/// the way that it faced then; a robot's through its strikes too, once its meshes are drawn, and a raid's boss's as it
/// stands now too, measured with the meshes' list `parts`.
std::pair<Bounds, Quaternion> BodyOfFighter(FollowCamera::FighterBodies& bodies,
                                            const Handle<IActorController>& fighter, List<Handle<MeshRenderer>>& parts)
{
    for (const auto& [known, body, turn] : bodies) {
        if (known != fighter)
            continue;
        if (!IsRaidBoss(fighter))
            return {body, turn};
        // Mended: a raid's boss that leapt or reared rose far over what it filled as the view first saw it, and its
        // head stood behind the boss's gauge; it is kept as it stands now too.
        const Quaternion now = TurnOf(*fighter);
        Bounds grown = Turned(body, now * Quaternion::Inverse(turn));
        const Bounds live = BodyOf(*Cast<ActorController>(fighter), parts);
        grown.Encapsulate(live.min());
        grown.Encapsulate(live.max());
        return {grown, now};
    }
    bodies.RemoveAll([](const auto& known) { return !std::get<0>(known); });
    const Handle<ActorController> actor = Cast<ActorController>(fighter);
    Bounds body = actor ? BodyOf(*actor) : Bounds::MinMax(Vector3::zero, Vector3::up * (HeadHeight + HeadRoom));
    const Quaternion turn = TurnOf(*fighter);
    // Mended: a robot's view, which kept what it filled as it stood, let its blade swing out of a tall window's top.
    if (actor && actor->bornType() == BORN_TYPE::TITANFRAME) {
        const std::optional<Bounds> strikes = StrikesOf(*actor);
        if (!strikes)
            return {body, turn};
        body.Encapsulate(strikes->min());
        body.Encapsulate(strikes->max());
    }
    bodies.Add({fighter, body, turn});
    return {body, turn};
}

/// The fight, into `fighters`: the living heroes, the foes that they strike and the foes that strike them. An aim at a
/// point marks it with a hidden foe of the aiming hero's, which is left out.
void FightersOfTheParty(const Handle<IActorController>& aimMark, List<Handle<IActorController>>& fighters)
{
    const auto& party = ActorManager::partyMembers();
    const auto isHero = [&](const Handle<IActorController>& actor) {
        return party.Exists(
            [&](const Handle<ActorController>& hero) { return Handle<IActorController>(hero) == actor; });
    };
    fighters.Clear();
    const auto addFighter = [&](const Handle<IActorController>& fighter) {
        if (!fighters.Contains(fighter))
            fighters.Add(fighter);
    };
    for (const auto& hero : party) {
        if (hero && !hero->IsDead()) {
            addFighter(hero);
            if (const auto foe = hero->targetController(); foe && !foe->IsDead() && !isHero(foe) && foe != aimMark)
                addFighter(foe);
        }
    }
    // Mended: before the first blows of a league's or a rift's fight no foe was in it, so that the other team's back
    // row stood under the top row while the teams were placed and until they met; in an arena every foe is.
    const bool allFoes = StageContext::IsArenaScene();
    // Mended: in the first battle Pip's line, which asks for a bomb on the monsters at the back, came as the wave came,
    // before any hero had reached it, and on a tall window the view left it beyond the window's left edge; while a
    // lesson's line shows, the monsters of the road ahead are in the fight.
    const auto leader = ActorManager::partyLeader();
    const bool lessonSpeaks = leader && TutorialManager::getTutorialStage() && UITutorialCanvas::isActiveCanvas();
    const auto spokenOf = [&](const Handle<ActorController>& enemy) {
        return lessonSpeaks && Vector3::Distance(enemy->position(), leader->position()) <= LessonReach;
    };
    // Mended: a raid's boss was in the fight only once a hero struck it or it struck one, so that in the fight's first
    // moments, and through a live resize then, its head stood behind the boss's gauge; it is in the fight from the
    // start. While it drops in it is not, for what it fills high above its ground would be kept ever after.
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && !enemy->IsDead() &&
            (allFoes || IsRaidBoss(enemy) || isHero(enemy->targetController()) || spokenOf(enemy)))
            addFighter(enemy);
    }
    fighters.RemoveAll(IsDroppingIn);
}

} // namespace

void FollowCamera::RoomOfTheFight(bool belowTheTopRow, Room& room)
{
    const Vector2 window = Screen::size();
    room.window = Rect(Vector2::zero, window);
    room.margin = window.y * PartyMargin;
    UIIngameHUD::FloorsOnScreen(room.floors);
    float lowest = window.y;
    if (belowTheTopRow) {
        UIIngameHUD::TopRowsOnScreen(room.ceilings);
        for (const Rect& row : room.ceilings)
            lowest = Math::Min(lowest, row.yMin());
    }
    UIIngameHUD::BarCeilingsOnScreen(room.ceilings);
    if (lowest < window.y)
        room.ceilings.Add(Rect::MinMax({0, lowest}, window));
}

FollowCamera::SightFit FollowCamera::KeepTheFightInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point,
                                                         Vector3 toCamera, float nearest, float farthest,
                                                         FighterBodies& bodies, const Room& room, SightLists& lists)
{
    const auto circle = AimedCircle();
    const auto aiming = AimingActor();
    const Handle<IActorController> aimMark = circle && aiming ? aiming->targetController() : nullptr;
    // Mended: a fighter's feet and the height of a head stood in the room while the model of a hero near the camera,
    // or the bar over a tall foe, lay under the cards or the top row.
    List<Vector3>& spots = lists.spots;
    FightersOfTheParty(aimMark, lists.fighters);
    const auto addBox = [&](Vector3 feet, Quaternion turned, const Bounds& body) {
        for (int corner = 0; corner < BoxCorners; ++corner)
            spots.Add(feet + turned * CornerOf(body, corner));
    };
    // With `withSweeps` a robot keeps all that its strikes sweep around it; else what it fills as it is drawn now.
    // Whether some robot stands in the fight.
    const auto addFighters = [&](bool withSweeps) {
        bool robots = false;
        spots.Clear();
        for (const auto& fighter : lists.fighters) {
            // Mended: the box that a fighter filled as the view first saw it stood the way that it faced then, so
            // that a bat that had turned since held its wings across the view where they reached toward the camera,
            // and the fight's middle stood off the band's by the box's turn; the box turns as its fighter does.
            const auto [body, then] = BodyOfFighter(bodies, fighter, lists.parts);
            const Handle<ActorController> actor = Cast<ActorController>(fighter);
            if (withSweeps || !actor || actor->bornType() != BORN_TYPE::TITANFRAME) {
                addBox(fighter->position(), TurnOf(*fighter) * Quaternion::Inverse(then), body);
                continue;
            }
            robots = true;
            addBox(fighter->position(), Quaternion::identity, BodyOf(*actor, lists.parts));
        }
        return robots;
    };
    const auto fitting = [&] { return FitInSight(camera, facing, point, toCamera, nearest, farthest, spots, room); };
    // Mended: the circle of a skill aimed at a point reached out of a 4:3 window, and its mark far off took the party
    // out of a narrow one. Where no view shows the circle with the fight, the fight comes first.
    const auto withTheCircle = [&] {
        if (circle) {
            const int fight = spots.Count();
            for (int each = 0; each < CirclePoints; ++each) {
                const float angle = 360.0f * static_cast<float>(each) / CirclePoints;
                spots.Add(circle->first +
                          Quaternion::AngleAxis(angle, Vector3::up) * Vector3::forward * circle->second);
            }
            if (const SightFit sight = fitting(); sight.distance < farthest)
                return sight;
            spots.RemoveRange(fight, CirclePoints);
        }
        return fitting();
    };
    addFighters(true);
    const SightFit sight = withTheCircle();
    // Mended: in a window wider than tall no view up to the farthest kept whole the ground that the robot's strikes
    // sweep, as far toward the camera as beside it, so the view gave up and left the whole fight under the cards,
    // looking over the hills at the sky; where none does, the fight keeps the robot as it is drawn.
    if (sight.distance < farthest || !addFighters(false))
        return sight;
    return withTheCircle();
}

bool FollowCamera::Room::Holds(Vector3 seen, float slack) const
{
    if (seen.z <= 0 || seen.x < window.xMin() + margin - slack || seen.x > window.xMax() - margin + slack)
        return false;
    const auto [floor, ceiling] = BandBetween(window, floors, ceilings, margin, [&](const Rect& piece) {
        return piece.xMin() <= seen.x && piece.xMax() >= seen.x;
    });
    return seen.y >= floor - slack && seen.y <= ceiling + slack;
}

FollowCamera::SightFit FollowCamera::FitInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point,
                                                Vector3 toCamera, float nearest, float farthest,
                                                const List<Vector3>& spots, const Room& room)
{
    const Outlook outlook(camera, facing);
    const auto eyeOf = [&](const SightFit& view) { return point + view.shift + toCamera * view.distance; };
    // Mended: a move across stops within `SettledShiftPixels` of its place, so that a fight brought to the room's edge
    // stood a fraction of a pixel beyond it or within it as the view's last frame left it; a wanted view that held it
    // only from some frames pumped between drawing back and not. A view holds what stands within that of the room.
    const auto holdsAll = [&](const SightFit& view) {
        return std::all_of(spots.begin(), spots.end(), [&](Vector3 spot) {
            return room.Holds(outlook.Seen(spot, eyeOf(view)), SettledShiftPixels);
        });
    };
    // What the spots fill on the screen, and how far it moves to stand in the room; nothing where one is behind. With
    // `byTheMiddle` it moves to the middle of the band between the lowest floor under its span and the ceiling over its
    // own middle, which the pieces beside it do not narrow.
    const auto fitOf = [&](const SightFit& view, bool byTheMiddle) -> std::optional<CloseUpFit> {
        std::optional<Rect> box;
        for (const Vector3 spot : spots) {
            const Vector3 seen = outlook.Seen(spot, eyeOf(view));
            if (seen.z <= camera.nearClip())
                return std::nullopt;
            const Rect at(seen.xy(), Vector2::zero);
            box = box ? box->Union(at) : at;
        }
        CloseUpFit fit = FitCloseUp(*box, room.window, room.floors, room.ceilings, room.margin);
        if (byTheMiddle) {
            const float left = box->xMin() + fit.shift.x, right = box->xMax() + fit.shift.x;
            const float middle = (left + right) / 2;
            const float ceiling = BandBetween(room.window, {}, room.ceilings, room.margin, [&](const Rect& piece) {
                                      return piece.xMin() <= middle && piece.xMax() >= middle;
                                  }).second;
            fit.shift.y = (LowestFloorUnder(room, left, right) + ceiling) / 2 - box->center().y;
            return fit;
        }
        // Mended: a view moved only as far as brought the fight's top edge under the HUD's top row, so that on a wide
        // window the fight stood against the top row over an empty floor; it moves on to the band's middle. A fight
        // raised off the cards stays just over them, and leaves the room above it to a lesson's box, unless the room
        // is to be centred.
        if (fit.whole && (fit.shift.y < 0 || (room.centred && fit.shift.y == 0))) {
            Rect shifted = *box;
            shifted.x += fit.shift.x;
            const auto [floor, ceiling] =
                BandBetween(room.window, room.floors, room.ceilings, room.margin, [&](const Rect& piece) {
                    return piece.xMin() < shifted.xMax() && piece.xMax() > shifted.xMin();
                });
            fit.shift.y = (floor + ceiling) / 2 - shifted.center().y;
        }
        return fit;
    };
    // The rig moves across at the depth of its point; the spots nearer or farther move more or less, so the move is
    // made again from where they then stand.
    const auto moved = [&](float distance, bool byTheMiddle = false) {
        SightFit view{distance};
        for (int pass = 0; pass < ShiftPasses; ++pass) {
            const std::optional<CloseUpFit> fit = fitOf(view, byTheMiddle);
            if (!fit || fit->shift.magnitude() < SettledShiftPixels)
                break;
            view.shift += outlook.Moving(point, eyeOf(view), fit->shift, point.y);
        }
        return view;
    };
    const SightFit normal{nearest};
    if (spots.IsEmpty() || farthest <= nearest)
        return normal;
    // Mended: a fight whose edge reached over the buttons beside the cards stood in the middle of the band above the
    // buttons, in a tall window's upper third over an empty floor; it stands in the middle of the band over its own
    // middle where every fighter then stays clear of the buttons, and else only as far from there as they need.
    // Mended too: on a narrow phone without a special skill's button the buttons stood under the fight's middle and
    // were taken for the band's floor, so that the fight stood well above the middle between the cards and the top
    // row, higher than the buttons needed; the band stands on the lowest floor under the fight.
    const auto placed = [&](float distance) {
        if (!room.centred)
            return moved(distance);
        const SightFit middle = moved(distance, true);
        if (holdsAll(middle))
            return middle;
        const SightFit above = moved(distance);
        const SightFit held = holdsAll(above) || distance != nearest || !holdsAll(normal) ? above : normal;
        if (!holdsAll(held))
            return held;
        float from = 0, to = 1;
        for (int step = 0; step < PullBackSteps; ++step) {
            const float tried = (from + to) / 2;
            (holdsAll({distance, Vector3::Lerp(middle.shift, held.shift, tried)}) ? to : from) = tried;
        }
        return SightFit{distance, Vector3::Lerp(middle.shift, held.shift, to)};
    };
    float near = nearest, far = farthest;
    if (room.centred) {
        if (const SightFit centred = placed(near); holdsAll(centred))
            return centred;
    }
    if (holdsAll(normal))
        return normal;
    if (holdsAll(moved(near)))
        return moved(near);
    if (!holdsAll(placed(far)))
        return placed(far);
    for (int step = 0; step < PullBackSteps; ++step) {
        const float middle = (near + far) / 2;
        (holdsAll(placed(middle)) ? far : near) = middle;
    }
    return placed(far);
}

Vector3 FollowCamera::LeanKeepingThePartyInSight(const Goal& goal, Vector3 lean) const
{
    if (!m_camera)
        return lean;
    const Vector2 window = Screen::size();
    const Vector2 margin = window * PartyMargin;
    const float floor = UIAdventureHUD::CardsTop() + margin.y;
    // The render camera travels with the rig, so the view from a rig moved by `shift` is the present view of the
    // world moved back by it. The lean is judged at the frame's distance, so that a view drawn back for a spread party
    // does not lean farther for the room that it has made, and then draw back farther again.
    const Vector3 zoom = node()->TransformDirection(goal.direction * goal.distance - m_dirCamera * m_fCameraDistance);
    const auto partyFits = [&](Vector3 shift) {
        for (const auto& hero : ActorManager::partyMembers()) {
            if (!hero || hero->IsDead())
                continue;
            for (const Vector3 spot : {hero->position(), hero->position() + Vector3::up * HeadHeight}) {
                const Vector3 seen = m_camera->WorldToScreenPoint(spot - shift);
                if (seen.z <= 0 || seen.y < floor || seen.y > window.y - margin.y || seen.x < margin.x ||
                    seen.x > window.x - margin.x)
                    return false;
            }
        }
        return true;
    };
    for (int step = LeanSteps; step > 0; --step) {
        const Vector3 tried = lean * (float(step) / LeanSteps);
        if (partyFits(goal.point + tried - node()->position() + zoom))
            return tried;
    }
    return Vector3::zero;
}

FollowCamera::CloseUpFit FollowCamera::FitCloseUp(Rect seen, Rect window, const List<Rect>& floors,
                                                  const List<Rect>& ceilings, float margin)
{
    CloseUpFit fit;
    const float left = window.xMin() + margin, right = window.xMax() - margin;
    if (seen.width > right - left)
        fit.whole = false;
    else if (seen.xMin() < left)
        fit.shift.x = left - seen.xMin();
    else if (seen.xMax() > right)
        fit.shift.x = right - seen.xMax();
    seen.x += fit.shift.x;
    const auto [floor, ceiling] = BandBetween(window, floors, ceilings, margin, [&](const Rect& piece) {
        return piece.xMin() < seen.xMax() && piece.xMax() > seen.xMin();
    });
    if (ceiling - floor < seen.height) {
        fit.whole = false;
        fit.shift.y = (floor + ceiling) / 2 - seen.center().y;
    } else if (seen.yMin() < floor) {
        fit.shift.y = floor - seen.yMin();
    } else if (seen.yMax() > ceiling) {
        fit.shift.y = ceiling - seen.yMax();
    }
    return fit;
}

FollowCamera::SightFit FollowCamera::FitCloseUpInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point,
                                                       Vector3 lean, Vector3 toCamera, float nearest, float farthest,
                                                       const List<Bounds>& bodies, const Room& room)
{
    if (bodies.IsEmpty())
        return {nearest, lean};
    const Outlook outlook(camera, facing);
    const auto seenBox = [&](const Bounds& body, Vector3 eye) { return SightedFrom(outlook, body, eye); };
    // What the hero and the others that the window shows fill, and how far that moves to stand in the room; a hero
    // beside it who stands partly behind the camera keeps them from standing whole.
    struct Seen {
        Rect hero, party;
        CloseUpFit fit;
    };
    const auto seenFrom = [&](Vector3 eye) -> std::optional<Seen> {
        const std::optional<Rect> hero = seenBox(bodies.First(), eye).box;
        if (!hero)
            return std::nullopt;
        Seen seen{*hero, *hero};
        bool isCut = false;
        for (int other = 1; other < bodies.Count(); ++other) {
            const Sighted sighted = seenBox(bodies[other], eye);
            if (sighted.box && sighted.box->Overlaps(room.window))
                seen.party = seen.party.Union(*sighted.box);
            isCut = isCut || (!sighted.box && !sighted.unseen);
        }
        seen.fit = FitCloseUp(seen.party, room.window, room.floors, room.ceilings, room.margin);
        seen.fit.whole = seen.fit.whole && !isCut;
        return seen;
    };
    enum class Whole { Party, Hero, HeroInPart };
    // The rig's move from `point` for the close-up at `distance`, leant by `leant`, to stand so; nothing where the hero
    // is behind the camera, or where they cannot stand whole.
    const auto framed = [&](float distance, Vector3 leant, Whole whole) -> std::optional<Vector3> {
        const Vector3 eye = point + leant + toCamera * distance;
        const std::optional<Seen> seen = seenFrom(eye);
        if (!seen)
            return std::nullopt;
        CloseUpFit fit = seen->fit;
        if (!fit.whole && whole != Whole::Party)
            fit = FitCloseUp(seen->hero, room.window, room.floors, room.ceilings, room.margin);
        if (!fit.whole && whole != Whole::HeroInPart)
            return std::nullopt;
        if (fit.shift == Vector2::zero)
            return leant;
        Vector3 shift = outlook.Moving(bodies.First().center, eye, fit.shift, bodies.First().min().y);
        if (whole != Whole::Party)
            return leant + shift;
        // A hero whom the window did not show may come into it as the view moves across. Mended: the move is made at
        // the hero's depth, so that a boss far beyond it moved less and stood still out of its place after one move,
        // and no view on a narrow phone kept the boss clear of the HUD's boxes; the move is made again from there.
        for (int pass = 1; pass < ShiftPasses; ++pass) {
            const std::optional<Seen> moved = seenFrom(eye + shift);
            if (!moved || !moved->fit.whole)
                return std::nullopt;
            if (moved->fit.shift.magnitude() < SettledShiftPixels)
                return leant + shift;
            shift += outlook.Moving(bodies.First().center, eye + shift, moved->fit.shift, bodies.First().min().y);
        }
        return std::nullopt;
    };
    const auto leaning = [&](float distance, Whole whole) -> std::optional<Vector3> {
        for (int step = LeanSteps; step >= 0; --step) {
            const Whole atLeast = step == 0 && whole == Whole::Hero ? Whole::HeroInPart : whole;
            if (const auto move = framed(distance, lean * (float(step) / LeanSteps), atLeast))
                return move;
        }
        return std::nullopt;
    };
    if (const auto move = leaning(nearest, Whole::Party))
        return {nearest, *move};
    // Mended: a close-up that framed its hero alone where the party did not fit let the heroes beside it reach over
    // the cards, or past the window's edge, on a wide window; it draws back as far as they need.
    if (farthest > nearest && leaning(farthest, Whole::Party)) {
        float near = nearest, far = farthest;
        for (int step = 0; step < PullBackSteps; ++step) {
            const float middle = (near + far) / 2;
            (leaning(middle, Whole::Party) ? far : near) = middle;
        }
        return {far, *leaning(far, Whole::Party)};
    }
    return {nearest, leaning(nearest, Whole::Hero).value_or(Vector3::zero), false};
}

Vector3 FollowCamera::FrameCloseUp(Vector3 point, Vector3 lean, Goal& goal)
{
    m_bCloseUpBackdropWhole = false;
    if (!m_camera || !m_transCamera)
        return point + lean;
    List<Bounds> bodies, withBackdrop;
    const int kept = m_lstCloseUpBodies.Count() - m_iCloseUpBackdrop;
    for (int index = 0; index < m_lstCloseUpBodies.Count(); ++index) {
        const auto& [actor, body] = m_lstCloseUpBodies[index];
        if (!actor || (actor != m_ctrlZoomTarget && actor->IsDead()))
            continue;
        // Mended: a boss framed as it stood when the close-up began rose behind the HUD's boxes as it moved on; what
        // is kept only where it can be is measured as it stands now.
        const Bounds live = index < kept ? body : BodyOf(*actor, m_lstBodyParts);
        const Bounds standing(actor->position() + live.center, live.size());
        if (index < kept)
            bodies.Add(standing);
        withBackdrop.Add(standing);
    }
    if (bodies.IsEmpty() || m_lstCloseUpBodies.First().first != m_ctrlZoomTarget)
        return point + lean;
    const Room room{Rect(Vector2::zero, Screen::size()), UIIngameHUD::FloorsOnScreen(),
                    UIIngameHUD::BarCeilingsOnScreen(), CloseUpMarginPixels};
    const float farthest =
        m_bCloseUpKeepsBothTeams ? m_fMaxZoomDistance + m_fZoomDistanceMarginTitanframe : m_fCloseUpFrom;
    const auto fitOf = [&](const List<Bounds>& them) {
        return FitCloseUpInSight(*m_camera, Quaternion::LookRotation(goal.forward), point, lean,
                                 node()->TransformDirection(goal.direction), goal.distance,
                                 Math::Max(goal.distance, farthest), them, room);
    };
    // Mended: in a raid a close-up drawn back for the party cut the boss that towers over it at the window's top edge,
    // its head out of sight on an ultrawide window; the boss stands whole too wherever some such view keeps it so.
    // Mended too: the boss was fitted first for every close-up, and drew back those that framed the party at their own
    // distance; only a close-up already drawn back for the party, or one that leaves the boss behind the HUD's boxes,
    // is drawn back for the boss.
    SightFit sight = fitOf(bodies);
    const auto backdropBehindTheBoxes = [&] {
        const Outlook outlook(*m_camera, Quaternion::LookRotation(goal.forward));
        const Vector3 eye = point + sight.shift + node()->TransformDirection(goal.direction) * sight.distance;
        return AnyBehind(outlook, withBackdrop, bodies.Count(), eye, room.ceilings, room.margin);
    };
    // Mended: on a narrow phone a close-up that framed the party at its own distance left the boss's body behind the
    // damage box, the power box and the gauge, which the fight's view keeps it below.
    if (withBackdrop.Count() > bodies.Count() && (sight.distance > goal.distance || backdropBehindTheBoxes())) {
        const SightFit withBoss = fitOf(withBackdrop);
        m_bCloseUpBackdropWhole = withBoss.whole;
        if (withBoss.whole)
            sight = withBoss;
    }
    goal.distance = sight.distance;
    return point + sight.shift;
}

void FollowCamera::ListCloseUpBodies()
{
    m_lstCloseUpBodies.Clear();
    m_iCloseUpBackdrop = 0;
    if (!m_ctrlZoomTarget)
        return;
    m_fCloseUpLean = m_fZoomOffsetToTarget;
    m_fCloseUpFrom = Math::Max(m_fCameraDistance, m_fOrgCameraDistance);
    m_lstCloseUpBodies.Add({m_ctrlZoomTarget, BodyOf(*m_ctrlZoomTarget)});
    // Mended: a close-up on a foe kept it alone in sight, and left the party's heroes under their cards or cut off
    // by the window's edge in a battle between two teams of heroes.
    for (const auto& hero : ActorManager::partyMembers()) {
        if (hero && hero != m_ctrlZoomTarget)
            m_lstCloseUpBodies.Add({hero, BodyOf(*hero)});
    }
    // Mended: in a battle between two teams of heroes a close-up kept one team in sight, and on a wide window left the
    // other's back row under the top bar; it draws back as far as the fight's view may for both.
    m_bCloseUpKeepsBothTeams = false;
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && enemy != m_ctrlZoomTarget && !enemy->IsDead() && IsOpposingHero(*enemy)) {
            m_lstCloseUpBodies.Add({enemy, BodyOf(*enemy)});
            m_bCloseUpKeepsBothTeams = true;
        }
    }
    ListCloseUpBackdrop(m_ctrlZoomTarget);
}

void FollowCamera::ListCloseUpBackdrop(const Handle<ActorController>&) {}

void FollowCamera::AddToCloseUpBackdrop(Handle<ActorController> actor)
{
    m_lstCloseUpBodies.Add({actor, BodyOf(*actor)});
    ++m_iCloseUpBackdrop;
}

// Mended: a close-up held through a live resize kept the rig where it stood, so that the taller view of a tall window
// became a closer one on a wide window and took the hero below the cards or out of the window.
bool FollowCamera::RefitCloseUp()
{
    // Mended: a raid's close-up held still after its hero moved on let the boss rise behind the HUD's boxes as it
    // reared; it is framed again as it stands.
    if (m_lstCloseUpBodies.IsEmpty() || (!m_bResized && !IsTheBackdropBehindTheBoxes()))
        return false;
    const Handle<ActorController> hero = m_lstCloseUpBodies.First().first;
    if (!hero || hero->IsDead())
        return false;
    // An action that ends as it starts: the rig goes straight to the new framing.
    m_ctrlZoomTarget = hero;
    m_fZoomOffsetToTarget = m_fCloseUpLean;
    m_fActionDuration = 0;
    m_fActionEndTime = currentTime() - 1;
    return true;
}

bool FollowCamera::IsTheBackdropBehindTheBoxes() const
{
    if (!m_camera || m_iCloseUpBackdrop == 0)
        return false;
    const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
    for (int index = m_lstCloseUpBodies.Count() - m_iCloseUpBackdrop; index < m_lstCloseUpBodies.Count(); ++index) {
        const Handle<ActorController>& actor = m_lstCloseUpBodies[index].first;
        const std::optional<Rect> seen =
            actor && !actor->IsDead() ? FigurePartOnScreen(*m_camera, *actor) : std::nullopt;
        if (seen && ceilings.Exists([&](const Rect& box) { return seen->Overlaps(box); }))
            return true;
    }
    return false;
}

std::optional<float> FollowCamera::FramingDistance() const
{
    const Handle<ActorController> nearest = ActorManager::s_minDistanceActor;
    const Handle<ActorController> farthest = ActorManager::s_maxDistanceActor;
    if (!nearest || !farthest)
        return std::nullopt;
    const float fieldOfView = m_camera ? m_camera->fieldOfView() : DefaultFieldOfView;
    const float aspect = Screen::size().x / Screen::size().y;
    const float span = Vector3::Distance(nearest->node()->position(), farthest->node()->position());
    const float fitting = span * 0.5f / aspect / std::tan(fieldOfView * Math::Pi / 360);
    const float margin = StageContext::IsRobotSummoned() ? m_fZoomDistanceMarginTitanframe : m_fZoomDistanceMargin;
    return Math::Max(Math::Min(fitting, m_fMaxZoomDistance), m_fMinZoomDistance) + margin;
}

float FollowCamera::TrackingFactor(float length) const
{
    return TrackingFactor(length, currentDeltaTime());
}

float FollowCamera::TrackingFactor(float length, float elapsed) const
{
    return Math::Clamp01(Math::Max(elapsed * length / m_fTrackingDuration, m_fTrackingMinSpeed * elapsed));
}

int FollowCamera::EaseSteps(float elapsed)
{
    return Math::Clamp(Math::RoundToInt(elapsed / EaseStepSeconds), 1, MostEaseSteps);
}

void FollowCamera::Approach(const Goal& goal)
{
    // Mended: a frame that took long, as a slow window's first frames after a close-up or on a new wave's ground, took
    // the rig and the distance most or all of the way to their goal at once; they ease in steps of a frame's length.
    const float elapsed = currentDeltaTime();
    const int steps = EaseSteps(elapsed);
    const float step = elapsed / static_cast<float>(steps);

    Vector3 position = node()->position();
    if (goal.isTracking) {
        for (int each = 0; each < steps; ++each)
            position =
                Vector3::Lerp(position, goal.point, TrackingFactor(Vector3::Distance(position, goal.point), step));
    } else {
        position = Vector3::Lerp(position, goal.point, goal.blend);
    }
    node()->position(position + s_vShakingOffset);

    if (m_dirCamera != goal.direction)
        m_dirCamera = Vector3::Lerp(m_vStartCameraDirection, goal.direction, goal.blend);

    if (goal.isFramed) {
        // Mended: a close-up's distance eased at its own pace and stood short of its framing when the close-up came to
        // hold, so that a close-up drawn back for both teams left a back row under the top bar while it held.
        cameraDistance(Math::Lerp(m_fCameraDistance, goal.distance, goal.blend));
    } else if (m_bUseZoomDuration) {
        float distance = m_fCameraDistance;
        for (int each = 0; each < steps; ++each) {
            const float rate = goal.zoomDuration > 0 ? Math::Abs(goal.distance - distance) / goal.zoomDuration : 1;
            distance = Math::Lerp(distance, goal.distance, Math::Max(m_fZoomMinSpeed, rate) * step);
        }
        cameraDistance(distance);
    } else {
        cameraDistance(Math::Lerp(m_fStartZoomDistance, goal.distance, goal.blend));
    }

    if (m_rotCamera != goal.forward)
        TurnCamera(Vector3::Lerp(m_vStartCameraRotation, goal.forward, goal.blend));
}

Bounds FollowCamera::FigureOf(const ActorController& hero)
{
    List<Handle<MeshRenderer>> parts;
    return FigureOf(hero, parts);
}

Bounds FollowCamera::FigureOf(const ActorController& hero, List<Handle<MeshRenderer>>& parts)
{
    const Bounds body = BodyOf(hero, parts);
    return Bounds::MinMax(hero.position() + body.min(), hero.position() + body.max());
}

std::optional<List<Vector2>> FollowCamera::FigureCornersOnScreen(const orvex::Camera& camera,
                                                                 const ActorController& hero, float nearest)
{
    const Bounds figure = FigureOf(hero);
    List<Vector2> corners;
    for (int corner = 0; corner < BoxCorners; ++corner) {
        const Vector3 onScreen = camera.WorldToScreenPoint(CornerOf(figure, corner));
        // Mended: a corner between the camera and its near plane, which is not drawn, was drawn far out to the side,
        // and made the figure's box thousands of pixels wide.
        if (onScreen.z <= Math::Max(nearest, camera.nearClip()))
            return std::nullopt;
        corners.Add(onScreen.xy());
    }
    return corners;
}

std::optional<Rect> FollowCamera::FigureOnScreen(const orvex::Camera& camera, const ActorController& hero,
                                                 float nearest)
{
    return BoxOnScreen(camera, FigureOf(hero), nearest);
}

std::optional<Rect> FollowCamera::BoxOnScreen(const orvex::Camera& camera, const Bounds& box, float nearest)
{
    std::optional<Rect> seen;
    for (int corner = 0; corner < BoxCorners; ++corner) {
        const Vector3 onScreen = camera.WorldToScreenPoint(CornerOf(box, corner));
        // Nothing where a corner stands between the camera and its near plane, which is not drawn.
        if (onScreen.z <= Math::Max(nearest, camera.nearClip()))
            return std::nullopt;
        const Rect spot(onScreen.xy(), Vector2::zero);
        seen = seen ? seen->Union(spot) : spot;
    }
    return seen;
}

std::optional<Rect> FollowCamera::FigurePartOnScreen(const orvex::Camera& camera, const ActorController& hero)
{
    return PartInFront(FigureOf(hero), camera.nearClip(),
                       [&](Vector3 world) { return camera.WorldToScreenPoint(world); });
}

std::optional<Rect> FollowCamera::FigureAndBarOnScreen(const orvex::Camera& camera, const ActorController& hero,
                                                       float nearest)
{
    std::optional<Rect> seen = FigureOnScreen(camera, hero, nearest);
    const auto canvas = UIFloatingCanvas::currentCanvas();
    const auto bar = seen && canvas ? canvas->FloatingOf(static_cast<const IActorController&>(hero)) : nullptr;
    if (const std::optional<Rect> over = bar ? bar->OverActorOnScreen(camera) : std::nullopt)
        seen = seen->Union(*over);
    return seen;
}

FollowCamera::FigureFit FollowCamera::FitFigureBeside(Rect figure, Rect window, std::optional<Rect> cover,
                                                      const List<Rect>& floors, const List<Rect>& ceilings,
                                                      float margin)
{
    List<Rect> bands;
    if (!cover) {
        bands.Add(window);
    } else {
        bands.Add(Rect::MinMax({window.xMin(), cover->yMax()}, window.max()));
        bands.Add(Rect::MinMax(window.min(), {cover->xMin(), window.yMax()}));
        bands.Add(Rect::MinMax({cover->xMax(), window.yMin()}, window.max()));
        bands.Add(Rect::MinMax(window.min(), {window.xMax(), cover->yMin()}));
    }
    std::optional<FigureFit> best;
    float bestSize = 0;
    for (const Rect& band : bands) {
        // Across the band the figure may stand over the whole of it, or between any two edges of the pieces in it.
        List<float> edges{band.xMin(), band.xMax()};
        for (const List<Rect>* pieces : {&floors, &ceilings}) {
            for (const Rect& piece : *pieces) {
                for (const float edge : {piece.xMin(), piece.xMax()}) {
                    if (edge > band.xMin() && edge < band.xMax())
                        edges.Add(edge);
                }
            }
        }
        edges.Sort([](float a, float b) { return a < b; });
        for (int from = 0; from < edges.Count(); ++from) {
            for (int to = from + 1; to < edges.Count(); ++to) {
                const float left = edges[from] + margin, right = edges[to] - margin;
                if (right <= left)
                    continue;
                const auto [floor, ceiling] = BandBetween(band, floors, ceilings, margin, [&](const Rect& piece) {
                    return piece.xMin() < edges[to] && piece.xMax() > edges[from];
                });
                if (ceiling <= floor)
                    continue;
                const float scale = Math::Min((right - left) / Math::Max(figure.width, 1.0f),
                                              (ceiling - floor) / Math::Max(figure.height, 1.0f));
                const float size = Math::Min(scale, 1.0f);
                if (best && size <= bestSize + SameScale)
                    continue;
                best = FigureFit{Vector2((left + right) / 2, (floor + ceiling) / 2) - figure.center(), scale};
                bestSize = size;
            }
        }
    }
    return best.value_or(FigureFit{Vector2::zero, 0});
}

bool FollowCamera::FrameTheFigure(orvex::Camera& camera, const ActorController& hero,
                                  const List<const ActorController*>& others, std::optional<Rect> cover,
                                  const std::function<void(float)>& zoom, float nearest, float farthest,
                                  const List<Rect>& over)
{
    const Rect pixels = camera.pixelRect();
    const List<Rect> floors = UIIngameHUD::FloorsOnScreen();
    List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
    ceilings.AddRange(over);
    // Mended: at 16:9 the party stood in the corner that the cards leave under the result, with the room beside the
    // result empty above it; the cards wall the room across the whole window.
    const float cardsTop =
        Math::Clamp(Math::Max(UIAdventureHUD::CardsTop(), UIIngameHUD::StripTop()), pixels.yMin(), pixels.yMax());
    // Mended: on an ultrawide window whose result stands at its right, the party framed as large as the room at its
    // left holds stood against the window's left edge, the nearest hero 8 pixels from it, and so it did at 2160x1080,
    // whose result stands there too.
    const float side = pixels.width >= UltrawideAspect * pixels.height ? UltrawideSideShare * pixels.width : 0;
    const Rect room = Rect::MinMax({pixels.xMin() + side, cardsTop}, {pixels.xMax() - side, pixels.yMax()});
    // Nothing where part of the figure is behind the camera.
    const auto fitAt = [&](float picture, bool withBars) -> std::optional<FigureFit> {
        zoom(picture);
        const auto figureOf = [&](const ActorController& each) {
            return withBars ? FigureAndBarOnScreen(camera, each, camera.nearClip())
                            : FigureOnScreen(camera, each, camera.nearClip());
        };
        std::optional<Rect> seen = figureOf(hero);
        if (!seen)
            return std::nullopt;
        // Mended: only the hero was kept whole, and the others beside it were cut by the window's edges or stood
        // under the cover; the band and the zoom are chosen for the box round all of them.
        for (const ActorController* other : others) {
            const std::optional<Rect> also = figureOf(*other);
            if (!also)
                return std::nullopt;
            seen = seen->Union(*also);
        }
        return FitFigureBeside(*seen, room, cover, floors, ceilings, CloseUpMarginPixels);
    };
    const auto isWhole = [&](float picture, bool withBars) {
        const std::optional<FigureFit> fit = fitAt(picture, withBars);
        return fit && fit->scale >= 1;
    };
    // Mended: a party drawn small in a short room beside the result had its bars and the leader's mark, which keep
    // their size in pixels, at and past the window's top edge; the figures are measured with them wherever the room
    // holds them so, and else as before without them, as in the strip that an arena's record leaves on a narrow phone.
    const bool withBars = isWhole(farthest, true);
    float picture = nearest;
    if (farthest > nearest && !isWhole(nearest, withBars)) {
        // Mended: halving from the nearest to the farthest at once met the heroes' bars, which stand one above the
        // other where a party drawn smaller brings them together, and so take more room at some farther views than at
        // nearer ones: a hair's difference in how the heroes swayed sent the halving to a view twice as far, as after
        // a live resize from 4:3 to a tall window. The first whole view is found in steps from the nearest first.
        float near = nearest, far = farthest;
        for (int step = 1; step < FramingSteps; ++step) {
            const float tried = Math::Lerp(nearest, farthest, float(step) / float(FramingSteps));
            if (isWhole(tried, withBars)) {
                far = tried;
                break;
            }
            near = tried;
        }
        for (int step = 0; step < PullBackSteps; ++step) {
            const float middle = (near + far) / 2;
            (isWhole(middle, withBars) ? far : near) = middle;
        }
        picture = far;
    }
    // The shift moves the picture without changing its size, so one step puts the figure where it belongs.
    const std::optional<FigureFit> fit = fitAt(picture, withBars);
    if (fit) {
        camera.lensShift(camera.lensShift() + Vector2(fit->shift.x / Math::Max(pixels.width, 1.0f),
                                                      fit->shift.y / Math::Max(pixels.height, 1.0f)));
    }
    return fit && fit->scale >= 1;
}

bool FollowCamera::KeepTheFigureBeside(const ActorController& hero, const List<const ActorController*>& others,
                                       std::optional<Rect> cover, float nearest, float farthest, const List<Rect>& over,
                                       const std::function<float(float)>& riseAt)
{
    if (!m_camera)
        return false;
    const auto placeAt = [&](float distance) {
        cameraDistance(distance);
        if (riseAt && m_transCamera)
            m_transCamera->position(m_transCamera->position() + Vector3::up * riseAt(distance));
    };
    if (m_ctrlZoomTarget)
        return FrameTheFigure(*m_camera, hero, others, cover, placeAt, m_fCameraDistance, m_fCameraDistance, over);
    return FrameTheFigure(*m_camera, hero, others, cover, placeAt, nearest, Math::Max(nearest, farthest), over);
}

void FollowCamera::CentrePicture()
{
    if (m_camera && m_camera->lensShift() != Vector2::zero)
        m_camera->lensShift(Vector2::zero);
}

} // namespace orvex
