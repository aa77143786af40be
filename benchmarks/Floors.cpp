/*
 * Draws many small unlit triangles over one that fills the screen, with a minimal pair of shaders.
 * The vertices are made directly in clip space and uploaded once, so the loop only clears, draws
 * and waits.
 */
#include "Floors.h"

#include "platform/device/Screen.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Program.h"
#include "platform/runtime/Random.h"
#include "tests/support/World.h"

#include <numeric>

namespace orvex {
namespace {

// Each covers half of 10 x 10 pixels, so together they fill 1.5 million; a screen of 1280 x 720
// has 921,600.
constexpr int BareTriangleCount = 30'000;
/// In pixels. Together the triangles cover the screen about one and a half times.
constexpr float BareTriangleSide = 10;

constexpr std::string_view BareVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
out vec4 vColor;
void main() { gl_Position = vec4(position, 1.0); vColor = color; }
)";

constexpr std::string_view BareFragmentSource = R"(
in vec4 vColor;
out vec4 result;
void main() { result = vColor; }
)";

/// One triangle over the whole screen, then the small ones scattered in front of it.
std::vector<FlatVertex> BareVertices()
{
    // Clip space is two units across whatever the screen's size: at a width of 1280, ten pixels
    // are 20 / 1280, or about 0.016.
    const Vector2 side{2 * BareTriangleSide / Screen::size().x, 2 * BareTriangleSide / Screen::size().y};
    // Two corners lie at 3, outside the screen, so that the part left after clipping fills it. The
    // depth of 0.99 keeps it behind the small ones, which end at 0.9.
    std::vector<FlatVertex> vertices{{{-1, -1, 0.99f}}, {{-1, 3, 0.99f}}, {{3, -1, 0.99f}}};
    for (int i = 0; i < BareTriangleCount; ++i) {
        const Vector3 corner{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-0.9f, 0.9f)};
        vertices.push_back({corner, {}, Color::red});
        vertices.push_back({corner + Vector3::up * side.y, {}, Color::green});
        vertices.push_back({corner + Vector3::right * side.x, {}, Color::blue});
    }
    return vertices;
}

} // namespace

void DrawBareTriangles(benchmark::State& state)
{
    World world;
    gl::Context::Ensure();
    gl::Target target;
    target.Prepare({Screen::width(), Screen::height(), true}).Bind();
    gl::Program(BareVertexSource, BareFragmentSource).Use();

    const std::vector<FlatVertex> vertices = BareVertices();
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    gl::Buffers buffers;
    buffers.Upload(std::span(vertices), indices, GL_STATIC_DRAW);
    // This state belongs to the context and outlasts whoever set it, so the benchmark sets what it
    // relies on.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);

    const auto draw = [&] {
        gl::ClearColor(Color::black);
        gl::ClearDepth();
        gl::DrawTriangles(0, indices.size());
        // Waits for the GPU to finish. Without it the loop would time little more than the handing
        // over of commands.
        glFinish();
    };
    // Drawn once untimed, to keep the cost of a first use out of the loop.
    draw();
    for (auto _ : state)
        draw();
}

} // namespace orvex
