#include "ui/motion/UITweenPosition.h"

namespace orvex {

REFLECT(UITweenPosition, UITweener)
{
    FIELDS(from, to, worldSpace, useAnchoredPosition);
}

Handle<UITweenPosition> UITweenPosition::Begin(const Handle<Node>& go, float duration, Vector3 pos, bool worldSpace)
{
    const auto tween = UITweener::Begin<UITweenPosition>(go, duration);
    if (tween) {
        tween->worldSpace = worldSpace;
        tween->from = tween->value();
        tween->to = pos;
        tween->FinishIfInstant();
    }
    return tween;
}

Vector3 UITweenPosition::value() const
{
    // Read as it is written: a rectangle read by its local or world position would jump at the first frame.
    if (isAnchored())
        return {node()->anchoredPosition(), node()->localPosition().z};
    return worldSpace ? node()->position() : node()->localPosition();
}

void UITweenPosition::value(Vector3 position)
{
    if (isAnchored()) {
        node()->anchoredPosition(position.xy());
        node()->localPosition(node()->localPosition().WithZ(position.z));
    } else if (worldSpace) {
        node()->position(position);
    } else {
        node()->localPosition(position);
    }
}

} // namespace orvex
