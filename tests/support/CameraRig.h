#pragma once

#include "battle/stage/cameras/CameraMission.h"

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

} // namespace orvex
