/*
 * Lends pooled effects to nodes and remembers each loan until the effect ends or is called back.
 * An instance that has returned to its pool may already serve someone else, so a loan is checked
 * with isOurs before its effect is touched again.
 */
#include "battle/actors/EffectParent.h"

#include "assets/ManagedParticle.h"
#include "assets/ObjectPoolManager.h"

namespace orvex {

REFLECT(EffectParent, Component) {}

Handle<ManagedObject> EffectParent::PlayEffect(std::string_view szEffectName, Handle<Node> tranParent, int iLayer,
                                               float playRate)
{
    if (szEffectName.empty())
        return nullptr;
    ForgetFinished();
    const auto effect = ObjectPoolManager::PopInstance(szEffectName);
    if (!effect)
        return nullptr;

    if (iLayer >= 0)
        effect->SetLayer(iLayer);
    effect->node()->SetParent(tranParent, false);
    // The parent noted must be the one just set, because isOurs compares the two; moving the
    // effect to another parent ends the loan.
    m_listEffects.Add({effect, tranParent});

    if (const auto particle = m_bUnscaledTime ? Cast<ManagedParticle>(effect) : nullptr) {
        particle->SetPlayRate(playRate);
        particle->SetUnscaledTime(true);
    }
    return effect;
}

void EffectParent::RemoveEffect(Handle<ManagedObject> objEffect)
{
    ForgetFinished();
    // Pushed back only if a live loan was found, so an effect that has already returned is not
    // returned twice.
    if (m_listEffects.RemoveAll([&](const Attached& attached) { return attached.effect == objEffect; }) > 0)
        ObjectPoolManager::PushInstance(objEffect);
}

void EffectParent::ClearEffects()
{
    // The list is emptied before the first push, so a call back into this object cannot disturb
    // the loop.
    for (const Attached& attached : std::exchange(m_listEffects, {})) {
        if (attached.isOurs())
            ObjectPoolManager::PushInstance(attached.effect);
    }
}

void EffectParent::isUnscaledTime(bool value)
{
    if (std::exchange(m_bUnscaledTime, value) == value)
        return;
    ForgetFinished();
    for (const Attached& attached : m_listEffects) {
        if (const auto particle = Cast<ManagedParticle>(attached.effect))
            particle->SetUnscaledTime(value);
    }
}

void EffectParent::ForgetFinished()
{
    m_listEffects.RemoveAll([](const Attached& attached) { return !attached.isOurs(); });
}

void EffectParent::SetEffectsActive(bool active)
{
    ForgetFinished();
    for (const Attached& attached : m_listEffects)
        attached.effect->SetActive(active);
}

} // namespace orvex
