/*
 * Draws the outline as a second pass after a camera has rendered: the model's nodes move to the
 * outline layer, one shared hidden camera renders that layer with the outline shader, and the
 * nodes get their layers back. Whether a pass runs depends on the global switch and on `isShown`,
 * which reads the size, the colour's alpha and `_bActive`. The fades, blends and blinks are
 * routines that change only the colour and that flag, frame by frame, so the next pass picks up
 * their state. They share one routine handle, and starting one stops the one before.
 */
#include "battle/stage/effects/GlintHighlightingEffect.h"

#include "assets/AssetManager.h"
#include "battle/stage/effects/EffectTimer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layers.h"

namespace orvex {

REFLECT(GlintHighlightingEffect, Component)
{
    FIELDS(m_fOutline, m_color, m_shader, m_fBlinkDuration, m_iBlinkCount);
}

namespace {

constexpr auto ShaderPath = "010_Bundles/Shader/GLINT_Highlighting.shader";
constexpr std::string_view IgnoredNodeName = "etc";

// The switch is static and outlives any scene, so a run that ended with outlines off would
// otherwise hand that on to the next launch in this process.
const FrameStep resetSwitch(Phase::Shutdown, "outlines", [] { GlintHighlightingEffect::GlobalActive(true); });

} // namespace

Handle<Camera> GlintHighlightingEffect::Cam()
{
    if (!_cam) {
        const Handle<Node> node = Node::Create("Highlighting Camera");
        node->KeepAcrossScenes();
        _cam = node->AddComponent<Camera>();
        // It stays disabled because `OnAfterCamera` renders with it by hand.
        _cam->enabled(false);
    }
    return _cam;
}

void GlintHighlightingEffect::OnCreate()
{
    // A shader set through the reflected field wins over this default.
    if (!m_shader)
        m_shader = AssetManager::LoadAsset<Shader>(ShaderPath);
}

void GlintHighlightingEffect::OnAfterCamera(Camera& camera)
{
    // The test against `_cam` keeps the outline camera's own render from starting another pass.
    if (!s_bGlobalActive || !m_shader || !isShown() || camera.cullingMask() == 0 || _cam == &camera)
        return;
    const Handle<Camera> outliner = Cam();
    outliner->CopyFrom(camera);
    // These settings must follow `CopyFrom`, which would overwrite them. Clearing nothing keeps
    // the finished picture under the outline.
    outliner->clearMode(ClearMode::Nothing);
    outliner->depth(camera.depth() + 1);
    outliner->cullingMask(1 << Layers::Outline);
    // The shader values are global, so each model sets its own just before its render; otherwise
    // it would be drawn with those of the model before.
    SetShaderValues();

    _targetTransforms.Clear();
    _lstLayers.Clear();
    MoveToOutlineLayer(*node());
    outliner->RenderWithShader(m_shader);
    // The layers go back within the same call. If they did not, the next pass would record the
    // outline layer as the node's own, and the real one would be lost.
    for (int i = 0; i < _targetTransforms.Count(); ++i)
        _targetTransforms[i]->layer(_lstLayers[i]);
}

void GlintHighlightingEffect::SetShaderValues() const
{
    Shader::SetGlobalFloat("_Outline", m_fOutline);
    Shader::SetGlobalFloat("_R", m_color.r);
    Shader::SetGlobalFloat("_G", m_color.g);
    Shader::SetGlobalFloat("_B", m_color.b);
    Shader::SetGlobalFloat("_A", m_color.a);
    Shader::SetGlobalVector("_Scale", {node()->localScale(), 0});
}

void GlintHighlightingEffect::MoveToOutlineLayer(Node& node)
{
    // Returning here skips the children too, whereas a particle system below is only left out
    // itself and its children are still visited.
    if (!node.activeSelf() || node.name() == IgnoredNodeName)
        return;
    if (!node.GetComponent<ParticleSystem>()) {
        _targetTransforms.Add(&node);
        // The layer is saved before it is overwritten, and both lists grow together, so one index
        // serves for a node and its layer.
        _lstLayers.Add(node.layer());
        node.layer(Layers::Outline);
    }
    for (int i = 0; i < node.childCount(); ++i)
        MoveToOutlineLayer(node.childAt(i));
}

void GlintHighlightingEffect::SetOutlineSize(float fSize)
{
    // A size of 0 is accepted and hides the outline through `isShown`.
    if (fSize >= 0)
        m_fOutline = fSize;
}

void GlintHighlightingEffect::SetColor(Color newColor)
{
    m_color = newColor;
    _bActive = true;
}

void GlintHighlightingEffect::StartEffect(Routine effect)
{
    // Without the stop, two routines would write the colour in the same frame.
    _crtColorEffect.Stop();
    _crtColorEffect = StartRoutine(std::move(effect));
}

void GlintHighlightingEffect::FadeInColor(float fDuration, Color newColor, bool bUseUnscaledTime)
{
    StartEffect(_FadeInColor(fDuration, newColor, bUseUnscaledTime));
}

void GlintHighlightingEffect::FadeOutColor(float fDuration, bool bUseUnscaledTime)
{
    StartEffect(_FadeOutColor(fDuration, bUseUnscaledTime));
}

void GlintHighlightingEffect::BlendColor(float fDuration, Color newColor, bool bUseUnscaledTime)
{
    // The blend starts from the colour of this moment, so one that interrupts another goes on from
    // the shade reached. It does not switch the outline on.
    _curColor = m_color;
    StartEffect(_BlendColor(fDuration, newColor, bUseUnscaledTime));
}

void GlintHighlightingEffect::BlinkColor(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount)
{
    StartEffect(_BlinkColor(newColor, bUseUnscaledTime, fDuration > 0 ? fDuration : m_fBlinkDuration,
                            iCount > 0 ? iCount : m_iBlinkCount));
}

Routine GlintHighlightingEffect::_FadeInColor(float fDuration, Color newColor, bool bUseUnscaledTime)
{
    SetColor(newColor.WithAlpha(0));
    for (EffectTimer timer(fDuration, bUseUnscaledTime); timer.Tick();) {
        // The alpha follows the timer, so the alpha of `newColor` is not used.
        m_color.a = timer.fraction();
        co_await NextFrame();
    }
}

Routine GlintHighlightingEffect::_FadeOutColor(float fDuration, bool bUseUnscaledTime)
{
    _bActive = true;
    // The starting alpha is kept aside because the loop overwrites it. From 0.8, a fraction of 0.5
    // gives 0.4; reading the current alpha each frame would fade faster and faster.
    const float alpha = m_color.a;
    for (EffectTimer timer(fDuration, bUseUnscaledTime); timer.Tick();) {
        m_color.a = Math::Lerp(alpha, 0, timer.fraction());
        co_await NextFrame();
    }
    // A fade that another effect stops does not get here, so the outline stays switched on for its
    // successor.
    _bActive = false;
}

Routine GlintHighlightingEffect::_BlendColor(float fDuration, Color newColor, bool bUseUnscaledTime)
{
    for (EffectTimer timer(fDuration, bUseUnscaledTime); timer.Tick();) {
        m_color = Color::Lerp(_curColor, newColor, timer.fraction());
        co_await NextFrame();
    }
}

Routine GlintHighlightingEffect::_BlinkColor(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount)
{
    for (int blink = 0; blink < iCount; ++blink) {
        // Each blink gets an equal share of the duration, the first half on and the second off.
        // With 1 second and 3 blinks, that is about 0.17 seconds on and 0.17 off.
        for (EffectTimer period(fDuration / static_cast<float>(iCount), bUseUnscaledTime); period.Tick();) {
            if (period.fraction() < 0.5f)
                SetColor(newColor);
            else if (period.fraction() < 1)
                _bActive = false;
            co_await NextFrame();
        }
    }
    _bActive = false;
}

} // namespace orvex
