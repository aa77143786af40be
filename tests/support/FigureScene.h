#pragma once

#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"

namespace orvex {

/// Animated figures that cross a lit map around its obstacles, with an outline, particles, bloom and a figure in a
/// window. It needs a `World`.
struct FigureScene {
    /// Seconds after the start, when the figures are among the obstacles.
    static constexpr float BusiestMoment = 0.8f;

    explicit FigureScene(int figureCount);

    Handle<Camera> camera;
    List<Handle<NavAgent>> agents;
};

} // namespace orvex
