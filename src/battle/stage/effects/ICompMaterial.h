#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/List.h"

namespace orvex {

/// One step of a blend through several colours.
struct ColorBlending {
    Color m_color;
    float m_fDuration = 0;
};

/// Tints, flashes and dims a model, however that is shaded. It is a component on the model's root, or on a boss's part.
class ICompMaterial {
public:
    virtual ~ICompMaterial() = default;

    virtual void SetColor(Color newColor) = 0;
    virtual void SetDimColor() = 0;
    /// Stops any running effect and shows the model's own look.
    virtual void RestoreColor() = 0;
    virtual void BlendColor(Color newColor, float fDuration, bool bRestore) = 0;
    virtual void BlendColors(float fRestoreDuration, const List<ColorBlending>& colors) = 0;
    virtual void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime) = 0;
    virtual void SetGrayscale(Color newColor) = 0;
};

} // namespace orvex
