#pragma once

#include "assets/ManagedObject.h"
#include "battle/actors/IActorController.h"
#include "foundation/GameConstants.h"
#include "platform/animation/Animator.h"

#include <array>

namespace orvex {

class DrawerBase;
class EffectParent;
class FollowCamera;
class FSM;
class HiddenSkill;
class NavAgent;
class ObjectRequest;
class SkillData;
class WeaponTrail;

enum class GLOBAL_COOL_TYPE : int32_t;

/// One fighter on the field, or one hero in the lobby or the lab: its character, model, behaviour, navigation, skills
/// and buffs. `ActorManager` takes it from a pool and returns it there.
///
///     pooled -> InitController -> LoadModel -> SetSpawnLocation -> StartFSM -> ... -> ClearController -> pooled
///
/// Behaviour is data (`FSM`). Other code steers an actor only by switching its state, reserving an action or a state,
/// or pausing it.
class ActorController final : public ManagedObject, public IActorController {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using ACTION = ACTOR_ACTION;
    using EventOnActor = Callback<void(Handle<ActorController>)>;
    using EventOnFocusCamera = Callback<Handle<FollowCamera>(Handle<ActorController>)>;

    // Defined in behaviour/.
    class ActorState;
    class ActionBase;
    class ActionNone;
    class ActionState;
    class ActionWait;
    class ActionForceWait;
    class ActionHold;
    class ActionPause;
    class ActionStun;
    class ActionMove;
    class ActionLobbyMove;
    class ActionChase;
    class ActionAttack;
    class ActionReserveSkill;
    class ActionHeal;
    class ActionPlayAttack;
    class ActionDie;
    class ActionRise;
    class ActionDrop;

    static constexpr float DEFAULT_RADIUS = 0.3f;
    static constexpr float DEFAULT_SQR_RADIUS = 0.09f;
    static constexpr float WEAK_POINT_DAMAGE_MULTIPLIER = 2;
    static constexpr float HELL_MODE_MOVE_SPEED = 10;
    /// The duration of a `Pause` that lasts until `Resume`.
    static constexpr float EndlessPause = std::numeric_limits<float>::max();
    static constexpr int CAMERA_ANI_DROP_STATE_HASH = AnimationHash("CameraAni_Drop");

    static void Describe(Type<ActorController>& type);

    ActorController();
    ~ActorController() override;
    std::string ToString() const;

    // Life cycle (ActorController.cpp)

    /// False without a character. The behaviour waits for `StartFSM`.
    bool InitController(const Ref<Character>& charData, BORN_TYPE eBornType, std::string_view szFsmName);
    void ClearController();
    void LoadModel(bool bIsClone);
    /// The callback is not called when no model arrives.
    void LoadModelAsync(EventOnActor onLoadComplete);
    void UpdateModelAsync();
    void OnLoadComplete(Handle<ActorObject> actorObject);
    void UnloadModel();
    void UnloadModelAndStopLoading();
    /// The load has ended, with a model or without.
    bool isModelLoaded() const { return m_bModelLoadCompleted; }
    /// Leaves the field.
    void Rise();
    void UpdateSkill();
    void ClearSkill();
    /// Removes every indicator, whichever skill is named.
    void StopSkillIndicator(const Ref<SkillObject>& skillObject = nullptr);

    // Identity and flags

    Handle<ActorController> mainController() override { return this; }
    Handle<ActorObject> actorObject() const override { return m_actorObject; }
    Ref<Character> character() const override { return m_character; }
    BORN_TYPE bornType() const override { return m_eBornType; }
    const List<Handle<ActorPartController>>& subParts() const;
    bool isWeakPoint() const override { return m_bWeakPoint; }
    void isWeakPoint(bool value);
    bool isNoDamage() const override { return m_bNoDamage; }
    void isNoDamage(bool value) { m_bNoDamage = value; }
    bool isNoRotation() const { return m_bNoRotation; }
    void isNoRotation(bool value) { m_bNoRotation = value; }
    /// The share of a throw that it withstands.
    float weight() const { return m_fWeight; }
    void weight(float value) { m_fWeight = value; }
    bool shakeCameraOnDamagedBySkill() const override { return m_bShakeCameraOnDamagedBySkill; }
    void shakeCameraOnDamagedBySkill(bool value) { m_bShakeCameraOnDamagedBySkill = value; }

