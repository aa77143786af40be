#pragma once

#include "assets/ManagedObject.h"
#include "battle/actors/ActorTypes.h"
#include "platform/animation/Animator.h"

namespace orvex {

class GlintHighlightingEffect;
class ICompMaterial;
class Material;
class ShadowProjector;
class WeaponTrail;
struct ColorBlending;

/// The root of a character's pooled model. Code asks it for animations and looks; its clips call back into it for hits,
/// steps and effects. Screens show it without an owning actor.
class ActorObject final : public ManagedObject {
public:
    using ACTION = ACTOR_ACTION;
    using NODE = ACTOR_NODE;

    static constexpr int ANIM_HASH_ACTION = AnimationHash("ACTION");
    static constexpr int AttackCount = 20;

    static void Describe(Type<ActorObject>& type);

    /// The actor or the part of a boss that a collider's node stands for.
    static Handle<IActorController> GetController(Handle<Node> obj);

    // Owner and parts

    void InitActor(Handle<ActorController> actorCtrl);
    void ClearActor();
    Handle<ActorController> ownerController() const { return m_actorCtrl; }
    Ref<Character> character() const;
    float radius() const { return m_fRadius; }
    const List<Handle<ActorPartController>>& subParts() const { return m_arrParts; }
    /// An empty name means the whole actor.
    void SetWeakPoint(std::string_view szName, bool bOn);

    // Nodes of the body. One that the template lacks is the centre, and that the root.

    Handle<Node> nodeCenter() const { return m_trCenter ? m_trCenter : node(); }
    Handle<Node> nodeHeight() const { return m_trHeight ? m_trHeight : nodeCenter(); }
    Handle<Node> nodeWeaponTop() const { return m_trWeaponTop ? m_trWeaponTop : nodeCenter(); }
    Handle<Node> nodeWeaponBottom() const { return m_trWeaponBottom ? m_trWeaponBottom : nodeCenter(); }
    Vector3 posCenter() const { return nodeCenter()->position(); }
    Vector3 posHeight() const { return nodeHeight()->position(); }
    Vector3 posWeaponTop() const { return nodeWeaponTop()->position(); }
    Vector3 posWeaponBottom() const { return nodeWeaponBottom()->position(); }

    // Animation. A state counts as playing from the moment it is requested until it has been entered and left.

    /// 0 for the actions that have no state of their own, attacks and heals among them.
    static int ActionToHash(ACTION eAction);
    /// Attacks 0 to 9 are "ATTACK_1" and on, 10 to 19 "ATTACK_101" and on; 0 for any other.
    static int AttackToHash(int iIndex);

    Handle<Animator> OwnAnimator() const { return m_animator; }
    void PlayAction(ACTION eAction);
    void PlayAttack(int iIndex);
    void RequestAnimState(int hash);
    bool isPlayAnimation() const { return m_hashPlayReqState != 0 && !m_bIsExitReqState; }
    bool IsPlayingAnimState(int hash) const { return hash == m_hashPlayReqState && !m_bIsExitReqState; }
    bool IsPlayAction(ACTION eAction) const { return IsPlayingAnimState(ActionToHash(eAction)); }
    bool IsPlayAttack(int iIndex) const;
    void SetAnimInteger(int hash, int value);
    void SetAnimTrigger(int hash);
    void SetAniSpeed(float fSpeed);
    void SetUpdateMode(AnimatorClock eMode);
    void OnStateEnter(int hash);
    void OnStateExit(int hash);

    // Looks (ActorObject.Looks.cpp)

    void MakeOriginalMaterials();
    void EnableGrayScale(bool isEnable);
    /// The dithered mode in which `SetModelTranparency` shows.
    void EnableStipple(bool isEnable);
    /// 1 is fully shown.
    void SetModelTranparency(float transparency);
    void RestoreMaterials();
    void ClearMaterials();
    /// Gives a common monster the material of its element.
    void SetMaterialByProperty();
    /// Fades a stippled model in, or with a negative speed out.
    void StartAppearModel(float speed);
    void ChangeScale(float scale, float time);
    void PlayManagedParticles(bool isPlay);

    void SetColor(Color newColor);
    void SetGrayscale(Color newColor);
    void SetDimColor();
    void RestoreColor();
    void BlendColor(Color newColor, float fDuration, bool bRestore);
    void BlendColors(float fRestoreDuration, const List<ColorBlending>& colors);
    void BlinkColor(Color newColor, float fDuration) { HitGlowEffect(false, fDuration, newColor, false); }
    void HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime);

    void SetOutlineSize(float fSize);
    void ShowOutline(Color newColor, float fDuration, bool bUseUnscaledTime);
    void HideOutline(float fDuration, bool bUseUnscaledTime);
    void BlinkOutline(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount);
    void SetActiveOutline(bool bActive);

    /// Lets the trails show although the remote configuration has them off.
    void SetIgnoreClientConfig(bool bIgnore) { m_bIgnoreClientConfig = bIgnore; }
    bool ignoreClientConfig() const { return m_bIgnoreClientConfig; }
    void ActiveTrail();
    void DeactiveTrail();
    void ActiveSpecialSkillTrail();

    // Clip events

    void Hit(int iIndex);
    void Atk(int iIndex);
    void WeakOn(std::string_view szName) { SetWeakPoint(szName, true); }
    void WeakOff(std::string_view szName) { SetWeakPoint(szName, false); }
    void Landing();
    void Step();
    void ActiveInvisible();
    void DeactiveInvisible();
    void Summon_Raid_Boss();
    void PlayCutScene(std::string_view effectPrefab);
    void PlaySkillEffect(std::string_view effectPrefab);
    void PlaySkillSound(std::string_view soundFilename);

    static bool IsFightingStatus();

    /// The blob shadow that a scene has given it, which goes with the model.
    Handle<ShadowProjector> m_shadowProjector;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetKeyword(const std::string& keyword, bool isEnable);
    bool areTrailsAllowed() const;
    Routine CoAppearModel();
    Routine CoChangeScale(float scale, float time);

    Handle<Animator> m_animator;
    Handle<Node> m_trHeight;
    Handle<Node> m_trCenter;
    Handle<Node> m_trWeaponTop;
    Handle<Node> m_trWeaponBottom;
    float m_fRadius = 0;
    List<Handle<ActorPartController>> m_arrParts;
    List<Handle<WeaponTrail>> m_compTrails;

    Handle<ActorController> m_actorCtrl;
    int m_hashPlayReqState = 0;
    int m_hashEnterState = 0;
    bool m_bIsEnterReqState = false;
    bool m_bIsExitReqState = false;
    bool m_bIgnoreClientConfig = false;

    List<Handle<ICompMaterial>> m_compMaterials;
    Handle<GlintHighlightingEffect> m_compOutline;
    /// Each renderer's own material.
    List<Ref<Material>> originalMaterialList;
    RoutineHandle appearModelRoutine;
    float appearModelSpeed = 1;
};

/// Tells the `ActorObject` beside an animator of the states that it enters and leaves.
class AnimatorState final : public StateBehaviour {
public:
    static void Describe(Type<AnimatorState>& type);

    void OnStateEnter(Animator& animator, int nameHash) override;
    void OnStateExit(Animator& animator, int nameHash) override;
};

} // namespace orvex
