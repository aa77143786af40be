#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"
#include "tables/records/robots/TitanframePartsData.h"

namespace orvex {

class Camera;

/// What the windows of the robot base share: the hub's one camera over the base, which they move between
/// viewpoints, and the base's music.
namespace RobotBaseView {

/// The viewpoint of the hangar and the robot lobby: before the robot, straight on.
inline constexpr Vector3 RestPosition{0, -0.5f, -26};

/// The hub's robot camera, unless the window's template gave one already.
void FindCamera(Handle<Node>& camera);
/// The camera has one driver at a time, the robot screen in front: each takes the camera as it shows, and only the
/// driver's moves and framings below reach the camera, so that a screen still shown for the frame in which the next
/// one opens, or shown under it, leaves the camera to the screen in front.
void TakeCamera(Component& screen);
/// A screen that hides gives the camera back to the one under it, drawing the picture whole when it drove it.
void GiveCameraBack(const Component& screen, const Handle<Node>& camera);
bool DrivesCamera(const Component& screen);
/// Puts the camera at a viewpoint at once: its turn too, for a glide toward another one may not have ended.
void PlaceCamera(const Component& screen, const Handle<Node>& camera, Vector3 position, Quaternion rotation);
/// Moves the camera a frame's share of `speed` of the way toward a viewpoint.
void GlideCamera(const Component& screen, const Handle<Node>& camera, Vector3 position, Quaternion rotation,
                 float speed);
/// Draws the camera's picture at a share of its size about its middle, moved `drop` pixels down; the other viewpoints
/// draw it whole.
void FramePicture(const Component& screen, const Handle<Node>& camera, float scale, float drop);
/// Draws the camera's picture only below `foot` pixels up the screen, what the viewpoint shows on a 16:9 window fitted
/// there by both axes and centred; none (0) draws it whole.
void CutPictureAt(const Component& screen, const Handle<Node>& camera, float foot);
/// Cuts the picture below `foot` as `CutPictureAt` does, and draws it so that `part`, points of the world, stand in
/// the middle of `room` on the screen, as large as the room holds them with a margin: the room that the window's
/// panels leave. No points or an empty room draw it as `CutPictureAt` does.
void FramePartIn(const Component& screen, const Handle<Node>& camera, float foot, const List<Vector3>& part, Rect room);
/// The points of a part of the robot on a platform, in the world: its pieces' vertices, or the arm's nearer the
/// picture's middle; the plating and the core are the torso's, and the frame is the torso and the legs that the rig's
/// body joins at the hips. None where the robot has no such piece.
List<Vector3> PartOfTheRobot(const Node& platform, TitanframePartsData::PARTS_TYPE type, const Camera& camera);
void PlayMusic();

} // namespace RobotBaseView

} // namespace orvex