    // Nodes of the body. Without a model each is the root.

    Handle<Node> cachedTransform() const override { return node(); }
    Handle<Node> transformHeight() const { return GetNode(NODE::HEIGHT); }
    Handle<Node> transformCenter() const override { return GetNode(NODE::CENTER); }
    Handle<Node> transformWeaponTop() const { return GetNode(NODE::WEAPON_TOP); }
    Handle<Node> transformWeaponBottom() const { return GetNode(NODE::WEAPON_BOTTOM); }
    Handle<Node> GetNode(NODE eNode) const;

    // Sides, targets and distances (ActorController.Queries.cpp)

    bool isMonster() const override;
    bool isPlayerForce() const override;
    bool IsEnemy(Handle<IActorController> otherActor) const override;
    bool isBaseCamp() const override;
    bool isClone() const;
    bool IsDead() const override { return !m_character || m_bDead; }
    bool IsRised() const override;
    /// It is dropping onto the field.
    bool IsDown() const;
    bool IsSealed() const override { return IsBuffEffected(EFFECT_VALUE_REF::STATE_SEAL); }
    bool IsInvisible() const override { return m_bInvisible; }
    const ActorList& GetPartyList() const;
    const ActorList& GetEnemyList() const;
    /// From centre to centre; it may be dead or off the field.
    Handle<IActorController> GetClosedEnemy() const;
    Handle<IActorController> GetFarPartyMember();
    /// The aiming point of the running attack, if it has one.
    Handle<ActorController> GetDummyController() const;
    /// Whether a party member has reserved a skill; with `bCooldownOnly`, one that is ready.
    bool IsExistReserveSkill(bool bCooldownOnly) const;

    Handle<IActorController> targetController() override;
    /// Refuses a sealed target, and any change under a taunt.
    void targetController(Handle<IActorController> value);
    Handle<IActorController> TauntTargetCtrl() const;
    /// Passes by the setter's rules.
    void ForceTargetting(Handle<IActorController> targetCtrl, bool isTaunt);
    /// The player's pick, which no profile overrules.
    void ManualTargetting(Handle<IActorController> newTargetCtrl);
    bool isManualTargetting();

    float actorRadius() const override { return m_fActorRadius; }
    float actorSqrRadius() const { return m_fActorSqrRadius; }
    void ExpandRadius(float fValue);
    const Distances& actorDistances() const override { return m_dicDistances; }
    /// The present gap, where `GetActorDistance` is up to a frame old.
    float GetDistance(Handle<IActorController> otherCtrl) const;
    /// Measures and keeps the gaps to an actor and to its parts.
    void SetActorDistance(Handle<ActorController> otherCtrl);
    void SetActorDistance(Handle<IActorController> otherCtrl, float distance);
    void DelActorDistance(Handle<ActorController> otherCtrl);
    bool IsInSqrDistance(Handle<IActorController> otherCtrl, float fSqrDistance) const;
    bool IsInSight(float fSqrDistance) const override;
    bool IsInSight(Handle<IActorController> otherCtrl) const override;

    // The state machine (ActorController.States.cpp)

    /// Builds the states of a profile; "global" supplies those it lacks.
    void AwakeFSM(std::string_view szFsmName);
    /// The running action is dropped without being ended.
    void DestroyFSM();
    void ResetFSM(std::string_view szFsmName);
    void StartFSM() override;
    /// Changes the profile, but goes on with the present state and action.
    void NextFSM(std::string_view szFsmName);
    const std::string& fsmName() const { return m_szFsmName; }
    void UpdateFSM();

    /// Ends the running action. The current state may be entered anew.
    void SetState(const Ref<ActorState>& newState);
    bool SetState(std::string_view stateName) override;
    bool IsCurrentState(std::string_view szStateName) const override;
    void OnEnterState(const Ref<ActorState>& state);
    void OnExitState(const Ref<ActorState>& state);

