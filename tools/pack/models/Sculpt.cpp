/*
 * Builds coloured triangle meshes out of simple solids. Most shapes are an outline that Spin turns
 * about the y axis and a matrix then puts in place. Flat faces go through Triangle, which gives
 * every corner its own vertex, while round ones go through Append and share vertices. Both only
 * add to the two lists, so indices handed out earlier stay valid.
 */
#include "tools/pack/models/Sculpt.h"

namespace orvex::pack {

namespace {

Matrix4x4 Placed(Vector3 center, Vector3 turn, Vector3 scale)
{
    return Matrix4x4::TRS(center, Quaternion::Euler(turn), scale);
}

/// The outline of a unit ball from `reach` degrees below its top up to the top.
std::vector<Vector2> Arc(float reach, int steps)
{
    std::vector<Vector2> outline;
    // Counts down because Spin wants its outline from bottom to top.
    for (int step = steps; step >= 0; --step) {
        const float angle = reach * Math::DegToRad * float(step) / float(steps);
        // Rounding can take the sine of 180 degrees below 0, which is no radius.
        outline.emplace_back(Math::Max(std::sin(angle), 0.0f), std::cos(angle));
    }
    return outline;
}

/// Small things get fewer faces.
int SidesFor(Vector3 radii)
{
    // Goes by the length of all three radii together: a ball of radius 1 has 1.73 and gets 12
    // sides, one of 0.3 has 0.52 and gets 8.
    return radii.magnitude() > 1.2f ? 12 : radii.magnitude() > 0.3f ? 8 : 6;
}

} // namespace

Color Shade(Color color, float brightness)
{
    // Darkening multiplies, which would thin the alpha too, so that is put back. Brightening mixes
    // in white: 1.3 is 30% of the way, and 2 is white.
    return brightness < 1 ? (color * brightness).WithAlpha(color.a) : Color::Lerp(color, Color::white, brightness - 1);
}

void Sculpt::Box(Vector3 center, Vector3 size, Color color, Vector3 turn, float taper)
{
    // Spin sets four corners at 45 degrees, where this radius gives 0.5 along both x and z: a box
    // of size 1, which the placement then scales.
    const float corner = std::sqrt(0.5f);
    const Vector2 outline[] = {{0, -0.5f}, {corner, -0.5f}, {corner * taper, 0.5f}, {0, 0.5f}};
    Spin(outline, 4, Faces::Flat, Placed(center, turn, size), color);
}

void Sculpt::Ball(Vector3 center, Vector3 radii, Color color, Vector3 turn)
{
    Dome(center, radii, color, 180, turn);
}

void Sculpt::Dome(Vector3 center, Vector3 radii, Color color, float reach, Vector3 turn)
{
    const int sides = SidesFor(radii);
    // Keeps the faces about as high as they are wide: 12 sides take 8 steps for a ball and 4 for a
    // half. Below 180 degrees the underside stays open.
    const int steps = Math::CeilToInt(float(sides) * reach / 300);
    Spin(Arc(reach, steps), sides, Faces::Round, Placed(center, turn, radii), color);
}

void Sculpt::Lump(Vector3 center, Vector3 radii, Color color, Vector3 turn)
{
    // Widest above its middle, and flatter below, where it ends at 0.9 of its radius.
    const Vector2 outline[] = {{0, -0.9f}, {0.9f, -0.5f}, {1, 0.2f}, {0.6f, 0.8f}, {0, 1}};
    Spin(outline, 6, Faces::Flat, Placed(center, turn, radii), color);
}

void Sculpt::Tube(Vector3 from, Vector3 to, float fromRadius, float toRadius, Color color, int sides)
{
    const float length = Vector3::Distance(from, to);
    // The points on the axis close both ends. The outline is already in metres, hence the scale of
    // one below; a radius of 0 makes a tip.
    const Vector2 outline[] = {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}};
    const Quaternion along = Quaternion::FromToRotation(Vector3::up, to - from);
    Spin(outline, sides, Faces::Flat, Matrix4x4::TRS(from, along, Vector3::one), color);
}

