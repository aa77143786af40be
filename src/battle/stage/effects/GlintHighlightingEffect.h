#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Shader;

/// Draws a coloured outline around a model, over the finished picture. Particle systems, and a node named "etc" with
/// all below it, are left out.
class GlintHighlightingEffect final : public Component {
public:
    static void Describe(Type<GlintHighlightingEffect>& type);

    /// The one hidden camera that draws every outline.
    static Handle<Camera> Cam();
    static bool GlobalActive() { return s_bGlobalActive; }
    static void GlobalActive(bool value) { s_bGlobalActive = value; }

    /// A negative size is ignored.
    void SetOutlineSize(float fSize);
    /// Switches the outline, not the node. Like `SetColor`, it does not stop a running effect.
    void SetActive(bool bActive) { _bActive = bActive; }
    void SetColor(Color newColor);
    bool isShown() const { return _bActive && m_fOutline > 0 && m_color.a > 0; }

    // Each of these stops the one before.
    void FadeInColor(float fDuration, Color newColor, bool bUseUnscaledTime);
    void FadeOutColor(float fDuration, bool bUseUnscaledTime);
    void BlendColor(float fDuration, Color newColor, bool bUseUnscaledTime);
    /// A duration or count of 0 means the template's.
    void BlinkColor(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount);

    void OnAfterCamera(Camera& camera) override;

private:
    void OnCreate() override;
    void SetShaderValues() const;
    void MoveToOutlineLayer(Node& node);
    void StartEffect(Routine effect);
    Routine _FadeInColor(float fDuration, Color newColor, bool bUseUnscaledTime);
    Routine _FadeOutColor(float fDuration, bool bUseUnscaledTime);
    Routine _BlendColor(float fDuration, Color newColor, bool bUseUnscaledTime);
    Routine _BlinkColor(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount);

    static inline bool s_bGlobalActive = true;
    static inline Handle<Camera> _cam;

    float m_fOutline = 0.01f;
    Color m_color = Color::white;
    Ref<Shader> m_shader;
    float m_fBlinkDuration = 1;
    int m_iBlinkCount = 3;

    bool _bActive = false;
    Color _curColor = Color::white;
    RoutineHandle _crtColorEffect;
    // The nodes that the pass has moved, and the layers that they came from.
    List<Handle<Node>> _targetTransforms;
    List<int> _lstLayers;
};

} // namespace orvex