    void ReserveState(const Ref<ActorState>& reserveState);
    void EnterReservedState();
    /// Nothing drops the reservation.
    void ReserveAction(const Ref<ActionBase>& reserveAction);
    bool EnterReservedAction();
    /// What `Rise`, `Stun` and `Die` do: forgets what is reserved, then switches by name.
    void InterruptWith(std::string_view stateName);

    /// Freezes the machine. Without `bOverwrite` a freeze only ever grows.
    void PauseFSM(float fDuration, bool bOverwrite);
    bool isPausedFSM() const;
    /// Has the actor stand and wait, in its present state.
    void Pause(float fDuration);
    void Resume();
    /// In an endless `Pause`.
    bool isPaused() const;

    // Movement (ActorController.Movement.cpp)

    Vector3 posSpawnLocation;
    Vector3 posMoveTarget;
    Quaternion rotMoveTarget;

    /// Puts the actor on the mesh. Like `SetTargetLocation`, it fails for a point more than 1 away from it.
    bool SetSpawnLocation(Vector3 posLocation);
    void ChangeSpawnLocation(Vector3 posLocation) { posSpawnLocation = posLocation; }
    void WarpTo(Vector3 position);
    void SetEnableNavi(bool bEnable);
    bool SetTargetLocation(Vector3 posTarget, Quaternion rotTarget);
    bool IsCloseTargetLocation() const;

    float moveSpeed() const;
    void moveSpeed(float value);
    /// The pace of every actor's move action, as a multiple of its own speed.
    static void SetMoveSpeed(float fSpeed);
    bool MoveTo(Vector3 vecDest, float fSpeed);
    void MoveTo(Vector3 targetPos);
    void SetMoveDestination(Vector3 vecDest);
    void Move(Vector3 vecOffset, float fSpeed);
    void MoveDir(Vector3 direction);
    void StopMove();
    /// Turns about the vertical only.
    void LookAt(Vector3 lookPos);

    float GetStoppingDistance() const;
    bool IsMoveFinished() const;
    bool IsMoveBlocked() const;
    bool IsMovable(Vector3 posTarget, Vector3& posDestination) const;
    bool IsCloseEnough(Vector3 posTarget) const;
    bool IsPathInvalid() const;

    bool isManualPlay() const { return m_bManualPlay; }
    void SetManualPlay(bool bManual, bool bForce);
    void MoveManual(Vector3 posTarget);
    /// Zero while the player is not sending it anywhere.
    Vector3 manualMoveTarget() const { return m_posManualMoveTarget; }
    bool isManualMoving() const { return m_posManualMoveTarget != Vector3::zero; }
    void StopManualMoving() { m_posManualMoveTarget = Vector3::zero; }

    void BeThrown(Vector3 vDirection, float fDistance, float fDuration, bool bApplyWeight) override;
    void UpdateNavi();
    void ClearNavi();
    void SetNaviRadius(float fValue);
    float GetNaviRadius() const;
    void RestoreNaviRadius();
    /// Lifts the model out of view, and brings it back.
    void SetFlyAway();
    void RestoreFlyAway();
    /// A random point of the mesh near `origin`, or `origin` when no try finds one.
    static Vector3 RandomNavSphere(Vector3 origin, float distance, int layermask, int tryCount);

    // Animation, effects and scale (ActorController.Presentation.cpp). Without a model these do nothing.

    void PlayAnimation(ACTION eAction);
    bool IsPlayAnimation(ACTION eAction) const;
    bool IsPlayAttackAnimation(int iIndex) const;
    /// A pose: the animation without a skill.
    void ForcePlayAttackAnimation(int iSkillIndex);
    void ShowModel(bool bShow);
    void SetAnimatorUpdateMode(AnimatorClock mode);
    bool isUnscaledTime() const { return m_bUnscaledTime; }
    /// Lets it move while the world stands still.
    void SetUnscaledTime(bool bUnscaledTime);

    bool skipFirstFootStepSound = false;
    void EventDropLanding();
    void EventFootStep();
    void ActiveTrail();
    void DeactiveTrail(const List<Handle<WeaponTrail>>& weaponTrails = {});

