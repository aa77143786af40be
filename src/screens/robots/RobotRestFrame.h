#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"

namespace orvex {

class Camera;
class Node;

/// Where the hangar's rest view draws its robot in the room that the window leaves it: a share of its size and a move
/// down the picture that stand the robot in the room's middle, as large as the room holds it. The pieces' boxes are
/// gathered over the frames in the platform's own space, so that the robot's idle motion does not make the view breathe
/// and a glide of the camera or of the platform moves the robot with them.
class RobotRestFrame {
public:
    struct Placing {
        /// Of the robot's size at the camera's own field of view.
        float scale = 1;
        /// Down the picture, in pixels.
        float drop = 0;
    };

    /// Forgets the boxes gathered: another robot, or the view left.
    void Reset();
    /// Adds where the pieces under `platform` stand this frame.
    void Gather(const Node& platform);
    /// The placing that holds the robot in a room on the screen, `margin` pixels inside its edges, at a scale of
    /// `leastScale` to 1, whatever placing the camera draws with now.
    Placing Place(const Camera& camera, const Node& platform, Rect room, float margin, float leastScale) const;

private:
    /// The pieces' boxes as the whole picture shows them.
    List<Rect> OnScreen(const Camera& camera, const Node& platform) const;

    List<Bounds> m_pieces;
};

} // namespace orvex
