#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// A segment crosses a triangle from either side, and not where it stops short of it, passes beside it or runs along
/// its plane; a triangle that names a missing vertex is passed over.
TEST(Mesh, ASegmentCrossesTheTrianglesThatLieAcrossIt)
{
    const auto mesh = MakeRef<Mesh>();
    mesh->vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    mesh->triangles({0, 2, 1, 0, 1, 7});
    const struct {
        const char* what;
        Vector3 from, to;
        bool crosses;
    } cases[] = {
        {"through its front", {0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, true},
        {"through its back", {0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, true},
        {"slanting through it", {-1, -1, -1}, {2, 2, 1}, true},
        {"stopping short of it", {0.5f, 0.5f, -1}, {0.5f, 0.5f, -0.1f}, false},
        {"beside it", {1.5f, 1.5f, -1}, {1.5f, 1.5f, 1}, false},
        {"along its plane", {-1, 0.5f, 0}, {3, 0.5f, 0}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(mesh->Crosses(each.from, each.to), each.crosses) << each.what;
}

} // namespace
} // namespace orvex
