#include "tools/pack/models/Portrait.h"

#include <vector>

namespace orvex::pack {

namespace {

constexpr int FaceSize = 192;
constexpr int WholeWidth = 384;
constexpr int WholeHeight = 480;
/// Samples along each side of a pixel.
constexpr int Oversampling = 2;
/// In samples.
constexpr int InkWidth = 4;
/// A step in depth of this many metres gets a line too.
constexpr float InkDepth = 0.16f;
constexpr Color Ink{0.09f, 0.07f, 0.15f};
constexpr Color ShadowTint{0.6f, 0.58f, 0.76f};

/// Turns a figure to look past the viewer's left, seen a little from above. The viewer looks along +z.
Matrix4x4 View()
{
    return Matrix4x4::Rotate(Quaternion::Euler(-7, 0, 0) * Quaternion::Euler(0, 162, 0));
}

Color Lit(Color color, Vector3 normal)
{
    const Vector3 toLight = Vector3(0.45f, 0.6f, -0.66f).normalized();
    const float light = Math::SmoothStep(0, 1, Math::InverseLerp(-0.25f, 0.75f, Vector3::Dot(normal, toLight)));
    const float rim = Math::InverseLerp(0.7f, 1, -normal.x) * 0.3f;
    return Color::Lerp(color * Color::Lerp(ShadowTint, Color::white, light), {0.75f, 0.88f, 1}, rim);
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

class Easel {
public:
    /// Shows `height` metres around `center`.
    Easel(int pixelsWide, int pixelsHigh, Vector2 center, float height)
        : m_width(pixelsWide * Oversampling), m_height(pixelsHigh * Oversampling), m_center(center),
          m_scale(float(m_height) / height), m_samples(size_t(m_width * m_height))
    {}

    Ref<Texture> Draw(const Sculpt& shape)
    {
        const auto corner = [&](size_t i) { return shape.vertices()[shape.triangles()[i]]; };
        for (size_t i = 0; i < shape.triangles().size(); i += 3)
            Fill(corner(i), corner(i + 1), corner(i + 2));

        const Ref<Texture> picture = MakeRef<Texture>(m_width / Oversampling, m_height / Oversampling);
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x)
                picture->SetPixel(x, y, Pixel(x, y));
        }
        return picture;
    }

private:
    struct Sample {
        Color color;
        float depth = Math::Infinity;
    };

    Vector2 Project(Vector3 point) const
    {
        return (point.xy() - m_center) * m_scale + Vector2(float(m_width), float(m_height)) / 2;
    }

    void Fill(const Sculpt::Vertex& a, const Sculpt::Vertex& b, const Sculpt::Vertex& c)
    {
        const Vector2 pa = Project(a.position);
        const Vector2 pb = Project(b.position);
        const Vector2 pc = Project(c.position);
        const float area = Cross(pb - pa, pc - pa);
        if (area >= 0)
            return;

        const Vector2 min = Vector2::Max(Vector2::Min(pa, Vector2::Min(pb, pc)), Vector2::zero);
        const Vector2 max = Vector2::Max(pa, Vector2::Max(pb, pc));
        for (int y = int(min.y); y < m_height && float(y) <= max.y; ++y) {
            for (int x = int(min.x); x < m_width && float(x) <= max.x; ++x) {
                const Vector2 point(float(x) + 0.5f, float(y) + 0.5f);
                const float wa = Cross(pb - point, pc - point) / area;
                const float wb = Cross(pc - point, pa - point) / area;
                const float wc = Cross(pa - point, pb - point) / area;
                const float depth = a.position.z * wa + b.position.z * wb + c.position.z * wc;
                Sample& sample = m_samples[y * m_width + x];
                if (wa >= 0 && wb >= 0 && wc >= 0 && depth < sample.depth)
                    sample = {Lit(a.color, (a.normal * wa + b.normal * wb + c.normal * wc).normalized()), depth};
            }
        }
    }

    /// Ink lies just outside whatever stands well in front.
    Color Inked(int x, int y) const
    {
        const Sample& sample = m_samples[y * m_width + x];
        const bool isGround = sample.color.a == 0;
        const int straight = isGround ? InkWidth : InkWidth / 2;
        const int slant = straight * 3 / 4;
        const std::pair<int, int> around[] = {{straight, 0},  {-straight, 0},  {0, straight},   {0, -straight},
                                              {slant, slant}, {-slant, slant}, {slant, -slant}, {-slant, -slant}};
        for (const auto& [dx, dy] : around) {
            const int index = Math::Clamp(y + dy, 0, m_height - 1) * m_width + Math::Clamp(x + dx, 0, m_width - 1);
            if (m_samples[index].depth < sample.depth - InkDepth)
                return isGround ? Ink : Color::Lerp(sample.color, Ink, 0.6f);
        }
        return sample.color;
    }

    Color Pixel(int x, int y) const
    {
        Color sum;
        for (int i = 0; i < Oversampling * Oversampling; ++i)
            sum += Inked(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
        return sum.a > 0 ? (sum / sum.a).WithAlpha(sum.a / (Oversampling * Oversampling)) : Ink.WithAlpha(0);
    }

    int m_width;
    int m_height;
    Vector2 m_center;
    float m_scale;
    std::vector<Sample> m_samples;
};

/// The figure, with its arm held so that its weapon shows its side.
Sculpt Viewed(Figure figure)
{
    if (!figure[Joint::Weapon].shape.empty()) {
        figure[Joint::ArmR].turn = {-22, 55, 14};
        figure[Joint::Weapon].turn.z = 0;
    }
    Sculpt viewed;
    viewed.Append(figure.Assemble(), View());
    return viewed;
}

/// How far above the head's centre a face's picture is centred, in head radii.
constexpr float FaceRise = 0.1f;
/// How much a face's picture shows, in head radii, where the head and what it wears fit in that.
constexpr float FaceSpan = 3.4f;
/// The share of a face's picture kept clear above the top of the head and what it wears: a card draws its frame's rim
/// over the picture's top edge.
constexpr float FaceTopClearance = 0.08f;

/// How much of the figure a face's picture centred on `center` shows: its usual span, or more where a tall hat, a crown
/// or a halo would reach into the clear band at its top, so that the head is drawn smaller and whole, as a figure in a
/// panel is, where a crown ran out of the picture and a card's frame was drawn across it.
float FaceHeight(const Figure& figure, Vector2 center)
{
    const float usual = figure.headRadius * FaceSpan;
    Sculpt head;
    head.Append(figure[Joint::Head].shape, View() * figure.PlacementOf(Joint::Head));
    if (head.vertices().empty())
        return usual;
    const float above = head.bounds().max().y - center.y;
    return Math::Max(usual, above / (0.5f - FaceTopClearance));
}

} // namespace

Ref<Texture> DrawFace(const Figure& figure)
{
    const Vector3 head = (View() * figure.PlacementOf(Joint::Head)).MultiplyAffine(figure.headCenter);
    const Vector2 center = head.xy() + Vector2::up * (figure.headRadius * FaceRise);
    return Easel(FaceSize, FaceSize, center, FaceHeight(figure, center)).Draw(Viewed(figure));
}

Ref<Texture> DrawWhole(const Figure& figure)
{
    const Sculpt viewed = Viewed(figure);
    const Bounds box = viewed.bounds();
    const float height = Math::Max(box.size().y, box.size().x * WholeHeight / WholeWidth);
    return Easel(WholeWidth, WholeHeight, box.center.xy(), height * 1.06f).Draw(viewed);
}

} // namespace orvex::pack
