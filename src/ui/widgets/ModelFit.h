#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Ref.h"

#include <initializer_list>

namespace orvex {

class Node;

/// How a 3D model shown in a panel is kept whole inside it: measured once as it stands, and scaled to the panel's room.
namespace ModelFit {

/// The box around the shown meshes below `figure` in the local units of `space`, measured from `origin` there and
/// divided by `scale`: the box the figure fills at a scale of 1. Empty where nothing below it is drawn.
std::optional<Bounds> Measure(const Handle<Node>& figure, const Handle<Node>& space, Vector3 origin, float scale);

/// What `Measure` gives around every pose that the figure takes in these states of its animator (by their name's
/// hash), each looked at along its length, whatever pose it had when it came from its pool; the figure then stands as
/// its animator has it. Where it has no animator, as it stands now.
std::optional<Bounds> MeasurePoses(const Handle<Node>& figure, const Handle<Node>& space, Vector3 origin, float scale,
                                   std::initializer_list<int> states);
/// The same for one part of the figure, as its head, through the figure's poses.
std::optional<Bounds> MeasurePoses(const Handle<Node>& figure, const Handle<Node>& part, const Handle<Node>& space,
                                   Vector3 origin, float scale, std::initializer_list<int> states);

/// Where a figure stands in a panel: its factor on the size that it was measured at, and how far it moves across and
/// up from the origin that it was measured from.
struct Placement {
    float scale = 0;
    float across = 0;
    float rise = 0;
};

/// The largest factor, up to `most`, at which a figure standing on `origin` lies inside `room`, moved across as little
/// as keeps it there, when `box` is what it fills at a factor of 1 measured from `origin`. It keeps its feet on the
/// origin's height, or rises from it by up to `mostRise` where what hangs below the origin would otherwise shrink it:
/// a scale of 0 where that height is outside the room.
Placement Place(const Rect& room, Vector2 origin, const Bounds& box, float most, float mostRise = 0);

/// How far to raise a figure scaled by `scale` in `room` so that it stands as high above the room's foot as its head is
/// below the room's top, where the room has more above the head than below the origin; 0 where it has not.
float Rise(const Rect& room, Vector2 origin, const Bounds& box, float scale);

} // namespace ModelFit

} // namespace orvex