    void RemoveEffect(Handle<ManagedObject> objEffect) override;
    void ShowEffects();
    void HideEffects();
    void ClearEffects() override;
    void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime) override;
    /// Freezes and shakes the model for real seconds.
    void HitStopMotion(float stopMotionTime) override;
    void SetFloatingUIHighlight(int layerNum, bool enable);

    /// The record's scale times the base scale times `modelScale`. The radius follows it.
    void ApplyScale();
    /// A boss's entrance.
    void GrowthScale(float scale, float time);
    void SetModelBaseScale(float fScale);
    /// Shows with the next `ApplyScale`.
    void ResetModelBaseScale();
    bool IsModelScaleChanged() const { return m_bIsModelScaleChanged; }
    float originalScale() const { return m_fOriginalModelScale; }
    float currentScale() const { return m_fModelSettingScale; }
    float modelScale() const { return m_fModelScale; }
    void modelScale(float value);
    void BlendScale(float fScale, float fDuration, bool bUnscaledTime);

    // Camera animations, and the close-up in which the world stops for one caster (ActorController.Focus.cpp)

    void InitCameraAnimation();
    void ClearCameraAnimation() { m_aniCtrlCamera = nullptr; }
    /// False unless the battle camera follows this actor.
    bool PlayCameraAnimation(int stateNameHash);
    void StopCameraAnimation();
    bool PlaySkillCameraAni(int iAniIndex);

    static Handle<ActorController> focusedActor() { return s_ctrlFocusedActor; }
    /// Whether a close-up still holds its camera: it lets go of it a moment after the close-up ends.
    static bool isFocusCameraHeld() { return bool(s_camFocus); }
    static bool focusModeHideSCT() { return s_bfocusModeHideSCT; }
    static void focusModeHideSCT(bool value) { s_bfocusModeHideSCT = value; }
    static bool focusModeHideEffects() { return s_bfocusModeHideEffects; }
    static void focusModeHideEffects(bool value) { s_bfocusModeHideEffects = value; }
    static bool focusModeHideBG() { return s_bfocusModeHideBG; }
    static void focusModeHideBG(bool value) { s_bfocusModeHideBG = value; }
    static void SetFocusModeCamera(EventOnFocusCamera onFocus) { s_onFocusModeCamera = std::move(onFocus); }
    static void FocusActor(Handle<ActorController> ctrlActor);
    static void UnfocusActor(Handle<ActorController> ctrlActor);
    static void UpdateFocus();
    /// Gives up the focus in the next frame.
    void StartUnfocusActor();
    void UpdateUnfocusActor();

    // Skills (battle/combat/ActorController.Skills.cpp, .SkillChoice.cpp and .Casting.cpp)

    void InitSkill();
    /// A negative slot makes it an automatic skill at level 1.
    void AddSkill(int iSkillIndex, int iSkillID);
    void AddSpecialSkill(const Ref<SkillObject>& skillObject);
    Ref<SkillObject> GetSkillObject(int iSkillID) const;
    Ref<SkillObject> GetSkillObjectFromID(int iSkillID) const;
    Ref<SkillObject> GetSkillObjectFromIndex(int iIndex) const;
    int SkillIndexToID(int iIndex) const;
    Ref<SkillObject> GetSkillObjectManual() const;
    Ref<SkillObject> GetSkillObjectManual2() const;
    int SpecialSkillIndexToID(int iIndex) const;
    /// The first of the hero's special skills that its party can cast, or 0.
    int GetSpecialSkillID() const;

    void ResetSkillCoolDown(bool isInit);
    void PauseSkillCoolDown(bool isPause);
    void RemoveSkillCoolDown() {}
    void SetGlobalCool(GLOBAL_COOL_TYPE eType);

