/*
 * Runs the colour effects of a model, one at a time. Each public effect call goes through
 * StartEffect, which stops the effect before it, returns the model to its original values and
 * starts the new routine. The routines change the held values frame by frame and push them to
 * every target renderer with AdjustMaterial, while the derived class knows the shader's properties
 * through ReadValues, WriteValues and MixSolid.
 */
#include "battle/stage/effects/GlintEffect.h"

#include "battle/stage/effects/EffectTimer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(GlintEffect, Component)
{
    FIELDS(m_meshRoot, _targetRenderers);
}

void GlintEffect::OnCreate()
{
    if (m_meshRoot)
        _targetRenderers.AddRange(m_meshRoot->GetComponentsInChildren<MeshRenderer>(true));
    // The first renderer's material gives the originals for the whole model, and a restore writes
    // them to all the others too.
    if (const Handle<Renderer> first = _targetRenderers.Get(0); first && first->sharedMaterial())
        ReadValues(*first->sharedMaterial());
    _originDiffuseColor = _diffuseColor;
    // Has to follow ReadValues, as it copies the values just read.
    KeepOrigin();
}

bool GlintEffect::_TypeContains(Channels iArr, int iValue)
{
    return std::ranges::find(iArr, iValue) != iArr.end();
}

void GlintEffect::AdjustMaterial(Channels iAdjustTypes)
{
    for (const auto& renderer : _targetRenderers) {
        if (const Ref<Material> material = renderer ? renderer->material() : nullptr)
            WriteValues(*material, iAdjustTypes);
    }
}

// With true it also stops the running effect, so a routine that passes true does so as its very
// last act: it stops itself. Blinking passes false, as it must live on between flashes.
void GlintEffect::RestoreMaterial(bool stopsEffect)
{
    if (stopsEffect)
        std::exchange(_crtColorEffect, nullptr).Stop();
    _diffuseColor = _originDiffuseColor;
    RestoreOrigin();
    AdjustMaterial();
}

// Leaves a running effect going, and a diffuse blend will write over the colour on its next frame.
void GlintEffect::SetDiffuseColor(Color color)
{
    _diffuseColor = color;
    AdjustMaterial({DiffuseChannel});
}

void GlintEffect::StartEffect(Routine effect)
{
    // Without this the old routine would go on writing to the same materials beside the new one.
    RestoreMaterial(true);
    _crtColorEffect = StartRoutine(std::move(effect));
}

void GlintEffect::BlendColor(Color newColor, float fDuration, bool bRestore)
{
    BlendDiffuseColor(newColor, fDuration, bRestore);
}

void GlintEffect::BlendColors(float fRestoreDuration, const List<ColorBlending>& colors)
{
    BlendDiffuseColors(false, false, fRestoreDuration, colors);
}

void GlintEffect::BlendDiffuseColor(Color destColor, float fDuration, bool bRestore)
{
    StartEffect(_BlendDiffuseColor(destColor, fDuration, bRestore));
}

void GlintEffect::BlendDiffuseColors(bool isLoop, bool isRandom, float fRestoreDuration,
                                     const List<ColorBlending>& colors)
{
    StartEffect(_BlendDiffuseColors(isLoop, isRandom, fRestoreDuration, colors));
}

void GlintEffect::BlendSolidColor(Color destColor, float fDuration, bool bRestore)
{
    StartEffect(_BlendSolidColor(destColor, fDuration, bRestore));
}

void GlintEffect::BlinkEffect(int iBlinkCount, float fBlinkGap)
{
    StartEffect(_BlinkEffect(iBlinkCount, fBlinkGap));
}

void GlintEffect::HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime)
{
    // Color::clear counts as no colour given and becomes white.
    StartEffect(_HitGlowEffect(bInstant, fDuration, color == Color::clear ? Color::white : color, bUseUnscaledTime));
}

