/*
 * Picks, builds and fills the shader program for a surface. The features that a surface and view
 * need are turned into preprocessor switches, and each combination is compiled once, when it first
 * turns up. UseSurfaceProgram then sets the uniforms and binds the texture, while culling, depth
 * and blending are left to the caller. Surfaces with the same features share a program, so values
 * from the last one linger and must be set again each time. Mirrors and NormalMatrix deal with
 * transforms that flip or stretch a shape.
 */
#include "platform/render/gl/SurfaceProgram.h"

#include "platform/render/gl/Objects.h"
#include "platform/render/gl/Program.h"

namespace orvex::gl {
namespace {

// The software renderer pays for every instruction of every pixel, so all light is worked out at the vertices, and a
// program holds only the features that its surface uses.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 toClip, toWorld, normalToWorld;
uniform vec4 tint, uvTransform, eye, sunColor, ambientSky, ambientGround, lamp, lampColor, fogPlane;
uniform vec3 towardsSun, emission, specular, rimColor, rimShape;
uniform vec2 uvTurn, outlineWidth;

out vec4 vColor;
#if TEXTURE
out vec2 vUv;
#endif
#if TEXTURE && LIT
out vec3 vAdded;
#endif
#if FOG
out float vFog;
#endif

vec3 Diffuse(vec3 p, vec3 n)
{
    // The sun reaches a little way round a shape, which keeps facets on its dark side apart.
    float sun = max(dot(n, towardsSun) * 0.8 + 0.2, 0.0);
    vec3 light = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5) + sunColor.rgb * (sun * 0.52);
#if LAMP
    vec3 toLamp = lamp.xyz - p;
    float reach = max(1.0 - length(toLamp) / lamp.w, 0.0);
    light += lampColor.rgb * (reach * (dot(n, normalize(toLamp)) * 0.5 + 0.5));
#endif
    return light;
}

vec3 Shine(vec3 p, vec3 n)
{
    vec3 toEye = normalize(eye.xyz - p * eye.w);
    float rim = pow(clamp(1.0 - dot(n, toEye), 0.001, 1.0), max(rimShape.x, 1.0));
    rim = clamp((rim - rimShape.y) / max(rimShape.z - rimShape.y, 0.001), 0.0, 1.0);
    float highlight = pow(max(dot(n, normalize(toEye + towardsSun)), 0.001), 24.0);
    return rimColor * rim + specular * sunColor.rgb * highlight;
}

void main()
{
    vec4 p = toWorld * vec4(position, 1.0);
    gl_Position = toClip * p;
    vColor = color * tint;

#if LIT || OUTLINE
    vec3 n = normalize(mat3(normalToWorld) * normal);
#endif
#if LIT
    vec3 added = emission;
    vColor.rgb *= Diffuse(p.xyz, n);
#if SHINE
    added += Shine(p.xyz, n);
#endif
#if TEXTURE
    vAdded = added;
#else
    vColor.rgb += added;
#endif
#endif

#if OUTLINE
    // Pushed back, so that only the silhouette shows and not every joint.
    gl_Position = toClip * vec4(p.xyz - normalize(eye.xyz - p.xyz * eye.w) * 0.15, 1.0);
    vec2 outwards = (toClip * vec4(n, 0.0)).xy / outlineWidth;
    gl_Position.xy += outwards / max(length(outwards), 0.001) * outlineWidth * gl_Position.w;
    vColor = tint;
#endif
#if TEXTURE
    vUv = uv * uvTransform.xy;
#if PANNING
    vUv = mat2(uvTurn.x, uvTurn.y, -uvTurn.y, uvTurn.x) * (vUv - 0.5) + 0.5;
#endif
    vUv += uvTransform.zw;
#endif
#if FOG
    vFog = dot(fogPlane, p);
#endif
}
)";

// The result is premultiplied in every branch. A texture that already is must only be scaled by
// the vertex alpha: a texel of (0.5, 0.5, 0.5, 0.5) at vertex alpha 0.5 gives 0.25 throughout,
// just as a straight (1, 1, 1, 0.5) does in the last branch. STIPPLE drops pixels by their
// position on the screen, so a coverage of 0.5 keeps about half of them and the surface needs no
// blending. Panning wraps the coordinates itself, whatever the texture's own wrap mode.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D picture;
uniform vec4 fogColor;
uniform float grayness, coverage;

in vec4 vColor;
#if TEXTURE
in vec2 vUv;
#endif
#if TEXTURE && LIT
in vec3 vAdded;
#endif
#if FOG
in float vFog;
#endif
out vec4 result;

void main()
{
#if STIPPLE
    if (fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403))) >= coverage)
        discard;
#endif
    vec4 c = vColor;
#if TEXTURE && PANNING
    c *= texture(picture, fract(vUv));
#elif TEXTURE
    c *= texture(picture, vUv);
#endif
#if TEXTURE && LIT
    c.rgb += vAdded;
#endif
#if GRAY
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), grayness);
#endif
#if FOG
    c.rgb = mix(c.rgb, fogColor.rgb, clamp(vFog, 0.0, 1.0));
#endif
#if !BLENDED
    result = vec4(c.rgb, 1.0);
#elif PREMULTIPLIED
    result = vec4(c.rgb * vColor.a, c.a);
#else
    result = vec4(c.rgb * c.a, c.a);
#endif
}
)";