    Ref<SkillObject> GetCastableSkill(int iSkillID);
    bool IsSkillCastable(int iSkillID);
    /// The hidden skill, then the slots from the highest down, then the special skill: the first that can be cast.
    Ref<SkillObject> GetCastableSkill(std::same_as<bool> auto bIncludeManual) { return ChooseSkill(bIncludeManual); }
    bool IsPossibleStartSkillCast() const;
    bool CheckSkillChasingRange(Handle<Node> transCaster, Handle<Node> transTarget, float fSqrDistance,
                                float scale) const;
    int GetCastableSkillID(bool bIncludeManual);
    Ref<SkillObject> GetCastableHealSkill(bool bForChasing);
    bool IsTargettingForSkill(const Ref<SkillObject>& checkSkill, Handle<IActorController>& targetCtrl);
    bool IsChasingForHeal(const Ref<SkillObject>& healSkill, Handle<IActorController>& targetCtrl);
    Handle<IActorController> GetSummonSkillTarget();

    bool ReserveSkill(int iSkillID, bool bForceCast);
    bool ReserveSkillIndex(int iSkillIndex, bool bForceCast);
    /// Unless forced, a second call cancels. A forced reservation takes over the dummy.
    void ToggleSkillReserveIndex(int iSkillIndex, bool bForceCast, Handle<ActorController> dummy);
    void ReserveTitanframeSkillIndex(int iSkillIndex);
    void CancelReservedSkill(int iSkillID);
    Ref<SkillObject> GetReservableSkill(int iSkillID, bool bCheckCooltime) const;
    int GetReservedSkill() const;
    Ref<SkillObject> GetReservedSkillObject() const;
    bool IsSkillReservable(int iSkillID, bool bCheckCooltime) const;

    bool CastSkill(int iSkillID);
    /// Starts aiming a slot, or cancels the aim that is running. The id counts for the special skill's slot only.
    void StartSkillCastIndex(int iSkillIndex, int iSkillID);
    void EndSkillCastIndex();
    void ApplyAttackSpeed();
    /// The wind-up of a skill with a warning time.
    void PlayCastingAction(int iSkillIndex);
    /// Draws a skill's range around this actor or, with `isTarget`, the marker of a chosen target.
    void PlaySkillIndicator(int iSkillIndex, const Ref<SkillObject>& skillObject, bool isHighlight, bool isTarget);
    void StopSkillCasting(bool bCanceled) override;
    bool isSkillCasting() const override;
    bool isNormalAttackCasting() const override;
    bool isActiveSkillCasting() const override;
    bool isSpecialSkillCasting() const;
    bool IsSkillCasting(int iSkillID) const override;
    bool IsSkillCasting(CAST_TYPE eType) const override;
    Handle<IActorController> CastingSkillTarget() const;
    void AddSkillCooltime(float fTime) override;
    void ResetAttackAnimationSpeed();
    void RestoreAttackAnimationSpeed();
    void PlayAttackAnimation(int iIndex);
    Handle<ManagedObject> PlayEffect(std::string_view szEffectName, NODE ePosition, int iLayer,
                                     float playRate) override;
    void PlaySkillEffect(std::string_view effectName);
    void UpdateSummon();

    // Damage, healing and death (battle/combat/ActorController.Damage.cpp)

    using DAMAGE = GameConstants::DAMAGE;
    using Skill = Ref<const SkillData>;

    /// True when the hit does not land.
    static bool CheckDodge(Handle<IActorController> ctrlHittee, Handle<IActorController> ctrlHitter,
                           const Skill& skillData);
    /// True when the hit is blocked altogether; otherwise gives what the defence takes off.
    static bool IsDamageDefenced(Handle<IActorController> ctrlHittee, const Ref<Character>& charCaster, DAMAGE eDmgType,
                                 float fAttackPower, float& fDefencePower);
    static void GetDamageValues(float fAttackPower, bool bCritical, float fAtkCriticalDamage, float fAtkPenetrate,
                                int iAtkPropertyId, float fDefencePower, float fDefReducePower, int iDefPropertyId,
                                float& fResultDamage, float& fPropertyBonus, float& fReducedDamage);
    /// These two give the damage that got past the shields.
    static float BeDamaged(Handle<IActorController> ctrlHittee, float fAttackPower, DAMAGE eDmgType,
                           const Skill& skillData, const Ref<Character>& charCaster, Handle<ActorController> ctrlCaster,
                           bool bBuff);
    static float BeDamagedPure(Handle<IActorController> ctrlHittee, float fPureDamage, const std::string& szDesc,
                               const Skill& skillData, const Ref<Character>& charCaster,
                               Handle<IActorController> ctrlCaster, bool bBuff);
    /// Takes final damage off the health, with all that follows from it.
    static void DoDamage(Handle<IActorController> ctrlHittee, float fDamage, bool isCritical, float fPropertyBonus,
                         const Skill& skillData, const std::string& szDesc, const Ref<Character>& charCaster,
                         Handle<ActorController> ctrlCaster, bool bBuff);
    /// The dead are not healed.
    static void BeHealed(Handle<IActorController> ctrlHittee, float fHealPower, const Skill& skillData,
                         const Ref<Character>& charCaster, bool bCheckCritical, bool bBuff);

