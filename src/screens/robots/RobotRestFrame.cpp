/*
 * Gathers a robot's bounding boxes over successive frames and works out the scale and downward
 * shift that fit it into a screen area. Gather widens one box per mesh renderer in the platform's
 * space; Place projects the boxes through OnScreen, joins them and derives the placing. Reset
 * belongs between robots, because Gather drops old boxes only when the renderer count changes.
 */
#include "screens/robots/RobotRestFrame.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <limits>

namespace orvex {

namespace {

// Bits 0, 1 and 2 of `corner` pick the high side in x, y and z: 5 is high in x and z, low in y.
Vector3 Corner(const Bounds& box, int corner)
{
    const Vector3 offset{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    return box.center + Vector3::Scale(box.extents, offset);
}

Rect Scaled(const Rect& area, Vector2 middle, float scale, float drop)
{
    const Vector2 down{0, drop};
    return Rect::MinMax(middle + (area.min() - middle) * scale - down, middle + (area.max() - middle) * scale - down);
}

} // namespace

void RobotRestFrame::Reset()
{
    m_pieces.Clear();
}

void RobotRestFrame::Gather(const Node& platform)
{
    const auto renderers = platform.GetComponentsInChildren<MeshRenderer>();
    // Boxes are matched to renderers by index, so after a changed count they would merge different
    // pieces.
    if (renderers.Count() != m_pieces.Count())
        m_pieces.Clear();
    for (int i = 0; i < renderers.Count(); ++i) {
        const Bounds box = renderers[i]->bounds();
        Bounds local(platform.InverseTransformPoint(Corner(box, 0)), Vector3::zero);
        for (int corner = 1; corner < 8; ++corner)
            local.Encapsulate(platform.InverseTransformPoint(Corner(box, corner)));
        if (i < m_pieces.Count())
            m_pieces[i].Encapsulate(local);
        else
            m_pieces.Add(local);
    }
}

List<Rect> RobotRestFrame::OnScreen(const Camera& camera, const Node& platform) const
{
    // The camera draws its picture at its scale about its shifted middle; the pieces are wanted as the whole picture
    // shows them about the unshifted one.
    const Rect pixels = camera.pixelRect();
    const Vector2 middle = pixels.center();
    const Vector2 shift = Vector2::Scale(camera.lensShift(), pixels.size());
    const float shown = camera.pictureScale() > 0 ? camera.pictureScale() : 1;
    List<Rect> pieces;
    constexpr float far = std::numeric_limits<float>::max();
    for (const Bounds& piece : m_pieces) {
        Vector2 low{far, far}, high{-far, -far};
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 seen = camera.WorldToScreenPoint(platform.TransformPoint(Corner(piece, corner)));
            // Undoes shift and scale: with middle 500, shift 100 and scale 0.5, a corner seen at
            // 700 gives 500 + (700 - 100 - 500) / 0.5 = 700.
            const Vector2 whole = middle + (Vector2{seen.x, seen.y} - shift - middle) / shown;
            low = Vector2::Min(low, whole);
            high = Vector2::Max(high, whole);
        }
        pieces.Add(Rect::MinMax(low, high));
    }
    return pieces;
}

RobotRestFrame::Placing RobotRestFrame::Place(const Camera& camera, const Node& platform, Rect room, float margin,
                                              float leastScale) const
{
    const List<Rect> pieces = OnScreen(camera, platform);
    if (pieces.IsEmpty())
        return {};
    Rect whole = pieces[0];
    for (const Rect& piece : pieces)
        whole = Rect::MinMax(Vector2::Min(whole.min(), piece.min()), Vector2::Max(whole.max(), piece.max()));
    if (whole.width <= 0 || whole.height <= 0)
        return {};
    // A 1200x700 robot in a 1000x800 room with margin 50 gives min(900 / 1200, 700 / 700) = 0.75.
    // `leastScale` wins over the room, so in a very small one the robot overruns the margins.
    const float fits = std::min((room.width - 2 * margin) / whole.width, (room.height - 2 * margin) / whole.height);
    const float scale = Math::Clamp(fits, leastScale, 1.0f);
    // Scaling about the picture's middle also moves the robot's centre, so the drop is measured
    // afterwards.
    const Rect drawn = Scaled(whole, camera.pixelRect().center(), scale, 0);
    return {scale, drawn.center().y - room.center().y};
}

} // namespace orvex
