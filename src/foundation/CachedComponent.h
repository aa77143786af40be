#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The base of components that move their own node about: windows, icons, lobby objects, parts of actors. The handle to
/// the node, `SetActive` and `activeSelf` come with `Component`.
class CachedComponent : public Component {
public:
    static void Describe(Type<CachedComponent>& type);

    void SetParent(Handle<Node> parent, bool worldPositionStays = true);
    /// The node ends up on top of its siblings, also when the parent stays the same.
    void SetParentAndSetAsLastSibling(Handle<Node> parent, bool worldPositionStays = true);
    /// Puts the node at its parent's origin, unturned and unscaled.
    void ResetLocalTransform();
};

} // namespace orvex
