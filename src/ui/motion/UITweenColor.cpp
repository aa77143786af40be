/*
 * Fades a colour on whichever coloured component the node has. Reading and writing both go through
 * FindTarget, which looks once and keeps the result, so they act on the same component. The base
 * class runs the timing and calls back with the eased factor.
 */
#include "ui/motion/UITweenColor.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(UITweenColor, UITweener)
{
    FIELDS(from, to);
}

namespace {

constexpr float DimmestLight = 0.01f;

} // namespace

Handle<UITweenColor> UITweenColor::Begin(const Handle<Node>& go, float duration, Color color)
{
    const auto tween = UITweener::Begin<UITweenColor>(go, duration);
    if (tween) {
        // The present colour has to be read before FinishIfInstant, which may already write the
        // new one.
        tween->from = tween->value();
        tween->to = color;
        tween->FinishIfInstant();
    }
    return tween;
}

void UITweenColor::FindTarget()
{
    // The flag is set even when nothing is found, so a component added later is not noticed.
    if (std::exchange(mCached, true))
        return;

    if (const auto image = GetComponent<Image>())
        mImage = image;
    else if (const auto sprite = GetComponent<SpriteRenderer>())
        mSpriteRenderer = sprite;
    else if (const auto renderer = GetComponent<Renderer>())
        mMat = renderer->material();
    else
        mLight = GetComponent<Light>();
}

Color UITweenColor::value()
{
    FindTarget();
    if (mImage)
        return mImage->color();
    if (mSpriteRenderer)
        return mSpriteRenderer->color();
    if (mMat)
        return mMat->color();
    return mLight ? mLight->color() : Color::black;
}

void UITweenColor::value(Color color)
{
    FindTarget();
    if (mImage) {
        mImage->color(color);
    } else if (mSpriteRenderer) {
        mSpriteRenderer->color(color);
    } else if (mMat) {
        mMat->color(color);
    } else if (mLight) {
        mLight->color(color);
        // A light at or below 0.01 in total is switched off, and comes on again once it is
        // brighter. Alpha does not count.
        mLight->enabled(color.r + color.g + color.b > DimmestLight);
    }
}

} // namespace orvex
