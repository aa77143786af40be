#include "ui/utilities/CPEPlayerPathFollow.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "platform/animation/CameraRail.h"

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
    player = leader->node();
    lastPercent = path->NearestFraction(player->position());
    cam->position(path->PositionAt(lastPercent));
    Orient();
}

void CPEPlayerPathFollow::OnLateUpdate()
{
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    if (!player)
        player = leader->node();

    const float nearest = path->NearestFraction(player->position());
    if (Math::Abs(nearest - lastPercent) > 0.5f)
        lastPercent += Math::Sign(nearest - lastPercent);
    lastPercent = Math::Lerp(lastPercent, nearest, CatchUp);

    const float fraction = OnRail(lastPercent);
    const Vector3 point = path->PositionAt(fraction);
    const Vector3 direction = ignoreNormalise ? path->PositionAt(Math::Clamp01(fraction + DirectionSpan)) - point
                                              : path->DirectionAt(fraction);
    cam->position(Vector3::Lerp(cam->position(), point - direction * pathLag, CatchUp));
    Orient();
}

void CPEPlayerPathFollow::Orient()
{
    if (_orientationMode == OrientationModes::lookAtPathDirection)
        cam->forward(path->DirectionAt(OnRail(lastPercent)));
    else if (_orientationMode == OrientationModes::lookAtTarget)
        cam->LookAt(lookLead == 0 ? player->position()
                                  : player->position() + path->DirectionAt(OnRail(lastPercent)) * lookLead);
}

} // namespace orvex
