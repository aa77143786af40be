#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"

// Each of these works on the camera of its own node, while it is enabled and the quality level allows it. Bloom and
// the blurs need a camera that draws to the screen and clears its colour.

namespace orvex {

class Camera;

ENUM(BlurType, Standard, Wide);

/// Lets bright parts of the picture glow.
class Bloom final : public Component {
public:
    static void Describe(Type<Bloom>& type);

    float threshold = 0.75f;
    float intensity = 0.75f;
    float blurSize = 1;
    int blurIterations = 1;
    BlurType blurType = BlurType::Standard;
};

/// Smears movement by letting earlier frames show through.
class MotionBlur final : public Component {
public:
    static void Describe(Type<MotionBlur>& type);

    /// The share of the last frame that stays.
    float amount = 0.55f;
};

/// Blurs what is nearer or farther than the focus.
class DepthOfField final : public Component {
public:
    static void Describe(Type<DepthOfField>& type);

    /// When set, its distance takes the place of `focusDistance`.
    Handle<Node> focus;
    float focusDistance = 10;
    /// How far from the focus the blur is complete.
    float focusRange = 20;
};

/// Shows the silhouettes of characters (the shadings Glow and Hero) where scenery hides them.
class SeeThrough final : public Component {
public:
    static void Describe(Type<SeeThrough>& type);

    Color color{0.35f, 0.6f, 0.95f, 1};
};

/// Rattles the picture without moving the camera's node. On a node without a camera it rattles the main camera.
class CameraShake final : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    /// Starts, or starts again.
    void Shake();
    /// Where the view is now, in the camera's own axes; zero at rest.
    Vector3 offset() const;
    /// The sum of the running shakes that rattle a camera.
    static Vector3 OffsetOf(const Camera& camera);

    float duration = 0.4f;
    Vector3 strength{0.15f, 0.15f, 0};
    /// Swings a second.
    float frequency = 18;

private:
    void OnDisable() override;

    std::optional<float> m_startTime;
};

} // namespace orvex