    void HitTiming(int iIndex);
    void AtkTiming(int iIndex);
    void Invisible(bool bInvisible);
    void Die() override;
    void Stun() override;

    // Buffs (battle/combat/ActorController.Buffs.cpp)

    EventOnBuff onAddBuff;
    EventOnBuff onDelBuff;
    EventOn onClearBuff;

    void AddBuff(const Ref<BuffObject>& newBuff) override;
    const List<Ref<BuffObject>>& listBuffs() const { return m_lstBuffs; }
    /// A buff that is no longer listed is left alone.
    void DelBuff(Ref<BuffObject> buff);
    void DelBuff(int index);
    /// The two actors share the buffs from then on.
    void CopyBuffList(Handle<ActorController> other);
    /// Removes the first buff, or all, that a skill gave.
    bool DeactiveBuff(int iSkillID);
    void DeactiveBuffs(int iSkillID);
    /// What is left of all its shields, from 0 to 1.
    float CurDamageAbsorbRate() const;
    void UpdateBuff();
    void ClearBuff();
    void PurifyBuff() override;
    void PurifyBuff(int iCount) override;
    void PurifyBuff(BuffSide side) override;
    void PurifyBuff(int iCount, BuffSide side) override;
    void AddBuffDuration(float fTime) override;
    void AddBuffDuration(float fTime, BuffSide side) override;
    bool IsBuffEffected(EFFECT_TYPE eType) const override;
    bool IsBuffEffected(EFFECT_VALUE_REF eType) const override;
    bool IsAbnormalState() const override;
    bool IsMovableAbnormalState() const;
    bool IsTargetableAbnormalState() const;
    /// The end of the text id of its foremost state; empty without one.
    std::string GetAbnormalStateText() const;
    bool IsImmune(IMMUNE_BIT eType, bool bNotice) override;
    int GetBuffCount(int iBuffIndex, int iBuffID) const override;
    Ref<BuffObject> GetBuff(int iBuffIndex, int iBuffID) const override;
    void OnBuffAction(INVOKE_ACTION eAction) override;
    void OnBeDamagedAction(Handle<ActorController> enemyCtrl, float fDamage, bool bAction) override;
    float AbsorbDamage(float fDamage) override;

private:
    static constexpr float FOCUS_CAMERA_DURATION = 0.3f;
    static constexpr float FOCUS_CAMERA_RELEASE_DELAY = 0.5f;
    static constexpr float FOCUS_CAMERA_RELEASE_DELAY_MAX_SQUARE_DISTANCE = 16;
    static constexpr std::array s_arrHashSkillCameraAni{
        AnimationHash("CameraAni_Skill_1"), AnimationHash("CameraAni_Skill_2"), AnimationHash("CameraAni_Skill_3"),
        AnimationHash("CameraAni_Skill_4")};

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    Ref<SkillObject> ChooseSkill(bool bIncludeManual);
    /// Reserves a skill, cutting a normal attack short if the skill can start now.
    void ReserveCast(int iSkillID, bool bForceCast, Handle<ActorController> dummy);

