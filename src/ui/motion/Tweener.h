#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Vector.h"

namespace orvex {

/// The easing equations.
class Tweener {
public:
    /// `clerp` is linear, the short way round a circle of 360. `punch` swings about 0, whatever the two ends.
    ENUM(Method, clerp, spring, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
         easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine,
         easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, easeInBounce,
         easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, punch, easeInElastic, easeOutElastic,
         easeInOutElastic);

    /// The factor is clamped to 0..1, and is itself the result of an unknown method. `steeperCurves` has no effect.
    static float Sample(Method method, float start, float end, float factor, bool steeperCurves = false);
    static Vector3 Sample(Method method, Vector3 start, Vector3 end, float factor, bool steeperCurves = false);
};

} // namespace orvex
