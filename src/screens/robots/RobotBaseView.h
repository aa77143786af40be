#pragma once

#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"

namespace orvex {

/// What the windows of the robot base share: the hub's one camera over the base, which they move between
/// viewpoints, and the base's music.
namespace RobotBaseView {

/// The viewpoint of the hangar and the robot lobby: before the robot, straight on.
inline constexpr Vector3 RestPosition{0, -0.5f, -26};

/// The hub's robot camera, unless the window's template gave one already.
void FindCamera(Handle<Node>& camera);
/// Puts the camera at a viewpoint at once: its turn too, for a glide toward another one may not have ended.
void PlaceCamera(const Handle<Node>& camera, Vector3 position, Quaternion rotation);
/// Moves the camera a frame's share of `speed` of the way toward a viewpoint.
void GlideCamera(const Handle<Node>& camera, Vector3 position, Quaternion rotation, float speed);
/// Draws the camera's picture at a share of its size about its middle, moved `drop` pixels down; the other viewpoints
/// draw it whole.
void FramePicture(const Handle<Node>& camera, float scale, float drop);
/// Draws the camera's picture only below `foot` pixels up the screen, what the viewpoint shows on a 16:9 window fitted
/// there by both axes and centred; none (0) draws it whole.
void CutPictureAt(const Handle<Node>& camera, float foot);
void PlayMusic();

} // namespace RobotBaseView

} // namespace orvex
