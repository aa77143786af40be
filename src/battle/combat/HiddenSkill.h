/*
 * Declares the listener that keeps at most one pending hidden skill for one actor. Situations come
 * in through the Notify overrides, pass the two private tests, and leave as a skill id through
 * TryGetUsableHiddenSkill, which has to be called before another trigger can be stored.
 */
#pragma once

#include "battle/combat/ActorSituationManager.h"

#include <optional>

namespace orvex {

class KestrelData;

/// Watches the battle for the situation in which a hero may cast its hidden skill.
class HiddenSkill final : public Object, public ActorSituationManager::IActorSituationListener {
public:
    using ESituation = ActorSituationManager::ESituation;
    using EHitterStats = ActorSituationManager::EHitterStats;
    using EHitteeStats = ActorSituationManager::EHitteeStats;

    // The integer in the kestrel data is cast straight to this enum, so the order is part of the
    // data format: a condition inserted in the middle would change the meaning of existing rows.
    ENUM(ECastCondition, NONE, ALLY_ON_DAMAGE, ATTACK_TO_ABNORMAL_STATE_ENEMY, RELEASE_ABNORMAL_STATE,
         ATTACK_TO_BOSS_MONSTER, DIE_ALLY, APPLY_CRITICAL, APPLY_DODGE, APPLY_DAMAGE_ABSORB);

    HiddenSkill(Handle<IActorController> actorController, Ref<const SkillData> skillData);

    /// Takes the waiting trigger. Without one the id is -1.
    bool TryGetUsableHiddenSkill(int& skillID);
    /// Rolls the hero's chance.
    bool IsCastAvailable() const;

    void NotifyDamage(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                      EHitterStats eHitterStats, EHitteeStats eHitteeStats, const Ref<const SkillData>& usedSkill,
                      float damage, bool isBuff) override;
    void NotifyAbnormalState(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                             const Ref<const SkillData>& usedSkill, SkillEffectData::EFFECT_VALUE_REF eState,
                             bool isBuff) override;
    void NotifyBuff(ESituation eSituation, Handle<IActorController> hitter, Handle<IActorController> hittee,
                    const Ref<BuffObject>& buffObject) override;

private:
    // The stats default to NONE because only damage notices carry them; state and buff notices
    // fill in just the first three fields.
    struct Situation {
        ESituation kind;
        Handle<IActorController> hitter;
        Handle<IActorController> hittee;
        EHitterStats hitterStats = EHitterStats::NONE;
        EHitteeStats hitteeStats = EHitteeStats::NONE;
    };

    void ProcessSkill(const Situation& situation);
    // Dereferences kestrelData, so IsCastAvailable has to pass first.
    bool IsTriggeredBy(const Situation& situation) const;

    Handle<IActorController> selfController;
    Ref<const SkillData> skillData;
    Ref<const KestrelData> kestrelData;
    /// At most one trigger waits.
    std::optional<int> hiddenSkillQueue;
};

} // namespace orvex
