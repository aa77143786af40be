/*
 * Pans an image's texture by feeding growing offsets to its material. OnCreate prepares the
 * material, and without one OnUpdate does nothing. While lastTick is 0 the offsets grow; once one
 * passes the limit, lastTick holds the time until the pause is over and both start again from 0.
 */
#include "ui/motion/UIShaderPanning.h"

#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(UIShaderPanning, Component)
{
    FIELDS(_Angle, _OffsetX, _OffsetY, _AutoScrollX, _AutoScrollSpeedX, _AutoScrollY, _AutoScrollSpeedY, repeatCount,
           replayTimeSec);
}

REFLECT(UIShaderBase, Component) {}

void UIShaderPanning::OnCreate()
{
    mainImage = GetComponent<Image>();
    if (!mainImage || !mainImage->material())
        return;
    // A copy, so that other users of the same material do not pan along.
    dynamicMaterial = mainImage->material()->Clone();
    mainImage->material(dynamicMaterial);
}

void UIShaderPanning::OnUpdate()
{
    if (!dynamicMaterial)
        return;
    if (lastTick != 0) {
        if (Time::time() - lastTick > replayTimeSec)
            lastTick = _AutoScrollCountX = _AutoScrollCountY = 0;
        return;
    }

    dynamicMaterial->SetFloat("_Angle", _Angle);
    dynamicMaterial->SetFloat("_OffsetX", _OffsetX);
    dynamicMaterial->SetFloat("_OffsetY", _OffsetY);
    if (_AutoScrollX) {
        _AutoScrollCountX += _AutoScrollSpeedX * Time::deltaTime();
        // The shader gets the distance covered so far, not a speed.
        dynamicMaterial->SetFloat("_SpeedX", _AutoScrollCountX);
    }
    if (_AutoScrollY) {
        _AutoScrollCountY += _AutoScrollSpeedY * Time::deltaTime();
        dynamicMaterial->SetFloat("_SpeedY", _AutoScrollCountY);
    }
    // The first axis to pass the limit ends the cycle for both. The absolute value lets negative
    // speeds end it too.
    if (Math::Abs(_AutoScrollCountX) > repeatCount || Math::Abs(_AutoScrollCountY) > repeatCount)
        lastTick = Time::time();
}

// A subclass that overrides this has to call it, or find baseImage itself.
void UIShaderBase::OnCreate()
{
    baseImage = GetComponent<Image>();
}

} // namespace orvex
