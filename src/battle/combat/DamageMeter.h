#pragma once

#include "battle/actors/IActorController.h"
#include "foundation/GameConstants.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

/// What one skill of one character has done in this battle.
class MeterSkill final : public Object {
public:
    explicit MeterSkill(int iTID) : m_iSkillTID(iTID) {}

    int skillID() const { return m_iSkillTID; }
    int count() const { return m_iCastCount; }
    float dealValue() const { return m_fDealValue; }
    float healValue() const { return m_fHealValue; }
    float hitRate() const { return m_iTotalHit < 1 ? 0 : float(m_iHitCount) / float(m_iTotalHit); }

    void RecordCasting() { ++m_iCastCount; }
    void RecordDealMeter(float fValue) { m_fDealValue += fValue; }
    void RecordHealMeter(float fValue) { m_fHealValue += fValue; }
    void RecordHit(bool bHit);

private:
    int m_iSkillTID;
    int m_iCastCount = 0;
    float m_fDealValue = 0;
    float m_fHealValue = 0;
    int m_iTotalHit = 0;
    int m_iHitCount = 0;
};

/// What one character has dealt, taken, given and received in this battle. The statics are the scales of the bars.
class DmgMeterActor final : public Object {
public:
    using EventOnDead = Callback<>;
    using Skill = Ref<const SkillData>;

    static Ref<DmgMeterActor> CreateDmgMeterActor(const Ref<Character>& charActor, bool isPlayer);
    DmgMeterActor(Ref<Character> character, bool isPlayer) : m_isPlayer(isPlayer), m_character(std::move(character)) {}
    static void ClearMeter();

    static float MaxPlayerDeal() { return s_fMaxPlayerDeal; }
    static float MaxEnemyDeal() { return s_fMaxEnemyDeal; }
    static float MaxPlayerHeal() { return s_fMaxPlayerHeal; }
    static float MaxEnemyHeal() { return s_fMaxEnemyHeal; }
    /// One scale for damage taken, defended and reduced.
    static float MaxPlayerDamage() { return s_fMaxPlayerDamage; }
    static float MaxEnemyDamage() { return s_fMaxEnemyDamage; }
    static float MaxPlayerRecovery() { return s_fMaxPlayerRecovery; }
    static float MaxEnemyRecovery() { return s_fMaxEnemyRecovery; }
    /// What the player's side has dealt and taken while no robot was summoned.
    static float AccumAllPlayerDeal() { return s_fAccumAllPlayerDeal; }
    static float AccumAllEnemyDeal() { return s_fAccumAllEnemyDeal; }

    const Ref<Character>& character() const { return m_character; }
    bool isDead() const { return m_bDead; }
    float AccumDeal() const { return m_fAccumDeal; }
    float AccumDamage() const { return m_fAccumDamage; }
    float AccumDefence() const { return m_fAccumDefence; }
    float AccumReduce() const { return m_fAccumReduce; }
    /// Healing given, with what its shields have absorbed.
    float AccumHeal() const { return m_fAccumHeal; }
    float AccumRecovery() const { return m_fAccumRecovery; }
    /// Made on first use.
    Ref<MeterSkill> GetSkill(int iTID);

    void RecordSkill(const Skill& skillData);
    void RecordHit(const Skill& skillData, bool bHit);
    /// Damage without a skill, such as a penalty, is not recorded.
    void RecordBeDamage(const Skill& skillData, float fDamage, float fDefencedDamage, float fReducedDamage);
    void RecordDealDamage(const Skill& skillData, float fDamage);
    void RecordHeal(const Skill& skillData, float fHeal);
    void RecordRecovery(float fHeal);
    void SetDead();
    /// An empty callback leaves the present one.
    void SetEventOnDead(const EventOnDead& callback);

private:
    static inline float s_fMaxPlayerDeal = 0;
    static inline float s_fMaxEnemyDeal = 0;
    static inline float s_fMaxPlayerHeal = 0;
    static inline float s_fMaxEnemyHeal = 0;
    static inline float s_fMaxPlayerDamage = 0;
    static inline float s_fMaxEnemyDamage = 0;
    static inline float s_fMaxPlayerRecovery = 0;
    static inline float s_fMaxEnemyRecovery = 0;
    static inline float s_fAccumAllPlayerDeal = 0;
    static inline float s_fAccumAllEnemyDeal = 0;

    EventOnDead onDead;
    bool m_isPlayer;
    Ref<Character> m_character;
    bool m_bDead = false;
    float m_fAccumDeal = 0;
    float m_fAccumDamage = 0;
    float m_fAccumDefence = 0;
    float m_fAccumReduce = 0;
    float m_fAccumHeal = 0;
    float m_fAccumRecovery = 0;
    Dictionary<int, Ref<MeterSkill>> m_dicSkills;
};

/// The statistics of the present or the last battle. Whatever is missing from a call is left out of the record.
class DamageMeter {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using Skill = Ref<const SkillData>;

    static void ClearMeter();
    /// Made on first use.
    static Ref<DmgMeterActor> GetMeterActor(const Ref<Character>& charActor);

    static void RecordSkill(const Ref<Character>& charCaster, const Skill& skillData);
    static void RecordSkillHit(const Ref<Character>& charCaster, const Skill& skillData, bool bHit);
    static void RecordDamage(Handle<IActorController> actorBeDamaged, const Ref<Character>& charCaster,
                             const Skill& skillData, float fDamage, float fDefencedDamage, float fReducedDamage);
    static void RecordHeal(Handle<IActorController> actorBeHealed, const Ref<Character>& charCaster,
                           const Skill& skillData, float fHeal);
    static void SetDead(const Ref<Character>& charActor);

private:
    static inline Dictionary<Ref<Character>, Ref<DmgMeterActor>> s_dicPartyMeters;
    static inline Dictionary<Ref<Character>, Ref<DmgMeterActor>> s_dicEnemyMeters;
};

} // namespace orvex
