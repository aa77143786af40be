#pragma once

#include "battle/combat/SkillCondition.h"
#include "battle/combat/SkillEffectObject.h"
#include "tables/records/skills/SkillData.h"

#include <array>

namespace orvex {

ENUM(CAST_TYPE, NORMAL_ATTACK, MANUAL_SKILL, AUTO_SKILL, SPECIAL_SKILL);
/// The side whose shared cool-downs a skill joins. With a combined type all active skills share one slot.
ENUM(GLOBAL_COOL_TYPE, NONE, PARTY, ENEMY, PARTY_COMBINED, ENEMY_COMBINED);

/// One skill of one actor: its cool-downs, its conditions and the state of its present use. A party's special skill is
/// one object that all its casters hold.
///
///     CastSkill -> (warning) -> StartCast -> HitTiming, at each hit event of the clip -> EndSkill
class SkillObject final : public Object {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using CAST_TYPE = orvex::CAST_TYPE;
    using GLOBAL_COOL_TYPE = orvex::GLOBAL_COOL_TYPE;
    using SkillCondition = orvex::SkillCondition;

    /// A cool-down that all the skills of one side in one slot share.
    class GlobalCooltime {
    public:
        /// Holds back every slot, of both sides, that takes the common cool.
        static void StartCommonCool();

        void InitCooltime(float fCooltime, bool bApplyCommonCool);
        void ApplyCommonCool(bool bApply) { m_bApplyCommonCool = bApply; }
        void StartCooldown();
        float cooltime() const { return m_fCooltime; }
        bool isGlobalCoolDown() const { return remainCooltime() > 0; }
        float remainCooltime() const;

        static inline float s_fCommonCooldownTime = 0;

    private:
        float m_fCooltime = 0;
        float m_fCooldownTime = 0;
        bool m_bApplyCommonCool = false;
    };
    using GlobalCooltimes = List<GlobalCooltime>;

    /// The animation of a hero's first special skill.
    static constexpr int MAX_KESTREL_SKILL_ANIMATION_INDEX = 10;
    /// How often one drawn animation may play in a row.
    static constexpr int MAX_RANDOM_ANI_PLAY_COUNT = 2;

    /// Nothing for an unknown skill, and for one without a caster unless it is the special skill.
    static Ref<SkillObject> CreateSkill(int iSkillIndex, int iSkillID, Handle<ActorController> casterCtrl);
    SkillObject(int iSkillIndex, Ref<const SkillData> skillData, CAST_TYPE eCastType,
                Handle<ActorController> casterCtrl);
    void InitSkill();

    const Ref<const SkillData>& skillData() const { return m_skillData; }
    int skillID() const { return m_skillData->m_iSkillID; }
    CAST_TYPE type() const { return m_eSkillType; }
    bool isPassive() const { return m_skillData->m_eSkillType == SkillData::TYPE::PASSIVE; }
    float skillSqrRange() const { return castSqrRange; }
    /// The first effect row, if there is one. It decides how the skill is aimed.
    Ref<const SkillEffectData> mainEffect() const { return effectAt(0); }
    bool IsOneSelfSkill() const;
    bool IsOneTargetSkill() const;
    bool IsPartySkill() const;
    /// Whether aiming and the indicators show this effect row.
    bool IsEffectDisplayed(int iIndex) const;

    Handle<ActorController> caster() const { return m_casterCtrl; }
    /// Empty for all but the special skill.
    const ActorList& casterList() const { return m_lstCasterCtrl; }
    /// Only the special skill changes its caster.
    void SetCasterCtrl(Handle<ActorController> actorCtrl);
    void AddListCasterCtrl(Handle<ActorController> actorCtrl);

    // Cool-downs (SkillObject.Cooldowns.cpp)

    float CoolTime() const { return m_skillData->m_fCoolTime; }
    float RemainCoolTime() const;
    bool IsSkillCoolDown() const;
    bool IsCoolDown() const { return IsSkillCoolDown() || isGlobalCoolDown(); }
    void StartCoolDown();
    /// Makes it ready or, with `isInit`, starts the wait that it has at the start of a battle.
    void ResetSkillCoolDown(bool isInit);
    void PauseSkillCoolDown(bool isPause);
    void AddCoolDown(float fTime) { m_fCoolDownTime += fTime; }
    /// Runs the rest of the cool-down at this speed.
    void ApplyAttackSpeed(float fAttackSpeed);
    void RemoveSkillCoolDown() {}

    /// Makes both sides' slots anew from the define table.
    static void InitGlobalCooltime();
    static void ApplyCommonCoolToPartyMainSkill(bool bApply);
    static GlobalCooltime GetPartyMainGlobalCooltime();
    // A slot that does not exist never cools.
    static float GetGlobalCooltime(const GlobalCooltimes* arr, int i);
    static float RemainGlobalCooltime(const GlobalCooltimes* arr, int i);
    static bool IsGlobalCoolDown(const GlobalCooltimes* arr, int i) { return RemainGlobalCooltime(arr, i) > 0; }
    static void StartGlobalCooldown(GlobalCooltimes* arr, int i);

