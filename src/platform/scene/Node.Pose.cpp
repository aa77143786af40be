/*
 * Keeps a node's placement: its local pose, the cached world matrix, and the rectangle derived
 * from its anchors and its parent's rectangle. A changed pose marks the matrices below it stale
 * and raises the tree version of the node and its ancestors; a matrix is computed again only when
 * it is asked for. Rectangles are brought up to date at once, from parent to children, and the
 * components hear of it afterwards.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Component.h"

#include <cstring>

namespace orvex {

namespace {

/// Vectors compare with a tolerance, under which a slow movement would be lost.
template <class T>
bool AssignIfDifferent(T& target, const T& value)
{
    // Compared as bytes, 0 and -0 differ, while writing the same NaN again is no change.
    if (std::memcmp(&target, &value, sizeof(T)) == 0)
        return false;
    target = value;
    return true;
}

/// Divides each axis, leaving alone those whose divisor is 0.
Vector3 Unscale(Vector3 value, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0)
            value[axis] /= scale[axis];
    }
    return value;
}

} // namespace

void Node::localPosition(Vector3 value)
{
    if (!AssignIfDifferent(m_localPosition, value))
        return;
    // UpdateRect derives the position from the anchored one, so without this the next update would
    // move the node back. With the anchor point at x 100, a position of 130 is kept as 30.
    if (m_hasRect)
        m_anchoredPosition = value.xy() - AnchorPoint();
    PoseChanged();
}

void Node::localRotation(Quaternion value)
{
    if (AssignIfDifferent(m_localRotation, value))
        PoseChanged();
}

void Node::localScale(Vector3 value)
{
    if (AssignIfDifferent(m_localScale, value))
        PoseChanged();
}

void Node::position(Vector3 value)
{
    localPosition(m_parent ? m_parent->InverseTransformPoint(value) : value);
}

Quaternion Node::rotation() const
{
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Node::rotation(Quaternion value)
{
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left. Normalizing keeps rounding errors from building up.
    localRotation((m_parent ? Quaternion::Inverse(m_parent->rotation()) * value : value).normalized());
}

Vector3 Node::worldScale() const
{
    // Multiplies axis by axis and so leaves out the skew that a turned child gets under an uneven
    // scale, which localToWorld does contain.
    return m_parent ? Vector3::Scale(m_parent->worldScale(), m_localScale) : m_localScale;
}

Node::WorldPose Node::worldPose() const
{
    return {position(), rotation(), worldScale()};
}

void Node::worldPose(const WorldPose& pose)
{
    position(pose.position);
    rotation(pose.rotation);
    // A world scale of 6 under a parent's 2 is stored as 3. On an axis where the parent's scale is
    // 0, the given value is stored undivided.
    localScale(m_parent ? Unscale(pose.scale, m_parent->worldScale()) : pose.scale);
}

void Node::forward(Vector3 direction)
{
    // A zero direction points nowhere, so the rotation stays as it was.
    if (direction != Vector3::zero)
        rotation(Quaternion::LookRotation(direction));
}

void Node::LookAt(Vector3 target, Vector3 worldUp)
{
    if (const Vector3 direction = target - position(); direction != Vector3::zero)
        rotation(Quaternion::LookRotation(direction, worldUp));
}

void Node::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    position(point + turn * (position() - point));
    // The turn goes on the left because its axis is given in world space.
    rotation(turn * rotation());
}

const Matrix4x4& Node::localToWorld() const
{
    if (m_isWorldPoseStale) {
        const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        // The call to the parent first refreshes any stale ancestor.
        m_localToWorld = m_parent ? m_parent->localToWorld() * local : local;
        m_isWorldPoseStale = false;
        ++m_poseVersion;
    }
    return m_localToWorld;
}

Vector3 Node::InverseTransformPoint(Vector3 point) const
{
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(point) : point;
    // Undoes the local pose in reverse order: position, rotation, then scale. Unrotated at x 10
    // with scale 2, a parent-space 14 becomes 2.
    return Unscale(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

uint32_t Node::poseVersion() const
{
    // Brings the matrix up to date first, so that a pending change is counted. Several moves
    // between two reads count as one.
    localToWorld();
    return m_poseVersion;
}

void Node::PoseChanged()
{
    InvalidateWorldPose();
    TreeChanged();
}

void Node::InvalidateWorldPose()
{
    // Below a stale node all are stale, because a pose is computed from the parent's.
    if (std::exchange(m_isWorldPoseStale, true))
        return;
    for (const auto& child : m_children)
        child->InvalidateWorldPose();
}

void Node::TreeChanged()
{
    for (Node* node = this; node; node = node->m_parent)
        ++node->m_treeVersion;
}

void Node::AddRect()
{
    if (std::exchange(m_hasRect, true))
        return;
    // Chosen so that the node stays where it stands when it gets a rectangle.
    m_anchoredPosition = m_localPosition.xy() - AnchorPoint();
    TreeChanged();
    UpdateRect();
}

void Node::SetAnchors(Vector2 min, Vector2 max)
{
    AddRect();
    // Stored first, so that the short circuit below cannot skip either assignment.
    const bool hasMinChanged = AssignIfDifferent(m_anchorMin, min);
    if (AssignIfDifferent(m_anchorMax, max) || hasMinChanged) {
        InvalidateLayout();
        UpdateRect();
    }
}

void Node::InvalidateLayout()
{
    for (Node* node = this; node; node = node->m_parent) {
        ++node->m_layoutVersion;
        // The nearest ancestor that lays out alone is still counted, and those above it are not.
        // The starting node never ends the walk itself.
        if (node->m_laysOutAlone && node != this)
            return;
    }
}

void Node::SetLayoutSize(std::optional<float> width, std::optional<float> height)
{
    if (width == m_layoutWidth && height == m_layoutHeight)
        return;
    m_layoutWidth = width;
    m_layoutHeight = height;
    AddRect();
    UpdateRect();
}

void Node::ChangeSizeDelta(Vector2 value)
{
    if (!AssignIfDifferent(m_sizeDelta, value))
        return;
    // A size set this way replaces the one from SetLayoutSize, which would otherwise win in
    // UpdateRect.
    m_layoutWidth = m_layoutHeight = std::nullopt;
    InvalidateLayout();
}

void Node::sizeDelta(Vector2 value)
{
    AddRect();
    ChangeSizeDelta(value);
    UpdateRect();
}

void Node::SetOffsets(Vector2 min, Vector2 max)
{
    AddRect();
    ChangeSizeDelta(max - min);
    // Offsets from 10 to 110 with a pivot of 0.5 give a size delta of 100 and an anchored position
    // of 60.
    m_anchoredPosition = min + Vector2::Scale(m_sizeDelta, m_pivot);
    UpdateRect();
}

void Node::SetRectPart(Vector2& part, Vector2 value)
{
    AddRect();
    if (!AssignIfDifferent(part, value))
        return;
    // The pivot is recognised by its address, so callers must pass the field itself and not a
    // copy.
    if (&part == &m_pivot)
        InvalidateLayout();
    UpdateRect();
}

Vector2 Node::AnchorSpan() const
{
    return m_parent ? Vector2::Scale(m_parent->size(), m_anchorMax - m_anchorMin) : Vector2();
}

Vector2 Node::AnchorPoint() const
{
    if (!m_parent)
        return {};
    const Rect outer = m_parent->m_rect;
    // For a parent from -100 to 100, anchors 0.25 and 0.75 and a pivot of 0.5, this is -100 + 50 +
    // 50 = 0.
    return outer.min() + Vector2::Scale(outer.size(), m_anchorMin) + Vector2::Scale(AnchorSpan(), m_pivot);
}

void Node::UpdateRect()
{
    if (!m_hasRect)
        return;

    if (AssignIfDifferent(m_localPosition, Vector3(AnchorPoint() + m_anchoredPosition, m_localPosition.z)))
        PoseChanged();

    const Vector2 given = AnchorSpan() + m_sizeDelta;
    const Vector2 newSize{m_layoutWidth.value_or(given.x), m_layoutHeight.value_or(given.y)};
    // The rectangle is relative to the pivot: a width of 100 with a pivot of 0.5 starts at -50. If
    // it is unchanged the walk ends here, since the children's rectangles build on it and not on
    // the node's position.
    if (!AssignIfDifferent(m_rect, Rect(Vector2() - Vector2::Scale(newSize, m_pivot), newSize)))
        return;

    const DeferredRelease keepObjects;
    TreeChanged();
    // Goes by index because a hook run for a child may change this list.
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->UpdateRect();
    NotifyComponents(&Component::OnRectChanged);
}

} // namespace orvex