    void AddStatesOf(const Ref<const FSM>& profile);
    void EndCurrentAction();
    /// Ends the running action and starts this one.
    void RunAction(Ref<ActionBase> action);
    bool hasEnabledAgent() const;
    float characterSpeed() const;
    Routine RunHitStopMotion(float stopMotionTime);
    Routine CoChangeScale(float scale, float time);
    Routine CoBlendScale(float fScale, float fDuration, bool bUnscaledTime);
    /// The scenery is hidden while a settled close-up closes in on its hero, and shown while it stands drawn back.
    static void HideTheSceneryUnderACloseView();

    // Identity
    Ref<Character> m_character;
    BORN_TYPE m_eBornType = BORN_TYPE::NONE;
    bool m_bDead = false;
    bool m_bInvisible = false;
    bool m_bWeakPoint = false;
    bool m_bNoDamage = false;
    bool m_bNoRotation = false;
    bool m_bShakeCameraOnDamagedBySkill = true;
    float m_fWeight = 0;

    // Targets
    Handle<IActorController> m_targetCtrl;
    Handle<IActorController> m_targetCtrlManualSelected;
    Handle<IActorController> m_tauntTargetCtrl;
    Distances m_dicDistances;
    float m_fActorRadius = 0;
    float m_fActorSqrRadius = 0;

    // Behaviour
    std::string m_szFsmName;
    Dictionary<std::string, Ref<ActorState>> m_dicState;
    Ref<ActorState> m_curState;
    Ref<ActorState> m_startState;
    Ref<ActorState> m_manualState;
    Ref<ActorState> m_reserveState;
    Ref<ActionBase> m_curAction;
    /// Written through `ReserveAction` only.
    Ref<ActionBase> m_reserveAction;
    Ref<ActionPause> m_actionPause;
    float m_fPauseEndTime = 0;

    // Movement
    Handle<NavAgent> m_navAgent;
    bool m_bManualPlay = false;
    Vector3 m_posManualMoveTarget;
    Vector3 m_vThrownDirection;
    float m_fThrownFinishTime = 0;
    float m_fThrownSpeed = 0;
    float m_fThrownDuration = 0;
    float m_fThrownMovingTime = 0;

    // Model
    Handle<ActorObject> m_actorObject;
    Ref<ObjectRequest> m_reqModel;
    EventOnActor m_onLoadComplete;
    bool m_bModelLoadCompleted = false;
    Handle<EffectParent> m_compEffects;
    RoutineHandle hitStopMotionRoutine;
    bool m_bUnscaledTime = false;

    // Scale
    /// The base scale before its latest change.
    float m_fOriginalModelScale = 1;
    float m_fModelSettingScale = 1;
    float m_fModelScale = 1;
    bool m_bIsModelScaleChanged = false;
    RoutineHandle m_coScale;

    // Camera
    Ref<AnimatorController> m_aniCtrlCamera;
    float unfocusActorEndTime = 0;
    static inline Handle<ActorController> s_ctrlCameraAni;
    static inline Handle<FollowCamera> s_camAni;
    static inline Handle<ActorController> s_ctrlFocusedActor;
    /// In focus, the unscaled time at which the close-up settles; afterwards, the game time at which the camera is
    /// free.
    static inline float s_fFocusCameraTime = 0;
    static inline Handle<FollowCamera> s_camFocus;
    static inline bool s_bfocusModeHideSCT = false;
    static inline bool s_bfocusModeHideEffects = true;
    static inline bool s_bfocusModeHideBG = true;
    /// The focus has hidden the map's scenery and the sky.
    static inline bool s_bSceneryHidden = false;
    static inline EventOnFocusCamera s_onFocusModeCamera;

    // Skills
    Dictionary<int, Ref<SkillObject>> m_dicSkill;
    Ref<SkillObject> m_castingSkill;
    Ref<HiddenSkill> m_hiddenSkill;
    List<Handle<DrawerBase>> m_skillIndicatorList;
    /// Cast when its summon ends; 0 for none.
    int m_iSummonFinishSkill = 0;

    // Buffs
    List<Ref<BuffObject>> m_lstBuffs;
    List<Ref<BuffObject>> m_lstTempBuffs;
    List<Ref<BuffObject>> m_lstUpdateBuffs;
    bool m_bIgnoreBuff = false;
};

} // namespace orvex
