#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

namespace orvex {

/// Nothing below this node is drawn or hit outside its clip: its rectangle, less its insets.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// How far the clip stands within the rectangle at each edge, as a scroll view's viewport is cut at the inner
    /// edges of the marks that stand over its ends.
    const Padding& insets() const { return m_insets; }
    void insets(const Padding& value) { m_insets = value; }
    /// The clip in the node's own space.
    Rect clipRect() const;

private:
    Padding m_insets;
};

} // namespace orvex
