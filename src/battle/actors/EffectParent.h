#pragma once

#include "assets/ManagedObject.h"

namespace orvex {

/// Keeps track of the pooled effects that are attached to an actor or to a part of a boss.
class EffectParent final : public Component {
public:
    static void Describe(Type<EffectParent>& type);

    /// A negative layer leaves the effect on its own. The play rate counts only on unscaled time.
    Handle<ManagedObject> PlayEffect(std::string_view szEffectName, Handle<Node> tranParent, int iLayer,
                                     float playRate);
    void RemoveEffect(Handle<ManagedObject> objEffect);
    void ClearEffects();
    void ShowEffects() { SetEffectsActive(true); }
    void HideEffects() { SetEffectsActive(false); }

    bool isUnscaledTime() const { return m_bUnscaledTime; }
    void isUnscaledTime(bool value);

private:
    /// One loan of an effect. Once it has gone back to its pool, the instance may be somebody else's.
    struct Attached {
        bool isOurs() const { return effect && effect->isActivated && effect->node()->parent() == parent; }

        Handle<ManagedObject> effect;
        Handle<Node> parent;
    };

    void OnUpdate() override { ForgetFinished(); }
    void ForgetFinished();
    void SetEffectsActive(bool active);

    bool m_bUnscaledTime = false;
    List<Attached> m_listEffects;
};

} // namespace orvex
