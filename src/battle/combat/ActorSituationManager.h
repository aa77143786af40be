#pragma once

#include "battle/actors/IActorController.h"
#include "foundation/SingletonComponent.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

/// Tells its listeners of every hit, death, state and buff of the battle. A listener that fails ends that broadcast,
/// but not the step that sent it.
class ActorSituationManager final : public SingletonComponent<ActorSituationManager> {
public:
    ENUM(ESituation, DAMAGE, DIE, STATE_START, STATE_END, BUFF_START, BUFF_TICK, BUFF_DAMAGE, BUFF_END);
    ENUM(EHitterStats, NONE, CRITICAL);
    ENUM(EHitteeStats, NONE, DODGE, DAMAGE_ABSORB);

    /// The hitter and the skill may be missing.
    class IActorSituationListener {
    public:
        virtual ~IActorSituationListener() = default;

        /// The damage is that before shields, and for `DIE` that after them.
        virtual void NotifyDamage(ESituation eSituation, Handle<IActorController> hitter,
                                  Handle<IActorController> hittee, EHitterStats eHitterStats, EHitteeStats eHitteeStats,
                                  const Ref<const SkillData>& skillData, float damage, bool isBuff) = 0;
        virtual void NotifyAbnormalState(ESituation eSituation, Handle<IActorController> hitter,
                                         Handle<IActorController> hittee, const Ref<const SkillData>& skillData,
                                         SkillEffectData::EFFECT_VALUE_REF eState, bool isBuff) = 0;
        virtual void NotifyBuff(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                                const Ref<BuffObject>& buffObject) = 0;
    };

    static void Describe(Type<ActorSituationManager>& type);

    // All but `AddListener` leave a bus that does not exist alone.

    static void AddListener(WeakRef<IActorSituationListener> listener);
    static void RemoveListener(WeakRef<IActorSituationListener> listener);
    static void RemoveAll();

    static void SendDamage(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                           EHitterStats eHitterStats, EHitteeStats eHitteeStats, const Ref<const SkillData>& skillData,
                           float damage, bool isBuff);
    static void SendAbnormalState(ESituation eSituation, Handle<IActorController> hitter,
                                  Handle<IActorController> hittee, const Ref<const SkillData>& skillData,
                                  SkillEffectData::EFFECT_VALUE_REF eState, bool isBuff);
    static void SendBuff(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                         const Ref<BuffObject>& buffObject);

private:
    template <class Notify>
    static void Broadcast(Notify notify);
    void OnQuit() override { actorSituationListenerList.Clear(); }

    List<WeakRef<IActorSituationListener>> actorSituationListenerList;
};

} // namespace orvex
