#pragma once

#include "ui/motion/UITweener.h"

namespace orvex {

/// Tweens its node's position, past the ends if the method overshoots.
class UITweenPosition final : public UITweener {
public:
    static void Describe(Type<UITweenPosition>& type);

    /// From the present position.
    static Handle<UITweenPosition> Begin(const Handle<Node>& go, float duration, Vector3 pos, bool worldSpace = false);

    Handle<Node> cachedTransform() const { return node(); }
    Vector3 value() const;
    void value(Vector3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { value(from); }
    void SetCurrentValueToEnd() { value(to); }

    Vector3 from;
    Vector3 to;
    /// World instead of local position, where the position does not count from the anchors.
    bool worldSpace = false;
    /// On a node with a rectangle, positions count from its anchors, also in world space.
    bool useAnchoredPosition = true;

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { value(from * (1 - factor) + to * factor); }
    bool isAnchored() const { return useAnchoredPosition && node()->hasRect(); }
};

} // namespace orvex
