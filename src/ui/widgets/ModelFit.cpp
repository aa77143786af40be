#include "ui/widgets/ModelFit.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace orvex::ModelFit {

namespace {

/// The poses looked at along a state, after its first: at least these, and as many as a frame at this rate would show
/// of it, beside those at its keys. A swing's tip peaks at a key or on the arc between two.
constexpr int PoseSteps = 24;
constexpr float PosesPerSecond = 120;

/// Where along a state its poses are looked at, as shares of its length.
List<float> SharesAlong(const Animator& animator, int state)
{
    const int steps = Math::Max(PoseSteps, Math::CeilToInt(animator.LengthOf(state) * PosesPerSecond));
    List<float> shares = animator.KeySharesOf(state);
    for (int step = 0; step <= steps; ++step)
        shares.Add(float(step) / float(steps));
    return shares;
}

} // namespace

std::optional<Bounds> Measure(const Handle<Node>& figure, const Handle<Node>& space, Vector3 origin, float scale)
{
    if (!figure || !space || scale <= 0)
        return std::nullopt;
    const Matrix4x4 toSpace = space->localToWorld().inverse();
    std::optional<Bounds> box;
    for (const auto& part : figure->GetComponentsInChildren<MeshRenderer>()) {
        if (!part->enabled() || !part->mesh())
            continue;
        const Bounds local = part->mesh()->bounds();
        const Matrix4x4 toBox = toSpace * part->node()->localToWorld();
        Bounds drawn(toBox.MultiplyAffine(local.center), Vector3::zero);
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 edge = toBox.columns[axis].xyz() * local.extents[axis];
            drawn.extents += Vector3::Max(edge, -edge);
        }
        const Bounds measured = Bounds::MinMax((drawn.min() - origin) / scale, (drawn.max() - origin) / scale);
        if (!box) {
            box = measured;
        } else {
            box->Encapsulate(measured.min());
            box->Encapsulate(measured.max());
        }
    }
    return box;
}

std::optional<Bounds> MeasurePoses(const Handle<Node>& figure, const Handle<Node>& space, Vector3 origin, float scale,
                                   std::initializer_list<int> states)
{
    return MeasurePoses(figure, figure, space, origin, scale, states);
}

std::optional<Bounds> MeasurePoses(const Handle<Node>& figure, const Handle<Node>& part, const Handle<Node>& space,
                                   Vector3 origin, float scale, std::initializer_list<int> states)
{
    const auto animator = figure ? figure->GetComponentInChildren<Animator>() : nullptr;
    if (!animator || !animator->isInitialized())
        return Measure(part, space, origin, scale);
    std::optional<Bounds> box;
    for (const int state : states) {
        if (!animator->HasState(state))
            continue;
        for (const float share : SharesAlong(*animator, state)) {
            animator->PoseAt(state, share);
            const auto posed = Measure(part, space, origin, scale);
            if (!posed)
                continue;
            if (!box) {
                box = posed;
            } else {
                box->Encapsulate(posed->min());
                box->Encapsulate(posed->max());
            }
        }
    }
    animator->Advance(0);
    return box ? box : Measure(part, space, origin, scale);
}

Placement Place(const Rect& room, Vector2 origin, const Bounds& box, float most, float mostRise)
{
    if (origin.y < room.yMin() || origin.y > room.yMax())
        return {};
    float scale = Math::Max(most, 0.0f);
    // What reaches above the origin can grow only as far as the room's top; across, the figure moves to where its
    // width fits.
    const auto limit = [&](float reach, float room) {
        if (reach > 0)
            scale = Math::Min(scale, room / reach);
    };
    limit(box.max().y, room.yMax() - origin.y);
    limit(box.size().x, room.width);
    // What hangs below the origin, a foot that a crouch drops below the floor, grows as far as the room's foot, or
    // lifts the figure as far as it may rise and the room's top lets it.
    const float hang = -box.min().y;
    const float below = origin.y - room.yMin();
    float rise = 0;
    if (hang > 0 && scale * hang > below) {
        limit(hang, below + Math::Max(mostRise, 0.0f));
        limit(box.size().y, room.height);
        rise = Math::Max(scale * hang - below, 0.0f);
    }
    const float left = origin.x + scale * box.min().x;
    const float right = origin.x + scale * box.max().x;
    const float across = left < room.xMin() ? room.xMin() - left : right > room.xMax() ? room.xMax() - right : 0;
    return {scale, across, rise};
}

float Rise(const Rect& room, Vector2 origin, const Bounds& box, float scale)
{
    const float above = room.yMax() - (origin.y + scale * box.max().y);
    const float below = origin.y - room.yMin();
    return Math::Max((above - below) / 2, 0.0f);
}

} // namespace orvex::ModelFit
