#pragma once

#include "battle/stage/effects/ICompMaterial.h"
#include "platform/scene/Component.h"

namespace orvex {

class Material;

/// Colours a model of ordinary materials through their main colour. It neither dims nor flashes.
class CompMatDiffuse final : public Component, public ICompMaterial {
public:
    static void Describe(Type<CompMatDiffuse>& type);

    void SetColor(Color newColor) override;
    void SetDimColor() override {}
    void RestoreColor() override;
    void BlendColor(Color newColor, float fDuration, bool bRestore) override;
    void BlendColors(float fRestoreDuration, const List<ColorBlending>& colors) override;
    void HitGlowEffect(bool, float, Color, bool) override {}
    void SetGrayscale(Color newColor) override { SetColor(newColor); }

private:
    struct MaterialColor {
        Ref<Material> material;
        Color initial;
    };

    void OnCreate() override;
    Routine CoBlendColor(Color newColor, float fDuration, bool bRestore);
    Routine CoBlendColors(float fRestoreDuration, List<ColorBlending> colors);
    /// Both lists have a colour for each material. A step that is already over is not shown.
    Routine CoStep(List<Color> from, List<Color> to, float start, float length);

    List<MaterialColor> m_lstMaterialColors;
    RoutineHandle m_coColor;
};

} // namespace orvex
