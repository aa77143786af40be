/*
 * Passes battle events on to a list of weakly held listeners. Each Send method wraps its arguments
 * in a lambda that calls the matching Notify method, and Broadcast runs it on the listeners that
 * are still alive, in the order of the list. The listeners are told within the call, before the
 * sender goes on.
 */
#include "battle/combat/ActorSituationManager.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ActorSituationManager, Component) {}

void ActorSituationManager::AddListener(WeakRef<IActorSituationListener> listener)
{
    const auto bus = Instance();
    // A listener that was added twice would be told twice of each event.
    if (bus && !bus->actorSituationListenerList.Contains(listener))
        bus->actorSituationListenerList.Add(listener);
}

void ActorSituationManager::RemoveListener(WeakRef<IActorSituationListener> listener)
{
    if (IsInstantiated())
        Instance()->actorSituationListenerList.Remove(listener);
}

void ActorSituationManager::RemoveAll()
{
    if (IsInstantiated())
        Instance()->actorSituationListenerList.Clear();
}

// Private to the class, so the template can be defined here beside its callers instead of in the
// header.
template <class Notify>
void ActorSituationManager::Broadcast(Notify notify)
{
    if (!IsInstantiated())
        return;
    Guard("ActorSituationManager", [&] {
        for (const auto& listener : Instance()->actorSituationListenerList) {
            // An expired reference is passed over but not taken out; it stays in the list until it
            // is removed or the list is cleared.
            if (listener)
                notify(*listener);
        }
    });
}

void ActorSituationManager::SendDamage(ESituation eSituation, Handle<IActorController> hitter,
                                       Handle<IActorController> hittee, EHitterStats eHitterStats,
                                       EHitteeStats eHitteeStats, const Ref<const SkillData>& skillData, float damage,
                                       bool isBuff)
{
    // Capturing by reference is enough, as the lambda is used up before Broadcast returns.
    Broadcast([&](auto& listener) {
        listener.NotifyDamage(eSituation, hitter, hittee, eHitterStats, eHitteeStats, skillData, damage, isBuff);
    });
}

void ActorSituationManager::SendAbnormalState(ESituation eSituation, Handle<IActorController> hitter,
                                              Handle<IActorController> hittee, const Ref<const SkillData>& skillData,
                                              SkillEffectData::EFFECT_VALUE_REF eState, bool isBuff)
{
    Broadcast(
        [&](auto& listener) { listener.NotifyAbnormalState(eSituation, hitter, hittee, skillData, eState, isBuff); });
}

void ActorSituationManager::SendBuff(ESituation eSituation, Handle<IActorController> hitter,
                                     Handle<IActorController> hittee, const Ref<BuffObject>& buffObject)
{
    Broadcast([&](auto& listener) { listener.NotifyBuff(eSituation, hitter, hittee, buffObject); });
}

} // namespace orvex
