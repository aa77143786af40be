/*
 * Forwards changes of parent and local transform to the component's own node.
 */
#include "foundation/CachedComponent.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(CachedComponent, Component) {}

void CachedComponent::SetParent(Handle<Node> parent, bool worldPositionStays)
{
    node()->SetParent(parent, worldPositionStays);
}

void CachedComponent::SetParentAndSetAsLastSibling(Handle<Node> parent, bool worldPositionStays)
{
    SetParent(parent, worldPositionStays);
    // This comes after the parent is set, because sibling order counts among the children of the
    // new parent.
    node()->SetAsLastSibling();
}

void CachedComponent::ResetLocalTransform()
{
    node()->localPosition(Vector3::zero);
    node()->localRotation(Quaternion::identity);
    node()->localScale(Vector3::one);
}

} // namespace orvex
