#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/scene/Node.h"

namespace orvex {

/// What the screen shows now along the inside of a node's edges, in a band `depth` screen pixels deep: the colours of
/// the pixels that lie wholly within the band, row by row. Two looks at a frame compare equal when nothing was drawn
/// over its rim in between.
List<Color> EdgeBandOf(const Node& node, float depth);

/// What the screen shows now within a box of screen pixels: the pixels that lie wholly in it, row by row.
List<Color> PixelsWithin(const Rect& box);

/// The middle half of a node's box on the screen, clear of a card's rounded corners and of what glows around it.
Rect MiddleOf(const Node& node);

/// The box on the screen, in pixels, around what the meshes below a 3D figure shown in a panel draw now, in the pose
/// that they have; empty where they draw nothing.
Rect DrawnRectOf(const Handle<Node>& figure, const Handle<Node>& panel);

/// How many of two such looks' pixels differ by more than a trace.
int DifferingPixels(const List<Color>& one, const List<Color>& other);

} // namespace orvex