Program& ProgramFor(const Surface& surface, const View& view)
{
    // A new feature needs only a row here and an #if in the sources, as both the key and the
    // defines come from this table.
    const std::pair<const char*, bool> features[] = {
        {"LIT", surface.isLit()},
        {"SHINE", surface.isCharacter()},
        {"LAMP", surface.isLit() && view.lampRange > 0},
        {"FOG", surface.isLit() && view.atmosphere.fog},
        {"OUTLINE", surface.shading == Shading::Outline},
        {"PANNING", surface.shading == Shading::Panning},
        {"TEXTURE", surface.texture != nullptr},
        {"PREMULTIPLIED", surface.texture && IsPremultiplied(*surface.texture)},
        {"BLENDED", !surface.isOpaque()},
        {"GRAY", surface.grayness > 0},
        {"STIPPLE", surface.coverage < 1},
    };
    // One bit per feature, the first row highest. Of the eleven, LIT is worth 1024 and TEXTURE 16,
    // so a surface with just these two has key 1040.
    uint32_t key = 0;
    for (const auto& [name, isOn] : features)
        key = key << 1 | isOn;

    // References into an unordered_map survive later insertions, so a returned program stays valid
    // while others are added.
    static std::unordered_map<uint32_t, Program> programs;
    if (const auto known = programs.find(key); known != programs.end())
        return known->second;

    // Features that are off are defined as 0, because GLSL ES does not accept an undefined name in
    // #if.
    std::string defines;
    for (const auto& [name, isOn] : features)
        defines += std::string("#define ") + name + (isOn ? " 1\n" : " 0\n");
    return programs.try_emplace(key, VertexSource, FragmentSource, defines).first->second;
}

/// Its dot product with a point is 0 where the fog starts and 1 where it hides everything.
Vector4 FogPlane(const View& view)
{
    const Atmosphere& air = view.atmosphere;
    // The w part subtracts the camera's own position and the start. With fog from 20 to 70, a
    // point 45 ahead gives 25 / 50 = 0.5.
    const Vector4 plane{view.forward, -Vector3::Dot(view.forward, view.position) - air.fogStart};
    // The lower limit avoids a division by zero when the fog starts and ends at the same distance.
    return plane / Math::Max(air.fogEnd - air.fogStart, 0.01f);
}

void SetLighting(Program& program, const Surface& surface, const View& view)
{
    // Nothing here asks which features are on, since Set skips uniforms that the program lacks.
    program.Set("towardsSun", view.towardsSun).Set("sunColor", view.sunColor);
    program.Set("ambientSky", view.atmosphere.ambientSky * surface.ambient);
    program.Set("ambientGround", view.atmosphere.ambientGround * surface.ambient);
    // The shader divides by the range in w, but only with LAMP, which is on only for ranges above
    // 0.
    program.Set("lamp", Vector4(view.lampPosition, view.lampRange)).Set("lampColor", view.lampColor);
    program.Set("fogPlane", FogPlane(view)).Set("fogColor", view.atmosphere.fogColor);
    program.Set("emission", surface.emission).Set("specular", surface.specular);
    program.Set("rimColor", surface.rimColor).Set("rimShape", surface.rimShape);
}

} // namespace

void UseSurfaceProgram(const Surface& surface, const View& view, const Matrix4x4& toWorld)
{
    Program& program = ProgramFor(surface, view).Use();
    program.Set("toClip", view.toClip).Set("toWorld", toWorld).Set("tint", surface.tint);
    program.Set("grayness", surface.grayness).Set("coverage", surface.coverage);

    if (surface.isLit() || surface.shading == Shading::Outline) {
        program.Set("normalToWorld", NormalMatrix(toWorld));
        // The shader computes eye.xyz - p * eye.w. A w of 1 gives the direction from each point to
        // the camera, and a w of 0 gives the same direction everywhere, as parallel rays need.
        program.Set("eye", view.orthographic ? Vector4(-view.forward, 0) : Vector4(view.position, 1));
        // Clip space covers the wider side with the same -1 to 1, so at an aspect of 2 a width of
        // 0.01 becomes 0.005 across to look equally thick.
        program.Set("outlineWidth", Vector2(surface.outlineWidth / view.aspect, surface.outlineWidth));
        SetLighting(program, surface, view);
    }
    if (surface.texture) {
        program.Set("uvTransform", surface.uvTransform);
        // Cosine and sine are worked out once here instead of at every vertex. Only PANNING
        // programs use them.
        program.Set("uvTurn", Vector2(std::cos(surface.uvAngle), std::sin(surface.uvAngle)));
        BindTexture(*surface.texture);
    }
}

Matrix4x4 NormalMatrix(const Matrix4x4& toWorld)
{
    // The cross products point inwards on a mirrored shape, and the sign turns them out again.
    const float sign = Mirrors(toWorld) ? -1 : 1;
    Matrix4x4 cofactors;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 next = toWorld.columns[(axis + 1) % 3].xyz();
        const Vector3 last = toWorld.columns[(axis + 2) % 3].xyz();
        // Each column is the cross product of the other two axes, which is the inverse transpose
        // without its division, so a flattened axis does no harm. A scale of (2, 1, 1) turns the
        // normal (1, 1, 0) into (1, 2, 0), away from the stretch. Lengths are not kept, and the
        // shader normalizes.
        cofactors.columns[axis] = {Vector3::Cross(next, last) * sign, 0};
    }
    return cofactors;
}

bool Mirrors(const Matrix4x4& toWorld)
{
    const auto& axes = toWorld.columns;
    // This is the determinant of the three axes. A scale of (-1, 1, 1) gives -1, two flipped axes
    // give 1 again, and a flattened shape gives 0 and does not count as mirrored.
    return Vector3::Dot(Vector3::Cross(axes[0].xyz(), axes[1].xyz()), axes[2].xyz()) < 0;
}

} // namespace orvex::gl
