/*
 * Draws the passes that cover a whole target: the sky, plain copies and a camera's picture
 * effects. Each pass is a small fragment shader behind a shared vertex shader, drawn through
 * DrawCover. The effects read a shrunken, blurred copy or the last frame's picture and blend it
 * over the colour of the picture in place. Blur results share one target, so each must be used
 * before the next Blur. BeginFrame has to run once per frame before Apply, or motion blur loses
 * track of which picture it kept.
 */
#include "platform/render/gl/ScreenPasses.h"

#include "platform/render/Quality.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Program.h"
#include "platform/scene/Node.h"

namespace orvex::gl {
namespace {

// Applies to each side: 1920 x 1080 is blurred as 480 x 270, a sixteenth of the pixels.
constexpr int BlurShrink = 4;
constexpr int MaxBlurIterations = 4;
constexpr float WideBlurSpread = 1.5f;
constexpr float DepthOfFieldSpread = 0.5f;
// Below 1 so that at least 8% of every new frame gets through, as the picture would otherwise
// freeze.
constexpr float MaxMotionBlur = 0.92f;

// Makes the corners from the vertex number, without any vertex data: vertex 3 has uv (1, 1) and
// lands at (1, 1). The depth is that of the far plane, which the sky depends on.
constexpr std::string_view CoverSource = R"(
out vec2 uv;
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The ray is normalized for each pixel, as interpolation does not keep its length. At or below the
// horizon the horizon colour is pure, and from a height of 2/3 the top colour is. A height of 1/3
// gives fromTop = 0.5 and so a quarter of horizon.
constexpr std::string_view SkySource = R"(
uniform vec3 corner, across, upwards;
uniform vec4 top, horizon;
void main()
{
    float height = normalize(corner + across * uv.x + upwards * uv.y).y;
    float fromTop = 1.0 - clamp(height * 1.5, 0.0, 1.0);
    result = vec4(mix(top.rgb, horizon.rgb, fromTop * fromTop), 1.0);
}
)";

constexpr std::string_view CopySource = R"(
void main()
{
    result = texture(picture, uv);
}
)";

// Both samples fall between pixels when the size divides by four, so linear filtering makes each
// the mean of 2 x 2 pixels. A mean of 0.9 with threshold 0.8 and gain 2 gives 0.2.
constexpr std::string_view ShrinkSource = R"(
uniform vec2 texel;
uniform float threshold, gain;
void main()
{
    vec4 mean = (texture(picture, uv - texel) + texture(picture, uv + texel)) * 0.5;
    result = vec4(max(mean.rgb - threshold, 0.0) * gain, 1.0);
}
)";

// Five weights of a bell curve from three samples, the outer two taken between pixels.
constexpr std::string_view BlurSource = R"(
uniform vec2 stride;
void main()
{
    result = texture(picture, uv) * 0.3 + (texture(picture, uv - stride) + texture(picture, uv + stride)) * 0.35;
}
)";

// Turns stored depth back into distance: 0 gives near and 1 gives far, but with near 1 and far 100
// a stored 0.99 is only about 50. The picture stays sharp within a quarter of the range. With
// focus 10 and range 8 that is 8 to 12, and the blur is complete at 2 and 18.
constexpr std::string_view DefocusSource = R"(
uniform highp sampler2D depth;
uniform vec4 lens;
uniform int orthographic;
void main()
{
    float near = lens.x, far = lens.y, focus = lens.z, range = lens.w;
    float stored = texture(depth, uv).r;
    float away = orthographic != 0 ? mix(near, far, stored) : near * far / mix(far, near, stored);
    result = texture(picture, uv) * smoothstep(0.25, 1.0, abs(away - focus) / range);
}
)";

Program CoverProgram(std::string_view body)
{
    return {CoverSource, "uniform sampler2D picture;\nin vec2 uv;\nout vec4 result;\n" + std::string(body)};
}

/// Draws `picture` through the current program, with these factors for its colour and for what is there.
void Cover(const Target& picture, GLenum source = GL_ONE, GLenum destination = GL_ZERO)
{
    glBindTexture(GL_TEXTURE_2D, picture.colorTexture());
    glDisable(GL_DEPTH_TEST);
    // Plain replacement needs no blending, and `source` is then ignored. Otherwise the target
    // keeps its own alpha.
    if (destination == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    }
    DrawCover();
}

void UseCopyProgram()
{
    // Made on first use, when a context is there. `picture` is never set and so stays 0, the
    // texture unit that Cover expects to be active.
    static Program program = CoverProgram(CopySource);
    program.Use();
}

Vector2 TexelOf(const Target& target)
{
    const Vector2 size = target.area().rect().size();
    return {1 / size.x, 1 / size.y};
}

template <class Effect>
Handle<Effect> Enabled(const Camera& camera, bool isAllowed)
{
    const Handle<Effect> effect = camera.node()->GetComponent<Effect>();
    return isAllowed && effect && effect->enabled() ? effect : Handle<Effect>();
}

} // namespace