void Sculpt::Gem(Vector3 center, Vector3 radii, Color color, Vector3 turn)
{
    const Vector2 outline[] = {{0, -1}, {1, 0}, {0, 1}};
    // The inner turn runs before the scaling and brings the four corners onto the axes. Without it
    // the gem would reach only about 0.71 of its radii along x and z.
    Spin(outline, 4, Faces::Flat, Placed(center, turn, radii) * Matrix4x4::Rotate(Quaternion::Euler(0, 45, 0)), color);
}

void Sculpt::Spot(Vector3 center, Vector2 radii, Color color, Vector3 turn)
{
    const Vector2 outline[] = {{1, 0}, {0, 0}};
    const Matrix4x4 upright = Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0));
    Spin(outline, 8, Faces::Flat, Placed(center, turn, {radii, 1}) * upright, color);
}

void Sculpt::Sheet(const std::vector<Vector3>& corners, Color color)
{
    // A fan around the first corner, with each triangle added in both windings so that it shows
    // from either side. Four corners give four triangles, fewer than three give none.
    for (size_t i = 2; i < corners.size(); ++i) {
        Triangle(corners[0], corners[i - 1], corners[i], color);
        Triangle(corners[0], corners[i], corners[i - 1], color);
    }
}

void Sculpt::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color)
{
    // The edges are normalized first, so that the size of a small triangle does not shrink the
    // product. One without area has no normal and is dropped.
    const Vector3 normal = Vector3::Cross((b - a).normalized(), (c - a).normalized()).normalized();
    if (normal == Vector3::zero)
        return;
    for (const Vector3 corner : {a, b, c}) {
        m_triangles.push_back(int(m_vertices.size()));
        m_vertices.push_back({corner, normal, color});
    }
}

void Sculpt::Append(const Sculpt& other, const Matrix4x4& placement)
{
    // Must come before the vertices are added, as their count so far is the offset: after 10
    // vertices, index 2 becomes 12.
    for (const int index : other.m_triangles)
        m_triangles.push_back(index + int(m_vertices.size()));
    // Normals need the inverse transpose to stay upright on unevenly scaled faces: doubling x
    // turns the direction {1, 1, 0} into {0.5, 1, 0}. The placement must therefore be invertible.
    const Matrix4x4 normals = placement.inverse().transpose();
    for (const Vertex& vertex : other.m_vertices) {
        m_vertices.push_back({placement.MultiplyAffine(vertex.position),
                              normals.MultiplyVector(vertex.normal).normalized(), vertex.color});
    }
}

Bounds Sculpt::bounds() const
{
    // Starts from a vertex, since a box begun at the origin would always include it. An empty
    // sculpt gives an empty box at the origin.
    Bounds box(m_vertices.empty() ? Vector3::zero : m_vertices.front().position, Vector3::zero);
    for (const Vertex& vertex : m_vertices)
        box.Encapsulate(vertex.position);
    return box;
}

void Sculpt::Spin(std::span<const Vector2> outline, int sides, Faces faces, const Matrix4x4& placement, Color color)
{
    Sculpt round;
    for (const Vector2 point : outline) {
        for (int side = 0; side < sides; ++side) {
            // The half step turns a flat side, not an edge, towards +z when the sides are even in
            // number.
            const float angle = (float(side) + 0.5f) * 2 * Math::Pi / float(sides);
            const Vector3 position(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
            // The position serves as the normal, which is right for a unit ball. Flat faces do not
            // use it.
            round.m_vertices.push_back({position, position, color});
        }
    }
    for (int ring = 0; ring + 1 < int(outline.size()); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int here = ring * sides + side;
            const int next = ring * sides + (side + 1) % sides;
            // A ring on the axis is a single point, so the triangle with an edge on it is left
            // out. A gem thus gets 4 triangles below and 4 above.
            if (outline[ring].x > 0)
                round.m_triangles.insert(round.m_triangles.end(), {here, next, here + sides});
            if (outline[ring + 1].x > 0)
                round.m_triangles.insert(round.m_triangles.end(), {next, next + sides, here + sides});
        }
    }

    if (faces == Faces::Round)
        return Append(round, placement);
    // Corners are placed before Triangle works out the normal, so it fits the scaled and turned
    // face.
    const auto corner = [&](size_t i) {
        return placement.MultiplyAffine(round.m_vertices[round.m_triangles[i]].position);
    };
    for (size_t i = 0; i < round.m_triangles.size(); i += 3)
        Triangle(corner(i), corner(i + 1), corner(i + 2), color);
}

} // namespace orvex::pack
