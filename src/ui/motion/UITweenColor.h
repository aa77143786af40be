#pragma once

#include "ui/motion/UITweener.h"

namespace orvex {

class Image;
class Light;
class Material;
class SpriteRenderer;

/// Tweens the colour of the first that its node has of an image, a sprite, a renderer's material and a light.
class UITweenColor final : public UITweener {
public:
    static void Describe(Type<UITweenColor>& type);

    /// From the present colour.
    static Handle<UITweenColor> Begin(const Handle<Node>& go, float duration, Color color);

    Color value();
    void value(Color color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { value(from); }
    void SetCurrentValueToEnd() { value(to); }

    Color from = Color::white;
    Color to = Color::white;

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { value(Color::Lerp(from, to, factor)); }
    void FindTarget();

    bool mCached = false;
    Handle<Image> mImage;
    Handle<SpriteRenderer> mSpriteRenderer;
    Ref<Material> mMat;
    Handle<Light> mLight;
};

} // namespace orvex