Routine GlintEffect::CoDiffuseStep(Color from, Color to, float length)
{
    // The time is added before the first colour is shown, so the start colour itself is skipped
    // and the last one shown is exactly the target. A 0.1 s step at 0.04 s a frame shows 0.4, 0.8
    // and 1. A step of no length shows nothing.
    for (EffectTimer timer(length); timer.Tick();) {
        SetDiffuseColor(Color::Lerp(from, to, timer.fraction()));
        co_await NextFrame();
    }
}

Routine GlintEffect::_BlendDiffuseColor(Color destColor, float fDuration, bool bRestore)
{
    // A step of no length would show nothing, so the colour is set directly; it then stays, even
    // if a restore was asked for.
    if (fDuration <= 0) {
        SetDiffuseColor(destColor);
        co_return;
    }
    co_await _BlendDiffuseColors(false, false, bRestore ? fDuration : 0,
                                 List<ColorBlending>::Filled(1, {destColor, fDuration}));
}

Routine GlintEffect::_BlendDiffuseColors(bool isLoop, bool isRandom, float fRestoreDuration, List<ColorBlending> colors)
{
    if (colors.IsEmpty())
        co_return;
    // A loop of steps that take no time would never let the frame end.
    isLoop = isLoop && colors.Exists([](const ColorBlending& step) { return step.m_fDuration > 0; });

    // Matches what is on show, since StartEffect has just restored the original.
    Color previous = _originDiffuseColor;
    do {
        for (const ColorBlending& step : colors) {
            // Random colours replace those of the list, but its durations still apply.
            const Color target = isRandom ? Color{Random::value(), Random::value(), Random::value()} : step.m_color;
            co_await CoDiffuseStep(previous, target, step.m_fDuration);
            previous = target;
        }
    } while (isLoop);

    // Without a restore time the last colour stays until another call changes it. A looping blend
    // never gets here and runs until it is stopped from outside.
    if (fRestoreDuration > 0) {
        co_await CoDiffuseStep(previous, _originDiffuseColor, fRestoreDuration);
        RestoreMaterial(true);
    }
}

Routine GlintEffect::_BlendSolidColor(Color destColor, float fDuration, bool bRestore)
{
    if (fDuration <= 0) {
        SetSolidColor(destColor);
        co_return;
    }
    for (EffectTimer timer(fDuration); timer.Tick();) {
        MixSolid(destColor, timer.fraction());
        AdjustMaterial();
        co_await NextFrame();
    }
    if (!bRestore)
        co_return;
    // The way back takes the full duration again, so a 0.5 s blend with restore lasts about 1 s.
    for (EffectTimer timer(fDuration); timer.Tick();) {
        MixSolid(destColor, 1 - timer.fraction());
        AdjustMaterial();
        co_await NextFrame();
    }
    // Share 0 need not equal the original: the glow shader is left with the blend's glow colour
    // and no power, which this puts right.
    RestoreMaterial(true);
}

// Each blink is white for half the gap and original for the other half: 3 blinks of 0.2 s last
// about 0.6 s. A count of 0 or less shows nothing.
Routine GlintEffect::_BlinkEffect(int iBlinkCount, float fBlinkGap)
{
    for (int blink = 0; blink < iBlinkCount; ++blink) {
        SetSolidColor(Color::white);
        co_await Seconds(fBlinkGap * 0.5f);
        RestoreMaterial(false);
        co_await Seconds(fBlinkGap * 0.5f);
    }
}

Routine GlintEffect::_HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime)
{
    ShowHitFlash();
    // Gives the hit flash the rest of this frame before the solid colour is written.
    co_await EndOfFrame();
    SetSolidColor(color);
    for (EffectTimer timer(fDuration, bUseUnscaledTime); timer.Tick();) {
        // An instant hit holds the full colour for the whole duration and then drops it at once;
        // otherwise it fades as the fraction grows.
        if (!bInstant) {
            FadeHit(color, timer.fraction());
            AdjustMaterial();
        }
        co_await NextFrame();
    }
    RestoreMaterial(true);
}

void GlintEffect::SetSolidColor(Color color)
{
    MixSolid(color, 1);
    AdjustMaterial();
}

} // namespace orvex
