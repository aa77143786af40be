#include "ui/utilities/CPEPlayerPathFollow.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"

namespace orvex {

REFLECT(CPEPlayerPathFollow, Component)
{
    FIELDS(_orientationMode, cam, path, pathLag, ignoreNormalise, lookLead);
}

namespace {

/// The share of the way that is caught up in a frame.
constexpr float CatchUp = 0.4f;
/// The stretch of rail that gives a direction its length.
constexpr float DirectionSpan = 0.01f;
/// The farthest that the camera draws back to keep the fight in sight, as a multiple of its distance from its look.
constexpr float MostDrawBack = 2;

/// Across the seam of a closed rail, a fraction leaves 0..1 for a few frames.
float OnRail(float fraction)
{
    return fraction < 0 || fraction > 1 ? Math::Repeat(fraction, 1) : fraction;
}

} // namespace

void CPEPlayerPathFollow::InitFollowCamera()
{
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    Follow(leader);
    lastPercent = path->NearestFraction(player->position());
    m_vShift = Vector3::zero;
    cam->position(path->PositionAt(lastPercent));
    Orient();
}

// Mended: a live resize while another view was shown, as during a boss's entrance, made the rail jump to its new
// framing the moment it was shown again; it eases there from where it stood, as it does after an entrance.
void CPEPlayerPathFollow::OnEnable()
{
    if (m_resize.hasFramed())
        m_resize.Framed(Screen::size());
}

void CPEPlayerPathFollow::OnLateUpdate()
{
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    // Mended: the rail went on following a leader that had fallen, so that the heroes still fighting stood at the
    // window's top edge, or above it, over an empty floor; it follows the party's new leader.
    if (!player || (m_followed && m_followed != leader && m_followed->IsDead()))
        Follow(leader);

    const float nearest = path->NearestFraction(player->position());
    if (Math::Abs(nearest - lastPercent) > 0.5f)
        lastPercent += Math::Sign(nearest - lastPercent);
    lastPercent = Math::Lerp(lastPercent, nearest, CatchUp);

    const float fraction = OnRail(lastPercent);
    const Vector3 point = path->PositionAt(fraction);
    const Vector3 direction = ignoreNormalise ? path->PositionAt(Math::Clamp01(fraction + DirectionSpan)) - point
                                              : path->DirectionAt(fraction);
    const Vector3 goal = KeepTheFightInSight(point - direction * pathLag);
    // A live resize takes the view to its new framing at once, rather than with fighters cut off while it catches up.
    cam->position(m_resize.Step() ? goal : Vector3::Lerp(cam->position(), goal, CatchUp));
    Orient();
}

void CPEPlayerPathFollow::Follow(Handle<ActorController> leader)
{
    m_followed = leader;
    player = leader->node();
}

Vector3 CPEPlayerPathFollow::LookPoint() const
{
    return lookLead == 0 ? player->position() : player->position() + path->DirectionAt(OnRail(lastPercent)) * lookLead;
}

Vector3 CPEPlayerPathFollow::KeepTheFightInSight(Vector3 eye)
{
    m_vShift = Vector3::zero;
    const Handle<Camera> camera = cam->GetComponent<Camera>();
    const Vector3 look = LookPoint();
    const float distance = Vector3::Distance(eye, look);
    if (!camera || distance <= 0 || _orientationMode == OrientationModes::none)
        return eye;
    const Vector3 back = (eye - look) / distance;
    const Quaternion facing = _orientationMode == OrientationModes::lookAtPathDirection
                                  ? Quaternion::LookRotation(path->DirectionAt(OnRail(lastPercent)))
                                  : Quaternion::LookRotation(-back);
    // Mended: the rail kept its distance behind the leader however the party stood, so that a hero fighting from
    // behind stood under the cards or below the window, and a foe far ahead under the HUD's top row.
    // The room and the lists are this view's own, lent for the frame and handed back, so that they keep their size.
    FollowCamera::Room room;
    room.floors = std::move(m_lstRoomFloors);
    room.ceilings = std::move(m_lstRoomCeilings);
    FollowCamera::RoomOfTheFight(true, room);
    // Mended: a fight that stood in the room as the rail saw it kept its place there, small in the window's upper
    // half over an empty floor on a wide window and in the top third on a narrow phone; it stands about the middle.
    room.centred = true;
    FollowCamera::SightLists lists{std::move(m_lstFighters), std::move(m_lstSightSpots), std::move(m_lstBodyParts)};
    const FollowCamera::SightFit sight = FollowCamera::KeepTheFightInSight(
        *camera, facing, look, back, distance, distance * MostDrawBack, m_lstFighterBodies, room, lists);
    m_lstRoomFloors = std::move(room.floors);
    m_lstRoomCeilings = std::move(room.ceilings);
    m_lstFighters = std::move(lists.fighters);
    m_lstSightSpots = std::move(lists.spots);
    m_lstBodyParts = std::move(lists.parts);
    m_vShift = sight.shift;
    return look + sight.shift + back * sight.distance;
}

void CPEPlayerPathFollow::Orient()
{
    if (_orientationMode == OrientationModes::lookAtPathDirection)
        cam->forward(path->DirectionAt(OnRail(lastPercent)));
    else if (_orientationMode == OrientationModes::lookAtTarget)
        cam->LookAt(LookPoint() + m_vShift);
}

} // namespace orvex
