#pragma once

#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/View.h"
#include "platform/render/gl/Objects.h"

namespace orvex::gl {

/// Fills the pixels of the bound area that nothing has been drawn to.
void DrawSky(const View& view);
/// Fills the bound area with a picture.
void DrawStretched(const Target& picture);

/// The effects that rework a camera's finished picture in place.
class PictureEffects {
public:
    /// Those of the camera's effects that are enabled and that the quality level allows.
    struct Selection {
        static Selection Of(const Camera& camera);
        bool any() const { return bloom || motionBlur || depthOfField; }

        Handle<Bloom> bloom;
        Handle<MotionBlur> motionBlur;
        Handle<DepthOfField> depthOfField;
    };

    void BeginFrame();
    void Apply(const Selection& effects, const Camera& camera, const Target& picture);

private:
    void ApplyDepthOfField(const DepthOfField& effect, const Camera& camera, const Target& picture);
    void ApplyBloom(const Bloom& bloom, const Target& picture);
    void ApplyMotionBlur(const MotionBlur& blur, const Target& picture);
    /// What is brighter than the threshold, blurred, at a quarter of the size.
    const Target& Blur(const Target& picture, float threshold, float spread, int iterations, float gain = 1);

    Target m_small;
    Target m_smallScratch;
    Target m_lastPicture;
    bool m_keptLastFrame = false;
    bool m_keptThisFrame = false;
};

} // namespace orvex::gl
