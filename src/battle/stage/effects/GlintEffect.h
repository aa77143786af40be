#pragma once

#include "battle/stage/effects/ICompMaterial.h"
#include "platform/render/Renderer.h"

namespace orvex {

/// The blends, blinks and flashes of a model with one of the character shaders. A subclass knows that shader's
/// properties: it keeps their *current* values, which reach the materials when they are applied, and their *origin*
/// values, the model's own look.
///
/// One effect runs at a time, and each starts from the origin values.
class GlintEffect : public Component, public ICompMaterial {
public:
    /// Numbers of the subclass's `ADJUST_TYPE`; empty for all.
    using Channels = std::initializer_list<int>;

    static void Describe(Type<GlintEffect>& type);

    const List<Handle<Renderer>>& TargetRenderers() const { return _targetRenderers; }
    Color DiffuseColor() const { return _diffuseColor; }
    void DiffuseColor(Color value) { _diffuseColor = value; }

    void AdjustMaterial(Channels iAdjustTypes = {});
    void RestoreMaterial(bool stopsEffect);
    void SetDiffuseColor(Color color);
    /// One flat colour all over.
    void SetSolidColor(Color color);

    void BlendDiffuseColor(Color destColor, float fDuration, bool bRestore);
    void BlendDiffuseColors(bool isLoop, bool isRandom, float fRestoreDuration, const List<ColorBlending>& colors);
    void BlendSolidColor(Color destColor, float fDuration, bool bRestore);
    void BlinkEffect(int iBlinkCount, float fBlinkGap);
    /// One frame of white, then the colour: held if `bInstant`, or else fading.
    void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime) override;

    void SetColor(Color newColor) override { SetDiffuseColor(newColor); }
    void RestoreColor() override { RestoreMaterial(true); }
    void BlendColor(Color newColor, float fDuration, bool bRestore) override;
    void BlendColors(float fRestoreDuration, const List<ColorBlending>& colors) override;

protected:
    explicit GlintEffect(Color diffuseColor) : _diffuseColor(diffuseColor) {}

    static bool _TypeContains(Channels iArr, int iValue);
    static bool Selects(Channels channels, auto channel)
    {
        return channels.size() == 0 || _TypeContains(channels, ToInt(channel));
    }

    virtual void ReadValues(const Material& material) = 0;
    virtual void WriteValues(Material& material, Channels channels) const = 0;
    // The diffuse colour is this class's to keep and to restore.
    virtual void KeepOrigin() = 0;
    virtual void RestoreOrigin() = 0;
    /// Sets the current values to the model's own look at 0, and to a solid colour at 1.
    virtual void MixSolid(Color color, float share) = 0;
    /// The first frame of a hit.
    virtual void ShowHitFlash() { SetSolidColor(Color::white); }
    /// Sets the current values for a hit that has faded by this fraction.
    virtual void FadeHit(Color color, float fraction) { MixSolid(color, 1 - fraction); }

    Color _diffuseColor;
    Color _originDiffuseColor;

private:
    /// The diffuse colour has this number in every subclass.
    static constexpr int DiffuseChannel = 1;

    void OnCreate() override;
    void StartEffect(Routine effect);
    Routine _BlendDiffuseColor(Color destColor, float fDuration, bool bRestore);
    Routine _BlendDiffuseColors(bool isLoop, bool isRandom, float fRestoreDuration, List<ColorBlending> colors);
    Routine _BlendSolidColor(Color destColor, float fDuration, bool bRestore);
    Routine _BlinkEffect(int iBlinkCount, float fBlinkGap);
    Routine _HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime);
    Routine CoDiffuseStep(Color from, Color to, float length);

    /// The meshes below this node join the targets, for figures whose joints differ.
    Handle<Node> m_meshRoot;
    List<Handle<Renderer>> _targetRenderers;
    RoutineHandle _crtColorEffect;
};

} // namespace orvex