    void SetGlobalCool(GLOBAL_COOL_TYPE eType);
    void StartGlobalCooldown();
    bool isGlobalCoolDown() const { return IsGlobalCoolDown(m_arrGlobalCooltimes, m_iGlobalCoolIndex); }
    float globalCooltime() const { return GetGlobalCooltime(m_arrGlobalCooltimes, m_iGlobalCoolIndex); }
    float remainGlobalCooltime() const { return RemainGlobalCooltime(m_arrGlobalCooltimes, m_iGlobalCoolIndex); }

    // Conditions and targets (SkillObject.Targets.cpp)

    /// Whether a skill is worth casting now, and whether it needs somebody wounded.
    static bool CheckCondition(const Ref<const SkillEffectData>& mainEffect, const Ref<SkillCondition>& skillCondition,
                               Handle<ActorController> casterCtrl, bool& isHeal);
    bool IsEnoughCondition() const { return !m_skillCondition || m_skillCondition->CheckCast(m_casterCtrl); }
    bool CheckTarget() const;
    Handle<IActorController> FindTarget(const FuncRangeCheck& funcCheckRange, bool checkDistance) const;
    bool CheckSkillRange(Handle<Node> transCaster, Handle<Node> transTarget, float fSqrDistance, float scale) const;
    /// `CheckSkillRange`, for a search that ends before the skill does.
    FuncRangeCheck reachCheck() const;
    /// Appends whom the displayed rows would reach now. It applies nothing and uses up no condition.
    TargetList& GetTargetListInRange(Handle<ActorController> ownerController, Handle<IActorController> targetController,
                                     TargetList& targetList) const;

    // The cast (SkillObject.Casting.cpp)

    void CastSkill();
    void StartCast();
    /// False once the cast is over.
    bool UpdateCasting();
    bool isSkillPlayed() const;
    /// The target at the start of this use, until it is sealed or plays another character.
    Handle<IActorController> castingTarget();
    void HitTiming(int iIndex);
    void SetPlayRate(float rate) { m_fPlayRate = rate; }
    void PlaySkillEffect(std::string_view effectName);
    void EndSkill(bool bIsFocus);
    /// Brings the co-casters back around the caster: with `bIsFocus` at once, or else by a drop.
    void EndSpecialSkill(bool bIsFocus);
    void EndSkillCast();

    void UpdatePassive();
    bool isPassiveActivated() const { return m_bPassiveActivated; }
    bool isPassiveActiveCondition() const { return m_bPassiveActiveCondition; }

private:
    static constexpr auto DEFINE_ID_GLOBAL_COOL_ID_PREFIX = "GLOBAL_COOL_SKILL_";

    Ref<const SkillEffectData> effectAt(int iIndex) const { return m_skillData->m_arrEffects.Get(iIndex); }
    bool IsEffectDue(int iRow, int iTiming) const;
    void PlayOnCaster(std::string_view effectName, float playRate);
    void DrawAnimation();
    void BeginSpecialScene();
    void NoteReached(const TargetList& targets);
    void PlayLaunch(const SkillEffectData& effect);
    void TriggerPassive();

    static inline float GLOBAL_COMMON_COOLTIME = 0.5f;
    static GlobalCooltimes s_arrPartyGlobalCooltimes;
    static GlobalCooltimes s_arrEnemyGlobalCooltimes;

    int m_iSkillIndex;
    Ref<const SkillData> m_skillData;
    CAST_TYPE m_eSkillType;
    Handle<ActorController> m_casterCtrl;
    ActorList m_lstCasterCtrl;
    float castSqrRange;
    Ref<SkillCondition> m_skillCondition;
    /// The second row takes over the targets of the first.
    bool m_bSameEffectTarget;

    float m_fCoolDownTime = 0;
    float m_fCoolStartTime = 0;
    bool m_bisPauseSkillCoolDown = false;
    float m_fPauseStartTime = 0;
    int m_iGlobalCoolIndex = -1;
    /// One of the two statics, or null.
    GlobalCooltimes* m_arrGlobalCooltimes = nullptr;

    // The present use
    std::array<int, SkillData::MAX_EFFECT_COUNT> m_arrHitCount{};
    Handle<IActorController> m_targetCtrl;
    WeakRef<Character> m_targetCharacter;
    TargetList m_lstSkillTargetCtrls;
    int m_iAnimationNo = -1;
    int m_iAnimationPlayCount = 0;
    /// The end of the warning; 0 outside of one.
    float m_fStartCastTime = 0;
    bool m_bPlayingCameraAnimation = false;
    float m_fPlayRate = 1;

    bool m_bPassiveActivated = false;
    bool m_bPassiveActiveCondition = false;
};

} // namespace orvex