void DrawSky(const View& view)
{
    static Program program = CoverProgram(SkySource);
    // The rays run through a plane at distance 1, where a field of view of 90 degrees reaches 1 up
    // and 1 down.
    const float halfHeight = std::tan(view.fieldOfView * Math::DegToRad / 2);
    const Vector3 up = view.up * halfHeight;
    const Vector3 right = view.right * (halfHeight * view.aspect);
    // `right` and `up` span half the picture, while the shift is a share of all of it, hence the
    // doubling.
    const Vector3 shifted = right * (view.lensShift.x * 2) + up * (view.lensShift.y * 2);
    program.Use().Set("corner", view.forward - right - up - shifted).Set("across", right * 2).Set("upwards", up * 2);
    program.Set("top", view.atmosphere.skyTop).Set("horizon", view.atmosphere.skyHorizon);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The cover lies at depth 1, so it passes only where the depth buffer still has its cleared
    // value.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    DrawCover();
}

void DrawStretched(const Target& picture)
{
    UseCopyProgram();
    Cover(picture);
}

PictureEffects::Selection PictureEffects::Selection::Of(const Camera& camera)
{
    const QualityLevel& quality = Quality::current();
    return {
        .bloom = Enabled<Bloom>(camera, quality.bloom),
        .motionBlur = Enabled<MotionBlur>(camera, quality.blurs),
        .depthOfField = Enabled<DepthOfField>(camera, quality.blurs),
    };
}

void PictureEffects::BeginFrame()
{
    // A frame without motion blur leaves the flag false, so the next one does not blend in an
    // outdated picture.
    m_keptLastFrame = std::exchange(m_keptThisFrame, false);
}

void PictureEffects::Apply(const Selection& effects, const Camera& camera, const Target& picture)
{
    // Glow is added after the defocus and so is not blurred by it. Motion blur comes last and
    // keeps a picture that includes both.
    if (effects.depthOfField)
        ApplyDepthOfField(*effects.depthOfField, camera, picture);
    if (effects.bloom)
        ApplyBloom(*effects.bloom, picture);
    if (effects.motionBlur)
        ApplyMotionBlur(*effects.motionBlur, picture);
}

void PictureEffects::ApplyDepthOfField(const DepthOfField& effect, const Camera& camera, const Target& picture)
{
    static Program program = CoverProgram(DefocusSource);
    // The depth of a viewport point is its distance in front of the camera, the same measure that
    // the shader compares with.
    const float focus = effect.focus ? camera.WorldToViewportPoint(effect.focus->position()).z : effect.focusDistance;
    // Must come before the picture is bound, because Blur binds its own targets. A threshold of 0
    // keeps all colours.
    const Target& blurred = Blur(picture, 0, DepthOfFieldSpread, 1);

    picture.BindColorOnly();
    program.Use().Set("depth", 1).Set("orthographic", camera.orthographic() ? 1 : 0);
    program.Set("lens", Vector4(camera.nearClip(), camera.farClip(), focus, Math::Max(effect.focusRange, 0.01f)));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, picture.depthTexture());
    // Every other texture bind here counts on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
    // The blurred picture is opaque, so the shader's factor ends up as its alpha and this fades
    // from sharp to blurred.
    Cover(blurred, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void PictureEffects::ApplyBloom(const Bloom& bloom, const Target& picture)
{
    const float spread = bloom.blurSize * (bloom.blurType == BlurType::Wide ? WideBlurSpread : 1);
    const Target& glow = Blur(picture, bloom.threshold, spread, bloom.blurIterations, bloom.intensity);
    picture.BindColorOnly();
    UseCopyProgram();
    Cover(glow, GL_ONE, GL_ONE);
}

void PictureEffects::ApplyMotionBlur(const MotionBlur& blur, const Target& picture)
{
    // There is nothing to blend on the first frame or after a change of size.
    if (m_keptLastFrame && m_lastPicture.area() == picture.area()) {
        picture.BindColorOnly();
        UseCopyProgram();
        glBlendColor(0, 0, 0, Math::Clamp(blur.amount, 0.0f, MaxMotionBlur));
        Cover(m_lastPicture, GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    }
    // Copying after the blend makes the trail build up: with an amount of 0.9, a picture from n
    // frames ago still weighs 0.9 to the power n. The copy leaves m_lastPicture bound, not
    // `picture`.
    picture.CopyTo(m_lastPicture.Prepare({picture.format().width, picture.format().height}));
    m_keptThisFrame = true;
}

const Target& PictureEffects::Blur(const Target& picture, float threshold, float spread, int iterations, float gain)
{
    static Program shrink = CoverProgram(ShrinkSource);
    static Program blur = CoverProgram(BlurSource);
    // A picture under 4 pixels wide or high would otherwise shrink to 0.
    const Target::Format format{Math::Max(picture.format().width / BlurShrink, 1),
                                Math::Max(picture.format().height / BlurShrink, 1)};
    m_smallScratch.Prepare(format);
    m_small.Prepare(format).Bind();
    shrink.Use().Set("texel", TexelOf(picture)).Set("threshold", threshold).Set("gain", gain);
    Cover(picture);

    blur.Use();
    for (int i = 0; i < Math::Clamp(iterations, 1, MaxBlurIterations); ++i) {
        // The samples move outwards each round: a spread of 1.5 gives 2, 3.5 and 5 pixels of the
        // small picture.
        const Vector2 stride = TexelOf(m_small) * (0.5f + spread * float(i + 1));
        m_smallScratch.Bind();
        blur.Set("stride", Vector2(stride.x, 0));
        Cover(m_small);
        // Each round goes across into the scratch target and upright back, as a target cannot be
        // read while it is drawn to. The result therefore always ends in m_small.
        m_small.Bind();
        blur.Set("stride", Vector2(0, stride.y));
        Cover(m_smallScratch);
    }
    return m_small;
}

} // namespace orvex::gl
