#pragma once

#include "battle/actors/ActorController.h"
#include "battle/stage/cameras/CameraMission.h"
#include "platform/animation/CameraRail.h"
#include "platform/render/Camera.h"
#include "ui/utilities/CPEPlayerPathFollow.h"

namespace orvex {

inline constexpr Vector3 RigCameraOffset{0, 6, -8};

/// A node with a main camera that looks down at it from behind.
inline Handle<Node> MakeRig()
{
    const Handle<Node> rig = Node::Create("Rig");
    const Handle<Node> eye = Node::Create("Camera", rig);
    eye->tag("MainCamera");
    eye->localPosition(RigCameraOffset);
    eye->LookAt(Vector3::zero);
    eye->AddComponent<Camera>();
    return rig;
}

inline Handle<CameraMission> MakeBattleCamera(float distance = 9)
{
    const auto camera = MakeRef<CameraMission>();
    camera->m_fCameraDistance = distance;
    MakeRig()->Attach(camera);
    return camera;
}

/// The mission's road rail as the battle sets it: 10 m up and, with its lag, 14 m behind the leader, looking 3.5 m
/// behind it through a lens of 60 degrees.
struct RoadRail {
    RoadRail()
    {
        rail->points({{0, 10, -4}, {0, 10, 16}, {0, 10, 36}, {0, 10, 56}});
        follow->cam = eye;
        follow->path = rail;
        follow->pathLag = 14;
        follow->lookLead = -3.5f;
        eye->AddComponent<Camera>()->fieldOfView(60);
    }

    /// Where the rail's view stands for a party that keeps together: behind the leader's point of the rail.
    Vector3 HomeOf(const ActorController& leader) const { return leader.position() + Vector3(0, 10, -14); }
    /// What it looks at from there.
    Vector3 LookOf(const ActorController& leader) const { return leader.position() + Vector3(0, 0, -3.5f); }

    Handle<Node> node = Node::Create("Rail");
    Handle<CameraRail> rail = node->AddComponent<CameraRail>();
    Handle<CPEPlayerPathFollow> follow = node->AddComponent<CPEPlayerPathFollow>();
    Handle<Node> eye = Node::Create("Eye", node);
};

/// How many times as tall as `camera` would draw `fighter`'s figure, were it widened to show the whole width of a 16:9
/// window, it draws it: the look at an entering boss on a narrower window once kept that width. Nothing where the
/// figure stands partly behind the camera.
inline std::optional<float> GrowthOverTheWideWidth(Camera& camera, const ActorController& fighter)
{
    const std::optional<Rect> seen = FollowCamera::FigureOnScreen(camera, fighter);
    const float own = camera.minAspect();
    camera.minAspect(16.0f / 9);
    const std::optional<Rect> wide = FollowCamera::FigureOnScreen(camera, fighter);
    camera.minAspect(own);
    if (!seen || !wide || wide->height <= 0)
        return std::nullopt;
    return seen->height / wide->height;
}

} // namespace orvex
