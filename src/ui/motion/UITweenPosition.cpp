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
    if (worldSpace)
        return node()->position();
    return isAnchored() ? Vector3(node()->anchoredPosition(), node()->localPosition().z) : node()->localPosition();
}

void UITweenPosition::value(Vector3 position)
{
    if (worldSpace) {
        node()->position(position);
    } else if (isAnchored()) {
        node()->anchoredPosition(position.xy());
        node()->localPosition(node()->localPosition().WithZ(position.z));
    } else {
        node()->localPosition(position);
    }
}

} // namespace orvex
